/*
 * Pins the scrolling arithmetic of CCamera: view size, bounds, centring, fling, easing, plain
 * velocity, edge scrolling and visibility. A typical test places the origin, starts one kind of
 * movement, then steps Update by hand and compares exact pixels. Init picks up the screen width
 * from the house state, so a test that changes the width has to call Init again. On the 800 px
 * screen the origin is held to -64..1248 by 0..1486, and several expected values follow from those
 * bounds.
 */
#include "House/Camera.h"
#include "HouseTestState.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ViewSize is a global that outlives the fixture, so it gets its value before Init runs
        // and TearDown sets the same one again for whatever test comes next.
        ViewSize = vyoPoint(800, 562);
        m_camera.Init(true);
    }
    void TearDown() override { ViewSize = vyoPoint(800, 562); }

    HouseTestState m_state;
    CCamera m_camera;
};

TEST_F(CameraTest, StartsWithTheNarrowView)
{
    CCamera fresh;
    // The view is 64 px narrower than the screen: 800 - 64 = 736 here, 1066 - 64 = 1002 on the
    // wide screen.
    EXPECT_EQ(fresh.GetViewWidth(), 736);
    EXPECT_EQ(fresh.GetViewHeight(), 562);
    EXPECT_EQ(fresh.GetEdgeZone(), (vyoRect{104, 40, 740, 462}));
    EXPECT_FALSE(fresh.IsInitialised());
}

TEST_F(CameraTest, WideScreenWidensViewAndBounds)
{
    m_state.m_iScreenWidth = 1066;
    m_camera.Init(true);
    EXPECT_TRUE(m_camera.IsInitialised());
    EXPECT_EQ(m_camera.GetViewWidth(), 1002);
    EXPECT_EQ(m_camera.GetEdgeZone().x2, 1006);
    m_camera.CenterOn(vyoPoint(5000, 5000), false);
    // The far bounds are the 2048 px world less the screen: 2048 - 1066 = 982 and 2048 - 562 =
    // 1486. The near bound of -64 is the same at both widths.
    EXPECT_EQ(m_camera.GetOrigin(), vyoPoint(982, 1486));
    m_camera.CenterOn(vyoPoint(-5000, -5000), false);
    EXPECT_EQ(m_camera.GetOrigin(), vyoPoint(-64, 0));
}

TEST_F(CameraTest, CenterOnPutsThePointMidView)
{
    m_camera.Fling(vyoPoint(50, 50));
    m_camera.CenterOn(vyoPoint(1024, 1024), false);
    // The view starts 64 px right of the origin, so x is 1024 - 64 - 736 / 2 = 592, and y is 1024
    // - 562 / 2 = 743.
    EXPECT_EQ(m_camera.GetOrigin(), vyoPoint(592, 743));
    EXPECT_EQ(m_camera.GetViewCenter(), vyoPoint(1024, 1024));
    EXPECT_EQ(m_camera.GetFlingVelocity(), vyoPoint(0, 0));
    m_camera.CenterOn(vyoPoint(1650, 1500), true);
    EXPECT_TRUE(m_camera.IsEasing());
    EXPECT_EQ(m_camera.GetOrigin(), vyoPoint(592, 743)) << "eased: only the target moves";
}

TEST_F(CameraTest, FlingIsClampedAndDecays)
{
    m_camera.SetOrigin(vyoPoint(400, 400));
    m_camera.Fling(vyoPoint(300, -1));
    // Each axis is limited to 120 either way on its own. A speed of -1 is dropped to 0, while the
    // 3 below is kept.
    EXPECT_EQ(m_camera.GetFlingVelocity(), vyoPoint(120, 0));
    m_camera.Fling(vyoPoint(-121, 3));
    EXPECT_EQ(m_camera.GetFlingVelocity(), vyoPoint(-120, 3));

    m_camera.SetOrigin(vyoPoint(-64, 0));
    m_camera.Fling(vyoPoint(120, 0));
    std::vector<i32> speeds;
    i32 iFrames = 0;
    // The cap of 100 frames ends the loop even if the fling never dies out.
    while (m_camera.GetFlingVelocity().x != 0 && iFrames < 100) {
        m_camera.Update();
        speeds.push_back(m_camera.GetFlingVelocity().x);
        ++iFrames;
    }
    // The numbers fit a speed cut to 95 percent and rounded down each frame: 120, 114, 108, 102,
    // 96. Rounding makes the last steps 1 each, so it reaches 0 on frame 48.
    EXPECT_EQ(std::vector<i32>(speeds.begin(), speeds.begin() + 4), (std::vector<i32>{114, 108, 102, 96}));
    EXPECT_EQ(iFrames, 48);
}

