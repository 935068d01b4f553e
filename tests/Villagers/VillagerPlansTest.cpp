// The plan queue, its runner and its builders, on one villager with a game
// state, a clock whose elapsed seconds the test sets, and an open content map.
#include "Game/theGameState.h"
#include "Villagers/Behaviors.h"
#include "House/ContentMap.h"
#include "StampedFurniture.h"
#include "Villagers/Villager.h"
#include "core/vyoGameState.h"
#include "core/vyoLog.h"
#include "core/vyoSaveFile.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

// Tests the plan of a single villager, an array of steps in which the head is the one being
// carried out. The builders of CVillagerPlans fill in steps, StartStep turns the head's duration
// into a deadline, UpdateStep carries out its effect, StepTimedOut tells when it is over, and
// NextStep moves the rest up. Clear and ReplanPath cover plans that are broken off or blocked. The
// tests call these in the order the runner needs and read the raw steps in between. Game state,
// reservations, clock origin and content map are shared, so the fixture resets them around each
// test.
class PlansTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theGameState::Destroy();
        // Free, as a new game leaves them.
        CBehaviors::ClearReservations();
        ContentMap.Clear();
        m_v = std::make_unique<CVillager>();
        m_v->m_iId = 5;
        m_v->m_bInUse = true;
        SetNow(1000);
    }
    void TearDown() override
    {
        ContentMap.Clear();
        theGameState::Destroy();
    }

    // Elapsed time is the clock minus the saved origin, so the origin is set back by uNow seconds
    // and the clock itself stays where it is.
    void SetNow(u32 uNow) { vyoSaveFile::Header().iTimeOrigin = m_time.UnixTime() - (i64)uNow; }
    CVillager& V() { return *m_v; }
    CVillagerAction* Steps() { return m_v->m_aActions; }
    // The steps are packed at the front, so the first empty one marks the end. The bound comes
    // first in the condition, because a full plan has no empty step to stop at.
    i32 Count()
    {
        i32 n = 0;
        while (n < VillagerPlans_c_iMaxActions && Steps()[n].kind != eAction_None)
            ++n;
        return n;
    }
    // Makes a rectangle of cells impassable. Rows and columns are cell numbers, 8 pixels to a
    // cell, and both corners are included.
    static void Block(i32 r0, i32 c0, i32 r1, i32 c1)
    {
        ContentCell cell;
        cell.blocking = true;
        for (i32 r = r0; r <= r1; ++r)
            for (i32 c = c0; c <= c1; ++c)
                ContentMap.SetCellInfo(r, c, cell);
    }

    // Members are destroyed in reverse order, so the folders and the clock outlive the villager
    // declared after them.
    TempFolders m_folders;
    FakeTime m_time;
    std::unique_ptr<CVillager> m_v;
};

TEST_F(PlansTest, AFullPlanIgnoresAppendsAndLosesItsLastStepToAFirstOne)
{
    // Each walk gets its number as target x, which is stored in arg[2] and tells the steps apart:
    // the first holds 1, the last 400.
    for (i32 i = 0; i < VillagerPlans_c_iMaxActions; ++i)
        CVillagerPlans::PlanToWalkXY(V(), i + 1, 7, 300, 0);
    ASSERT_EQ(Count(), 400);
    CVillagerPlans::PlanToPose(V(), 5, 1);
    EXPECT_EQ(Steps()[399].kind, eAction_FollowPath);
    EXPECT_EQ(Steps()[399].arg[2], 400);

    // The final 1 puts this walk at the front, where the 0 used above appends. The others each
    // move one place back.
    CVillagerPlans::PlanToWalkXY(V(), 999, 8, 250, 1);
    EXPECT_EQ(Steps()[0].arg[2], 999);
    EXPECT_EQ(Steps()[1].arg[2], 1);
    EXPECT_EQ(Steps()[399].arg[2], 399); // step 400 fell off
}

