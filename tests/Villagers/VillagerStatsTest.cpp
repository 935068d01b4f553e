// The attribute block: its clamping setters and adders, sicknesses and
// boosts, and the life step's mood and sickness updates.
#include "Achievements/Achievement.h"
#include "Collectables/CollectableItemState.h"
#include "Game/Bank.h"
#include "Game/FoodSupply.h"
#include "House/Daylight.h"
#include "Inventory/FurnitureState.h"
#include "Inventory/Inventory.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerStats.h"
#include "core/vyoGameState.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include <climits>
#include <string>
#include <gtest/gtest.h>

namespace {

enum class Op { AddHealth, SetHealth, AddEnergy, SetEnergy, AddHunger, AddHappiness, SetHappiness, AddMood, SetMood,
                AddDirtiness, AddBladder, AddFertility, SetWantsKids };

struct EdgeCase {
    Op op;
    i32 iStart;
    i32 iArg;
    i32 iExpected;
    i32 iExpectedCause; // the cause of death after a health change
};

i32& Field(CVillagerStats& s, Op op)
{
    switch (op) {
    case Op::AddHealth:
    case Op::SetHealth:
        return s.m_iHealth;
    case Op::AddEnergy:
    case Op::SetEnergy:
        return s.m_iEnergy;
    case Op::AddHunger:
        return s.m_iHunger;
    case Op::AddHappiness:
    case Op::SetHappiness:
        return s.m_iHappiness;
    case Op::AddMood:
    case Op::SetMood:
        return s.m_iMood;
    case Op::AddDirtiness:
        return s.m_iDirtiness;
    case Op::AddBladder:
        return s.m_iBladder;
    case Op::AddFertility:
        return s.m_iFertility;
    case Op::SetWantsKids:
        break;
    }
    return s.m_iWantsKids;
}

void Apply(CVillagerStats& s, Op op, i32 n)
{
    switch (op) {
    case Op::AddHealth: s.AddHealth(n, eCauseOfDeath_Starvation); break;
    case Op::SetHealth: s.SetHealth(n, eCauseOfDeath_OldAge); break;
    case Op::AddEnergy: s.AddEnergy(n); break;
    case Op::SetEnergy: s.SetEnergy(n); break;
    case Op::AddHunger: s.AddHunger(n); break;
    case Op::AddHappiness: s.AddHappiness(n); break;
    case Op::SetHappiness: s.SetHappiness(n); break;
    case Op::AddMood: s.AddMood(n); break;
    case Op::SetMood: s.SetMood(n); break;
    case Op::AddDirtiness: s.AddDirtiness(n); break;
    case Op::AddBladder: s.AddBladder(n); break;
    case Op::AddFertility: s.AddFertility(n); break;
    case Op::SetWantsKids: s.SetWantsKids(n); break;
    }
}

} // namespace

