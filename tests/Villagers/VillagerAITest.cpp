// The behaviour choice on one fixture villager whose profiles are all off
// but the ones a test switches on: what the total of a draw says about
// which behaviours were eligible and how much each weighed, which one the
// draw picks, the idle wait, the e-mail turn and the career catch-up.
#include "core/vyoLog.h"
#include "Villagers/Behaviors.h"
#include "Villagers/StartJournal.h"
#include "VillagerFixture.h"
#include "Achievements/Achievement.h"
#include "House/ContentMap.h"
#include "House/Daylight.h"
#include "House/HouseOverlay.h"
#include "House/Weather.h"
#include "Villagers/BehaviorConditions.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/VillagerAI.h"
#include "core/vyoGameState.h"
#include "support/AllocationCounter.h"
#include "support/ScriptedRandom.h"
#include <climits>
#include <functional>

namespace {

constexpr i64 c_iMidnight = 1781827200; // 2026-06-19 00:00, local = UTC
constexpr i32 c_iId = 10;                // the profile a case switches on
constexpr i32 c_iWeight = 1000;
// SetBehavior's roll for a member: above 80 no house problem takes over.
constexpr i32 c_iNoOverride = 99;

class VillagerAITest : public VillagerTest {
protected:
    void SetUp() override
    {
        VillagerTest::SetUp();
        StartJournal::SetScriptsOn(false);
        ContentMap.Clear();
        AtHour(11);
        // The weather the cases stand on: a clear sky, whatever an earlier
        // test left.
        CWeather::SetKind(eWeather_Clear);
        // No family tree, as at the start of a game: generations change
        // what may be chosen.
        CFamilyTree::Clear();
        // Elapsed seconds well past 0, and no e-mail due.
        vyoGameState::ShiftStartTime(-5000);
        m_pState->Wide().nextFamilyEmail = UINT_MAX;
        theGameState::SetSilent(false);
        for (i32 i = 0; i < GameState_c_iNumReservations; ++i)
            m_pState->SetReservation(i, -1);
    }
    void TearDown() override
    {
        StartJournal::SetScriptsOn(true);
        ContentMap.Clear();
        CDaylight::Reset();
        VillagerTest::TearDown();
    }
    void AtHour(i32 iHour)
    {
        m_time.SetUnix(c_iMidnight + iHour * 3600 + 1800);
        CDaylight::Reset();
    }

    // A member aged 400 with every need at 50, healthy, without a
    // profession, likes or dislikes, and no behaviour it could choose.
    CVillager& Fixture()
    {
        CVillager& v = Household::Put(0, 400, 0);
        CVillagerStats& s = v.m_sStats;
        s.m_iHealth = s.m_iEnergy = s.m_iHappiness = s.m_iHunger = s.m_iDirtiness = s.m_iBladder = 50;
        std::fill(std::begin(s.m_bSick), std::end(s.m_bSick), false);
        s.m_bIllnessA = s.m_bIllnessB = false;
        v.m_sLikes = CVillagerLikes();
        v.m_sDislikes = CVillagerDislikes();
        v.m_eBehavior = 0;
        CVillagerPlans::Clear(v, v, true);
        v.m_uIdleTimer = 0;
        for (i32 i = 0; i < BehaviorProfile_c_iNumProfiles; ++i)
            v.m_sProfiles[i] = CBehaviorConditions::Defaults(i);
        return v;
    }
    CBehaviorProfile& On(CVillager& v, i32 iId, i32 iWeight)
    {
        CBehaviorProfile& p = v.m_sProfiles[iId];
        p.enabled = true;
        p.weight = iWeight;
        return p;
    }
    // The total weight the choice drew from, 0 when it drew nothing.
    i32 DrawnTotal(CVillager& v)
    {
        ScriptedRandom rnd;
        rnd.SetFallback(c_iNoOverride);
        CVillagerAI::ChooseBehavior(v, v);
        return rnd.Asked().empty() ? 0 : rnd.Asked()[0];
    }
};

struct EligibilityCase {
    const char* szWhat;
    i32 iHour;
    std::function<void(CBehaviorProfile&, CVillager&)> setUp;
    bool bEligible;
};

void PutCell(i32 iRow, i32 iColumn, i32 iObject, bool bBlocking)
{
    ContentCell cell;
    cell.object = iObject;
    cell.blocking = bBlocking;
    ContentMap.SetCellInfo(iRow, iColumn, cell);
}

i32 ProfessionOf(i32 iCategory)
{
    CVillagerJob job;
    for (job.m_iProfession = 0; job.m_iProfession < VillagerJob_c_iNumProfessions; ++job.m_iProfession)
        if (job.Category() == iCategory)
            return job.m_iProfession;
    return -1;
}

} // namespace