TEST_F(PlansTest, NextStepShiftsTheQueueAndAnEmptyHeadSaysNothing)
{
    CVillagerPlans::PlanToPose(V(), 5, 1);
    CVillagerPlans::PlanToCheer(V(), 6);
    CVillagerPlans::PlanToSay(V(), 77);
    CVillagerPlans::NextStep(V(), V(), false);
    EXPECT_EQ(Steps()[0].kind, eAction_Cheer);
    // The time is still the plain 6, not 1006: with false as its last argument, NextStep moves the
    // queue up without starting the new head.
    EXPECT_EQ(Steps()[0].time, 6u);
    EXPECT_EQ(Steps()[1].kind, eAction_Say);
    EXPECT_EQ(Count(), 2);

    CVillagerPlans::NextStep(V(), V(), false);
    // A leftover speed is planted before the last step is taken away, to show that running out of
    // steps also brings the villager to a halt.
    V().m_iDx = 40;
    CVillagerPlans::NextStep(V(), V(), true);
    EXPECT_EQ(Steps()[0].kind, eAction_None);
    EXPECT_STREQ(V().m_szDoing, "Nothing");
    EXPECT_EQ(V().m_iDx, 0);
}

struct BuilderCase {
    const char* szName;
    std::function<void(CVillager&)> build;
    i32 kind;
    // A case lists just the arguments it expects to be set; the loop below checks the ones left
    // out against 0.
    std::initializer_list<std::pair<i32, i32>> args; // (index, value)
    i32 subject;
    i32 subject2;
    u64 value;
    u32 time;
};

// Float arguments sit in integer fields as raw bits. Copying the bytes reads them back unchanged,
// where a conversion would turn the bit pattern into a huge number.
f32 ArgFloat(i32 i)
{
    f32 f;
    std::memcpy(&f, &i, sizeof f);
    return f;
}

