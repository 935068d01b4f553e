// The moving plan steps on one adult villager in an open house: the motion
// model, the walk's start, steering and arrival, the world's edges, the
// footprints, the stroll's bounces, swimming, jumping, diving and climbing.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "House/Weather.h"
#include "Utils/TextManager.h"
#include "Villagers/Behaviors.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/PlanStepsMove.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAI.h"
#include "core/vyoGameState.h"
#include "core/vyoSaveFile.h"
#include "support/AllocationCounter.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <bit>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr u32 c_uNow = 1000;
const vyoPoint c_ptHome(804, 804);

class MoveStepsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        theGameState::Destroy();
        CBehaviors::ClearReservations();
        ContentMap.Clear();
        CFloatingAnim::Reset();
        m_v = std::make_unique<CVillager>();
        Adult(*m_v, 5);
        SetNow(c_uNow);
    }
    void TearDown() override
    {
        ContentMap.Clear();
        CFloatingAnim::Reset();
        theGameState::Destroy();
    }

    static void Adult(CVillager& v, i32 iId)
    {
        v.m_iId = iId;
        v.m_bInUse = true;
        v.m_sIdentity.m_iAge = 400;
        v.SetFeetPos(c_ptHome);
    }
    void SetNow(u32 uNow) { vyoSaveFile::Header().iTimeOrigin = m_time.UnixTime() - (i64)uNow; }
    CVillager& V() { return *m_v; }
    CVillagerAction& Head() { return m_v->m_aActions[0]; }
    // A step of a kind no builder makes, put at the end of the plan.
    void Append(i32 iKind, std::initializer_list<i32> args, u32 uTime = 0)
    {
        CVillagerAction* a = m_v->m_aActions;
        i32 i = 0;
        while (a[i].kind != eAction_None)
            ++i;
        a[i] = CVillagerAction();
        a[i].kind = iKind;
        i32 n = 1;
        for (i32 iArg : args)
            a[i].arg[n++] = iArg;
        a[i].time = uTime;
    }
    void Update() { CVillagerPlans::UpdateStep(V(), V()); }
    // Runs the head until a step of iKind heads the plan; the frames taken,
    // -1 when it never comes.
    i32 FramesUntilHead(i32 iKind, i32 iLimit)
    {
        for (i32 i = 1; i <= iLimit; ++i) {
            Update();
            if (Head().kind == iKind)
                return i;
        }
        return -1;
    }
    static void SetTerrain(i32 r0, i32 c0, i32 r1, i32 c1, i32 iTerrain, bool bBlocking = false)
    {
        ContentCell cell;
        cell.terrain = iTerrain;
        cell.blocking = bBlocking;
        for (i32 r = r0; r <= r1; ++r)
            for (i32 c = c0; c <= c1; ++c)
                ContentMap.SetCellInfo(r, c, cell);
    }
    static i32 Speed(const CVillager& v) { return std::abs(v.m_iDx) + std::abs(v.m_iDy); }
    static std::vector<CFloatingEffect> Effects()
    {
        std::vector<CFloatingEffect> effects;
        for (i32 i = 0; i < FloatingAnim_c_iNumSlots; ++i)
            if (CFloatingAnim::GetEffect(i).kind >= 0)
                effects.push_back(CFloatingAnim::GetEffect(i));
        return effects;
    }

    TempFolders m_folders;
    FakeTime m_time;
    std::unique_ptr<CVillager> m_v;
};

// Whole pixels move, the fractions carry over, and both truncate toward
// zero on either side.
TEST_F(MoveStepsTest, MotionCarriesItsFractionsFromFrameToFrame)
{
    struct Case { i32 iSub; i32 iSpeed; i32 iFrames; i32 iMoved; i32 iSubAfter; };
    const Case cases[] = {
        {0, 150, 1, 1, 50}, {0, 150, 2, 3, 0},   {0, -150, 1, -1, -50}, {0, -150, 2, -3, 0},
        {0, 99, 3, 2, 97},  {90, 15, 1, 1, 5},   {-90, -15, 1, -1, -5}, {50, -70, 1, 0, -20},
        {0, 0, 5, 0, 0},    {-40, 340, 1, 3, 0},
    };
    for (const Case& c : cases) {
        V().m_iX = 500;
        V().m_iY = 600;
        V().m_iSubX = c.iSub;
        V().m_iSubY = -c.iSub;
        V().m_iDx = c.iSpeed;
        V().m_iDy = -c.iSpeed;
        for (i32 i = 0; i < c.iFrames; ++i)
            PlanStepsMove::MoveOneFrame(V());
        EXPECT_EQ(V().m_iX, 500 + c.iMoved) << c.iSub << " " << c.iSpeed << " " << c.iFrames;
        EXPECT_EQ(V().m_iY, 600 - c.iMoved) << c.iSub << " " << c.iSpeed << " " << c.iFrames;
        EXPECT_EQ(V().m_iSubX, c.iSubAfter) << c.iSub << " " << c.iSpeed << " " << c.iFrames;
        EXPECT_EQ(V().m_iSubY, -c.iSubAfter) << c.iSub << " " << c.iSpeed << " " << c.iFrames;
    }
}

// The legs follow the speed: one frame every 7 to 10 game frames at a
// stroll, quicker by steps of 25, and the player's maximum for a runner,
// including the speeds whose divisor comes to 0.
TEST_F(MoveStepsTest, TheWalkAnimationFollowsTheSpeedUpToThePlayersMaximum)
{
    struct Case { i32 dx; i32 dy; f32 fSpeed; };
    const Case cases[] = {
        {0, 0, 0.1f},       {25, -25, 0.125f},  {-74, 0, 1.0f / 7},  {50, 49, 1.0f / 7}, {0, 100, 1.0f / 6},
        {-70, 70, 0.2f},    {175, 0, 1.0f / 3}, {100, -100, 0.5f},   {0, -224, 0.5f},    {225, 0, 0.7f},
        {125, 125, 0.7f},   {-262, 0, 0.7f},    {200, 74, 0.7f},     {0, 275, 0.7f},     {-175, -175, 0.7f},
        {90000, 90000, 0.7f},
    };
    for (const Case& c : cases) {
        V().m_sAnim.Start(PlanStepsMove::c_iAnimWalk, false, 0.0f);
        V().m_iDx = c.dx;
        V().m_iDy = c.dy;
        PlanStepsMove::FollowMotionWithAnim(V());
        EXPECT_FLOAT_EQ(V().m_sAnim.m_fSpeed, c.fSpeed) << c.dx << " " << c.dy;
    }
}