TEST_F(VillagerAITest, EligibilityFollowsEveryConditionWithInclusiveBoundsAndZeroForNone)
{
    using P = CBehaviorProfile;
    using V = CVillager;
    const EligibilityCase c_cases[] = {
        {"nothing asked", 11, [](P&, V&) {}, true},
        {"not enabled", 11, [](P& p, V&) { p.enabled = false; }, false},
        {"hunger at its minimum", 11, [](P& p, V&) { p.minHunger = 50; }, true},
        {"hunger below its minimum", 11, [](P& p, V&) { p.minHunger = 51; }, false},
        {"hunger at its maximum", 11, [](P& p, V&) { p.maxHunger = 50; }, true},
        {"hunger above its maximum", 11, [](P& p, V&) { p.maxHunger = 49; }, false},
        {"bounds of 0 on a need of 1", 11, [](P&, V& v) { v.m_sStats.m_iHunger = 1; }, true},
        {"energy out of range", 11, [](P& p, V&) { p.minEnergy = 60; }, false},
        {"happiness out of range", 11, [](P& p, V&) { p.maxHappiness = 40; }, false},
        {"health out of range", 11, [](P& p, V&) { p.minHealth = 51; }, false},
        {"dirtiness above its maximum", 11, [](P& p, V&) { p.maxDirtiness = 49; }, false},
        {"bladder below its minimum", 11, [](P& p, V&) { p.minBladder = 51; }, false},
        {"age at both bounds", 11, [](P& p, V&) { p.minAge = p.maxAge = 400; }, true},
        {"age below its minimum", 11, [](P& p, V&) { p.minAge = 401; }, false},
        {"age above its maximum", 11, [](P& p, V&) { p.maxAge = 399; }, false},
        {"clear weather required", 11, [](P& p, V&) { p.requiredWeather = 0; }, true},
        {"rain required", 11, [](P& p, V&) { p.requiredWeather = 2; }, false},
        {"clear weather excluded", 11, [](P& p, V&) { p.excludedWeather = 0; }, false},
        {"house state that is off required", 11, [](P& p, V&) { p.requiredHouseState = 12; }, false},
        {"house state that is off excluded", 11, [](P& p, V&) { p.excludedHouseState = 12; }, true},
        {"free spot group", 11, [](P& p, V&) { p.freeSpotGroup = 1; }, true},
        {"spot group with a taken spot",
         11,
         [](P& p, V&) {
             p.freeSpotGroup = 1;
             theGameState::Instance()->SetReservation(6, 3);
         },
         false},
        {"taken spot group that is free", 11, [](P& p, V&) { p.takenSpotGroup = 9; }, false},
        {"taken spot group with a taken spot",
         11,
         [](P& p, V&) {
             p.takenSpotGroup = 9;
             theGameState::Instance()->SetReservation(13, 3);
         },
         true},
        {"free spot taken",
         11,
         [](P& p, V&) {
             p.freeSpot = 40;
             theGameState::Instance()->SetReservation(40, 2);
         },
         false},
        {"free spot free", 11, [](P& p, V&) { p.freeSpot = 40; }, true},
        {"exclusive behaviour done by another member",
         11,
         [](P& p, V&) {
             p.exclusiveBehavior = 77;
             Household::Put(1, 300, 1).m_eBehavior = 77;
         },
         false},
        {"exclusive behaviour done by nobody", 11, [](P& p, V&) { p.exclusiveBehavior = 77; }, true},
        {"healthy required while sick", 11, [](P&, V& v) { v.m_sStats.m_bSick[2] = true; }, false},
        {"sick required while healthy",
         11,
         [](P& p, V&) {
             p.notSick = false;
             p.sick = true;
         },
         false},
        {"the sickness it has required",
         11,
         [](P& p, V& v) {
             p.notSick = false;
             p.needsSickness[3] = true;
             v.m_sStats.m_bSick[3] = true;
         },
         true},
        {"another sickness required",
         11,
         [](P& p, V& v) {
             p.notSick = false;
             p.needsSickness[4] = true;
             v.m_sStats.m_bSick[3] = true;
         },
         false},
        {"sickly, the mild state",
         11,
         [](P& p, V& v) {
             p.needsSicklyAny = true;
             v.m_sStats.m_bIllnessA = true;
         },
         true},
        {"severely sickly, only the mild state",
         11,
         [](P& p, V& v) {
             p.needsSicklySevere = true;
             v.m_sStats.m_bIllnessA = true;
         },
         false},
        {"pregnancy required", 11, [](P& p, V&) { p.needsPregnant = true; }, false},
        {"no pregnancy required while pregnant",
         11,
         [](P& p, V& v) {
             p.needsNotPregnant = true;
             v.m_sStats.m_iPregnantSince = 9;
         },
         false},
        {"a member without profession (itself)", 11, [](P& p, V&) { p.needsIdleMember = true; }, true},
        {"a member without profession, all employed",
         11,
         [](P& p, V& v) {
             p.needsIdleMember = true;
             v.m_sJob.m_iProfession = ProfessionOf(eCareer_Office);
         },
         false},
        {"a pregnant member, none", 11, [](P& p, V&) { p.needsPregnantMember = true; }, false},
        {"no career required without one", 11, [](P& p, V&) { p.jobCategory = eCareer_None; }, true},
        {"kitchen career required without one", 11, [](P& p, V&) { p.jobCategory = eCareer_Kitchen; }, false},
        {"no career excluded without one", 11, [](P& p, V&) { p.notJobCategory = eCareer_None; }, false},
        {"object on a free cell",
         11,
         [](P& p, V&) {
             p.requiredObject = 90;
             PutCell(40, 40, 90, false);
         },
         true},
        {"object only on blocking cells",
         11,
         [](P& p, V&) {
             p.requiredObject = 90;
             PutCell(40, 40, 90, true);
         },
         false},
        {"object only in the first row, which never counts",
         11,
         [](P& p, V&) {
             p.requiredObject = 90;
             PutCell(0, 40, 90, false);
         },
         false},
        {"a second item that is not owned", 11, [](P& p, V&) { p.requiredItem2 = 230; }, false},
        {"employed while object 18 lies free",
         11,
         [](P& p, V& v) {
             p.workersNeedNoObject18 = true;
             v.m_sJob.m_iProfession = ProfessionOf(eCareer_Workshop);
             PutCell(50, 50, 18, false);
         },
         false},
        {"without profession while object 18 lies free",
         11,
         [](P& p, V&) {
             p.workersNeedNoObject18 = true;
             PutCell(50, 50, 18, false);
         },
         true},
        {"day by day", 11, [](P& p, V&) { p.needsDay = true; }, true},
        {"day by night", 23, [](P& p, V&) { p.needsDay = true; }, false},
        {"night by night", 23, [](P& p, V&) { p.needsNight = true; }, true},
        {"morning at eight", 8, [](P& p, V&) { p.needsMorning = true; }, true},
        {"morning at eleven", 11, [](P& p, V&) { p.needsMorning = true; }, false},
        {"midday at eleven", 11, [](P& p, V&) { p.needsMidday = true; }, true},
        {"evening at seven", 19, [](P& p, V&) { p.needsEvening = true; }, true},
        {"evening at eleven", 11, [](P& p, V&) { p.needsEvening = true; }, false},
        {"late night at half past eleven", 23, [](P& p, V&) { p.needsLateNight = true; }, true},
        {"late night at half past three", 3, [](P& p, V&) { p.needsLateNight = true; }, false},
    };
    for (const EligibilityCase& c : c_cases) {
        SCOPED_TRACE(c.szWhat);
        Household::Clear();
        ContentMap.Clear();
        for (i32 i = 0; i < GameState_c_iNumReservations; ++i)
            m_pState->SetReservation(i, -1);
        AtHour(c.iHour);
        CVillager& v = Fixture();
        c.setUp(On(v, c_iId, c_iWeight), v);
        // A needed sickness also weighs it up; only whether it was drawn
        // from counts here.
        EXPECT_EQ(DrawnTotal(v) != 0, c.bEligible);
        EXPECT_EQ(v.m_eBehavior, c.bEligible ? c_iId : 0);
    }
}