TEST_F(CameraTest, FlingPastTheBoundHoldsTheOriginThere)
{
    m_camera.SetOrigin(vyoPoint(1200, 1400));
    m_camera.Fling(vyoPoint(100, 100));
    m_camera.Update();
    EXPECT_EQ(m_camera.GetOrigin(), vyoPoint(1248, 1486));
    m_camera.Update();
    EXPECT_EQ(m_camera.GetOrigin(), vyoPoint(1248, 1486));
}

TEST_F(CameraTest, EasingSequenceStopsWithinNinePixels)
{
    m_camera.SetOrigin(vyoPoint(0, 300));
    m_camera.MoveToward(vyoPoint(100, 300));
    std::vector<i32> xs;
    while (m_camera.IsEasing() && xs.size() < 100) {
        m_camera.Update();
        xs.push_back(m_camera.GetOrigin().x);
    }
    // Each step is a tenth of the distance left, rounded down: 100 gives 10, 90 gives 9, 81 gives
    // 8, 73 gives 7. With 9 px left the step is 0, so the camera rests at 91.
    EXPECT_EQ(std::vector<i32>(xs.begin(), xs.begin() + 4), (std::vector<i32>{10, 19, 27, 34}));
    EXPECT_EQ(xs.back(), 91);
    EXPECT_EQ(m_camera.GetVelocity(), vyoPoint(0, 0));
    m_camera.Update();
    EXPECT_EQ(m_camera.GetOrigin(), vyoPoint(91, 300)) << "at rest";
}

TEST_F(CameraTest, EasingTowardATargetOutsideSettlesAtTheBound)
{
    m_camera.SetOrigin(vyoPoint(1000, 1000));
    m_camera.MoveToward(vyoPoint(3000, 1000));
    for (i32 i = 0; i < 200 && m_camera.IsEasing(); ++i)
        m_camera.Update();
    EXPECT_FALSE(m_camera.IsEasing());
    EXPECT_EQ(m_camera.GetOrigin(), vyoPoint(1248, 1000));
}

TEST_F(CameraTest, VelocityMovesAndIsZeroedOnAClampedAxis)
{
    m_camera.SetOrigin(vyoPoint(1240, 500));
    m_camera.SetVelocity(vyoPoint(20, -5));
    m_camera.Update();
    // 1240 + 20 would be 1260, past the bound of 1248, so x is held and its speed cleared. The y
    // axis is free and keeps its -5.
    EXPECT_EQ(m_camera.GetOrigin(), vyoPoint(1248, 495));
    EXPECT_EQ(m_camera.GetVelocity(), vyoPoint(0, -5));
    m_camera.Stop();
    EXPECT_EQ(m_camera.GetVelocity(), vyoPoint(0, 0));
}

TEST_F(CameraTest, IsInViewIncludesTheEdges)
{
    m_camera.SetOrigin(vyoPoint(100, 200));
    struct Case { i32 sx, sy; bool in; };
    // Offsets from the origin: x counts from 64 to 64 + 736 = 800 and y from 0 to 562, both ends
    // included.
    const Case cases[] = {{63, 100, false}, {64, 100, true}, {800, 0, true}, {801, 0, false}, {400, 562, true}, {400, 563, false}, {400, -1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(m_camera.IsInView(vyoPoint(100 + c.sx, 200 + c.sy)), c.in) << c.sx << "," << c.sy;
}

TEST_F(CameraTest, EdgeScrollBuildsSpeedWhileHeldNearAnEdge)
{
    m_camera.SetOrigin(vyoPoint(500, 500));
    for (i32 i = 0; i < 10; ++i)
        m_camera.EdgeScroll(vyoPoint(500 + 50, 500 + 300));
    // Screen x 50 lies left of the edge zone's 104, and each call adds 1 to the speed.
    EXPECT_EQ(m_camera.GetVelocity(), vyoPoint(-10, 0));
    m_camera.EdgeScroll(vyoPoint(500 + 400, 500 + 39));
    EXPECT_EQ(m_camera.GetVelocity(), vyoPoint(0, -1)) << "back inside on x resets it";
    m_camera.EdgeScroll(vyoPoint(500 + 741, 500 + 463));
    m_camera.EdgeScroll(vyoPoint(500 + 741, 500 + 463));
    // Two calls past the right and bottom edges add 2 to each axis: x goes from 0 to 2, y from -1
    // to 1.
    EXPECT_EQ(m_camera.GetVelocity(), vyoPoint(2, 1));
    m_camera.MoveToward(vyoPoint(0, 0));
    m_camera.EdgeScroll(vyoPoint(500, 500));
    EXPECT_EQ(m_camera.GetVelocity(), vyoPoint(0, 0)) << "easing ignores it";
}

TEST_F(CameraTest, RandomPointInViewDrawsXThenY)
{
    ScriptedRandom random;
    // The script gives the largest x the 736 px width allows; the 64 px margin is added after the
    // draw.
    random.Push(735, 736);
    random.Push(3, 562);
    EXPECT_EQ(m_camera.RandomPointInView(), vyoPoint(64 + 735, 3));
}

} // namespace