// What each builder stores; every field it does not name must stay 0.
TEST_F(PlansTest, EachBuilderStoresItsKindAndArguments)
{
    // Eight different values, so that an argument stored in the wrong place or dropped shows up.
    // They belong in args 2 to 9, behind the behavior in arg 1.
    const i32 block[8] = {11, 12, 13, 14, 15, 16, 17, 18};
    // The kinds are written as plain numbers, so renumbering the actions fails here. Some builders
    // do more than store what they get: a pose without head or face marks them with -1, a teleport
    // packs both coordinates into value, and the amounts -30 and -2 are stored without their sign,
    // as 30 and 2. The email and farewell steps are added even for an unknown animation name, with
    // -1 in its place.
    const BuilderCase cases[] = {
        {"Walk", [](CVillager& v) { CVillagerPlans::PlanToWalk(v, vyoPoint(300, 400), 250, 0); }, 3, {{1, 250}, {2, 300}, {3, 400}}, 0, 0, 0, 0},
        {"MoveFirst", [](CVillager& v) { CVillagerPlans::PlanToMoveFirst(v, 30, 40, 90); }, 4, {{1, 90}, {2, 30}, {3, 40}}, 0, 0, 0, 0},
        {"Teleport", [](CVillager& v) { CVillagerPlans::PlanToTeleport(v, vyoPoint(5, 6)); }, 82, {}, 0, 0, vyoPoint(5, 6).Packed(), 0},
        {"Pose", [](CVillager& v) { CVillagerPlans::PlanToPose(v, 9, 3); }, 2, {{1, 3}, {2, -1}, {3, -1}}, 0, 0, 0, 9},
        {"PoseWithFace", [](CVillager& v) { CVillagerPlans::PlanToPoseWithFace(v, 9, 3, 6); }, 2, {{1, 3}, {2, -1}, {3, 6}}, 0, 0, 0, 9},
        {"PoseWithHead", [](CVillager& v) { CVillagerPlans::PlanToPoseWithHead(v, 9, 3, 2, 6); }, 2, {{1, 3}, {2, 2}, {3, 6}}, 0, 0, 0, 9},
        {"ShakeHead", [](CVillager& v) { CVillagerPlans::PlanToShakeHead(v, 4, 0); }, 25, {{1, 0}, {2, -1}, {3, -1}}, 0, 0, 0, 4},
        {"Swim", [](CVillager& v) { CVillagerPlans::PlanToSwim(v, 20, true); }, 6, {{1, 1}}, 0, 0, 0, 20},
        {"Dive", [](CVillager& v) { CVillagerPlans::PlanToDive(v, 12, 40, eDirection_Southwest, 8); }, 11, {{1, 12}, {2, 40}, {3, 2}, {4, 8}}, 0, 0, 0, 0},
        {"Jump", [](CVillager& v) { CVillagerPlans::PlanToJump(v, -1); }, 12, {{1, -1}}, 0, 0, 0, 0},
        {"Bend", [](CVillager& v) { CVillagerPlans::PlanToBend(v, 3, 0); }, 13, {}, 0, 0, 0, 3},
        {"LieDown", [](CVillager& v) { CVillagerPlans::PlanToLieDown(v, 30); }, 37, {}, 0, 0, 0, 30},
        {"JoyTwirl", [](CVillager& v) { CVillagerPlans::PlanToJoyTwirl(v, 2); }, 40, {}, 0, 0, 0, 2},
        {"HoldItem", [](CVillager& v) { CVillagerPlans::PlanToHoldItem(v, 17); }, 16, {{1, 17}}, 0, 0, 0, 0},
        {"ReserveSpot", [](CVillager& v) { CVillagerPlans::PlanToReserveSpot(v, 14); }, 20, {}, 14, 0, 0, 0},
        {"ShowEffect", [](CVillager& v) { CVillagerPlans::PlanToShowEffect(v, 3, -4, 5); }, 23, {{1, 3}, {2, -4}, {3, 5}}, 0, 0, 0, 0},
        {"ShowEffectLooped", [](CVillager& v) { CVillagerPlans::PlanToShowEffectLooped(v, 3, -4, 5, 2); }, 23, {{1, 3}, {2, -4}, {3, 5}, {4, 2}}, 0, 0, 0, 0},
        {"ShowEffectAt", [](CVillager& v) { CVillagerPlans::PlanToShowEffectAt(v, 3, 700, 800); }, 22, {{1, 3}, {2, 700}, {3, 800}}, 0, 0, 0, 0},
        {"SetHouseValue", [](CVillager& v) { CVillagerPlans::PlanToSetHouseValue(v, eHouseState_StovePotBoiling, 0x1234500000099ull); }, 78, {}, 44, 0, 0x1234500000099ull, 0},
        {"SwitchOnFurniture", [](CVillager& v) { CVillagerPlans::PlanToSwitchOnFurniture(v, 21, 3); }, 45, {}, 21, 3, 0, 0},
        {"Eat by a negative amount", [](CVillager& v) { CVillagerPlans::PlanToEat(v, -30); }, 55, {}, 30, 0, 0, 0},
        {"SubtractMood", [](CVillager& v) { CVillagerPlans::PlanToSubtractMood(v, 12); }, 49, {}, 12, 0, 0, 0},
        {"AddTrash", [](CVillager& v) { CVillagerPlans::PlanToAddTrash(v, -2); }, 62, {}, 2, 0, 0, 0},
        {"AchievementProgress", [](CVillager& v) { CVillagerPlans::PlanToAddAchievementProgress(v, eAchievement_Laundered10Socks, 0); }, 67, {}, 59, 0, 0, 0},
        {"StartFamilyBehavior", [](CVillager& v) { CVillagerPlans::PlanToStartFamilyBehavior(v, eBehavior_BeDisrupted); }, 80, {}, 124, 0, 0, 0},
        {"SetWeather", [](CVillager& v) { CVillagerPlans::PlanToSetWeather(v, 2); }, 86, {}, 2, 0, 0, 0},
        {"StartBehavior", [&block](CVillager& v) { CVillagerPlans::PlanToStartBehavior(v, eBehavior_GetFreshAir, block); }, 79,
         {{1, 301}, {2, 11}, {3, 12}, {4, 13}, {5, 14}, {6, 15}, {7, 16}, {8, 17}, {9, 18}}, 0, 0, 0, 0},
        {"AnimateAndShowEmail with an unknown name", [](CVillager& v) { CVillagerPlans::PlanToAnimateAndShowEmail(v, 4, "No Such", false, 0.0f); }, 65, {{1, -1}}, 0, 0, 0, 4},
        {"SayFarewell with an unknown name", [](CVillager& v) { CVillagerPlans::PlanToSayFarewell(v, 4, "No Such", true, 0.0f); }, 74, {{1, -1}, {2, 1}}, 0, 0, 0, 4},
    };
    for (const BuilderCase& c : cases) {
        CVillagerPlans::Clear(V(), V(), true);
        CVillagerPlans::PlanToHold(V(), 1); // the builders append behind it...
        c.build(V());
        // ...except the one that always goes first.
        const CVillagerAction& s = Steps()[c.kind == eAction_MoveTo ? 0 : 1];
        // The hold and exactly one new step: a builder that added nothing, or two steps, fails
        // here.
        EXPECT_EQ(Count(), 2) << c.szName;
        EXPECT_EQ(s.kind, c.kind) << c.szName;
        // Arguments are numbered from 0 up to and including VillagerAction_c_iNumArgs, hence the
        // extra element here and the <= in the loop below.
        i32 expected[VillagerAction_c_iNumArgs + 1] = {};
        for (auto [i, value] : c.args)
            expected[i] = value;
        for (i32 i = 0; i <= VillagerAction_c_iNumArgs; ++i)
            EXPECT_EQ(s.arg[i], expected[i]) << c.szName << " arg " << i;
        EXPECT_EQ(s.subject, c.subject) << c.szName;
        EXPECT_EQ(s.subject2, c.subject2) << c.szName;
        EXPECT_EQ(s.value, c.value) << c.szName;
        EXPECT_EQ(s.time, c.time) << c.szName;
        // Builders hand over durations, so none of them may mark its time as absolute.
        EXPECT_FALSE(s.bAbsolute) << c.szName;
    }
}