// The hours the time-of-day cases stand on.
TEST_F(VillagerAITest, FixtureHoursFallWhereTheCasesNeedThem)
{
    AtHour(8);
    EXPECT_TRUE(CDaylight::IsMorning());
    AtHour(11);
    EXPECT_TRUE(CDaylight::IsDayOrDusk() && CDaylight::IsMidday() && !CDaylight::IsEvening());
    AtHour(19);
    EXPECT_TRUE(CDaylight::IsDayOrDusk() && CDaylight::IsEvening());
    AtHour(23);
    EXPECT_FALSE(CDaylight::IsDayOrDusk());
    AtHour(3);
    EXPECT_FALSE(CDaylight::IsDayOrDusk());
}

TEST_F(VillagerAITest, PressingNeedsAndLikesTripleAndDislikesQuarterInThatOrder)
{
    using P = CBehaviorProfile;
    using V = CVillager;
    struct WeightCase {
        const char* szWhat;
        i32 iId;
        i32 iHour;
        std::function<void(P&, V&)> setUp;
        i32 iTotal;
    };
    // The villager likes thing 5 and dislikes thing 6.
    const WeightCase c_cases[] = {
        {"nothing pressing", c_iId, 11, [](P&, V&) {}, 1000},
        {"health at the threshold below", c_iId, 11, [](P& p, V&) { p.urgentBelowHealth = 50; }, 1000},
        {"health one under the threshold", c_iId, 11, [](P& p, V&) { p.urgentBelowHealth = 51; }, 3000},
        {"health at the threshold above", c_iId, 11, [](P& p, V&) { p.urgentAboveHealth = 50; }, 1000},
        {"health one over the threshold", c_iId, 11, [](P& p, V&) { p.urgentAboveHealth = 49; }, 3000},
        {"energy pressing", c_iId, 11, [](P& p, V&) { p.urgentBelowEnergy = 51; }, 3000},
        {"hunger pressing", c_iId, 11, [](P& p, V&) { p.urgentAboveHunger = 49; }, 3000},
        {"dirtiness pressing", c_iId, 11, [](P& p, V&) { p.urgentAboveDirtiness = 49; }, 3000},
        {"bladder pressing", c_iId, 11, [](P& p, V&) { p.urgentAboveBladder = 49; }, 3000},
        {"happiness pressing", c_iId, 11, [](P& p, V&) { p.urgentBelowHappiness = 51; }, 3000},
        {"a sickness it treats",
         c_iId,
         11,
         [](P& p, V& v) {
             p.notSick = false;
             p.needsSickness[2] = true;
             v.m_sStats.m_bSick[2] = true;
         },
         3000},
        {"office work at half past eleven", 44, 11, [](P&, V&) {}, 3000},
        {"kitchen work at half past seven in the evening", 71, 19, [](P&, V&) {}, 1000},
        {"workshop work at night", 75, 23, [](P&, V&) {}, 1000},
        {"liked thing liked", c_iId, 11, [](P& p, V&) { p.likedThing = 5; }, 3000},
        {"avoided thing disliked", c_iId, 11, [](P& p, V&) { p.avoidedThing = 6; }, 3000},
        {"liked thing disliked", c_iId, 11, [](P& p, V&) { p.likedThing = 6; }, 250},
        {"avoided thing liked", c_iId, 11, [](P& p, V&) { p.avoidedThing = 5; }, 250},
        {"both the wrong way round, divided once",
         c_iId,
         11,
         [](P& p, V&) {
             p.likedThing = 6;
             p.avoidedThing = 5;
         },
         250},
        {"liked and avoided both liked: tripled first",
         c_iId,
         11,
         [](P& p, V&) {
             p.likedThing = 5;
             p.avoidedThing = 5;
         },
         3000},
        {"pressing beats a disliked thing",
         c_iId,
         11,
         [](P& p, V&) {
             p.likedThing = 6;
             p.urgentBelowEnergy = 51;
         },
         3000},
        {"a weight of 3 divided is 0: no draw",
         c_iId,
         11,
         [](P& p, V&) {
             p.weight = 3;
             p.likedThing = 6;
         },
         0},
    };
    for (const WeightCase& c : c_cases) {
        SCOPED_TRACE(c.szWhat);
        AtHour(c.iHour);
        CVillager& v = Fixture();
        v.m_sLikes.m_iThings[0] = 5;
        v.m_sDislikes.m_iThings[1] = 6;
        c.setUp(On(v, c.iId, c_iWeight), v);
        EXPECT_EQ(DrawnTotal(v), c.iTotal);
    }
}