// Children run unless they dislike running; liking it or being full of
// energy makes anyone run; elders, the sick and those who dislike running
// dawdle. The stance's two draws come first.
TEST_F(MoveStepsTest, AWalkStartsInItsStanceAtTheSpeedItsWalkerTakes)
{
    struct Case { const char* szWho; std::function<void(CVillager&)> make; i32 iSpeed; };
    const Case cases[] = {
        {"adult", [](CVillager&) {}, 300},
        {"child", [](CVillager& v) { v.m_sIdentity.m_iAge = 279; }, 350},
        {"child who dislikes running", [](CVillager& v) { v.m_sIdentity.m_iAge = 100; v.m_sDislikes.m_iThings[2] = 29; }, 140},
        {"adult who likes running", [](CVillager& v) { v.m_sLikes.m_iThings[1] = 29; }, 350},
        {"adult with energy 75", [](CVillager& v) { v.m_sStats.m_iEnergy = 75; }, 350},
        {"adult with energy 74", [](CVillager& v) { v.m_sStats.m_iEnergy = 74; }, 300},
        {"elder full of energy", [](CVillager& v) { v.m_sIdentity.m_iAge = 1100; v.m_sStats.m_iEnergy = 90; }, 140},
        {"sick child", [](CVillager& v) { v.m_sIdentity.m_iAge = 100; v.m_sStats.m_bSick[2] = true; }, 140},
    };
    for (const Case& c : cases) {
        auto pV = std::make_unique<CVillager>();
        CVillager& v = *pV;
        Adult(v, 6);
        c.make(v);
        v.SetFeetPos(c_ptHome);
        CVillagerPlans::PlanToWalkXY(v, 1204, 504, 300, 0);
        ScriptedRandom random;
        random.Push(3, 5); // the body cel
        random.Push(2, 4); // the facing, taken over by the heading
        CVillagerPlans::StartStep(v, v);
        const CVillagerAction& s = v.m_aActions[0];
        EXPECT_EQ(s.arg[1], c.iSpeed) << c.szWho;
        EXPECT_NEAR(Speed(v), c.iSpeed, 1) << c.szWho;
        EXPECT_GT(v.m_iDx, 0) << c.szWho;
        EXPECT_LT(v.m_iDy, 0) << c.szWho;
        EXPECT_EQ(v.m_iHeadPose, eDirection_Northeast) << c.szWho;
        EXPECT_EQ(v.m_eAnimFrame, 3) << c.szWho;
        EXPECT_EQ(v.m_iPose, 0) << c.szWho;
        EXPECT_EQ(s.arg[4], 11) << c.szWho;
        EXPECT_EQ(v.m_sAnim.m_iAnim, PlanStepsMove::c_iAnimWalk) << c.szWho;
        EXPECT_EQ(random.Remaining(), 0u) << c.szWho;
    }
}

TEST_F(MoveStepsTest, HeadTowardSplitsTheSpeedOverTheAxesTruncatingTowardZero)
{
    struct Case { vyoPoint ptTarget; i32 iSpeed; i32 dx; i32 dy; };
    const Case cases[] = {
        {vyoPoint(904, 804), 300, 300, 0},     {vyoPoint(704, 904), 300, -150, 150},
        {vyoPoint(814, 824), 100, 33, 66},     {vyoPoint(794, 784), 100, -33, -66},
        {c_ptHome, 300, 0, 0},                 {vyoPoint(-1000000, 804), 350, -350, 0},
    };
    for (const Case& c : cases) {
        CVillagerAI::HeadToward(V(), c.ptTarget.x, c.ptTarget.y, c.iSpeed);
        EXPECT_EQ(V().m_iDx, c.dx) << c.ptTarget.x << "," << c.ptTarget.y;
        EXPECT_EQ(V().m_iDy, c.dy) << c.ptTarget.x << "," << c.ptTarget.y;
    }
}

// Both the walk by cells and the path-following step turn toward their
// target on their first frame and then every tenth.
TEST_F(MoveStepsTest, AWalkSteersOnItsFirstFrameAndThenEveryTenth)
{
    ScriptedRandom random;
    random.SetFallback(0);
    for (i32 iKind : {eAction_FollowPath, eAction_MoveTo}) {
        CVillagerPlans::Clear(V(), V(), true);
        V().SetFeetPos(c_ptHome);
        // Slow enough to stay in its cell.
        if (iKind == eAction_FollowPath)
            CVillagerPlans::PlanToWalkXY(V(), 1404, 804, 30, 0);
        else
            CVillagerPlans::PlanToMoveFirst(V(), 1404, 804, 30);
        CVillagerPlans::StartStep(V(), V());
        Head().arg[4] = 11; // as a walk start leaves it
        std::vector<i32> steered;
        for (i32 iFrame = 1; iFrame <= 31; ++iFrame) {
            // Standing still keeps the walk in its cell; a turn shows as motion.
            V().m_iDx = V().m_iDy = V().m_iSubX = V().m_iSubY = 0;
            Update();
            ASSERT_EQ(Head().kind, iKind);
            if (V().m_iDx != 0)
                steered.push_back(iFrame);
        }
        EXPECT_EQ(steered, (std::vector<i32>{1, 11, 21, 31})) << iKind;
        EXPECT_EQ(V().m_iHeadPose, eDirection_Southeast) << iKind;
    }
}

// Within 2 pixels on both axes a walk stands on its target and ends; a
// path-following step goes on to the next point of its path first.
TEST_F(MoveStepsTest, AWalkArrivesWithinTwoPixelsOfItsTarget)
{
    ScriptedRandom random;
    random.SetFallback(0);
    struct Case { i32 dx; i32 dy; bool bArrives; };
    const Case cases[] = {{2, 2, true}, {-2, -2, true}, {2, -2, true}, {0, 0, true}, {3, 0, false}, {0, -3, false}};
    for (i32 iKind : {eAction_FollowPath, eAction_WalkByPath})
        for (const Case& c : cases) {
            CVillagerPlans::Clear(V(), V(), true);
            V().SetFeetPos(c_ptHome);
            const vyoPoint ptTarget(c_ptHome.x + c.dx, c_ptHome.y + c.dy);
            Append(iKind, {300, ptTarget.x, ptTarget.y, 11});
            CVillagerPlans::PlanToCheer(V(), 5);
            Update();
            EXPECT_EQ(Head().kind == eAction_Cheer, c.bArrives) << iKind << " " << c.dx << "," << c.dy;
            if (c.bArrives) {
                EXPECT_EQ(V().FeetPos(), ptTarget) << iKind << " " << c.dx << "," << c.dy;
            }
        }

    // The path-following step: the next point while the path lasts, then
    // its end.
    CVillagerPlans::Clear(V(), V(), true);
    V().SetFeetPos(c_ptHome);
    ASSERT_TRUE(V().m_sPath.FindPath(c_ptHome, vyoPoint(828, 804), true));
    CVillagerPlans::PlanToWalkXY(V(), 828, 804, 300, 0);
    CVillagerPlans::PlanToMoveFirst(V(), c_ptHome.x + 1, c_ptHome.y - 2, 300);
    Update();
    ASSERT_EQ(Head().kind, eAction_MoveTo);
    EXPECT_EQ(vyoPoint(Head().arg[2], Head().arg[3]), V().m_sPath.GetPoint(0));
    EXPECT_EQ(Head().arg[4], 0); // turned toward it at once
    EXPECT_GT(V().m_iDx, 0);
    const i32 iFrames = FramesUntilHead(eAction_FollowPath, 100);
    EXPECT_GT(iFrames, 0);
    EXPECT_TRUE(V().m_sPath.IsAtEnd());
    EXPECT_NEAR(V().FeetPos().x, V().m_sPath.GetPoint(V().m_sPath.GetCount() - 1).x, 2);
}

