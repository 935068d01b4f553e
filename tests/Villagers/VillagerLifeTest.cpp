// Ageing, the life steps, conception, birth and death: how real time away
// becomes age, who moves out and dies, and the babies of a pregnancy from
// conception to birth.
#include "Game/LifeEventQueue.h"
#include "VillagerFixture.h"
#include "Achievements/Achievement.h"
#include "Game/Bank.h"
#include "Game/FoodSupply.h"
#include "Game/GameStats.h"
#include "House/Camera.h"
#include "House/Daylight.h"
#include "support/TipsOnScreen.h"
#include "Villagers/FamilyTree.h"
#include "core/vyoGameState.h"
#include "support/FamilyTreeSetup.h"
#include "support/ScriptedRandom.h"
#include <algorithm>
#include <vector>

namespace {

class VillagerLifeTest : public VillagerTest {
protected:
    void SetUp() override
    {
        VillagerTest::SetUp();
        CFamilyTree::Clear();
        CGameStats::Reset();
        CBank::Reset();
        CFoodSupply::Reset(false);
        CAchievement::Reset();
        TipsForTests::OnlyShown(-1);
        // A game well under way, so that clocks can be set into the past.
        m_time.AdvanceSeconds(1000000);
    }
    void TearDown() override
    {
        CFamilyTree::Clear();
        TipsForTests::OnlyShown(-1);
        VillagerTest::TearDown();
    }

    static u32 Now() { return vyoGameState::GetElapsedSeconds(); }
    void SetSpeed(i32 iStored) { m_pState->Wide().gameSpeed = iStored; }

    // A grown-up with a profession, its ageing and life step up to date.
    static CVillager& Adult(i32 iSlot, i32 iAge, i32 iSex)
    {
        CVillager& v = Household::Put(iSlot, iAge, iSex);
        v.m_sJob.m_iProfession = 40;
        v.m_sJob.m_iLevel = 0;
        v.m_sStats.m_iLifeStep = iAge;
        v.m_sStats.m_uAgeClock = Now();
        v.m_sStats.m_iPendingSeconds = 0;
        return v;
    }
    // A member to take life steps iFromStep up to iAge with nothing else
    // changing them: no profession, health and happiness 50, fed (hunger
    // 10), an empty bladder, no sickness and no boosts, the family's food
    // at 100.
    static CVillager& Stepper(i32 iFromStep, i32 iAge)
    {
        CFoodSupply::Add(100 - CFoodSupply::GetFoodCount());
        CVillager& v = Adult(0, iAge, 0);
        v.m_sJob.SetNone();
        CVillagerStats& s = v.m_sStats;
        s.m_iLifeStep = iFromStep;
        s.m_iHunger = 10;
        s.m_iBladder = 0;
        s.m_iHealth = s.m_iHappiness = 50;
        for (bool& b : s.m_bSick)
            b = false;
        s.m_bIllnessA = s.m_bIllnessB = false;
        for (i32 k = 0; k < VillagerStats_c_iNumBoosts; ++k)
            s.m_ucBoost[k] = 0;
        return v;
    }
};

} // namespace