TEST(VillagerStats, SettersAndAddersKeepTheirRangesAndSlowDownNearTheEnds)
{
    constexpr i32 None = eCauseOfDeath_None;
    const EdgeCase cases[] = {
        {Op::AddHealth, 91, 1, 91, None},   // a single point near full health adds nothing
        {Op::AddHealth, 95, 4, 97, None},   // halved from 91
        {Op::AddHealth, 90, 4, 94, None},
        {Op::AddHealth, 10, -3, 9, None},   // -3 / 2 toward zero when frail
        {Op::AddHealth, 15, -3, 12, None},
        {Op::AddHealth, 20, -25, 0, eCauseOfDeath_Starvation},
        {Op::AddHealth, 80, INT_MAX, 100, None},
        {Op::SetHealth, 50, 0, 0, eCauseOfDeath_OldAge},
        {Op::SetHealth, 50, 150, 100, None},
        {Op::AddEnergy, 9, -5, 7, None},
        {Op::AddEnergy, 10, -5, 5, None},
        {Op::AddEnergy, 81, 10, 86, None},
        {Op::AddEnergy, 80, 10, 90, None},
        {Op::AddEnergy, 3, -100, 1, None},
        {Op::SetEnergy, 50, 0, 1, None},
        {Op::AddHunger, 85, 1, 85, None},
        {Op::AddHunger, 85, 5, 87, None},
        {Op::AddHunger, 80, 1, 81, None},
        {Op::AddHunger, 8, -5, 6, None},
        {Op::AddHunger, 95, 100, 100, None},
        {Op::SetHappiness, 50, 0, 1, None},
        {Op::AddHappiness, 99, 5, 100, None},
        {Op::SetMood, 0, 600, 500, None},
        {Op::AddMood, 0, INT_MIN, -500, None},
        {Op::AddMood, 499, INT_MAX, 500, None},
        {Op::AddDirtiness, 1, -5, 1, None},
        {Op::AddBladder, 99, 5, 100, None},
        {Op::AddFertility, 50, -60, 1, None},
        {Op::SetWantsKids, 50, 100, 99, None},
        {Op::SetWantsKids, 50, 0, 1, None},
    };
    for (const EdgeCase& c : cases) {
        CVillagerStats s;
        Field(s, c.op) = c.iStart;
        s.m_iCauseOfDeath = eCauseOfDeath_Disease;
        Apply(s, c.op, c.iArg);
        SCOPED_TRACE(testing::Message() << "op " << (int)c.op << " from " << c.iStart << " by " << c.iArg);
        EXPECT_EQ(Field(s, c.op), c.iExpected);
        if (c.op == Op::AddHealth || c.op == Op::SetHealth) {
            EXPECT_EQ(s.m_iCauseOfDeath, c.iExpectedCause);
        }
    }
}

TEST(VillagerStats, BoostsEndAndSicknessesRunOutOrAreCuredEarly)
{
    FakeTime time;
    time.SetUnix(vyoGameState::GetTimeOrigin() + 100000);
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    CVillagerStats s;
    for (i32 k = 0; k < VillagerStats_c_iNumBoosts; ++k)
        s.m_ucBoost[k] = (u8)(k + 1);
    s.m_uBoostUntil[0] = uNow;      // ends this second: still running
    s.m_uBoostUntil[1] = uNow - 1;  // ended
    s.m_uBoostUntil[2] = uNow + 86400;
    s.m_uBoostUntil[3] = 0;
    EXPECT_EQ(s.BoostTotal(), 1 + 3);
    EXPECT_EQ(s.m_ucBoost[1], 0);
    EXPECT_EQ(s.m_ucBoost[3], 0);
    EXPECT_EQ(s.m_ucBoost[2], 3);

    CAchievement::Reset();
    ScriptedRandom rnd;
    rnd.Push(5, 12);
    s.CatchSickness(eSickness_Cough);
    EXPECT_TRUE(s.IsSick());
    EXPECT_EQ(s.m_uSickUntil[eSickness_Cough], uNow + 21600 + 5 * 3600);
    s.Cure(eSickness_Cough);
    s.m_bSick[eSickness_Hiccups] = true;
    s.m_uSickUntil[eSickness_Hiccups] = uNow + 1;
    s.Cure(eSickness_Hiccups);
    // Ran out already: cured, but it counts for nothing.
    s.m_bSick[eSickness_Nose] = true;
    s.m_uSickUntil[eSickness_Nose] = uNow;
    s.Cure(eSickness_Nose);
    s.Cure(eSickness_Stomach); // never had it
    EXPECT_FALSE(s.IsSick());
    EXPECT_EQ(s.m_uSickUntil[eSickness_Cough], 0u);
    EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(32)), 1);
    EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(35)), 1);
    CAchievement::Reset();
}

TEST(VillagerStats, WishForChildrenAnswersAndTheSicknessAMemberSpreads)
{
    const struct {
        i32 iWants;
        const char* szText;
    } texts[] = {{1, "No Way"}, {19, "No Way"}, {20, "Not Really"}, {45, "Maybe"}, {79, "Would Be Nice"}, {99, "Definitely"}};
    for (const auto& t : texts) {
        CVillagerStats s;
        s.m_iWantsKids = t.iWants;
        EXPECT_STREQ(s.WantsKidsText(), t.szText) << t.iWants;
    }

    const struct {
        std::initializer_list<i32> kinds;
        i32 iSpread;
    } spreads[] = {
        {{}, -1},
        {{eSickness_Hiccups, eSickness_Headache}, -1},
        {{eSickness_Stomach, eSickness_Nose}, eSickness_Nose},
        {{eSickness_Cough, eSickness_SoreThroat}, eSickness_SoreThroat},
        {{eSickness_Stomach}, eSickness_Stomach},
    };
    for (const auto& c : spreads) {
        CVillagerStats s;
        for (i32 k : c.kinds)
            s.m_bSick[k] = true;
        EXPECT_EQ(s.ContagiousKind(), c.iSpread);
    }
}