TEST_F(PlansTest, FloatArgumentsKeepTheirBitsAndUnknownNamesAddNoPlainAnimation)
{
    CVillagerPlans::PlanToAnimate(V(), 5, 7, true, 1.5f);
    // The order in the step differs from that of the call: the float goes to arg[2] and the 2
    // before it to arg[3].
    CVillagerPlans::PlanToPlaySound(V(), 40, 2, 0.25f);
    // Unlike the email and farewell steps, a plain animation with an unknown name is left out,
    // which is why the count stays at 2.
    CVillagerPlans::PlanToAnimateByName(V(), 5, "No Such", false, 0.0f);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Steps()[0].arg[1], 7);
    EXPECT_EQ(Steps()[0].arg[2], 1);
    // Both 1.5 and 0.25 have an exact binary form, and no arithmetic is done on them, so comparing
    // for equality is sound.
    EXPECT_EQ(ArgFloat(Steps()[0].arg[3]), 1.5f);
    EXPECT_EQ(Steps()[1].arg[1], 40);
    EXPECT_EQ(ArgFloat(Steps()[1].arg[2]), 0.25f);
    EXPECT_EQ(Steps()[1].arg[3], 2);
}

// A duration stays a duration whatever the clock reads, and only a step
// flagged absolute is read as a time.
TEST_F(PlansTest, ADeadlineIsNowPlusTheDurationEvenEarlyInAGame)
{
    // StartStep overwrites the step's time with the deadline. At 1000 a duration of 30 becomes
    // 1030, and an absolute 1030 stays as it is. An absolute 900 has already passed and is raised
    // to 1000, the current second.
    struct Case { u32 uNow; u32 uTime; bool bAbsolute; u32 uDeadline; };
    const Case cases[] = {
        {1000, 30, false, 1030},
        {0, 30, false, 30},
        {10, 20, false, 30},   // a duration not below now is not a time
        {10, 10, false, 20},
        {1000, 1030, true, 1030},
        {1000, 900, true, 1000}, // an absolute time already past ends at once
    };
    for (const Case& c : cases) {
        SetNow(c.uNow);
        CVillagerPlans::Clear(V(), V(), true);
        CVillagerPlans::PlanToCheer(V(), (i32)c.uTime);
        // The builders leave this flag off, so the test sets it by hand before the step starts,
        // when it is read.
        Steps()[0].bAbsolute = c.bAbsolute;
        CVillagerPlans::StartStep(V(), V());
        EXPECT_EQ(Steps()[0].time, c.uDeadline) << c.uNow << " " << c.uTime;
        EXPECT_FALSE(CVillagerPlans::StepTimedOut(V())) << c.uNow << " " << c.uTime;
        // The deadline itself still belongs to the step. It has timed out only once the clock is
        // past it, so the test goes one second further.
        SetNow(c.uDeadline + 1);
        EXPECT_TRUE(CVillagerPlans::StepTimedOut(V())) << c.uNow << " " << c.uTime;
    }
}