TEST_F(VillagerLifeTest, AgeingTurnsTimeAwayIntoAgeWithinTheCaps)
{
    struct Case {
        i32 iSpeed;
        u32 uAway;
        bool bNoCaps;
        i32 iUnits;
        i32 iPendingAfter;
    };
    const Case cases[] = {
        {10, 36000, false, 51, 400}, // capped at 31000 s
        {10, 36000, true, 60, 0},
        {10, 30000, false, 50, 0},
        // At speed 20 the cap is the absence itself, never more.
        {20, 24000, false, 19, 1000},
        {20, 23000, false, 19, 200},
        {5, 38000, false, 126, 200},
        {5, 38300, false, 103, 100},
        // Each cap starts just above its limit.
        {5, 38200, false, 127, 100},
        {5, 38201, false, 103, 100},
        {10, 31001, false, 51, 400},
        {20, 23801, false, 19, 1000},
        // A speed the game never sets is held to 31000 s above 31000.
        {15, 31001, false, 34, 400},
        {15, 36000, false, 34, 400},
        // A long absence is held to a day, and then to its speed's cap.
        {10, 100000, false, 51, 400},
        {20, 100000, false, 19, 1000},
        {10, 100000, true, 144, 0},
        // A pause counts no time and drops what was pending.
        {1009, 36000, false, 0, 0},
        {1019, 36000, true, 0, 0},
    };
    for (const Case& c : cases) {
        SetSpeed(c.iSpeed);
        CVillager& v = Adult(0, 500, 0);
        m_time.AdvanceSeconds(c.uAway);
        CVillagerManager::AgeAll(c.bNoCaps);
        EXPECT_EQ(v.m_sIdentity.m_iAge, 500 + c.iUnits) << c.iSpeed << " " << c.uAway << " " << c.bNoCaps;
        EXPECT_EQ(v.m_sStats.m_iPendingSeconds, c.iPendingAfter) << c.iSpeed << " " << c.uAway << " " << c.bNoCaps;
        EXPECT_EQ(v.m_sStats.m_uAgeClock, Now());
    }
}

TEST_F(VillagerLifeTest, AgeingLeavesTheDeadTheMovedOutAndTheUnclockedAlone)
{
    SetSpeed(10);
    CVillager& away = Adult(1, 500, 0);
    away.m_bMovedOut = true;
    CVillager& unclocked = Adult(2, 500, 1);
    unclocked.m_sStats.m_uAgeClock = 0;
    m_time.AdvanceSeconds(6000);
    CVillagerManager::AgeAll(false);
    EXPECT_EQ(away.m_sIdentity.m_iAge, 500);
    EXPECT_EQ(unclocked.m_sIdentity.m_iAge, 500);
    EXPECT_EQ(unclocked.m_sStats.m_uAgeClock, 0u);
}

TEST_F(VillagerLifeTest, AGrownChildWithoutAProfessionMovesOutOnce)
{
    SetSpeed(10);
    CVillager& leaver = Adult(3, 375, 1);
    leaver.m_sJob.SetNone();
    CVillager& worker = Adult(4, 375, 0);
    m_time.AdvanceSeconds(3000); // 5 units
    CVillagerManager::AgeAll(false);
    EXPECT_TRUE(leaver.m_bMovedOut);
    EXPECT_TRUE(leaver.m_bInUse);
    EXPECT_FALSE(worker.m_bMovedOut);
    EXPECT_EQ(CLifeEventQueue::Get(0).type, eLifeEvent_College);
    EXPECT_EQ(CLifeEventQueue::Get(0).villager, 3);
    EXPECT_GT(m_pState->Wide().nextRelativeEmail, Now());
    m_time.AdvanceSeconds(3000);
    CVillagerManager::AgeAll(false);
    EXPECT_EQ(leaver.m_sIdentity.m_iAge, 380);
    EXPECT_EQ(CLifeEventQueue::Get(1).type, 0);
}

TEST_F(VillagerLifeTest, ABodyLiesInReposeFor240UnitsAndIsThenRemoved)
{
    SetSpeed(10);
    struct Case {
        i64 iLainSeconds; // negative: a clock ahead of the game's
        bool bRemoved;
    };
    const Case cases[] = {{240 * 600, true}, {240 * 600 - 1, false}, {-600, false}};
    for (const Case& c : cases) {
        CVillager& body = Adult(5, 1400, 0);
        body.m_sStats.m_iHealth = 0;
        body.m_sStats.m_uAgeClock = (u32)((i64)Now() - c.iLainSeconds);
        CVillagerManager::Select(5);
        CVillagerManager::AgeAll(false);
        EXPECT_EQ(body.m_bInUse, !c.bRemoved) << c.iLainSeconds;
        EXPECT_EQ(m_pState->GetSelectedVillager(), c.bRemoved ? -1 : 5) << c.iLainSeconds;
        EXPECT_EQ(body.m_sIdentity.m_iAge, 1400);
    }
}

