// The decorate mode as the house scene plays it: touches go through the
// scene's parts (the furniture row before the camera drag), the bar slides
// in with the scene's ticks, and a piece goes from the bar into the house,
// turns, is placed, picked up again and sold, while the view stays put.
#include "support/FurnitureHouse.h"
#include "Game/Bank.h"
#include "Scenes/HouseSceneParts.h"
#include "Utils/Platform.h"
#include "core/vyoEventHandler.h"
#include "graphics/vyoGraphics.h"

#include <cstring>

namespace {

using namespace FurnitureHouseKinds;

class HouseSceneDecorTest : public FurnitureHouse {
protected:
    void SetUp() override
    {
        FurnitureHouse::SetUp();
        for (i32 i = 0; i < HouseSceneParts::Count(); ++i)
            if (std::strcmp(HouseSceneParts::Rows()[i].szName, "furniture") == 0)
                m_pRow = &HouseSceneParts::Rows()[i];
        CBank::Reset();
        CBank::SetBalance(1000);
        vyoGraphics::Create(800, 600, "decor", true, 32);
    }
    void TearDown() override
    {
        vyoGraphics::Destroy();
        FurnitureHouse::TearDown();
    }
    // The scene's ticks and frames, as far as the furniture takes part.
    void Frames(i32 n)
    {
        for (i32 i = 0; i < n; ++i) {
            m_pRow->Update();
            m_pRow->DrawOver(*vyoGraphics::Instance());
        }
    }
    static bool Touch(i32 iType, i32 x, i32 y) { return HouseSceneParts::MouseAll(iType, vyoPoint(x, y)); }