namespace {

// A couple and their child in a house with a few pieces of furniture; the
// world around them is the same for every case unless a case changes it.
class HouseholdMood : public ::testing::Test {
protected:
    void SetUp() override
    {
        CInventory::Reset();
        FurnitureState::ResetAll();
        CollectableItemData::Get() = CollectableItemState(); // a tidy house
        // Twelve pieces stand in the house.
        FurnitureState::Get().iRecordCount = 12;
        for (i32 i = 0; i < 12; ++i) {
            FurnitureState::Get().aRecords[i].mId = 451;
            FurnitureState::Get().aRecords[i].uFlags = eFurnitureFlag_Placed;
        }
        CBank::Reset();
        CBank::SetBalance(5000);
        ScriptedRandom rnd;
        rnd.Push(0, 50);
        CFoodSupply::Reset(false);
        CFoodSupply::Add(1000 - CFoodSupply::GetFoodCount());
        Person(m_wife, 1, 3, 80);
        Person(m_husband, 0, 5, 20);
        Person(m_child, 0, -1, 50);
        m_household = {&m_wife, &m_husband, 3, -1};
    }
    void TearDown() override
    {
        CInventory::Reset();
        FurnitureState::ResetAll();
    }
    static void Person(CVillager& v, i32 iSex, i32 iLevel, i32 iWantsKids)
    {
        v.m_sIdentity.m_iSex = iSex;
        v.m_sJob.m_iLevel = iLevel;
        v.m_sJob.m_iProfession = iLevel < 0 ? -1 : 40;
        CVillagerStats& s = v.m_sStats;
        s.m_iHealth = 90;
        s.m_iHunger = 50;
        s.m_iHappiness = 50;
        s.m_iMood = 0;
        s.m_iWantsKids = iWantsKids;
    }

    FakeTime m_time;
    CVillager m_wife;
    CVillager m_husband;
    CVillager m_child;
    CHouseholdFacts m_household;
};

} // namespace

// The base sum of every case: -20 without boosts, +50 for a tidy house,
// +12 for the furniture and +60 for a family of three; the husband adds his
// level (50), the wife hers (30), the child 50; the couple disagrees on
// children by three steps (-30).
TEST_F(HouseholdMood, EachMemberGetsItsOwnCareerAndCoupleShare)
{
    const struct {
        CVillager* pWho;
        i32 iHappiness;
        i32 iMood;
    } members[] = {{&m_husband, 51, 61}, {&m_wife, 51, 51}, {&m_child, 51, 76}};
    for (const auto& m : members) {
        m.pWho->m_sStats.UpdateMood(*m.pWho, m_household);
        EXPECT_EQ(m.pWho->m_sStats.m_iHappiness, m.iHappiness) << m.pWho->m_sIdentity.m_iSex;
        EXPECT_EQ(m.pWho->m_sStats.m_iMood, m.iMood) << m.pWho->m_sIdentity.m_iSex;
    }
}