TEST_F(VillagerLifeTest, LifeStepsCatchEveryMemberUpWithItsAge)
{
    ScriptedRandom rnd;
    rnd.SetFallback(99);
    CFoodSupply::Add(5000);
    CVillager& a = Adult(0, 520, 0);
    a.m_sStats.m_iLifeStep = 500;
    CVillager& b = Adult(1, 505, 1);
    b.m_sStats.m_iLifeStep = 500;
    a.m_sJob.m_iSalary = 48;
    a.m_sStats.m_iHunger = 60;
    b.m_sJob.m_iSalary = 0;
    CVillager& hidden = Adult(2, 40, 0);
    hidden.m_sStats.m_iLifeStep = 20;
    hidden.m_bInUse = false;
    const f64 fBefore = CBank::GetBalance();
    const i32 iFoodBefore = CFoodSupply::GetFoodCount();
    CVillagerManager::LifeStep();
    EXPECT_EQ(a.m_sStats.m_iLifeStep, 520);
    EXPECT_EQ(b.m_sStats.m_iLifeStep, 505);
    EXPECT_EQ(hidden.m_sStats.m_iLifeStep, 20);
    // Steps 501, 504, ... 519 pay an eighth of the salary each: 7 of them
    // (and the bank's interest adds a little).
    EXPECT_NEAR(CBank::GetBalance() - fBefore, 7 * 48 * 3.0 / 24.0, 0.05);
    EXPECT_LT(CFoodSupply::GetFoodCount(), iFoodBefore);
}

// One life step of a member, with every chance it draws scripted: meals and
// the food they take, a delivery when the stock runs low, starvation,
// sickness, health regained (less often by elders), the bladder.
TEST_F(VillagerLifeTest, OneLifeStepTakesItsMealsChancesAndHealthByTheNumbers)
{
    struct Case {
        const char* szWhat;
        i32 iFood, iHunger;
        std::vector<int> draws; // in order, each from 100
        i32 iFoodAfter, iHungerAfter, iHealthAfter;
        i32 iAge = 503;  // the step is 502 (no hunger, no mood step; the energy step)
        bool bSick = false;
        i32 iHealth = 50;
        i32 iBladder = 0;
        i32 iBladderDraw = -1; // from 25, before the others
        i32 iBladderAfter = 0;
    };
    const Case cases[] = {
        {"hungry: a meal of three", 100, 60, {99}, 97, 57, 50},
        {"not hungry: no meal", 100, 50, {99}, 100, 50, 50},
        {"hungry from 51", 100, 51, {99}, 97, 48, 50},
        {"a meal that leaves 59 brings a delivery of 60", 62, 60, {99}, 119, 57, 50},
        {"a meal that leaves 60 brings none", 63, 60, {99}, 60, 57, 50},
        {"at 51 no shortage is drawn", 51, 60, {99}, 108, 57, 50},
        {"at 50 a shortage is drawn: 49 is none", 50, 60, {49, 99}, 107, 57, 50},
        {"a shortage at 50 or more: delivery, and 29 costs health", 50, 60, {50, 29, 99}, 110, 60, 49},
        {"a shortage, and 30 costs nothing", 50, 60, {50, 30, 99}, 110, 60, 50},
        {"an empty store is always short", 0, 60, {29, 99}, 60, 60, 49},
        {"one unit left is a shortage drawn for", 1, 60, {49, 99}, 60, 57, 50},
        {"plenty below 1000 is not eaten faster", 1002, 60, {99}, 999, 57, 50},
        {"plenty: 75 eats three more", 1003, 60, {75, 99}, 997, 57, 50},
        {"plenty: 76 does not", 1003, 60, {76, 99}, 1000, 57, 50},
        {"plenty: a fed member does not", 1003, 53, {0, 99}, 1000, 50, 50},
        {"health regained on 49", 100, 50, {49}, 100, 50, 51},
        {"not on 50", 100, 50, {50}, 100, 50, 50},
        {"never above 100", 100, 50, {0}, 100, 50, 100, 503, false, 100},
        {"an elder regains it on 19", 100, 50, {49, 19}, 100, 50, 51, 1103},
        {"not on 20", 100, 50, {49, 20}, 100, 50, 50, 1103},
        {"sick: 60 costs health, and none is regained", 100, 50, {60}, 100, 50, 49, 503, true},
        {"sick: 61 costs none", 100, 50, {61}, 100, 50, 50, 503, true},
        {"sick and weak: 30 more costs health", 100, 50, {60, 30}, 100, 50, 19, 503, true, 20},
        {"sick and weak: 31 does not", 100, 50, {60, 31}, 100, 50, 20, 503, true, 20},
        {"sick but not yet weak", 100, 50, {60}, 100, 50, 20, 503, true, 21},
        {"a full bladder is emptied to 25 and more", 100, 50, {99}, 100, 50, 50, 503, false, 50, 90, 7, 32},
        {"89 is not full", 100, 50, {99}, 100, 50, 50, 503, false, 50, 89, -1, 89},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szWhat);
        CVillager& v = Stepper(c.iAge - 1, c.iAge);
        CFoodSupply::Add(c.iFood - CFoodSupply::GetFoodCount());
        CVillagerStats& s = v.m_sStats;
        s.m_iHunger = c.iHunger;
        s.m_iHealth = c.iHealth;
        s.m_iBladder = c.iBladder;
        s.m_bSick[3] = c.bSick;
        v.m_sIdentity.m_iNameIndex = 1;
        {
            ScriptedRandom rnd;
            if (c.iBladderDraw >= 0)
                rnd.Push(c.iBladderDraw, 25);
            for (int d : c.draws)
                rnd.Push(d, 100);
            CVillagerManager::LifeStep();
            EXPECT_EQ(rnd.Remaining(), 0u);
        }
        EXPECT_EQ(s.m_iLifeStep, c.iAge);
        EXPECT_EQ(CFoodSupply::GetFoodCount(), c.iFoodAfter);
        EXPECT_EQ(s.m_iHunger, c.iHungerAfter);
        EXPECT_EQ(s.m_iHealth, c.iHealthAfter);
        EXPECT_EQ(s.m_iBladder, c.iBladderAfter);
    }
}