// A walk that is about to change cells finds its path and puts a
// path-following step in front of itself, starting from where the feet
// stand; with no path the walk is replanned (here: dropped) and stands.
TEST_F(MoveStepsTest, AWalkHandsItsChangeOfCellToAPathStepInFrontOfIt)
{
    ScriptedRandom random;
    random.SetFallback(0);
    CVillagerPlans::PlanToWalkXY(V(), 904, 804, 300, 0);
    CVillagerPlans::StartStep(V(), V());
    Update(); // 804 -> 807, still in its cell
    ASSERT_EQ(Head().kind, eAction_FollowPath);
    Update();
    ASSERT_EQ(Head().kind, eAction_MoveTo);
    EXPECT_EQ(vyoPoint(Head().arg[2], Head().arg[3]), vyoPoint(807, 804));
    EXPECT_EQ(Head().arg[1], 300);
    EXPECT_EQ(Head().arg[4], 11);
    EXPECT_EQ(V().m_sAnim.m_iAnim, PlanStepsMove::c_iAnimWalk);
    EXPECT_EQ(V().m_aActions[1].kind, eAction_FollowPath);
    EXPECT_EQ(V().m_aActions[1].arg[2], 904);
    EXPECT_EQ(V().FeetPos(), vyoPoint(807, 804)); // the frame ended there
    EXPECT_EQ(V().m_sPath.GetPoint(V().m_sPath.GetCount() - 1), vyoPoint(908, 804));

    // A point of the path blocked since: the path step gives way to the walk
    // behind it, which starts again.
    SetTerrain(100, 101, 100, 101, 0, true);
    Update();
    EXPECT_EQ(Head().kind, eAction_FollowPath);
    EXPECT_EQ(Head().arg[4], 11);
    EXPECT_EQ(V().FeetPos(), vyoPoint(807, 804));

    // A target on a blocked cell: the walk is replanned to a free point
    // beside it and walks on with its legs moving.
    ContentMap.Clear();
    SetTerrain(100, 113, 100, 113, 0, true);
    CVillagerPlans::Clear(V(), V(), true);
    V().SetFeetPos(c_ptHome);
    CVillagerPlans::PlanToWalkXY(V(), 904, 804, 300, 0);
    CVillagerPlans::StartStep(V(), V());
    Update();
    Update();
    ASSERT_EQ(Head().kind, eAction_FollowPath);
    EXPECT_NE(vyoPoint(Head().arg[2], Head().arg[3]), vyoPoint(904, 804));
    EXPECT_NEAR(Head().arg[2], 904, 12);
    EXPECT_EQ(V().m_sAnim.m_iAnim, PlanStepsMove::c_iAnimWalk);

    // Walled in: no path, and the plan is dropped.
    ContentMap.Clear();
    SetTerrain(98, 98, 98, 102, 0, true);
    SetTerrain(102, 98, 102, 102, 0, true);
    SetTerrain(98, 98, 102, 98, 0, true);
    SetTerrain(98, 102, 102, 102, 0, true);
    CVillagerPlans::Clear(V(), V(), true);
    V().SetFeetPos(c_ptHome);
    CVillagerPlans::PlanToWalkXY(V(), 904, 804, 300, 0);
    CVillagerPlans::PlanToCheer(V(), 5);
    CVillagerPlans::StartStep(V(), V());
    Update();
    Update();
    EXPECT_EQ(Head().kind, eAction_None);
    EXPECT_EQ(V().m_sAnim.m_iAnim, -1);
}

// A path-following step never walks past its point: the overshot axis is
// put on it and the step turns on the next frame.
TEST_F(MoveStepsTest, APathStepStopsOnItsPointInsteadOfPassingIt)
{
    ScriptedRandom random;
    random.SetFallback(0);
    ASSERT_TRUE(V().m_sPath.FindPath(c_ptHome, vyoPoint(900, 804), true));
    CVillagerPlans::PlanToMoveFirst(V(), 807, 801, 300);
    Head().arg[4] = 0;
    V().m_iDx = 500;
    V().m_iDy = -500;
    Update();
    EXPECT_EQ(V().FeetPos(), vyoPoint(807, 801));
    EXPECT_EQ(Head().arg[4], 11);
}

// With no target a walk has nothing to turn to or arrive at: it heads for
// the world's corner until its way is found blocked (the corner lies on the
// map's closed border) and the replanning ends it, handing over to a walk
// behind it or dropping the plan.
TEST_F(MoveStepsTest, AWalkToTheWorldsCornerNeverArrives)
{
    ScriptedRandom random;
    random.SetFallback(0);
    for (bool bWalkBehind : {false, true}) {
        CVillagerPlans::Clear(V(), V(), true);
        V().SetFeetPos(c_ptHome);
        CVillagerPlans::PlanToWalkXY(V(), 0, 0, 300, 0);
        if (bWalkBehind)
            CVillagerPlans::PlanToWalkXY(V(), 504, 504, 300, 0);
        CVillagerPlans::PlanToCheer(V(), 5);
        CVillagerPlans::StartStep(V(), V());
        EXPECT_LT(V().m_iDx, 0);
        EXPECT_LT(V().m_iDy, 0);
        // Until the walk is over: the walk itself, or a path step it put in
        // front of itself.
        i32 iFrames = 0;
        bool bArrived = false;
        while (((Head().kind == eAction_FollowPath && Head().arg[2] == 0) || Head().kind == eAction_MoveTo) &&
               iFrames < 5000) {
            if (Head().kind == eAction_FollowPath) {
                EXPECT_EQ(Head().arg[4], 11) << iFrames; // never steered
            }
            Update();
            ++iFrames;
            bArrived = bArrived || V().FeetPos() == vyoPoint(0, 0);
        }
        EXPECT_LT(iFrames, 5000);
        EXPECT_FALSE(bArrived);
        EXPECT_LT(V().FeetPos().x, c_ptHome.x);
        if (bWalkBehind) {
            EXPECT_EQ(Head().kind, eAction_FollowPath);
            EXPECT_EQ(Head().arg[2], 504);
        } else {
            EXPECT_EQ(Head().kind, eAction_None); // the cheer was dropped with it
        }
    }
}