TEST_F(PlansTest, AZeroDeadlineAtTheVeryStartEndsOneSecondLater)
{
    // At second 0 with no duration the deadline is 0. That is a real deadline and must not be
    // taken for "already over" or for "none set".
    SetNow(0);
    CVillagerPlans::PlanToCheer(V(), 0);
    CVillagerPlans::StartStep(V(), V());
    EXPECT_FALSE(CVillagerPlans::StepTimedOut(V()));
    SetNow(1);
    EXPECT_TRUE(CVillagerPlans::StepTimedOut(V()));
}

TEST_F(PlansTest, AOneShotStepActsOnceAndEndsOnTheNextFrame)
{
    SetNow(0);
    CVillagerPlans::PlanToReserveSpot(V(), 14);
    CVillagerPlans::PlanToReleaseSpots(V());
    CVillagerPlans::StartStep(V(), V());
    EXPECT_FALSE(CVillagerPlans::StepTimedOut(V()));
    // Starting the step reserves nothing yet; the effect belongs to UpdateStep, which then writes
    // the villager's id, 5, into the spot.
    EXPECT_EQ(theGameState::Instance()->GetReservation(14), -1);
    CVillagerPlans::UpdateStep(V(), V());
    EXPECT_EQ(theGameState::Instance()->GetReservation(14), 5);
    // The step is over because it has acted, not because time went by: the test has not moved the
    // clock since the start.
    EXPECT_TRUE(CVillagerPlans::StepTimedOut(V()));
    // With true as its last argument NextStep also starts the new head, so UpdateStep can follow
    // directly and release the spot.
    CVillagerPlans::NextStep(V(), V(), true);
    CVillagerPlans::UpdateStep(V(), V());
    EXPECT_EQ(theGameState::Instance()->GetReservation(14), -1);
}

// The ints past the last spot hold the scene ids and the selection.
TEST_F(PlansTest, ASpotOutsideTheReservationsWritesNothing)
{
    theGameState* pState = theGameState::Instance();
    // The scene id is stored near the reservations, so a write past their end would show as a
    // change in it.
    const i32 iScene = pState->GetSceneId();
    // The spots tried are one before the first, the first one past the end, and 53.
    for (i32 iSpot : {-1, GameState_c_iNumReservations, 53}) {
        CVillagerPlans::Clear(V(), V(), true);
        CVillagerPlans::PlanToReserveSpot(V(), iSpot);
        CVillagerPlans::StartStep(V(), V());
        CVillagerPlans::UpdateStep(V(), V());
        EXPECT_EQ(pState->GetSceneId(), iScene) << iSpot;
    }
}

TEST_F(PlansTest, AJumpADislikerWouldNotDoIsSkippedInTheSameFrame)
{
    // Thing 38 is what keeps the villager from jumping. It is put in the second place, with the
    // first left empty, so a check of the first place alone would miss it.
    V().m_sDislikes.m_iThings[1] = 38;
    CVillagerPlans::PlanToJump(V(), 20);
    CVillagerPlans::PlanToJump(V(), 20);
    CVillagerPlans::PlanToCheer(V(), 5);
    // One call has to pass over both jumps and start the cheer as well. The time of 1005, now plus
    // 5, shows that the cheer was really started.
    CVillagerPlans::StartStep(V(), V());
    EXPECT_EQ(Steps()[0].kind, eAction_Cheer);
    EXPECT_EQ(Steps()[0].time, 1005u);
}