// From age 700 each life step counts for the longevity goals, more of
// them the older the member.
TEST_F(VillagerLifeTest, EachStepOfALongLifeCountsForTheLongevityGoals)
{
    const struct {
        i32 iAge;
        std::vector<i32> goals;
    } cases[] = {
        {699, {}},
        {700, {85}},
        {899, {85}},
        {900, {85, 86}},
        {1000, {85, 86, 87}},
        {1199, {85, 86, 87}},
        {1200, {85, 86, 87, 88}},
        {1300, {85, 86, 87, 88, 89}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iAge);
        CAchievement::Reset();
        Stepper(c.iAge - 1, c.iAge);
        ScriptedRandom rnd;
        rnd.SetFallback(99);
        CVillagerManager::LifeStep();
        for (i32 g = 84; g <= 89; ++g) {
            const bool bCounted = std::find(c.goals.begin(), c.goals.end(), g) != c.goals.end();
            EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(g)), bCounted ? 1 : 0) << "goal " << g;
        }
    }
}

// Energy follows the time of day only over the last twelve steps of a
// catch-up (even steps): by day a tired member gains 8 a time.
TEST_F(VillagerLifeTest, EnergyFollowsTheDayOverTheLastTwelveStepsOfACatchUp)
{
    CDaylight::Reset(); // the fixture's clock stands at a quarter to two in the afternoon
    ASSERT_GE(CDaylight::GetHour(), 5.1f);
    ASSERT_LE(CDaylight::GetHour(), 17.0f);
    const struct {
        i32 iFromStep, iAge;
        i32 iEnergyAfter; // from 20
    } cases[] = {
        {486, 501, 68}, // 490 ... 500: six even steps within the last twelve
        {499, 501, 28}, // 500
        {488, 500, 68}, // 488 ... 498
        {470, 480, 60}, // 470 ... 478: five
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iFromStep);
        ScriptedRandom rnd;
        rnd.SetFallback(99);
        CVillager& v = Stepper(c.iFromStep, c.iAge);
        v.m_sStats.m_iEnergy = 20;
        CVillagerManager::LifeStep();
        EXPECT_EQ(v.m_sStats.m_iEnergy, c.iEnergyAfter);
    }
}