    const HouseScenePart* m_pRow = nullptr;
};

TEST_F(HouseSceneDecorTest, APieceGoesFromTheBarIntoTheHouseTurnsIsPlacedAndSold)
{
    ASSERT_NE(m_pRow, nullptr);
    const vyoPoint view(1200, 1400);
    Camera.SetOrigin(view);
    CFurnitureManager::AddToInventory(c_iCouch);
    const std::vector<u32> empty = MapCells();

    // The tab brings the bar down.
    EXPECT_TRUE(Touch(eMouse_Down, 72 + 300, 8));
    Touch(eMouse_Up, 72 + 300, 8);
    Frames(20);
    ASSERT_EQ(CFurnitureManager::GetInventoryBarY(), 0);

    // Out of the first cell and into the house: the couch floats above the
    // finger and waits, turned by its arrows, for its place.
    EXPECT_TRUE(Touch(eMouse_Down, 72 + 52, 52));
    EXPECT_EQ(CFurnitureManager::GetDraggedItem(), c_iCouch);
    for (vyoPoint p : {vyoPoint(124, 152), vyoPoint(300, 350), vyoPoint(400, 400)})
        EXPECT_TRUE(Touch(eMouse_Move, p.x, p.y));
    EXPECT_TRUE(Touch(eMouse_Up, 400, 400));
    const i32 iLift = CPlatform::IsPhoneIdiom() ? 90 : 60;
    EXPECT_EQ(vyoPoint(R(0).x, R(0).y), vyoPoint(view.x + 72 + 276, view.y + 8 + 348 - iLift));
    EXPECT_TRUE(R(0).IsPlaced());
    EXPECT_FALSE(R(0).covered) << "not stamped while it waits";
    EXPECT_EQ(MapCells(), empty);
    EXPECT_TRUE(S().bSelected);

    const vyoRect a = S().rcArrowA;
    EXPECT_TRUE(Touch(eMouse_Down, a.x1 + 10 - view.x, a.y1 + 10 - view.y));
    Touch(eMouse_Up, a.x1 + 10 - view.x, a.y1 + 10 - view.y);
    EXPECT_EQ(R(0).iRotation, 1);
    EXPECT_TRUE(S().bSelected);

    // A touch elsewhere puts it down for good.
    Touch(eMouse_Down, 700, 500);
    Touch(eMouse_Up, 700, 500);
    EXPECT_FALSE(S().bSelected);
    EXPECT_TRUE(R(0).covered);
    EXPECT_NE(MapCells(), empty);
    EXPECT_EQ(R(0).uFlags & eFurnitureFlag_New, 0u);

    // Picked up again and carried into the sell corner.
    EXPECT_TRUE(Touch(eMouse_Down, 388, 300));
    EXPECT_TRUE(CFurnitureManager::IsDragging());
    EXPECT_EQ(MapCells(), empty) << "lifted out of the map";
    EXPECT_TRUE(Touch(eMouse_Move, 650, 590));
    EXPECT_TRUE(S().bOverSellArea);
    EXPECT_TRUE(Touch(eMouse_Up, 650, 590));
    EXPECT_EQ(CFurnitureManager::GetRecordCount(), 0);
    EXPECT_EQ(CBank::GetBalance(), 1018.0);
    EXPECT_EQ(Camera.GetOrigin(), view) << "dragging a piece never moved the view";
}

// A piece let go over the bar goes back into it, before the piece of the
// cell it was let go on.
TEST_F(HouseSceneDecorTest, APieceLetGoOverTheBarGoesBackIntoIt)
{
    ASSERT_NE(m_pRow, nullptr);
    const i32 iPlaced = Place(c_iBowl, 400, 400);
    for (i32 id : {c_iCouch, c_iBed})
        CFurnitureManager::AddToInventory(id);
    CFurnitureManager::SetEditMode(true);
    Frames(20);
    EXPECT_TRUE(Touch(eMouse_Down, 404, 404));
    ASSERT_EQ(CFurnitureManager::GetDraggedItem(), c_iBowl);
    // Up to the second cell: the piece hangs over the bar.
    const i32 iLift = CPlatform::IsPhoneIdiom() ? 90 : 60;
    EXPECT_TRUE(Touch(eMouse_Move, 404 - 400 + 72 + 104 + 30, 404 - 400 + iLift + 40));
    EXPECT_TRUE(CFurnitureManager::IsOverInventoryBar());
    EXPECT_TRUE(Touch(eMouse_Up, 0, 0));
    EXPECT_EQ(iPlaced, 0);
    EXPECT_EQ(R(0).mId, c_iCouch);
    EXPECT_EQ(R(1).mId, c_iBowl);
    EXPECT_EQ(R(2).mId, c_iBed);
    EXPECT_FALSE(R(1).IsPlaced());
    EXPECT_EQ(CFurnitureManager::CountPlaced(), 0);
    EXPECT_FALSE(CFurnitureManager::IsDragging());
}

// A piece hanging over the bar it may go back into holds the view still.
TEST_F(HouseSceneDecorTest, APieceOverTheBarHoldsTheView)
{
    ASSERT_NE(m_pRow, nullptr);
    Place(c_iBowl, 400, 400);
    CFurnitureManager::SetEditMode(true);
    Frames(20);
    EXPECT_TRUE(Touch(eMouse_Down, 404, 404));
    ASSERT_EQ(CFurnitureManager::GetDraggedItem(), c_iBowl);
    // Away from the view's centre the view scrolls toward the piece...
    EXPECT_TRUE(Touch(eMouse_Move, 700, 500));
    EXPECT_NE(Camera.GetVelocity(), vyoPoint(0, 0));
    // ...and over the bar it holds still.
    const i32 iLift = CPlatform::IsPhoneIdiom() ? 90 : 60;
    EXPECT_TRUE(Touch(eMouse_Move, 72 + 104 + 34, iLift + 44));
    EXPECT_TRUE(CFurnitureManager::IsOverInventoryBar());
    EXPECT_EQ(Camera.GetVelocity(), vyoPoint(0, 0));
    Touch(eMouse_Up, 0, 0);
}

} // namespace