// The draw walks the eligible ids in ascending order; a weight of 0 is never
// picked, and a total of 0 draws nothing and starts nothing.
TEST_F(VillagerAITest, TheDrawPicksByRunningSumAndNothingWithoutWeight)
{
    struct PickCase {
        i32 iDrawn;
        i32 iChosen;
    };
    for (const PickCase& c : {PickCase{0, 20}, PickCase{99, 20}, PickCase{100, 40}, PickCase{299, 40}}) {
        CVillager& v = Fixture();
        On(v, 20, 100);
        On(v, 30, 0);
        On(v, 40, 200);
        v.m_sProfiles[50].weight = 5000; // not enabled
        ScriptedRandom rnd;
        rnd.Push(c.iDrawn, 300);
        rnd.Push(c_iNoOverride, 100);
        CVillagerAI::ChooseBehavior(v, v);
        EXPECT_EQ(v.m_eBehavior, c.iChosen) << c.iDrawn;
        EXPECT_EQ(rnd.Remaining(), 0u);
    }

    CVillager& v = Fixture();
    On(v, 20, 0);
    On(v, 30, 0);
    const i32 iCount = v.m_iBehaviorCount;
    ScriptedRandom noDraws;
    CVillagerAI::ChooseBehavior(v, v);
    EXPECT_EQ(v.m_iBehaviorCount, iCount);
    EXPECT_STREQ(v.m_szDoing, "Nothing");
}