TEST_F(PlansTest, AVisitorsClearFreesItsSpotsAndRemovesIt)
{
    theGameState* pState = theGameState::Instance();
    // Id 31 is a slot for visitors, not family. It holds spots 3 and 9, while spot 4 belongs to
    // villager 2 and must come through untouched.
    V().m_iId = 31;
    pState->SetReservation(3, 31);
    pState->SetReservation(9, 31);
    pState->SetReservation(4, 2);
    CVillagerPlans::PlanToCheer(V(), 5);
    // The last argument says whether a visitor is kept. False takes it out of the house; true,
    // used further down, clears its plan and leaves it in use.
    CVillagerPlans::Clear(V(), V(), false);
    EXPECT_FALSE(V().m_bInUse);
    EXPECT_EQ(pState->GetReservation(3), -1);
    EXPECT_EQ(pState->GetReservation(9), -1);
    EXPECT_EQ(pState->GetReservation(4), 2);
    EXPECT_EQ(Steps()[0].kind, eAction_Cheer); // a removed visitor's plan is left as it was

    // Kept, the visitor only loses its plan and its spots.
    V().m_bInUse = true;
    pState->SetReservation(3, 31);
    CVillagerPlans::Clear(V(), V(), true);
    EXPECT_TRUE(V().m_bInUse);
    EXPECT_EQ(Steps()[0].kind, eAction_None);
    EXPECT_EQ(pState->GetReservation(3), -1);
}

TEST_F(PlansTest, ClearStopsTheVillagerAndEmptiesItsDoing)
{
    CVillagerPlans::PlanToCheer(V(), 5);
    CVillagerPlans::PlanToSay(V(), 4);
    std::strcpy(V().m_szDoing, "Cheering");
    // The pose, speeds, sub-positions and height all start out nonzero, so that Clear has
    // something to reset in each of them.
    V().m_iPose = 7;
    V().m_iDx = V().m_iDy = V().m_iSubX = V().m_iSubY = 3;
    V().m_iHeight = 9;
    CVillagerPlans::Clear(V(), V(), false);
    EXPECT_EQ(Count(), 0);
    // Clear leaves the text empty, unlike NextStep on an emptied queue, which writes "Nothing".
    EXPECT_STREQ(V().m_szDoing, "");
    EXPECT_EQ(V().m_iPose, 0);
    // Joined by OR, the five values give 0 only if each one is 0.
    EXPECT_EQ(V().m_iDx | V().m_iDy | V().m_iSubX | V().m_iSubY | V().m_iHeight, 0);
}