// A cell's mark without a walk trigger does not hold a walker up: one
// whose target lies on the mark would stand still with its fractions
// growing, and only a leap out of the cell would end that.
TEST_F(MoveStepsTest, AWalkCrossesAMarkWithoutATrigger)
{
    ScriptedRandom random;
    random.SetFallback(0);
    struct Case { vyoPoint ptStart; vyoPoint ptTarget; };
    const Case cases[] = {
        {vyoPoint(809, 804), vyoPoint(814, 806)}, // on the mark, to a point of it
        {vyoPoint(804, 804), vyoPoint(814, 807)}, // onto it
        {vyoPoint(804, 804), vyoPoint(836, 804)}, // over it
    };
    for (const Case& c : cases) {
        ContentMap.Clear();
        ContentCell mark;
        mark.extra = 3;
        ContentMap.SetCellInfo(100, 101, mark); // x 808-815, y 800-807
        CVillagerPlans::Clear(V(), V(), true);
        V().SetFeetPos(c.ptStart);
        CVillagerPlans::PlanToWalk(V(), c.ptTarget, 300, 0);
        CVillagerPlans::PlanToCheer(V(), 5);
        CVillagerPlans::StartStep(V(), V());
        EXPECT_GT(FramesUntilHead(eAction_Cheer, 200), 0) << c.ptTarget.x;
        EXPECT_EQ(V().FeetPos(), c.ptTarget) << c.ptTarget.x;
    }
}

// Past the world's edges the walk is replanned (here the walk behind it
// takes over) and the position is put back inside.
TEST_F(MoveStepsTest, AWalkLeavingTheWorldIsReplannedAndKeptInside)
{
    ScriptedRandom random;
    random.SetFallback(0);
    struct Case { vyoPoint ptPos; i32 dx; i32 dy; vyoPoint ptAfter; };
    const Case cases[] = {
        {vyoPoint(2, 500), -100, 0, vyoPoint(2, 500)},      {vyoPoint(1999, 500), 100, 0, vyoPoint(1999, 500)},
        {vyoPoint(500, 1), 0, -100, vyoPoint(500, 2)},      {vyoPoint(500, 1999), 0, 100, vyoPoint(500, 1999)},
        {vyoPoint(1999, 1999), 100, 100, vyoPoint(1999, 1999)},
    };
    for (const Case& c : cases) {
        CVillagerPlans::Clear(V(), V(), true);
        CVillagerPlans::PlanToWalkXY(V(), 0, 0, 300, 0);
        CVillagerPlans::PlanToWalkXY(V(), 504, 504, 300, 0);
        V().m_iX = c.ptPos.x;
        V().m_iY = c.ptPos.y;
        V().m_iSubX = V().m_iSubY = 0;
        V().m_iDx = c.dx;
        V().m_iDy = c.dy;
        Update();
        EXPECT_EQ(vyoPoint(V().m_iX, V().m_iY), c.ptAfter) << c.ptPos.x << "," << c.ptPos.y;
        EXPECT_NEAR(Head().arg[2], 504, 12) << c.ptPos.x << "," << c.ptPos.y;
    }
    // Inside, nothing is replanned.
    CVillagerPlans::Clear(V(), V(), true);
    CVillagerPlans::PlanToWalkXY(V(), 0, 0, 300, 0);
    CVillagerPlans::PlanToWalkXY(V(), 504, 504, 300, 0);
    V().m_iX = 3;
    V().m_iY = 2;
    V().m_iDx = V().m_iDy = -90;
    Update();
    EXPECT_EQ(Head().arg[2], 0);
}