// An idle villager chooses once the next whole elapsed second has come, and
// when nothing came of the choice it waits for the next one; a running plan
// is updated instead, and only its end starts the wait.
TEST_F(VillagerAITest, AnIdleVillagerChoosesOnceASecond)
{
    CVillager& v = Fixture();
    On(v, c_iId, c_iWeight);
    ScriptedRandom rnd;
    rnd.SetFallback(c_iNoOverride);
    auto Choices = [&rnd] {
        i32 n = 0;
        for (i32 iAsked : rnd.Asked())
            n += iAsked == c_iWeight;
        return n;
    };
    auto Frames = [&v](i32 n) {
        for (i32 i = 0; i < n; ++i)
            CVillagerAI::Think(v, v);
    };
    Frames(30);
    EXPECT_EQ(Choices(), 0);
    m_time.AdvanceSeconds(1);
    Frames(1);
    EXPECT_EQ(Choices(), 1);
    EXPECT_EQ(v.m_iPose, 16);
    EXPECT_EQ(v.m_eAnimFrame, 46);
    EXPECT_EQ(v.m_iHeadPose, 6);
    // The script built no plan: the wait starts again on the next frame.
    Frames(29);
    EXPECT_EQ(Choices(), 1);
    m_time.AdvanceSeconds(1);
    Frames(30);
    EXPECT_EQ(Choices(), 2);

    // A plan of one three-second pose runs to its end first.
    Fixture();
    On(v, c_iId, c_iWeight);
    CVillagerPlans::PlanToPose(v, 3, 2);
    CVillagerPlans::StartStep(v, v);
    for (i32 s = 0; s < 3; ++s) {
        m_time.AdvanceSeconds(1);
        Frames(30);
    }
    EXPECT_EQ(Choices(), 2);
    EXPECT_EQ(v.m_aActions[0].kind, eAction_Pose);
    m_time.AdvanceSeconds(1);
    Frames(1);
    EXPECT_EQ(v.m_aActions[0].kind, eAction_None);
    EXPECT_STREQ(v.m_szDoing, "Nothing");
    Frames(29);
    EXPECT_EQ(Choices(), 2);
    m_time.AdvanceSeconds(1);
    Frames(1);
    EXPECT_EQ(Choices(), 3);
}

