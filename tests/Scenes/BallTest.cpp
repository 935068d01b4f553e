// The thrown ball: its fall and bounces, its walls (the world's edge
// among them), its rest across a restart and the touch that takes it back.
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "Inventory/ItemToolbar.h"
#include "Scenes/Ball.h"
#include "Scenes/HouseSceneDrops.h"
#include "core/vyoEventHandler.h"
#include "core/vyoInputQueue.h"
#include "support/FakeTime.h"
#include "support/TempFolders.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

class BallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theGameState::Destroy();
        theGameState::Instance();
        ContentMap.Clear();
        Camera.Init(true);
        Camera.SetOrigin(vyoPoint(0, 0));
        vyoInputQueue::Instance()->Reset();
        CBall::Reset();
    }
    void TearDown() override
    {
        CBall::Reset();
        ContentMap.Clear();
        vyoInputQueue::Instance()->Reset();
        theGameState::Destroy();
    }
    static void Pointer(vyoPoint pt)
    {
        vyoInputQueue* pInput = vyoInputQueue::Instance();
        pInput->PushMove(pt.x, pt.y);
        vyoInputEvent ev;
        while (pInput->Pop(ev)) {
        }
    }
    // A finger that moved by d over the ten frames before the release at
    // screen point pt: the ball leaves at d / 8 per frame.
    static void ThrowWith(vyoPoint pt, vyoPoint d)
    {
        Pointer(vyoPoint(pt.x - d.x, pt.y - d.y));
        for (i32 i = 0; i < 2 * Ball_c_iNumSamples; ++i)
            CBall::Update();
        Pointer(pt);
        CBall::Throw(pt);
    }
    // Blocking cells over the world rectangle.
    static void Wall(vyoRect rc)
    {
        ContentCell cell;
        cell.blocking = true;
        for (i32 y = rc.y1; y <= rc.y2; y += 8)
            for (i32 x = rc.x1; x <= rc.x2; x += 8)
                ContentMap.SetCellInfo(y / 8, x / 8, cell);
    }
    static const BallState& B() { return CBall::State(); }

    TempFolders m_folders;
    FakeTime m_time;
};

} // namespace

TEST_F(BallTest, ABallLetGoWithoutMotionFallsStraightBouncesLowerAndRests)
{
    ThrowWith(vyoPoint(500, 300), vyoPoint(0, 0));
    EXPECT_EQ(B().fVelX, 0.0f);
    EXPECT_EQ(B().fVelY, 0.0f);
    EXPECT_EQ(B().fHeight, 60.0f);
    f32 fCeiling = B().fCeiling;
    i32 iBounces = 0;
    i32 iFrames = 0;
    for (; iFrames < 1000 && (B().fFallSpeed != 0 || B().fHeight != 0); ++iFrames) {
        CBall::Update();
        EXPECT_LE(B().fHeight, fCeiling + 0.001f);
        if (B().fCeiling < fCeiling) {
            ++iBounces;
            EXPECT_NEAR(B().fCeiling, fCeiling * 0.7f, 0.001f);
            fCeiling = B().fCeiling;
        }
    }
    EXPECT_LT(iFrames, 1000) << "it comes to rest";
    EXPECT_GE(iBounces, 3);
    EXPECT_EQ(B().fX, 500.0f);
    EXPECT_EQ(B().fY, 360.0f);
    const GameFlag& f = theGameState::Instance()->Flag(eGameFlag_Ball);
    EXPECT_EQ(f.set, 1);
    EXPECT_EQ(vyoPoint(f.a, f.b), vyoPoint(500, 360));
}

TEST_F(BallTest, ABallAgainstAWallFliesBackAtSeventyPercent)
{
    Wall(vyoRect{600, 0, 607, 2047});
    ThrowWith(vyoPoint(500, 300), vyoPoint(80, 0)); // 10 px a frame
    f32 fLast = B().fVelX;
    bool bBack = false;
    for (i32 i = 0; i < 200 && !bBack; ++i) {
        const f32 fBefore = B().fVelX;
        CBall::Update();
        EXPECT_LT(B().fX, 600.0f) << "never inside the wall";
        if (B().fVelX < 0) {
            bBack = true;
            // The frame's own slowing (a bounce on the floor, rolling) comes
            // before the wall's 70 %.
            EXPECT_NEAR(-B().fVelX / fBefore, 0.7f, 0.7f * 0.31f);
            // Put back off the wall by the new speed for the rest of the
            // step; along y, where it did not move, it keeps its line.
            EXPECT_LT(B().fX, 599.0f);
            EXPECT_EQ(B().fY, 360.0f);
        }
        fLast = B().fVelX;
    }
    EXPECT_TRUE(bBack);
    EXPECT_LT(fLast, 0.0f);
}