// Hunger grows every fourth life step (those whose count is a multiple of
// four), however many steps a catch-up runs at once.
TEST_F(VillagerLifeTest, HungerGrowsEveryFourthStepOfACatchUp)
{
    const struct {
        i32 iFromStep, iAge;
        i32 iHungerAfter; // from 10, 5 a time
    } cases[] = {
        {500, 512, 25}, // 500, 504, 508
        {501, 513, 25}, // 504, 508, 512
        {503, 507, 15}, // 504
        {505, 507, 10}, // none
        {496, 520, 40}, // 496 ... 516
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iFromStep);
        ScriptedRandom rnd;
        rnd.SetFallback(99); // no sickness, no meal, no other chance comes up
        CVillager& v = Stepper(c.iFromStep, c.iAge);
        CVillagerManager::LifeStep();
        EXPECT_EQ(v.m_sStats.m_iLifeStep, c.iAge);
        EXPECT_EQ(v.m_sStats.m_iHunger, c.iHungerAfter);
    }
}

// Old age may strike every 20 units past 1100 plus 20 for every boost,
// with 10 in 100 more for every year past that: boosts put death off.
TEST_F(VillagerLifeTest, LongevityBoostsPutOffOldAgeDeath)
{
    const struct {
        i32 iBoost;
        i32 iDraw; // the old-age draw; -1: none is made
        bool bDies;
    } cases[] = {
        // One step at life step 1180 (year 59).
        {0, 39, true},  {0, 40, false}, // from 1100: 40 in 100
        {1, 29, true},  {1, 30, false}, // from 1120: 30 in 100
        {3, 9, true},   {3, 10, false}, // from 1160: 10 in 100
        {4, -1, false},                 // from 1180: not yet
        {6, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.iBoost) + " boosts, draw " + std::to_string(c.iDraw));
        CVillager& v = Stepper(1180, 1181);
        v.m_sStats.m_iHealth = 90;
        v.m_sStats.m_ucBoost[0] = (u8)c.iBoost;
        v.m_sStats.m_uBoostUntil[0] = Now() + 86400;
        ASSERT_EQ(v.m_sStats.BoostTotal(), c.iBoost);
        {
            ScriptedRandom rnd;
            rnd.Push(99, 100); // no health gained this step
            if (c.iDraw >= 0)
                rnd.Push(c.iDraw, 100);
            rnd.SetFallback(0); // the staging of a death draws its places
            CVillagerManager::LifeStep();
            EXPECT_EQ(rnd.Remaining(), 0u);
        }
        EXPECT_EQ(v.m_sStats.m_iHealth, c.bDies ? 0 : 90);
        if (c.bDies) {
            EXPECT_EQ(v.m_sStats.m_iCauseOfDeath, eCauseOfDeath_OldAge);
        }
        Household::Clear();
        CFamilyTree::Clear();
    }
}

TEST_F(VillagerLifeTest, DeathsOfOneBatchGatherTheFamilyOnce)
{
    ScriptedRandom rnd;
    rnd.SetFallback(0);
    CFoodSupply::Add(500);
    CVillager& mourner = Adult(0, 600, 1);
    // Elders long past their time die of old age at their next 20th step.
    CVillager& first = Adult(3, 1401, 0);
    first.m_sStats.m_iLifeStep = 1400;
    CVillager& second = Adult(6, 1401, 1);
    second.m_sStats.m_iLifeStep = 1400;
    CVillagerManager::Select(0);
    Camera.Init(true);
    Camera.SetOrigin(vyoPoint(0, 0));
    CVillagerManager::LifeStep();

    for (const CVillager* pBody : {&first, &second}) {
        EXPECT_FALSE(pBody->IsLiving());
        EXPECT_EQ(pBody->m_sStats.m_iCauseOfDeath, eCauseOfDeath_OldAge);
        EXPECT_EQ(pBody->m_eBehavior, 241);
        EXPECT_TRUE(CVillagerManager::IsDeathStaged(pBody->m_iId));
    }
    ASSERT_EQ(StartJournal::GetCount(), 3);
    EXPECT_EQ(StartJournal::Latest(2).iBehavior, 240);
    EXPECT_EQ(StartJournal::Latest(2).pVillager, &mourner);
    EXPECT_EQ(mourner.FeetPos(), CVillagerManager::GetGatheringPoint());
    EXPECT_EQ(m_pState->GetSelectedVillager(), -1);
    EXPECT_FALSE(mourner.m_bSelected);
    EXPECT_TRUE(Camera.IsEasing());
    EXPECT_EQ(CVillagerManager::GetDeathSpot(), vyoPoint(1590, 1028));
    // The house scene's placing while the bodies lie in repose stages
    // neither death again.
    CVillagerManager::PlaceAll();
    EXPECT_EQ(StartJournal::GetCount(), 3);
}