// A villager left standing where it cannot stand (a piece put down on it)
// steps off as its plan ends: onto the target of a path-following head,
// else onto an open point near it. One on free ground, or not at home,
// stays where it is.
TEST_F(PlansTest, ClearMovesAVillagerOffABlockingCell)
{
    ScriptedRandom random;
    random.SetFallback(0);
    // Pixel 804 lies in cell 100, since 804 / 8 is 100 with 4 left over. Blocking cells 99 to 101
    // both ways closes that cell and the ring around it.
    const vyoPoint ptFeet(804, 804);
    struct Case { const char* szName; bool bBlocked, bFollowHead, bMovedOut; };
    const Case cases[] = {
        {"onto the head's target", true, true, false},
        {"onto an open point", true, false, false},
        {"free ground", false, true, false},
        {"moved out", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        ContentMap.Clear();
        if (c.bBlocked)
            Block(99, 99, 101, 101);
        V().m_bMovedOut = c.bMovedOut;
        V().SetFeetPos(ptFeet);
        // This puts a path-following step at the head with (400, 300) as its target, which is
        // where a blocked villager is expected to end up.
        if (c.bFollowHead)
            CVillagerPlans::PlanToMoveFirst(V(), 400, 300, 300);
        else
            CVillagerPlans::PlanToCheer(V(), 5);
        CVillagerPlans::Clear(V(), V(), false);
        const vyoPoint pt = V().FeetPos();
        if (!c.bBlocked || c.bMovedOut)
            EXPECT_EQ(pt, ptFeet);
        else if (c.bFollowHead)
            EXPECT_EQ(pt, vyoPoint(400, 300));
        else {
            // The open point is drawn at random, so the test does not name it. It checks that one
            // can stand there and that it is no more than 500 pixels away on either axis.
            EXPECT_FALSE(ContentMap.IsBlocking(pt));
            EXPECT_LE(std::abs(pt.x - ptFeet.x), 500);
            EXPECT_LE(std::abs(pt.y - ptFeet.y), 500);
        }
        EXPECT_EQ(Count(), 0);
    }
    V().m_bMovedOut = false;
}

// Nothing free in the box: the point itself if one can stand on it, else
// no walk at all (a walk to the world's corner would never arrive).
TEST_F(PlansTest, AWalkNearTakesTheBoxThenThePointThenNothing)
{
    ScriptedRandom random;
    random.SetFallback(0);
    // A cell that carries an object is not blocking, but the search counts it as free only if
    // objects are allowed.
    ContentCell withObject;
    withObject.object = 9;
    ContentMap.SetCellInfo(100, 100, withObject);
    struct Case { bool bBlockCentre; bool bAllowObjects; i32 iWidth; bool bAdded; };
    // A width of 0 leaves just the centre cell to choose from. A width of 24 reaches 12 pixels to
    // each side, enough to get out of an 8-pixel cell.
    const Case cases[] = {
        {false, true, 0, true},   // the centre cell is free
        {false, false, 0, true},  // nothing free, but the point is open ground
        {true, true, 0, false},   // nothing free and the point blocked
        {true, true, 24, true},   // a free cell beside the blocked centre
    };
    for (const Case& c : cases) {
        CVillagerPlans::Clear(V(), V(), true);
        // The centre is written again for each case, because blocking it replaces the whole cell,
        // object included.
        ContentMap.SetCellInfo(100, 100, withObject);
        if (c.bBlockCentre)
            Block(100, 100, 100, 100);
        // The result tells the caller whether a step was added at all, and the count must agree
        // with it.
        const bool bAdded = CVillagerPlans::PlanToWalkNear(V(), 804, 804, c.iWidth, c.iWidth, 300, 0, c.bAllowObjects);
        EXPECT_EQ(bAdded, c.bAdded) << c.bBlockCentre << c.bAllowObjects << c.iWidth;
        EXPECT_EQ(Count(), c.bAdded ? 1 : 0) << c.bBlockCentre << c.bAllowObjects << c.iWidth;
        if (c.bAdded) {
            EXPECT_NEAR(Steps()[0].arg[2], 804, 12);
            EXPECT_NEAR(Steps()[0].arg[3], 804, 12);
            EXPECT_FALSE(ContentMap.IsBlocking(vyoPoint(Steps()[0].arg[2], Steps()[0].arg[3])));
        }
    }
}

TEST_F(PlansTest, AWalkToAMissingObjectAddsNothing)
{
    // No cell carries object 77, so there is no target, whether or not the way is to be checked.
    EXPECT_FALSE(CVillagerPlans::PlanToWalkToArea(V(), 77, 300, 0, false));
    EXPECT_FALSE(CVillagerPlans::PlanToWalkToArea(V(), 77, 300, 0, true));
    EXPECT_EQ(Count(), 0);
}

// The walk is added all the same; the plan keeps where the furniture stands
// in the way (for the tip that says so), which is nowhere when the house's
// own walls close the way.
TEST_F(PlansTest, AWalkToAnObjectWalledInByFurnitureIsAddedButFails)
{
    ContentCell target;
    target.object = 77;
    ContentMap.SetCellInfo(120, 120, target);
    ContentMap.SetCellInfo(150, 150, [] { ContentCell c; c.object = 78; return c; }());
    StampedFurniture furniture;
    // The four pieces form a closed ring over rows and columns 118 to 122, with object 77 in the
    // middle at cell (120, 120). Object 78 stands outside and can be reached.
    furniture.Add(118, 118, 118, 122);
    furniture.Add(122, 118, 122, 122);
    furniture.Add(119, 118, 121, 118);
    furniture.Add(119, 122, 121, 122);
    // The villager starts in column 100 of row 120, straight to the left of the ring.
    V().SetFeetPos(vyoPoint(100 * 8 + 4, 120 * 8 + 4));

    // The last argument asks for the way to be checked. The false that comes back means the way is
    // closed, not that no step was added.
    EXPECT_FALSE(CVillagerPlans::PlanToWalkToArea(V(), 77, 300, 0, true));
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Steps()[0].kind, eAction_FollowPath);
    EXPECT_EQ(Steps()[0].arg[2] / 8, 120);
    // The ring's left side is column 118, so the last cell the villager can reach is column 117 of
    // the same row: 117 * 8 + 4 = 940 and 120 * 8 + 4 = 964.
    EXPECT_EQ(V().m_ptBlocked, vyoPoint(117 * 8 + 4, 120 * 8 + 4)) << "the cell before the piece";
    // The search lifts the pieces off the map to find a way without them, so they must all be
    // stamped again afterwards.
    EXPECT_TRUE(furniture.AllStamped());

    // The 1 puts this walk in front, which is why step 0 now leads to column 150.
    EXPECT_TRUE(CVillagerPlans::PlanToWalkToArea(V(), 78, 300, 1, true));
    EXPECT_EQ(Steps()[0].arg[2] / 8, 150);
    // The same walled-in object gives true when the way is not checked.
    EXPECT_TRUE(CVillagerPlans::PlanToWalkToArea(V(), 77, 300, 0, false));

    // House walls behind the furniture: no spot to point at.
    Block(116, 116, 116, 124);
    Block(124, 116, 124, 124);
    Block(116, 116, 124, 116);
    Block(116, 124, 124, 124);
    CVillagerPlans::Clear(V(), V(), true);
    EXPECT_FALSE(CVillagerPlans::PlanToWalkToArea(V(), 77, 300, 0, true));
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(V().m_ptBlocked, vyoPoint(-1, -1));
    EXPECT_TRUE(furniture.AllStamped());
}