TEST_F(BallTest, TheWorldsEdgeIsAWall)
{
    // Thrown hard toward the sea at the world's top-left corner.
    ThrowWith(vyoPoint(30, 30), vyoPoint(-800, -800));
    for (i32 i = 0; i < 600; ++i) {
        CBall::Update();
        ASSERT_GE(B().fX, 0.0f);
        ASSERT_GE(B().fY, 0.0f);
        ASSERT_LE(B().fX, 2047.0f);
        ASSERT_LE(B().fY, 2047.0f);
        EXPECT_GE(B().iSample, 0);
        EXPECT_LT(B().iSample, Ball_c_iNumSamples);
    }
    const GameFlag& f = theGameState::Instance()->Flag(eGameFlag_Ball);
    EXPECT_TRUE(f.a >= 0 && f.a <= 2047 && f.b >= 0 && f.b <= 2047);
}

TEST_F(BallTest, ABallThatStartsInAWallIsPushedToTheNearestOpenPoint)
{
    Wall(vyoRect{480, 320, 527, 399});
    ThrowWith(vyoPoint(500, 300), vyoPoint(0, 0)); // lands at (500, 360), inside
    CBall::Update();
    EXPECT_FALSE(ContentMap.IsBlocking(vyoPoint((i32)B().fX, (i32)B().fY)));
    // Straight up and out: no velocity is left, so it goes up.
    EXPECT_EQ(B().fX, 500.0f);
    EXPECT_LT(B().fY, 320.0f);
}

// A saved point in a wall or outside the world lies on the nearest open
// point after the load; a good one is kept.
TEST_F(BallTest, RestoreLaysTheSavedBallAtRestOnOpenGround)
{
    Wall(vyoRect{0, 0, 2047, 15});
    struct Case {
        vyoPoint saved;
        bool bMoved;
    };
    const Case cases[] = {{{700, 900}, false}, {{700, 8}, true}, {{-50, 5000}, true}, {{3000, -4}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saved.x << ", " << c.saved.y);
        GameFlag& f = theGameState::Instance()->Flag(eGameFlag_Ball);
        f.set = 1;
        f.a = c.saved.x;
        f.b = c.saved.y;
        CBall::Restore();
        const vyoPoint at((i32)B().fX, (i32)B().fY);
        EXPECT_EQ(at, vyoPoint(f.a, f.b));
        EXPECT_TRUE(at.x >= 0 && at.x <= 2047 && at.y >= 0 && at.y <= 2047);
        EXPECT_FALSE(ContentMap.IsBlocking(at));
        EXPECT_EQ(at != c.saved, c.bMoved);
        EXPECT_EQ(B().fVelX, 0.0f);
        EXPECT_EQ(B().fFallSpeed, 0.0f);
        EXPECT_FALSE(B().bInFlight);
    }
}

// After a restart the ball lies where it stopped; a touch on it puts it
// back into the item bar once, and the same touch again does nothing.
TEST_F(BallTest, ATouchTakesTheRestoredBallBackIntoTheBarOnce)
{
    GameFlag& f = theGameState::Instance()->Flag(eGameFlag_Ball);
    f.set = 1;
    f.a = 600;
    f.b = 400;
    CBall::Restore();
    Camera.SetOrigin(vyoPoint(300, 200));
    const vyoPoint touch(600 - 300 + 19, 400 - 200 - 20);
    EXPECT_EQ(CBall::HitTest(touch), 3);
    EXPECT_EQ(CBall::HitTest(vyoPoint(touch.x + 2, touch.y)), 0);
    CItemToolbar::Reset();
    EXPECT_TRUE(HouseSceneDrops::OnMouse(eMouse_Down, touch));
    HouseSceneDrops::OnMouse(eMouse_Up, touch);
    EXPECT_EQ(f.set, 0);
    EXPECT_EQ(CItemToolbar::GetSelectedItem(), 3);
    EXPECT_EQ(CBall::HitTest(touch), 0);
    EXPECT_FALSE(HouseSceneDrops::OnMouse(eMouse_Down, touch));
}