TEST_F(VillagerLifeTest, BabiesAreBornAgedByTheStepsOfTheCatchUpStillToCome)
{
    struct Case {
        i32 iStoredSpeed;
        u32 uAgo;
    };
    // 9 steps (530 - 521) were still to come after the birth.
    const Case cases[] = {{10, 9 * 600}, {20, 9 * 1200}, {1009, 9 * 600}, {1004, 9 * 300}};
    for (const Case& c : cases) {
        ScriptedRandom rnd;
        rnd.SetFallback(0);
        CFoodSupply::Add(500);
        SetSpeed(c.iStoredSpeed);
        CVillager& mother = Adult(0, 530, 1);
        mother.m_sStats.m_iLifeStep = 515;
        mother.m_sStats.m_iPregnantSince = 500;
        mother.m_sStats.m_iBabies = 2;
        mother.m_eCarrying = eCarrying_PregnancyBelly;
        for (i32 iSlot : {4, 7}) {
            Adult(iSlot, 40, 0).m_bInUse = false;
            CVillagerManager::GetMember(iSlot).m_sStats.m_uAgeClock = 0;
        }
        m_pState->Wide().babyIds[0] = 4;
        m_pState->Wide().babyIds[1] = 7;
        CVillagerManager::LifeStep();
        for (i32 iSlot : {4, 7}) {
            const CVillager& baby = CVillagerManager::GetMember(iSlot);
            EXPECT_TRUE(baby.m_bInUse) << c.iStoredSpeed;
            EXPECT_EQ(baby.m_sStats.m_uAgeClock, Now() - c.uAgo) << c.iStoredSpeed;
            EXPECT_EQ(vyoPoint(baby.m_iX, baby.m_iY), vyoPoint(1392, 1110));
        }
        for (i32 id : m_pState->Wide().babyIds)
            EXPECT_EQ(id, -1) << c.iStoredSpeed;
        EXPECT_EQ(mother.m_sStats.m_iPregnantSince, 0);
        EXPECT_EQ(mother.m_sStats.m_iBabies, 0);
        EXPECT_EQ(mother.m_eCarrying, eCarrying_Nothing);
        EXPECT_EQ(CVillagerManager::FreeSlot(), 1);
    }
}

TEST_F(VillagerLifeTest, ABirthComesTwentyOneStepsAfterTheConception)
{
    ScriptedRandom rnd;
    rnd.SetFallback(0);
    CFoodSupply::Add(500);
    CVillager& mother = Adult(0, 520, 1);
    mother.m_sStats.m_iLifeStep = 500;
    mother.m_sStats.m_iPregnantSince = 500;
    mother.m_sStats.m_iBabies = 1;
    Adult(2, 40, 0).m_bInUse = false;
    m_pState->Wide().babyIds[0] = 2;
    CVillagerManager::LifeStep();
    EXPECT_FALSE(CVillagerManager::GetMember(2).m_bInUse);
    mother.m_sIdentity.m_iAge = 522;
    CVillagerManager::LifeStep();
    EXPECT_TRUE(CVillagerManager::GetMember(2).m_bInUse);
}