// Which cels of each walking row touch the ground, and where: dirt keeps a
// footprint, shallow water splashes at the odds drawn.
TEST_F(MoveStepsTest, FootstepsLeaveTheirMarkWhereTheFeetTouchTheGround)
{
    struct Step { i32 iPose; i32 iCel; i32 dx; i32 dy; };
    const Step steps[] = {
        {0, 1, 5, 60}, {0, 4, 7, 63}, {1, 3, 10, 56}, {1, 7, 10, 55},
        {2, 3, 21, 55}, {2, 7, 23, 56}, {3, 0, 23, 60}, {3, 4, 25, 58},
    };
    SetTerrain(0, 0, 255, 255, PlanStepsMove::c_iTerrainDirt);
    ScriptedRandom noDraws;
    for (i32 iPose = 0; iPose < 4; ++iPose)
        for (i32 iCel = 0; iCel < 8; ++iCel) {
            CFloatingAnim::Reset();
            CVillagerPlans::Clear(V(), V(), true);
            CVillagerPlans::PlanToWalkXY(V(), 0, 0, 300, 0);
            V().SetFeetPos(c_ptHome);
            V().m_iHeadPose = iPose;
            V().m_eAnimFrame = iCel;
            V().m_iDx = 30; // stays in its cell and keeps a fraction
            Update();
            const Step* pStep = nullptr;
            for (const Step& s : steps)
                if (s.iPose == iPose && s.iCel == iCel)
                    pStep = &s;
            const std::vector<CFloatingEffect> effects = Effects();
            ASSERT_EQ(effects.size(), pStep ? 1u : 0u) << iPose << " " << iCel;
            if (pStep) {
                EXPECT_EQ(effects[0].kind, eEffect_Footprints);
                EXPECT_EQ(effects[0].pt, vyoPoint(V().m_iX + pStep->dx, V().m_iY + pStep->dy)) << iPose << " " << iCel;
                EXPECT_EQ(effects[0].stepsPerFrame, 5);
                EXPECT_EQ(effects[0].layer, 3);
                EXPECT_FALSE(effects[0].centred);
            }
        }

    // A child's smaller feet; a still walker leaves nothing.
    struct Case { i32 iAge; i32 iTerrain; i32 dx; i32 iDraw; vyoPoint ptOffset; i32 iKind; };
    const Case cases[] = {
        {140, PlanStepsMove::c_iTerrainDirt, 30, -1, vyoPoint(16, 39), eEffect_Footprints}, // 0.7 x (23, 56)
        {400, PlanStepsMove::c_iTerrainDirt, 0, -1, vyoPoint(), -1},
        {400, PlanStepsMove::c_iTerrainShallows, 30, 59, vyoPoint(23 - 25, 56 - 25), eEffect_Splash},
        {400, PlanStepsMove::c_iTerrainShallows, 30, 60, vyoPoint(), -1},
        {400, PlanStepsMove::c_iTerrainWater, 30, -1, vyoPoint(), -1},
    };
    for (const Case& c : cases) {
        SetTerrain(0, 0, 255, 255, c.iTerrain);
        CFloatingAnim::Reset();
        CVillagerPlans::Clear(V(), V(), true);
        CVillagerPlans::PlanToWalkXY(V(), 0, 0, 300, 0);
        V().m_sIdentity.m_iAge = c.iAge;
        V().SetFeetPos(c_ptHome);
        V().m_iHeadPose = 2;
        V().m_eAnimFrame = 7;
        V().m_iDx = c.dx;
        ScriptedRandom random;
        if (c.iDraw >= 0)
            random.Push(c.iDraw, 100);
        Update();
        const std::vector<CFloatingEffect> effects = Effects();
        ASSERT_EQ(effects.size(), c.iKind >= 0 ? 1u : 0u) << c.iAge << " " << c.iTerrain << " " << c.iDraw;
        if (c.iKind >= 0) {
            EXPECT_EQ(effects[0].kind, c.iKind);
            EXPECT_EQ(effects[0].pt, vyoPoint(V().m_iX + c.ptOffset.x, V().m_iY + c.ptOffset.y));
        }
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

// The stroll's draws, in order, and its bounces: off a blocking cell on
// either axis and off the world's edge, each turning the vector away and
// rescaling it to the stroll's speed.
TEST_F(MoveStepsTest, AStrollHeadsForADrawnPointAndBouncesOffWallsAndEdges)
{
    {
        ScriptedRandom random;
        random.Push(925, 1500);
        random.Push(125, 1500);
        random.Push(24, 50); // x negated
        random.Push(25, 50); // y kept
        Append(eAction_Stroll, {240}, 30);
        CVillagerPlans::StartStep(V(), V());
        EXPECT_EQ(Head().arg[2], -1000);
        EXPECT_EQ(Head().arg[3], 200);
        EXPECT_EQ(V().m_iDx, -240 * 1804 / (1804 + 604));
        EXPECT_EQ(V().m_iDy, -240 * 604 / (1804 + 604));
        EXPECT_EQ(V().m_sAnim.m_iAnim, PlanStepsMove::c_iAnimWalk);
        EXPECT_EQ(Head().time, c_uNow + 30);
        // A child strolls at a run.
        CVillagerPlans::Clear(V(), V(), true);
        V().m_sIdentity.m_iAge = 200;
        for (i32 iDraw : {0, 0, 0, 0})
            random.Push(iDraw);
        Append(eAction_Stroll, {240}, 30);
        CVillagerPlans::StartStep(V(), V());
        EXPECT_EQ(Head().arg[1], 350);
        EXPECT_NEAR(Speed(V()), 350, 1);
        V().m_sIdentity.m_iAge = 400;
    }

    struct Draw { i32 iValue; i32 iN; };
    struct Case {
        const char* szWhat;
        vyoPoint ptFeet;
        i32 iBlockRow, iBlockColumn;
        i32 dx, dy;
        std::vector<Draw> draws;
        i32 dxAfter, dyAfter, iFacing;
        vyoPoint ptPosAfter; // (0, 0): where it stood
    };
    const Case cases[] = {
        {"a wall east", vyoPoint(806, 804), 100, 101, 300, 0, {{20, 75}, {1, 2}, {30, 75}},
         -40 * 300 / 70, -30 * 300 / 70, eDirection_Northwest, vyoPoint()},
        {"a wall west, turning down", vyoPoint(801, 804), 100, 99, -300, 0, {{20, 75}, {0, 2}, {30, 75}},
         40 * 300 / 70, 30 * 300 / 70, eDirection_Southeast, vyoPoint()},
        {"a wall south", vyoPoint(804, 806), 101, 100, 0, 300, {{50, 300}, {0, 2}, {5, 75}},
         60 * 300 / 75, -15 * 300 / 75, eDirection_Northeast, vyoPoint()},
        {"a wall north, turning west", vyoPoint(804, 801), 99, 100, 0, -300, {{50, 300}, {1, 2}, {5, 75}},
         -60 * 300 / 75, 15 * 300 / 75, eDirection_Southwest, vyoPoint()},
        {"the west edge", vyoPoint(30, 804), -1, -1, -200, 100, {{20, 75}, {1, 2}, {30, 75}},
         40 * 300 / 70, -30 * 300 / 70, eDirection_Northeast, vyoPoint(2, 804 - 81 + 1)},
        {"the north edge", vyoPoint(804, 81), -1, -1, 0, -150, {{50, 300}, {1, 2}, {5, 75}},
         -60 * 300 / 75, 15 * 300 / 75, eDirection_Southwest, vyoPoint(804 - 28, 2)},
        {"open ground", vyoPoint(804, 804), -1, -1, 150, 150, {}, 150, 150, -1, vyoPoint(804 - 28 + 1, 804 - 81 + 1)},
    };
    for (const Case& c : cases) {
        ContentMap.Clear();
        if (c.iBlockRow >= 0)
            SetTerrain(c.iBlockRow, c.iBlockColumn, c.iBlockRow, c.iBlockColumn, 0, true);
        CVillagerPlans::Clear(V(), V(), true);
        Append(eAction_Stroll, {300, 0, 0}, 30);
        V().SetFeetPos(c.ptFeet);
        V().m_iDx = c.dx;
        V().m_iDy = c.dy;
        V().m_iHeadPose = V().m_iHeadFrame = 7;
        const vyoPoint ptBefore(V().m_iX, V().m_iY);
        ScriptedRandom random;
        for (const Draw& d : c.draws)
            random.Push(d.iValue, d.iN);
        Update();
        EXPECT_EQ(V().m_iDx, c.dxAfter) << c.szWhat;
        EXPECT_EQ(V().m_iDy, c.dyAfter) << c.szWhat;
        EXPECT_EQ(V().m_iHeadPose, c.iFacing >= 0 ? c.iFacing : 7) << c.szWhat;
        EXPECT_EQ(V().m_iHeadFrame, V().m_iHeadPose) << c.szWhat;
        EXPECT_EQ(vyoPoint(V().m_iX, V().m_iY), c.ptPosAfter == vyoPoint() ? ptBefore : c.ptPosAfter) << c.szWhat;
        EXPECT_EQ(random.Remaining(), 0u) << c.szWhat;
    }
}

TEST_F(MoveStepsTest, ASwimOnDryGroundEndsAndTheNextStepStartsInTheSameFrame)
{
    ScriptedRandom noDraws;
    CVillagerPlans::PlanToSwim(V(), 20, true);
    CVillagerPlans::PlanToSwim(V(), 20, false);
    CVillagerPlans::PlanToCheer(V(), 5);
    CVillagerPlans::StartStep(V(), V());
    EXPECT_EQ(Head().kind, eAction_Cheer);
    EXPECT_EQ(Head().time, c_uNow + 5);
    EXPECT_TRUE(Head().bAbsolute);
}

// In the water the swimmer sets off at 140 in a drawn direction, then swims
// at 70, turning back before the shore and splashing now and then.
TEST_F(MoveStepsTest, ASwimmerSwimsAboutAndTurnsBackBeforeTheShore)
{
    SetTerrain(80, 80, 120, 120, PlanStepsMove::c_iTerrainWater);
    ScriptedRandom random;
    random.Push(30, 75); // vy 40, up
    random.Push(1, 2);
    random.Push(50, 75); // vx 60, right
    random.Push(0, 2);
    CVillagerPlans::PlanToSwim(V(), 20, true);
    CVillagerPlans::StartStep(V(), V());
    EXPECT_EQ(V().m_iDx, 60 * 140 / 100);
    EXPECT_EQ(V().m_iDy, -40 * 140 / 100);
    EXPECT_EQ(V().m_sAnim.m_iAnim, PlanStepsMove::c_iAnimSwimOnBack);

    random.Push(4, 100); // a splash
    Update();
    EXPECT_EQ(Speed(V()), 70);
    EXPECT_GT(V().m_iDx, 0);
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0].kind, eEffect_Splash);
    EXPECT_TRUE(Effects()[0].centred);
    EXPECT_EQ(Effects()[0].pt, V().FeetPos());

    // Heading east toward the shore at x 968, it turns back in time.
    random.SetFallback(99);
    V().SetFeetPos(vyoPoint(940, 804));
    V().m_iDx = 70;
    V().m_iDy = 0;
    V().m_iSubX = 60;
    i32 iEast = V().FeetPos().x;
    for (i32 i = 0; i < 200; ++i) {
        Update();
        iEast = std::max(iEast, V().FeetPos().x);
        ASSERT_EQ(ContentMap.GetTerrain(V().FeetPos()), PlanStepsMove::c_iTerrainWater) << i;
    }
    EXPECT_LT(V().m_iDx, 0);
    EXPECT_LT(iEast, 968);
    EXPECT_EQ(Head().kind, eAction_Swim); // only its deadline ends it
}

