// The house overlays of a new game as the batcher records them, at 800 x 600
// and 1066 x 600: each
// expansion's picture (damage, foundations) and the workshop's floor are
// drawn in the blended pass, so their transparent pixels let the house show,
// and their quads lie inside the rectangle of the room they belong to.
#include "Game/HouseLink.h"
#include "Game/theGameState.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoSpriteBatcher.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"
#include "Inventory/ItemIds.h"
#include "Utils/ImageIds.h"

#include <algorithm>
#include <vector>

namespace {

struct Room {
    i32 image, x, y;
};

std::vector<Room> Rooms()
{
    std::vector<Room> out;
#define KH_OVERLAY_STYLE(firstItem, lastItem, firstImage, x, y, noneImage)                                             \
    if ((noneImage) >= 0)                                                                                              \
        out.push_back({noneImage, x, y});
#define KH_OVERLAY_EXPANSION(item, state, image, x, y) out.push_back({image, x, y});
#include "House/HouseOverlayRows.inc"
#undef KH_OVERLAY_STYLE
#undef KH_OVERLAY_EXPANSION
    return out;
}

constexpr i32 c_iRoomWidth = 400, c_iRoomHeight = 300; // the drawn size of a room's picture

class OverlayBatchTest : public GLTestContext, public ::testing::WithParamInterface<bool> {};

} // namespace

// On the 800 x 600 screen and on the wide one.
TEST_P(OverlayBatchTest, ANewHousesOverlaysAreBlendedInsideTheirRooms)
{
    HouseGame::DropEarlierPieces();
    HouseGame game;
    ASSERT_TRUE(game.EnterHouseByDay(GetParam()));
    const i32 iWidth = theGameState::Instance()->GetScreenWidth(), iHeight = theGameState::Instance()->GetScreenHeight();
    ASSERT_EQ(iWidth, GetParam() ? 1066 : 800);
    const std::vector<Room> rooms = Rooms();
    ASSERT_EQ(rooms.size(), 11u);
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.image);
        HouseLink::PutCamera(vyoPoint(room.x + c_iRoomWidth / 2 - iWidth / 2, room.y + c_iRoomHeight / 2 - iHeight / 2));
        game.Frame();
        game.Frame();
        const vyoPoint o = HouseLink::CameraOrigin();
        const vyoRect rc{room.x - o.x, room.y - o.y, room.x - o.x + c_iRoomWidth, room.y - o.y + c_iRoomHeight};
        const vyoPrimitiveBuffer& shared = vyoRenderer::GetBatcher()->GetSharedBuffer();
        bool bFound = false;
        for (i32 v = 0; v + 3 < shared.used && !bFound; v += 4) {
            f32 x1 = 1e9f, y1 = 1e9f, x2 = -1e9f, y2 = -1e9f;
            for (i32 k = 0; k < 4; ++k) {
                const vyoBatchVertex& p = shared.vertices[v + k];
                x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
            }
            const bool bInside = x1 >= rc.x1 - 1 && y1 >= rc.y1 - 1 && x2 <= rc.x2 + 1 && y2 <= rc.y2 + 1;
            bFound = bInside && (x2 - x1) * (y2 - y1) >= 0.9f * c_iRoomWidth * c_iRoomHeight;
        }
        EXPECT_TRUE(bFound) << "no blended quad covers the room at " << rc.x1 << "," << rc.y1;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OverlayBatchTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Wide" : "Narrow"; });