TEST_F(HouseholdMood, MoneyFoodSicknessAndHappinessShapeTheChildsMood)
{
    const struct {
        const char* szCase;
        f64 fCoins;
        i32 iFood;
        i32 iFamily;
        i32 iHappiness;
        i32 iMood;
        bool bSick;
        bool bExpansion;
        i32 iHappinessAfter;
        i32 iMoodAfter;
    } cases[] = {
        {"the base case", 5000, 1000, 3, 50, 0, false, false, 51, 76},
        {"rich", 60000, 1000, 3, 50, 0, false, false, 52, 106},
        {"poor and short of food", 50, 40, 3, 50, 0, false, false, 49, -76},
        {"alone", 5000, 1000, 1, 50, 0, false, false, 50, 8},
        {"a house expansion", 5000, 1000, 3, 50, 0, false, true, 51, 78},
        // Very happy: -100, and the gain of 1 is halved to nothing.
        {"very happy", 5000, 1000, 3, 90, 100, false, false, 90, 76},
        // Sick: -150, and a good mood turns into a loss of 2.
        {"sick", 5000, 1000, 3, 50, 300, true, false, 48, 151},
        // Each step is clamped at once: -490 - 20 stops at -500.
        {"in despair", 5000, 1000, 3, 50, -490, false, false, 47, -164},
        // Unhappy: +100, and a loss is halved while below 20.
        {"unhappy", 5000, 1000, 3, 15, -450, false, false, 15, -99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szCase);
        CBank::SetBalance(c.fCoins);
        CFoodSupply::Add(c.iFood - CFoodSupply::GetFoodCount());
        CInventory::Reset();
        if (c.bExpansion)
            CInventory::MarkBought(226);
        m_household.iFamilySize = c.iFamily;
        CVillagerStats& s = m_child.m_sStats;
        s.m_iHappiness = c.iHappiness;
        s.m_iMood = c.iMood;
        s.m_bSick[eSickness_Cough] = c.bSick;
        s.UpdateMood(m_child, m_household);
        EXPECT_EQ(s.m_iHappiness, c.iHappinessAfter);
        EXPECT_EQ(s.m_iMood, c.iMoodAfter);
    }
}

// What the house holds lifts the mood of a villager who likes what it is
// for, and a career room is judged by a villager who likes that work.
TEST_F(HouseholdMood, LikedThingsInTheHouseLiftTheMood)
{
    struct Case {
        const char* szCase;
        i32 items[2]; // owned, -1 none
        i32 iLiked;   // -1 none
        i32 iHappinessAfter;
        i32 iMoodAfter;
    };
    const Case cases[] = {
        // Items 500 and up are furniture, owned once placed; these are the
        // house's own items.
        {"nothing liked", {264, -1}, -1, 51, 76},
        {"a liked item", {264, -1}, 81, 51, 81},
        {"a liked expansion", {230, -1}, 65, 51, 83},
        {"cooking without a kitchen upgrade", {-1, -1}, 39, 47, -174},
        {"cooking with one", {246, -1}, 39, 51, 76},
        // The sum is held at 500 at once, so the later shares are lost.
        {"cooking with two", {246, 247}, 39, 55, 250},
        {"crafts with two workshop upgrades", {256, 257}, 81, 55, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szCase);
        CInventory::Reset();
        for (i32 iItem : c.items)
            if (iItem >= 0)
                CInventory::MarkBought(iItem);
        m_child.m_sLikes.m_iThings[0] = c.iLiked;
        CVillagerStats& s = m_child.m_sStats;
        s.m_iHappiness = 50;
        s.m_iMood = 0;
        s.UpdateMood(m_child, m_household);
        EXPECT_EQ(s.m_iHappiness, c.iHappinessAfter);
        EXPECT_EQ(s.m_iMood, c.iMoodAfter);
    }
    m_child.m_sLikes.m_iThings[0] = -1;
}