namespace {

// A couple of the current generation (husband in slot 0, wife in slot 10)
// with iChildren living children in the slots after the husband's, so
// 6 - iChildren places are left.
void MakeCouple(i32 iChildren, CVillager*& pWife)
{
    CVillager& husband = Household::Put(0, 600, 0);
    husband.m_sJob.m_iProfession = 40;
    husband.m_sStats.m_iFertility = 50;
    pWife = &Household::Put(10, 600, 1);
    pWife->m_sJob.m_iProfession = 41;
    pWife->m_sStats.m_iFertility = 50;
    pWife->m_sStats.m_iLifeStep = 600;
    for (i32 i = 0; i < iChildren; ++i)
        Household::Put(1 + i, 100, i % 2);
    FamilyTreeSetup::Make(1, iChildren);
    CFamilyTree::AddSpouse(husband, *pWife);
}

} // namespace

TEST_F(VillagerLifeTest, TwinsAndTripletsNeedPlacesInTheFamilyTree)
{
    struct Case {
        i32 iChildren;
        i32 iRoll;
        i32 iTripletRoll; // -1: not drawn
        i32 iBabies;
    };
    const Case cases[] = {
        {5, 0, -1, 1}, // one place: no twins
        {4, 0, 0, 2},  // two places: no triplets
        {3, 0, 0, 3},
        {3, 0, 25, 2},
        {3, 7, -1, 1},
    };
    for (const Case& c : cases) {
        Household::Clear();
        for (i32& id : m_pState->Wide().babyIds)
            id = -1;
        CVillager* pWife = nullptr;
        MakeCouple(c.iChildren, pWife);
        CAchievement::Reset();
        CGameStats::Reset();
        ScriptedRandom rnd;
        rnd.Push(c.iRoll, 100);
        if (c.iTripletRoll >= 0)
            rnd.Push(c.iTripletRoll, 100);
        rnd.SetFallback(0);
        ASSERT_TRUE(pWife->GiveBirth(1, "A fixed name that is far too long", 7, 9)) << c.iChildren;
        EXPECT_EQ(pWife->m_sStats.m_iBabies, c.iBabies) << c.iChildren;
        EXPECT_EQ(pWife->m_sStats.m_iPregnantSince, 600);
        EXPECT_STREQ(pWife->m_sIdentity.m_szPartnerName, "A fixed name that is far");
        EXPECT_EQ(CFamilyTree::ChildPlacesLeft(), 6 - c.iChildren - c.iBabies) << c.iChildren;
        for (i32 k = 0; k < 3; ++k) {
            const i32 id = m_pState->Wide().babyIds[k];
            if (k >= c.iBabies) {
                EXPECT_EQ(id, -1) << c.iChildren << " " << k;
                continue;
            }
            ASSERT_GE(id, 0) << c.iChildren << " " << k;
            const CVillager& baby = CVillagerManager::GetMember(id);
            EXPECT_FALSE(baby.m_bInUse);
            EXPECT_EQ(baby.m_sIdentity.m_iAge, 40);
            EXPECT_STREQ(baby.m_sIdentity.m_szMotherName, pWife->m_sIdentity.m_szName);
        }
        EXPECT_EQ(CVillagerManager::FamilySize(), 2 + c.iChildren + c.iBabies) << c.iChildren;
        EXPECT_EQ(CGameStats::Get(CGameStats::eWord_BabiesBorn), c.iBabies) << c.iChildren;
        EXPECT_EQ(CAchievement::GetProgress(eAchievement_HadBaby), c.iBabies == 1 ? 1 : 0);
        EXPECT_EQ(CAchievement::GetProgress(eAchievement_HadTwins), c.iBabies >= 2 ? 1 : 0);
        EXPECT_EQ(CAchievement::GetProgress(eAchievement_HadTriplets), c.iBabies == 3 ? 1 : 0);
        EXPECT_EQ(CAchievement::GetProgress(eAchievement_HadFourChildren), c.iBabies);
    }
    // A full generation has no place for a child.
    Household::Clear();
    for (i32& id : m_pState->Wide().babyIds)
        id = -1;
    CVillager* pWife = nullptr;
    MakeCouple(6, pWife);
    EXPECT_FALSE(pWife->GiveBirth(1, "x", 0, 0));
    EXPECT_EQ(pWife->m_sStats.m_iPregnantSince, 0);
}