// The three ways a blocked walk goes on.
TEST_F(PlansTest, ReplanPathRetriesNearTheTargetOrHandsOverOrClears)
{
    ScriptedRandom random;
    // With the fallback at 0 the points picked near a target are the same in each run.
    random.SetFallback(0);
    CVillagerPlans::PlanToWalkXY(V(), 804, 804, 300, 0);
    CVillagerPlans::PlanToCheer(V(), 5);
    // The map is open, so the head is replaced by a walk to a point within 12 pixels of the
    // target, and the cheer behind it is kept.
    CVillagerPlans::ReplanPath(V(), V());
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Steps()[0].kind, eAction_FollowPath);
    EXPECT_NEAR(Steps()[0].arg[2], 804, 12);
    EXPECT_NEAR(Steps()[0].arg[3], 804, 12);

    // A path-following step gives way to the walk it was inserted for.
    CVillagerPlans::PlanToMoveFirst(V(), 40, 40, 300);
    CVillagerPlans::ReplanPath(V(), V());
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Steps()[0].kind, eAction_FollowPath);

    // Walled in, the walk has nowhere to go and the plan is dropped, and
    // the log says where it was going.
    Block(96, 96, 104, 104);
    ContentMap.SetCellInfo(100, 100, ContentCell());
    Block(95, 95, 95, 105);
    Block(105, 95, 105, 105);
    Block(95, 95, 105, 95);
    Block(95, 105, 105, 105);
    // The log message quotes this text, so it has to be set before the plan is dropped.
    std::strcpy(V().m_szDoing, "Cheering");
    CVillagerPlans::ReplanPath(V(), V());
    EXPECT_EQ(Count(), 0);
    // The log is closed before its file is read, so that the message is in it.
    vyoLog::Destroy();
    const std::string log = m_folders.ReadFile("vyoLog.txt");
    // The destination in the message is the step's current one, 12 pixels short of 804 on both
    // axes, and not the point first asked for.
    const size_t uAt = log.find("Blocked Plan FollowPath failed going to destination (792,792)!  Peep () was doing Cheering");
    EXPECT_NE(uAt, std::string::npos) << log;

    // No free point near the target at all: dropped without a word.
    ContentMap.SetCellInfo(100, 100, [] { ContentCell c; c.blocking = true; return c; }());
    // The last replan emptied the plan, so a new walk is needed to try the next case.
    CVillagerPlans::PlanToWalkXY(V(), 804, 804, 300, 0);
    CVillagerPlans::PlanToCheer(V(), 5);
    CVillagerPlans::ReplanPath(V(), V());
    EXPECT_EQ(Count(), 0);
    vyoLog::Destroy();
    // Searching from just behind the first message shows that no second one was written.
    EXPECT_EQ(m_folders.ReadFile("vyoLog.txt").find("Blocked Plan", uAt + 1), std::string::npos);

    // Neither a walk nor a walk's path-following step: the plan is dropped.
    CVillagerPlans::PlanToCheer(V(), 5);
    CVillagerPlans::ReplanPath(V(), V());
    EXPECT_EQ(Count(), 0);
}

} // namespace