// A jump of 30: v = sqrt(180), one height a frame until it would go below
// the ground on the tenth.
TEST_F(MoveStepsTest, AJumpRisesToItsHeightAndLandsOnTheTenthFrame)
{
    for (i32 iArg : {30, -1}) {
        CVillagerPlans::Clear(V(), V(), true);
        V().m_sStats.m_iJumpHeight = 30;
        V().m_iClimbDir = -1;
        V().m_iDx = 99;
        ScriptedRandom random;
        random.SetFallback(999); // no dust
        CVillagerPlans::PlanToJump(V(), iArg);
        CVillagerPlans::PlanToCheer(V(), 5);
        CVillagerPlans::StartStep(V(), V());
        EXPECT_EQ(V().m_iDx, 0);
        EXPECT_EQ(V().m_sAnim.m_iAnim, PlanStepsMove::c_iAnimJump);
        std::vector<i32> heights;
        while (Head().kind == eAction_Jump && heights.size() < 20) {
            Update();
            heights.push_back(V().m_iHeight);
        }
        EXPECT_EQ(heights, (std::vector<i32>{11, 20, 26, 29, 29, 26, 20, 11, 0, 0})) << iArg;
        EXPECT_EQ(Head().kind, eAction_Cheer);
        EXPECT_EQ(V().m_iClimbDir, 1);
    }
}

TEST_F(MoveStepsTest, AJumpLandingInWaterSplashesAndOneOfNoHeightLandsAtOnce)
{
    struct Case { i32 iHeight; i32 iTerrain; i32 iFrames; bool bSplash; };
    const Case cases[] = {
        {30, PlanStepsMove::c_iTerrainWater, 10, true},
        {30, PlanStepsMove::c_iTerrainShallows, 10, true},
        {30, PlanStepsMove::c_iTerrainDirt, 10, false},
        {0, 0, 1, false},
        {-5, 0, 1, false}, // no flight at all, and no root of a negative number
    };
    for (const Case& c : cases) {
        ContentMap.Clear();
        SetTerrain(0, 0, 255, 255, c.iTerrain);
        CFloatingAnim::Reset();
        CVillagerPlans::Clear(V(), V(), true);
        ScriptedRandom random;
        random.SetFallback(999);
        CVillagerPlans::PlanToJump(V(), c.iHeight);
        CVillagerPlans::PlanToCheer(V(), 5);
        CVillagerPlans::StartStep(V(), V());
        EXPECT_EQ(FramesUntilHead(eAction_Cheer, 50), c.iFrames) << c.iHeight << " " << c.iTerrain;
        ASSERT_EQ(Effects().size(), c.bSplash ? 1u : 0u) << c.iHeight << " " << c.iTerrain;
        if (c.bSplash) {
            EXPECT_EQ(Effects()[0].pt, V().FeetPos());
        }
    }
}

// Dust rises from the dirt under a dancer one time in fifty, unless it
// rains; the offset draws come before the ground is looked at.
TEST_F(MoveStepsTest, ADancerPutsDownWhatSheHoldsAndKicksUpDust)
{
    // A clear sky, whatever weather an earlier test left: rain lays the dust.
    CWeather::SetKind(eWeather_Clear);
    SetTerrain(0, 0, 255, 255, PlanStepsMove::c_iTerrainDirt);
    V().m_eCarrying = 40;
    V().m_iDx = 50;
    CVillagerPlans::PlanToDance(V(), 10);
    CVillagerPlans::StartStep(V(), V());
    EXPECT_EQ(V().m_eCarrying, eCarrying_Nothing);
    EXPECT_EQ(V().m_iDx, 0);
    EXPECT_EQ(V().m_iHeadPose, eDirection_Southeast);
    EXPECT_EQ(V().m_sAnim.m_iAnim, PlanStepsMove::c_iAnimDance);

    ScriptedRandom random;
    random.Push(20, 1000); // none
    Update();
    random.Push(19, 1000);
    random.Push(14, 15);
    random.Push(34, 35);
    Update();
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0].kind, eEffect_Dust);
    EXPECT_EQ(Effects()[0].pt, vyoPoint(V().m_iX + 34 - 10, V().m_iY + 14 + 40));
    EXPECT_EQ(Effects()[0].motion, eEffectMotion_Rise);
    EXPECT_EQ(Effects()[0].layer, 6);
    EXPECT_EQ(random.Remaining(), 0u);

    // A pregnant dancer keeps the belly.
    CVillagerPlans::Clear(V(), V(), true);
    V().m_sStats.m_iPregnantSince = 3;
    V().m_eCarrying = eCarrying_PregnancyBelly;
    CVillagerPlans::PlanToDance(V(), 10);
    CVillagerPlans::StartStep(V(), V());
    EXPECT_EQ(V().m_eCarrying, eCarrying_PregnancyBelly);
}