TEST_F(VillagerLifeTest, ASecondConceptionIsRefusedWhileBabiesArePending)
{
    CVillager* pWife = nullptr;
    MakeCouple(0, pWife);
    ScriptedRandom rnd;
    rnd.SetFallback(99);
    ASSERT_TRUE(pWife->GiveBirth(1, "x", 0, 0));
    const i32 iFirst = m_pState->Wide().babyIds[0];
    ASSERT_GE(iFirst, 0);
    EXPECT_FALSE(pWife->GiveBirth(1, "y", 0, 0));
    EXPECT_EQ(m_pState->Wide().babyIds[0], iFirst);
    EXPECT_FALSE(CVillagerStats::TryConceive(pWife->m_sStats, 600, 600, 100));
    // Babies still waiting keep their slots even when the mother's record
    // no longer says she carries them.
    pWife->m_sStats.m_iPregnantSince = 0;
    EXPECT_FALSE(pWife->GiveBirth(1, "y", 0, 0));
    EXPECT_EQ(m_pState->Wide().babyIds[0], iFirst);
    EXPECT_EQ(CFamilyTree::ChildPlacesLeft(), 5);
}

TEST_F(VillagerLifeTest, AMotherWhoDiesPregnantLetsHerBabiesGo)
{
    CVillager* pWife = nullptr;
    MakeCouple(0, pWife);
    ScriptedRandom rnd;
    rnd.SetFallback(0); // triplets
    const i32 iPlaces = CFamilyTree::ChildPlacesLeft();
    ASSERT_TRUE(pWife->GiveBirth(1, "x", 0, 0));
    ASSERT_EQ(pWife->m_sStats.m_iBabies, 3);
    ASSERT_EQ(CFamilyTree::ChildPlacesLeft(), iPlaces - 3);
    pWife->m_sStats.SetHealth(0, eCauseOfDeath_Disease);
    CVillagerManager::Die(10, false);
    for (i32 id : m_pState->Wide().babyIds)
        EXPECT_EQ(id, -1);
    EXPECT_EQ(pWife->m_sStats.m_iPregnantSince, 0);
    EXPECT_EQ(pWife->m_sStats.m_iBabies, 0);
    EXPECT_EQ(CVillagerManager::FreeSlot(), 1);
    EXPECT_EQ(CVillagerManager::FamilySize(), 1);
    EXPECT_EQ(pWife->m_eBehavior, 241);
    // The babies that will never be born give their places back.
    EXPECT_EQ(CFamilyTree::ChildPlacesLeft(), iPlaces);
    EXPECT_EQ(CFamilyTree::CurrentGeneration()->childCount, 0);
}

TEST_F(VillagerLifeTest, ConceptionRollsAgainstFertilityAndAge)
{
    struct Case {
        i32 iMotherAge;
        i32 iFatherAge;
        i32 iRoll;
        bool bTipShown;
        bool bConceives;
    };
    // Both fertilities 70: p = -10 + 105 - 10 = 85.
    const Case cases[] = {
        {500, 500, 84, true, true},
        {500, 500, 85, true, false},
        {500, 500, 99, false, true},   // the first try of a young mother
        {500, 900, 84, true, false},   // an older father: p 84
        {1000, 500, 24, true, true},   // p 85 + 40 - 100 = 25
        {1000, 500, 99, false, false}, // past 999 the first try is no gift
        {999, 500, 99, false, true},
        {1020, 500, 0, true, false},   // p 0
    };
    CVillagerStats mother{};
    mother.m_iFertility = 70;
    for (const Case& c : cases) {
        TipsForTests::OnlyShown(c.bTipShown ? 2334 : -1);
        ScriptedRandom rnd;
        rnd.Push(c.iRoll, 100);
        EXPECT_EQ(CVillagerStats::TryConceive(mother, c.iMotherAge, c.iFatherAge, 70), c.bConceives)
            << c.iMotherAge << " " << c.iFatherAge << " " << c.iRoll;
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
    // A mother who carries already is not rolled for.
    mother.m_iPregnantSince = 600;
    ScriptedRandom none;
    EXPECT_FALSE(CVillagerStats::TryConceive(mother, 500, 500, 70));
}