// Socks, wrappers, weeds and smudges lying about: a tidy house lifts the
// mood; a villager who likes tidiness minds a mess from 5 pieces on and
// minds it twice from 10, where the others wait for 10 and 20. Cobwebs do
// not count.
TEST_F(HouseholdMood, AVillagerWhoLikesTidinessMindsMessesSooner)
{
    struct Case {
        i32 iMesses;
        bool bTidy;
        i32 iMoodAfter;
    };
    // The base sum is that of a tidy house: mood 76 (see above).
    const Case cases[] = {
        {0, false, 76}, {0, true, 76},   {4, false, 63}, {4, true, 63},   {5, false, 51},
        {5, true, 31},  {10, false, 31}, {10, true, 11}, {20, false, 11}, {20, true, 11},
    };
    constexpr i32 c_iThingTidiness = 74;
    const i32 aKinds[] = {115, 121, 125, 131};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.iMesses) + (c.bTidy ? " tidy" : ""));
        CollectableItemData::Get() = CollectableItemState();
        CollectableItemData::PlaceMess(129, vyoPoint(10, 10));
        for (i32 i = 0; i < c.iMesses; ++i)
            CollectableItemData::PlaceMess(aKinds[i % 4], vyoPoint(100 + i, 100));
        m_child.m_sLikes.m_iThings[0] = c.bTidy ? c_iThingTidiness : -1;
        CVillagerStats& s = m_child.m_sStats;
        s.m_iHappiness = 50;
        s.m_iMood = 0;
        s.UpdateMood(m_child, m_household);
        EXPECT_EQ(s.m_iMood, c.iMoodAfter);
    }
    CollectableItemData::Get() = CollectableItemState();
    m_child.m_sLikes.m_iThings[0] = -1;
}

TEST(VillagerStats, SicknessIsCaughtSpreadAndRunsOutByTheDraws)
{
    FakeTime time;
    time.SetUnix(vyoGameState::GetTimeOrigin() + 100000);
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    const CHouseholdFacts healthy;
    CHouseholdFacts coughing;
    coughing.iSickMemberKind = eSickness_Cough;

    struct Draw {
        i32 iValue;
        i32 n;
    };
    const struct {
        const char* szCase;
        const CHouseholdFacts& household;
        bool bIllnessA;
        bool bIllnessB;
        i32 iSickAlready; // -1 none
        std::initializer_list<Draw> draws;
        i32 iCaught; // the kind newly set; -1 none
        bool bIllnessAAfter;
        bool bIllnessBAfter;
    } cases[] = {
        {"healthy, no luck", healthy, false, false, -1, {{10, 1000}}, -1, false, false},
        {"healthy, a random kind", healthy, false, false, -1, {{9, 1000}, {50, 100}, {4, 7}, {2, 12}}, eSickness_Cough, false, false},
        {"a member coughs: caught from it", coughing, false, false, -1, {{24, 1000}, {50, 100}, {0, 12}}, eSickness_Cough, false, false},
        {"mode B begins", healthy, false, false, -1, {{0, 1000}, {2, 100}}, -1, false, true},
        {"mode A begins", healthy, false, false, -1, {{0, 1000}, {9, 100}}, -1, true, false},
        {"mode A sets a kind and ends", healthy, true, false, -1, {{49, 100}, {6, 7}, {2, 100}}, eSickness_Nose, false, false},
        {"mode A waits while sick", healthy, true, false, eSickness_Stomach, {{3, 100}}, -1, true, false},
        {"mode B draws until a kind is free", healthy, false, true, eSickness_Stomach, {{0, 100}, {2, 7}, {2, 7}, {5, 7}, {3, 250}}, eSickness_SkinRash, false, true},
        {"mode B ends", healthy, false, true, -1, {{50, 100}, {2, 250}}, -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szCase);
        CVillagerStats s;
        s.m_bIllnessA = c.bIllnessA;
        s.m_bIllnessB = c.bIllnessB;
        if (c.iSickAlready >= 0) {
            s.m_bSick[c.iSickAlready] = true;
            s.m_uSickUntil[c.iSickAlready] = uNow + 100;
        }
        ScriptedRandom rnd;
        for (const Draw& d : c.draws)
            rnd.Push(d.iValue, d.n);
        s.UpdateSickness(c.household);
        EXPECT_EQ(rnd.Remaining(), 0u);
        for (i32 k = 0; k < eSickness_NumberOf; ++k)
            EXPECT_EQ(s.m_bSick[k], k == c.iCaught || k == c.iSickAlready) << k;
        EXPECT_EQ(s.m_bIllnessA, c.bIllnessAAfter);
        EXPECT_EQ(s.m_bIllnessB, c.bIllnessBAfter);
    }

    // Sick without a mode: only the first sickness is looked at, and it
    // ends once its time has passed; no draw is made.
    CVillagerStats s;
    s.m_bSick[eSickness_SoreThroat] = true;
    s.m_uSickUntil[eSickness_SoreThroat] = uNow - 1;
    s.m_bSick[eSickness_Nose] = true;
    s.m_uSickUntil[eSickness_Nose] = uNow - 1;
    ScriptedRandom noDraws;
    s.UpdateSickness(healthy);
    EXPECT_FALSE(s.m_bSick[eSickness_SoreThroat]);
    EXPECT_TRUE(s.m_bSick[eSickness_Nose]);
    s.m_uSickUntil[eSickness_Nose] = uNow;
    s.UpdateSickness(healthy);
    EXPECT_TRUE(s.m_bSick[eSickness_Nose]);
}

