// The house overlays in the running game, drawn by GL on the generated
// bundle: opening the fridge draws its picture over the kitchen's tiles,
// and a piece of furniture standing in front of the fridge hides it, since
// the overlays lie under everything the world draw list sorts. The
// pictures are written to the test folder (overlay-fridge-*.png).
#include "Game/HouseLink.h"
#include "Game/theGameState.h"
#include "House/Environment.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"
#include "support/PngFile.h"
#include "support/StagedArt.h"
#include "Utils/ImageIds.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr vyoPoint c_ptFridge{1129, 1129};

class HouseOverlayPictureTest : public GLTestContext {
protected:
    // A few frames, then the frame buffer (written to szName for a look).
    std::vector<u32> Shot(HouseGame& game, const char* szName)
    {
        for (i32 i = 0; i < 3; ++i)
            game.Frame();
        const std::vector<u32> all = ReadAll();
        std::vector<u8> rgba((size_t)m_iWidth * m_iHeight * 4);
        for (int y = 0; y < m_iHeight; ++y) // GL's rows come from the bottom
            std::memcpy(&rgba[(size_t)y * m_iWidth * 4], &all[(size_t)(m_iHeight - 1 - y) * m_iWidth],
                        (size_t)m_iWidth * 4);
        PngFile::Write(std::string(KH_TEST_TMP) + "/" + szName, m_iWidth, m_iHeight, rgba.data());
        return all;
    }
};

} // namespace

TEST_F(HouseOverlayPictureTest, TheOpenFridgeLiesOnTheTilesAndUnderTheFurniture)
{
    HouseGame::DropEarlierPieces();
    HouseGame game;
    ASSERT_TRUE(game.EnterHouseByDay());
    HouseLink::PutCamera(vyoPoint(c_ptFridge.x - 400, c_ptFridge.y - 250));
    const vyoPoint origin = HouseLink::CameraOrigin();

    const std::vector<u32> closed = Shot(game, "overlay-fridge-closed.png");
    CEnvironment::StartState(eHouseState_FridgeOpen);
    const std::vector<u32> open = Shot(game, "overlay-fridge-open.png");
    std::vector<bool> fridge(closed.size());
    i32 iFridge = 0, iElsewhere = 0;
    for (size_t i = 0; i < closed.size(); ++i) {
        fridge[i] = closed[i] != open[i];
        const i32 x = (i32)(i % m_iWidth), y = m_iHeight - 1 - (i32)(i / m_iWidth);
        const bool bNear = x >= c_ptFridge.x - origin.x && x < c_ptFridge.x - origin.x + 128 &&
                           y >= c_ptFridge.y - origin.y && y < c_ptFridge.y - origin.y + 128;
        (bNear ? iFridge : iElsewhere) += fridge[i] ? 1 : 0;
    }
    EXPECT_GT(iFridge, 200) << "the open fridge is drawn at its place";
    EXPECT_EQ(iElsewhere, 0) << "and nowhere else";

    // The new game's couch, put straight in front of the fridge.
    CEnvironment::StopState(eHouseState_FridgeOpen);
    ASSERT_EQ(CFurnitureManager::GetRecordCount(), 1);
    FurnitureRecord& couch = FurnitureState::Get().aRecords[0];
    // The middle of the couch's picture over the middle of the fridge's.
    const std::optional<StagedPicture> pic = ReadStagedArt("img" + std::to_string(eImage_CouchTrashedBeigeStd));
    ASSERT_TRUE(pic);
    const DrawnPoint mid = OpaqueMiddle(*pic, 4, (u32)couch.iRotation);
    couch.x = c_ptFridge.x + 32 - mid.x;
    couch.y = c_ptFridge.y + 32 - mid.y;
    couch.uFlags |= eFurnitureFlag_Placed;
    const std::vector<u32> couchClosed = Shot(game, "overlay-fridge-couch-closed.png");
    CEnvironment::StartState(eHouseState_FridgeOpen);
    const std::vector<u32> couchOpen = Shot(game, "overlay-fridge-couch-open.png");
    // The couch's body is its most common colour among the pixels it
    // changed over the fridge's picture; its edges and shadow blend with
    // what lies under them, which differs from pixel to pixel there.
    std::map<u32, i32> colours;
    for (size_t i = 0; i < closed.size(); ++i)
        if (fridge[i] && couchClosed[i] != closed[i])
            ++colours[couchClosed[i]];
    ASSERT_FALSE(colours.empty()) << "the couch is drawn";
    u32 uBody = 0;
    i32 iMost = 0;
    for (const auto& [uColour, n] : colours)
        if (n > iMost) {
            uBody = uColour;
            iMost = n;
        }
    i32 iCovered = 0, iShowing = 0;
    for (size_t i = 0; i < closed.size(); ++i)
        if (fridge[i] && couchClosed[i] == uBody)
            (couchOpen[i] == couchClosed[i] ? iCovered : iShowing) += 1;
    EXPECT_GT(iCovered, 100) << "the couch stands over the fridge's picture";
    EXPECT_EQ(iShowing, 0) << "the fridge's picture does not show through the couch";
    CEnvironment::StopState(eHouseState_FridgeOpen);
}