// Taking or dropping something lays out the house overlay anew: an idle
// villager's hands change once, not on every frame.
TEST_F(VillagerAITest, IdleFramesChangeTheHandsOnlyWhenTheyMust)
{
    ScriptedRandom noDraws;
    CVillager& v = Fixture();
    const i32 iBefore = CHouseOverlay::GetRebuildCount();
    for (i32 i = 0; i < 90; ++i)
        CVillagerAI::Think(v, v);
    EXPECT_EQ(CHouseOverlay::GetRebuildCount() - iBefore, 0);
    EXPECT_EQ(v.m_eCarrying, eCarrying_Nothing);

    v.m_sStats.m_iPregnantSince = 4;
    for (i32 i = 0; i < 90; ++i)
        CVillagerAI::Think(v, v);
    EXPECT_EQ(CHouseOverlay::GetRebuildCount() - iBefore, 1);
    EXPECT_EQ(v.m_eCarrying, eCarrying_PregnancyBelly);

    v.m_sStats.m_iPregnantSince = 0;
    v.m_eCarrying = eCarrying_PregnancyBelly;
    for (i32 i = 0; i < 90; ++i)
        CVillagerAI::Think(v, v);
    EXPECT_EQ(CHouseOverlay::GetRebuildCount() - iBefore, 2);
    EXPECT_EQ(v.m_eCarrying, eCarrying_Nothing);
}

// The e-mail turn: its four tests in order, the draw only after the three
// before it passed, and under the silent flag the draw but never the mail.
TEST_F(VillagerAITest, AnAdultWritesHomeNowAndThenUnlessSilent)
{
    struct EmailCase {
        const char* szWhat;
        i32 iAge;
        i32 iDueIn; // seconds from now; negative: past
        bool bSomeoneWrites;
        bool bSilent;
        i32 iRoll; // -1: no draw expected
        bool bWrites;
    };
    const EmailCase c_cases[] = {
        {"at 360 with a roll of 14", 360, -1, false, false, 14, true},
        {"at 360 with a roll of 15", 360, -1, false, false, 15, false},
        {"at 359", 359, -1, false, false, -1, false},
        {"not due until now", 360, 0, false, false, -1, false},
        {"someone already writes", 360, -1, true, false, -1, false},
        {"silent", 360, -1, false, true, 0, false},
    };
    for (const EmailCase& c : c_cases) {
        SCOPED_TRACE(c.szWhat);
        Household::Clear();
        CVillager& v = Fixture();
        v.m_sIdentity.m_iAge = c.iAge;
        if (c.bSomeoneWrites)
            Household::Put(1, 500, 1).m_eBehavior = 91;
        CVillagerPlans::PlanToPose(v, 30, 2);
        m_pState->Wide().nextFamilyEmail = (u32)((i64)vyoGameState::GetElapsedSeconds() + c.iDueIn);
        theGameState::SetSilent(c.bSilent);
        ScriptedRandom rnd;
        if (c.iRoll >= 0)
            rnd.Push(c.iRoll, 100);
        if (c.bWrites)
            rnd.Push(c_iNoOverride, 100);
        CVillagerAI::ChooseBehavior(v, v);
        theGameState::SetSilent(false);
        EXPECT_EQ(rnd.Remaining(), 0u);
        EXPECT_EQ(v.m_eBehavior, c.bWrites ? 91 : 0);
        // The mail clears the plan first; without it nothing touches it.
        EXPECT_EQ(v.m_aActions[0].kind, c.bWrites ? eAction_None : eAction_Pose);
    }
}

// Placing a loaded villager is out of sight: ten tries for a plan, none of
// which may write home, then it stands with an empty plan and the flag off.
TEST_F(VillagerAITest, PlacementTriesTenTimesSilentlyAndLeavesAnEmptyPlan)
{
    CVillager& v = Fixture();
    v.m_sIdentity.m_iAge = 500;
    m_pState->Wide().nextFamilyEmail = 1;
    ScriptedRandom rnd;
    for (i32 i = 0; i < 10; ++i)
        rnd.Push(0, 100);
    rnd.Push(2, 4);
    CVillagerAI::TakePosition(v);
    EXPECT_EQ(rnd.Remaining(), 0u);
    EXPECT_EQ(v.m_eBehavior, 0);
    EXPECT_EQ(v.m_aActions[0].kind, eAction_None);
    EXPECT_FALSE(theGameState::IsSilent());
    EXPECT_FALSE(ContentMap.IsBlocking(v.FeetPos()));
}