// A dive drifts 2 pixels a frame toward its side, lands its offset lower
// than it took off, splashes where the landing is wet, and plays its
// animation at a finite speed whatever its peak.
TEST_F(MoveStepsTest, ADiveDriftsTowardItsSideAndLandsItsOffsetLower)
{
    struct Case { eDirection eDir; i32 iPeak; i32 iLanding; i32 iFrames; f32 fAnimSpeed; };
    const Case cases[] = {
        {eDirection_Southeast, 24, 10, 8, 1.0f / 8}, // v 12: heights 10, 18, ... 10, then 0
        {eDirection_Southwest, 24, 10, 8, 1.0f / 8},
        {eDirection_Southeast, 24, -20, 10, 1.0f / 8},
        {eDirection_Southwest, 9, 0, 6, 1.0f / 3}, // 5, 8, 8, 5, 0, then -9
        {eDirection_Southeast, 2, 0, 3, 1.0f},
        {eDirection_Southwest, 1, 0, 2, 1.0f},
        {eDirection_Southeast, 0, 0, 1, 1.0f},
        {eDirection_Southwest, -6, 0, 1, 1.0f},
    };
    for (const Case& c : cases) {
        CVillagerPlans::Clear(V(), V(), true);
        V().SetFeetPos(c_ptHome);
        V().m_iClimbDir = -1;
        ScriptedRandom random;
        random.SetFallback(0);
        CVillagerPlans::PlanToDive(V(), 8, c.iPeak, c.eDir, c.iLanding);
        CVillagerPlans::PlanToCheer(V(), 5);
        CVillagerPlans::StartStep(V(), V());
        EXPECT_EQ(V().m_iHeadPose, c.eDir);
        EXPECT_EQ(V().m_sAnim.m_iAnim, 8);
        EXPECT_FLOAT_EQ(V().m_sAnim.m_fSpeed, c.fAnimSpeed) << c.iPeak;
        const i32 x0 = V().m_iX, y0 = V().m_iY;
        EXPECT_EQ(FramesUntilHead(eAction_Cheer, 100), c.iFrames) << c.iPeak << " " << c.iLanding;
        const i32 iDrift = c.eDir == eDirection_Southeast ? 2 : -2;
        EXPECT_EQ(V().m_iX, x0 + iDrift * c.iFrames) << c.iPeak << " " << c.iLanding;
        EXPECT_EQ(V().m_iY, y0 - c.iLanding) << c.iPeak << " " << c.iLanding;
        EXPECT_EQ(V().m_iHeight, 0);
        EXPECT_EQ(V().m_iClimbDir, 1);
    }

    // Landing in the pool: the six splash tries show where they hit water.
    ContentMap.Clear();
    SetTerrain(0, 0, 255, 100, PlanStepsMove::c_iTerrainWater); // x below 808
    CFloatingAnim::Reset();
    CVillagerPlans::Clear(V(), V(), true);
    V().SetFeetPos(vyoPoint(790, 804));
    CVillagerPlans::PlanToDive(V(), 8, 0, eDirection_Southeast, 0);
    CVillagerPlans::StartStep(V(), V());
    ScriptedRandom random;
    for (i32 iDraw : {0, 20, 39, 20, 20, 0, 20, 39, 38, 0, 0, 0})
        random.Push(iDraw, 40);
    Update();
    const vyoPoint ptFeet = V().FeetPos(); // (792, 804)
    std::vector<vyoPoint> splashes;
    for (const CFloatingEffect& e : Effects())
        splashes.push_back(e.pt);
    const std::vector<vyoPoint> expected = {vyoPoint(ptFeet.x - 20, ptFeet.y), vyoPoint(ptFeet.x, ptFeet.y - 20),
                                            vyoPoint(ptFeet.x, ptFeet.y + 19), vyoPoint(ptFeet.x - 20, ptFeet.y - 20)};
    EXPECT_EQ(splashes, expected);
}

// A climb rises (or sinks) 4 pixels every 13 frames and ends on reaching
// its height; the next step's start puts the villager back on the ground.
TEST_F(MoveStepsTest, AClimbStepsToItsHeightEveryThirteenFrames)
{
    struct Case { i32 iTarget; i32 iClimbDir; std::vector<i32> heights; i32 iEndFrame; };
    const Case cases[] = {
        {10, 1, {4, 8}, 39},
        {8, 1, {4}, 26},
        {0, 1, {}, 13},
        {-6, -1, {-4}, 26},
    };
    for (const Case& c : cases) {
        CVillagerPlans::Clear(V(), V(), true);
        Append(eAction_Climb, {c.iTarget});
        CVillagerPlans::PlanToCheer(V(), 5);
        CVillagerPlans::StartStep(V(), V());
        EXPECT_EQ(V().m_iClimbDir, c.iClimbDir) << c.iTarget;
        EXPECT_EQ(V().m_sAnim.m_iAnim, PlanStepsMove::c_iAnimClimb);
        std::vector<i32> heights;
        i32 iFrame = 0;
        while (Head().kind == eAction_Climb && iFrame < 200) {
            const i32 iBefore = V().m_iHeight;
            Update();
            ++iFrame;
            if (Head().kind == eAction_Climb && V().m_iHeight != iBefore) {
                EXPECT_EQ(iFrame % 13, 0) << c.iTarget;
                heights.push_back(V().m_iHeight);
            }
        }
        EXPECT_EQ(heights, c.heights) << c.iTarget;
        EXPECT_EQ(iFrame, c.iEndFrame) << c.iTarget;
        EXPECT_EQ(Head().kind, eAction_Cheer);
        EXPECT_EQ(V().m_iHeight, 0);
    }
}