TEST(VillagerStats, EnergyFollowsTheHourAndHealthFollowsTheVillagersState)
{
    const struct {
        f32 fHour;
        i32 iEnergy;
        bool bPoorly; // happiness, health 5 and hunger 95
        bool bSick;
        i32 iEnergyAfter;
    } energy[] = {
        {3.0f, 50, false, false, 46},   // night
        {10.0f, 50, false, false, 58},  // day
        {10.0f, 75, false, false, 75},  // rested enough
        {5.05f, 50, false, false, 50},  // dawn, not yet day
        {18.0f, 50, false, false, 50},  // evening
        {21.0f, 9, false, false, 9},    // exhausted at night: no loss
        {6.0f, 5, false, false, 13},
        {10.0f, 50, true, true, 51},    // 8 - 4 - 3
        {2.0f, 50, true, true, 44},     // -11 held at -6
    };
    // The hour comes from the local clock: a day start in a zone without
    // an offset, plus the case's hour.
    {
        FakeTime clock;
        clock.SetLocalZone(0, false);
        CDaylight::SetHourOffset(0.0f);
        constexpr i64 c_iDayStart = 1735689600; // 2025-01-01 00:00 UTC
        for (const auto& c : energy) {
            clock.SetUnix(c_iDayStart + (i64)(c.fHour * 3600.0f + 0.5f));
            CVillagerStats s;
            s.m_iEnergy = c.iEnergy;
            s.m_iHappiness = c.bPoorly ? 5 : 50;
            s.m_iHealth = c.bPoorly ? 5 : 90;
            s.m_iHunger = c.bPoorly ? 95 : 50;
            s.m_bSick[eSickness_Headache] = c.bSick;
            s.UpdateEnergy();
            EXPECT_EQ(s.m_iEnergy, c.iEnergyAfter) << c.fHour << " " << c.iEnergy;
        }
    }

    FakeTime time;
    time.SetUnix(vyoGameState::GetTimeOrigin() + 100000);
    const struct {
        i32 iHappiness;
        i32 iHunger;
        u8 ucBoost; // the strength of each of the four boosts, running
        bool bSick;
        bool bIllness;
        i32 iDraw; // -1: no draw
        i32 iHealthAfter;
    } health[] = {
        {5, 100, 0, false, false, -1, 47},
        {50, 50, 1, false, false, -1, 51}, // all four boosts: +1
        {50, 95, 0, true, false, 14, 48},
        {50, 50, 0, true, false, 15, 50},
        {50, 50, 0, true, true, 39, 49},
    };
    for (const auto& c : health) {
        CVillagerStats s;
        s.m_iHealth = 50;
        s.m_iHappiness = c.iHappiness;
        s.m_iHunger = c.iHunger;
        for (i32 k = 0; k < VillagerStats_c_iNumBoosts; ++k) {
            s.m_ucBoost[k] = c.ucBoost;
            s.m_uBoostUntil[k] = vyoGameState::GetElapsedSeconds() + 10;
        }
        s.m_bSick[eSickness_Nose] = c.bSick;
        s.m_bIllnessB = c.bIllness;
        ScriptedRandom rnd;
        if (c.iDraw >= 0)
            rnd.Push(c.iDraw, 100);
        s.UpdateHealth();
        EXPECT_EQ(s.m_iHealth, c.iHealthAfter) << c.iDraw;
        s.m_iHunger = 85;
        s.GetHungrier();
        EXPECT_EQ(s.m_iHunger, 87);
    }
}