TEST_F(VillagerAITest, CaughtUpWorkTriesOncePer400OfTheWorkWeight)
{
    struct WorkCase {
        const char* szWhat;
        i32 iCategory;
        i32 iWorkBehavior;
        i32 iWeight;
        bool bPregnant;
        bool bSick;
        i32 iTries;
    };
    const WorkCase c_cases[] = {
        {"kitchen", eCareer_Kitchen, 71, 1200, false, false, 3},
        {"office", eCareer_Office, 44, 1599, false, false, 3},
        {"workshop below one try", eCareer_Workshop, 75, 399, false, false, 0},
        {"the other careers' weights do not count", eCareer_Office, 71, 4000, false, false, 0},
        {"pregnant", eCareer_Kitchen, 71, 4000, true, false, 0},
        {"sick: an eighth", eCareer_Kitchen, 71, 3200, false, true, 1},
        {"sick: an eighth of 7 is 0", eCareer_Kitchen, 71, 3199, false, true, 0},
        {"no profession", eCareer_None, 44, 4000, false, false, 0},
    };
    for (const WorkCase& c : c_cases) {
        SCOPED_TRACE(c.szWhat);
        CVillager& v = Fixture();
        v.m_sJob.m_iProfession = ProfessionOf(c.iCategory);
        v.m_sJob.m_iLevel = c.iCategory == eCareer_None ? -1 : 3;
        v.m_sJob.m_iProgress = 0;
        for (i32 iWork : {44, 71, 75})
            v.m_sProfiles[iWork].weight = 0;
        v.m_sProfiles[c.iWorkBehavior].weight = c.iWeight;
        v.m_sStats.m_iPregnantSince = c.bPregnant ? 5 : 0;
        v.m_sStats.m_bSick[1] = c.bSick;
        // Every other try succeeds.
        ScriptedRandom rnd;
        for (i32 i = 0; i < c.iTries; ++i)
            rnd.Push(i % 2 == 0 ? 0 : 1, 6);
        CVillagerAI::CatchUpWork(v);
        EXPECT_EQ(rnd.Remaining(), 0u);
        const i32 iSuccesses = (c.iTries + 1) / 2;
        EXPECT_EQ(v.m_sJob.m_iProgress, iSuccesses * v.m_sJob.ProgressGain(0));
    }
}

// Whatever the player does, a weight stays within its profile's bounds, and
// each praise or scolding moves it by the documented step.
TEST_F(VillagerAITest, PraiseAndScoldingKeepTheWeightWithinItsBounds)
{
    struct StepCase {
        i32 iMin, iMax, iWeight;
        bool bPraise;
        i32 iAfter;
    };
    const StepCase c_steps[] = {
        {50, 45000, 1500, true, 3675},   {50, 45000, 44990, true, 44991}, {50, 45000, 45000, true, 45000},
        {50, 45000, 60000, true, 45000}, {50, 45000, 60, false, 59},      {50, 45000, 80, false, 78},
        {50, 45000, 50, false, 50},      {50, 45000, 10, false, 50},      {300, 45000, 1800, false, 1700},
    };
    for (const StepCase& c : c_steps) {
        CBehaviorProfile p;
        p.minWeight = c.iMin;
        p.maxWeight = c.iMax;
        p.weight = c.iWeight;
        c.bPraise ? CVillagerAI::Praise(p) : CVillagerAI::Scold(p);
        EXPECT_EQ(p.weight, c.iAfter) << c.iWeight << (c.bPraise ? " praised" : " scolded");
    }

    // Long runs of either, and the two mixed, from each kind of profile.
    CVillager& v = Fixture();
    for (i32 iId : {0, 26, 315}) {
        CBehaviorProfile p = v.m_sProfiles[iId];
        p.minWeight = iId == 26 ? 300 : iId == 315 ? 10 : 50;
        for (i32 i = 0; i < 3000; ++i) {
            (i < 1000 || (i >= 2000 && i % 3 != 0)) ? CVillagerAI::Praise(p) : CVillagerAI::Scold(p);
            ASSERT_GE(p.weight, p.minWeight) << iId << " step " << i;
            ASSERT_LE(p.weight, p.maxWeight) << iId << " step " << i;
            if (i == 999) {
                EXPECT_EQ(p.weight, p.maxWeight) << iId;
            }
            if (i == 1999) {
                EXPECT_EQ(p.weight, p.minWeight) << iId;
            }
        }
    }
}