// Each moving kind, as the runner sees it: what its start and first update
// do and how it ends.
TEST_F(MoveStepsTest, EachMovingKindStartsUpdatesAndEnds)
{
    enum eEnd { Deadline, OwnEnd };
    struct Case {
        i32 kind;
        std::function<void(MoveStepsTest&)> build;
        std::function<bool(CVillager&)> started;
        std::function<bool(CVillager&)> updated;
        eEnd eEnds;
    };
    SetTerrain(90, 90, 110, 110, PlanStepsMove::c_iTerrainWater);
    const Case cases[] = {
        {eAction_Stroll, [](MoveStepsTest& t) { t.Append(eAction_Stroll, {200}, 4); },
         [](CVillager& v) { return Speed(v) == 200 && v.m_sAnim.m_iAnim == 0; },
         [](CVillager& v) { return v.FeetPos() != c_ptHome; }, Deadline},
        {eAction_FollowPath, [](MoveStepsTest& t) { CVillagerPlans::PlanToWalkXY(t.V(), 904, 804, 300, 0); },
         [](CVillager& v) { return v.m_iDx == 300 && v.m_aActions[0].arg[4] == 11 && v.m_sAnim.m_iAnim == 0; },
         [](CVillager& v) { return v.FeetPos() == vyoPoint(807, 804); }, OwnEnd},
        {eAction_MoveTo,
         [](MoveStepsTest& t) {
             t.V().m_sPath.FindPath(c_ptHome, vyoPoint(904, 804), true);
             CVillagerPlans::PlanToMoveFirst(t.V(), 804, 804, 300);
         },
         [](CVillager& v) { return v.m_iDx == 0 && v.m_sAnim.m_iAnim == -1; },
         [](CVillager& v) { return v.m_aActions[0].arg[2] == 812 && v.m_iDx == 300; }, OwnEnd},
        {eAction_WalkByPath, [](MoveStepsTest& t) { t.Append(eAction_WalkByPath, {300, 908, 804, 11}); },
         [](CVillager& v) { return v.m_iDx == 0; },
         [](CVillager& v) { return v.m_aActions[0].kind == eAction_MoveTo && v.m_aActions[1].kind == eAction_WalkByPath; },
         OwnEnd},
        {eAction_Swim, [](MoveStepsTest& t) { CVillagerPlans::PlanToSwim(t.V(), 4, false); },
         [](CVillager& v) { return Speed(v) == 140 && v.m_sAnim.m_iAnim == -1; },
         [](CVillager& v) { return Speed(v) == 70; }, Deadline},
        {eAction_Dance, [](MoveStepsTest& t) { CVillagerPlans::PlanToDance(t.V(), 4); },
         [](CVillager& v) { return v.m_iDx == 0 && v.m_sAnim.m_iAnim == 7; },
         [](CVillager& v) { return v.FeetPos() == c_ptHome; }, Deadline},
        {eAction_Climb, [](MoveStepsTest& t) { t.Append(eAction_Climb, {12}); },
         [](CVillager& v) { return v.m_iClimbDir == 1 && v.m_sAnim.m_iAnim == 6; },
         [](CVillager& v) { return v.m_iHeight == 0 && v.m_iStepPhase == 1; }, OwnEnd},
        {eAction_Dive, [](MoveStepsTest& t) { CVillagerPlans::PlanToDive(t.V(), 8, 30, eDirection_Southwest, 0); },
         [](CVillager& v) { return v.m_iHeadPose == 2 && v.m_sAnim.m_iAnim == 8; },
         [](CVillager& v) { return v.m_iHeight == 11 && v.FeetPos() == vyoPoint(802, 804); }, OwnEnd},
        {eAction_Jump, [](MoveStepsTest& t) { CVillagerPlans::PlanToJump(t.V(), 30); },
         [](CVillager& v) { return v.m_iHeight == 0 && v.m_sAnim.m_iAnim == 12; },
         [](CVillager& v) { return v.m_iHeight == 11; }, OwnEnd},
    };
    for (const Case& c : cases) {
        SetNow(c_uNow);
        CVillagerPlans::Clear(V(), V(), true);
        V().SetFeetPos(c_ptHome);
        V().m_iDx = V().m_iDy = V().m_iSubX = V().m_iSubY = 0;
        ScriptedRandom random;
        random.SetFallback(0);
        c.build(*this);
        CVillagerPlans::PlanToCheer(V(), 5);
        CVillagerPlans::StartStep(V(), V());
        ASSERT_EQ(Head().kind, c.kind);
        EXPECT_TRUE(c.started(V())) << c.kind;
        Update();
        EXPECT_TRUE(c.updated(V())) << c.kind;
        if (c.eEnds == Deadline) {
            for (i32 i = 0; i < 300; ++i)
                Update();
            EXPECT_EQ(Head().kind, c.kind);
            EXPECT_FALSE(CVillagerPlans::StepTimedOut(V())) << c.kind;
            SetNow(c_uNow + 5);
            EXPECT_TRUE(CVillagerPlans::StepTimedOut(V())) << c.kind;
        } else {
            EXPECT_FALSE(CVillagerPlans::StepTimedOut(V())) << c.kind;
            EXPECT_GT(FramesUntilHead(eAction_Cheer, 3000), 0) << c.kind;
            EXPECT_EQ(Head().time, c_uNow + 5) << c.kind; // started by the step that ended
        }
    }
}

// Walkers on dirt and in shallow water, swimmers, jumpers, divers and
// dancers leave their marks for a minute without allocating.
TEST_F(MoveStepsTest, AHouseholdMovesAboutWithoutAllocating)
{
    SetTerrain(0, 0, 127, 255, PlanStepsMove::c_iTerrainDirt);
    SetTerrain(128, 0, 200, 255, PlanStepsMove::c_iTerrainShallows);
    SetTerrain(201, 0, 255, 255, PlanStepsMove::c_iTerrainWater);
    FixedRandom random;
    constexpr i32 c_iVillagers = 37;
    std::vector<std::unique_ptr<CVillager>> household;
    for (i32 i = 0; i < c_iVillagers; ++i) {
        household.push_back(std::make_unique<CVillager>());
        Adult(*household.back(), i);
        household.back()->SetFeetPos(vyoPoint(100 + 48 * i, 200 + 48 * i));
    }
    auto fill = [](CVillager& v, i32 i) {
        const vyoPoint ptFeet = v.FeetPos();
        CVillagerPlans::PlanToWalkXY(v, 2000 - ptFeet.x, ptFeet.y, 240, 0);
        CVillagerPlans::PlanToSwim(v, 2, i % 2 == 0);
        CVillagerPlans::PlanToDance(v, 1);
        CVillagerPlans::PlanToJump(v, 20 + i);
        CVillagerPlans::PlanToDive(v, 8, 30, i % 2 ? eDirection_Southeast : eDirection_Southwest, 0);
        CVillagerPlans::PlanToWalkXY(v, ptFeet.x, ptFeet.y, 300, 0);
        CVillagerPlans::StartStep(v, v);
    };
    // The game loads its texts before any villager runs.
    CTextManager::Instance();
    AllocationCounter counter;
    for (i32 iFrame = 0; iFrame < 30 * 60; ++iFrame) {
        if (iFrame % 30 == 0)
            m_time.AdvanceSeconds(1);
        for (i32 i = 0; i < c_iVillagers; ++i) {
            CVillager& v = *household[i];
            if (v.m_aActions[0].kind == eAction_None)
                fill(v, i);
            else if (CVillagerPlans::StepTimedOut(v))
                CVillagerPlans::NextStep(v, v, true);
            else
                CVillagerPlans::UpdateStep(v, v);
            v.m_sAnim.Advance(v.m_eAnimFrame, v.m_iHeadFrame, v.m_iHeadPose);
        }
        if (iFrame % 300 == 0)
            CFloatingAnim::Reset();
    }
    EXPECT_EQ(counter.Count(), 0);
    // They did leave marks: footprints, splashes and dust.
    EXPECT_GT(CFloatingAnim::CountOfKind(eEffect_Footprints), 0);
    EXPECT_GT(CFloatingAnim::CountOfKind(eEffect_Splash), 0);
}

} // namespace
