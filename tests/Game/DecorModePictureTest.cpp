// The decorate mode in the running game, drawn by GL on the generated
// bundle: a new game's couch waits in the bar, is dragged out of it into
// the house and put down, and the picture shows the bar and then the couch
// where it was put. The pictures are written to the test folder
// (decor-mode-bar.ppm, decor-mode-selected.ppm, decor-mode.ppm) for a look.
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "core/vyoInputQueue.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"
#include "support/StagedArt.h"
#include "Utils/ImageIds.h"

#include <cstdio>
#include <vector>

namespace {

class DecorModePictureTest : public GLTestContext {
protected:
    // How many pixels of the rectangle differ from the same pixels of an
    // earlier picture.
    i32 Changed(const std::vector<u32>& before, const std::vector<u32>& after, vyoRect rc) const
    {
        i32 n = 0;
        for (i32 y = std::max(rc.y1, 0); y < std::min(rc.y2, m_iHeight); ++y)
            for (i32 x = std::max(rc.x1, 0); x < std::min(rc.x2, m_iWidth); ++x) {
                const size_t i = (size_t)(m_iHeight - 1 - y) * m_iWidth + x;
                n += before[i] != after[i] ? 1 : 0;
            }
        return n;
    }
    void WritePicture(const std::vector<u32>& all, const char* szPath) const
    {
        FILE* f = std::fopen(szPath, "wb");
        if (!f)
            return;
        std::fprintf(f, "P6\n%d %d\n255\n", m_iWidth, m_iHeight);
        for (i32 y = m_iHeight - 1; y >= 0; --y)
            for (i32 x = 0; x < m_iWidth; ++x) {
                const u32 c = all[(size_t)y * m_iWidth + x];
                const u8 rgb[3] = {(u8)c, (u8)(c >> 8), (u8)(c >> 16)};
                std::fwrite(rgb, 1, 3, f);
            }
        std::fclose(f);
    }
    static void Press(bool bDown, i32 x, i32 y) { vyoInputQueue::Instance()->PushButton(bDown, x, y); }
};

TEST_F(DecorModePictureTest, TheNewGamesCouchIsDraggedOutOfTheBarIntoTheHouse)
{
    HouseGame::DropEarlierPieces();
    HouseGame game;
    ASSERT_TRUE(game.EnterHouseByDay());
    ASSERT_EQ(CFurnitureManager::GetRecordCount(), 1);
    const FurnitureRecord& couch = FurnitureState::Get().aRecords[0];
    EXPECT_EQ(couch.mId, 451);
    EXPECT_FALSE(couch.IsPlaced());
    for (i32 i = 0; i < 3; ++i)
        game.Frame();
    const std::vector<u32> house = ReadAll();

    // The tab under the top edge brings the bar down.
    Press(true, 72 + 300, 8);
    Press(false, 72 + 300, 8);
    for (i32 i = 0; i < 25; ++i)
        game.Frame();
    ASSERT_TRUE(CFurnitureManager::IsEditMode());
    ASSERT_EQ(CFurnitureManager::GetInventoryBarY(), 0);
    const std::vector<u32> bar = ReadAll();
    WritePicture(bar, KH_TEST_TMP "/decor-mode-bar.ppm");
    EXPECT_GT(Changed(house, bar, vyoRect{72, 0, 800, 104}), 104 * 104) << "the bar's cells are drawn";

    // Out of the first cell, across the house, and let go.
    Press(true, 72 + 52, 52);
    game.Frame();
    for (vyoPoint p : {vyoPoint(150, 150), vyoPoint(250, 300), vyoPoint(400, 380)}) {
        vyoInputQueue::Instance()->PushMove(p.x, p.y);
        game.Frame();
    }
    Press(false, 400, 380);
    game.Frame();
    ASSERT_TRUE(couch.IsPlaced());
    WritePicture(ReadAll(), KH_TEST_TMP "/decor-mode-selected.ppm");
    // A touch elsewhere puts it down for good; the bar goes away.
    Press(true, 700, 500);
    Press(false, 700, 500);
    game.Frame();
    EXPECT_TRUE(couch.covered) << "the couch stands in the content map";
    Press(true, 72 + 300, 120);
    Press(false, 72 + 300, 120);
    for (i32 i = 0; i < 25; ++i)
        game.Frame();
    EXPECT_FALSE(CFurnitureManager::IsEditMode());
    const std::vector<u32> placed = ReadAll();
    WritePicture(placed, KH_TEST_TMP "/decor-mode.ppm");

    // A square in the middle of the piece as its staged picture draws it at
    // its rotation.
    const vyoPoint a = CFurnitureManager::GetAlignedPosition(0);
    const vyoPoint o = Camera.GetOrigin();
    const std::optional<StagedPicture> pic = ReadStagedArt("img" + std::to_string(eImage_CouchTrashedBeigeStd));
    ASSERT_TRUE(pic);
    const DrawnPoint mid = OpaqueMiddle(*pic, 4, (u32)couch.iRotation);
    const vyoRect rcCouch{a.x - o.x + mid.x - 16, a.y - o.y + mid.y - 16, a.x - o.x + mid.x + 16, a.y - o.y + mid.y + 16};
    EXPECT_GT(Changed(house, placed, rcCouch), 32 * 32 / 2) << "the couch is drawn where it was put";
}

} // namespace