// Every villager gets the shared conditions; only the weights differ.
TEST_F(VillagerAITest, NewVillagersCarryTheSharedConditions)
{
    ScriptedRandom rnd;
    rnd.SetFallback(3);
    CVillager& v = CVillagerManager::GetVillager(2);
    v.InitBehaviorProfiles();
    for (i32 i = 0; i < BehaviorProfile_c_iNumProfiles; ++i) {
        CBehaviorProfile p = v.m_sProfiles[i];
        const CBehaviorProfile& c = CBehaviorConditions::Get(i);
        p.weight = c.weight;
        p.minWeight = c.minWeight;
        ASSERT_TRUE(p == c) << i;
    }
    EXPECT_TRUE(v.m_sProfiles[2].enabled);
    EXPECT_EQ(v.m_sProfiles[2].requiredHouseState, 12);
    EXPECT_EQ(v.m_sProfiles[26].minWeight, 300);
}

// Idle villagers choosing second after second allocate nothing.
TEST_F(VillagerAITest, ThinkAndChoiceAllocateNothing)
{
    // What the started behaviours' scripts plan runs in the tick as well.
    StartJournal::SetScriptsOn(true);
    FixedRandom rnd;
    // Twelve members made from reset slots, whatever earlier tests left there.
    CVillagerManager::Reset();
    for (i32 i = 0; i < 12; ++i) {
        CVillager& v = Household::Put(i, 100 + 90 * i, i % 2);
        v.InitBehaviorProfiles();
        v.m_sStats.m_iEnergy = v.m_sStats.m_iHappiness = v.m_sStats.m_iHunger = 50;
        v.m_sStats.m_iDirtiness = v.m_sStats.m_iBladder = 50;
        // At rest in the corner by the computer, where their short walks
        // end soon and leave them idle to choose again.
        v.m_iX = v.m_iY = 0;
        v.m_iDx = v.m_iDy = 0;
    }
    PutCell(60, 60, 18, false);
    CVillagerAI::ChooseBehavior(CVillagerManager::GetVillager(0), CVillagerManager::GetVillager(0));
    i32 iStarted = 0;
    for (i32 i = 0; i < 12; ++i)
        iStarted += CVillagerManager::GetVillager(i).m_iBehaviorCount;
    // The game's log is open from its first line at start-up; the failed
    // walks of the bare map write to it.
    vyoLog::Instance()->Write("Idle household");
    AllocationCounter allocations;
    for (i32 s = 0; s < 20; ++s) {
        m_time.AdvanceSeconds(1);
        for (i32 f = 0; f < 30; ++f)
            for (i32 i = 0; i < 12; ++i)
                CVillagerAI::Think(CVillagerManager::GetVillager(i), CVillagerManager::GetVillager(i));
    }
    EXPECT_EQ(allocations.Count(), 0);
    i32 iChosen = -iStarted;
    for (i32 i = 0; i < 12; ++i)
        iChosen += CVillagerManager::GetVillager(i).m_iBehaviorCount;
    EXPECT_GT(iChosen, 12);
}

// The milestone flags 8-19 are set bytes of the game record; 19 also counts
// for the ants' achievement; the numbers around them change nothing.
TEST_F(VillagerAITest, GameFlagsSetTheirMilestonesAndNothingElse)
{
    CVillager& v = Fixture();
    CAchievement::Reset();
    for (i32 n : {6, 7, 8, 13, 18, 19, 20, -1, 99})
        CVillagerAI::SetGameFlag(v, n);
    for (i32 i = 0; i < GameRecord_c_iNumFlags; ++i)
        EXPECT_EQ(m_pState->Flag(i).set, (i == 8 || i == 13 || i == 18 || i == 19) ? 1 : 0) << i;
    // The goals that count completions count the ants' one.
    for (i32 a = 0; a < CAchievement::c_iNumRecords; ++a)
        EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(a)), (a == 31 || (a >= 90 && a <= 92)) ? 1 : 0) << a;
    EXPECT_TRUE(CAchievement::IsComplete(eAchievement_AntsGoneForGood));
    CAchievement::Reset();
}
