// A villager's size and feet by age, where a new one stands, the house's
// problems taking over a behaviour, and the voices.
#include "VillagerFixture.h"
#include "House/ContentMap.h"
#include "Utils/SoundIds.h"
#include "support/ScriptedRandom.h"
#include <initializer_list>

// Below age 280 the scale is 0.5 + age / 700, so 279 gives about 0.899, and at 280 it jumps to 1.
// Feet and size are the grown values times the scale, cut and not rounded: at 279 the feet are 28
// x 0.899 = 25 and 81 x 0.899 = 72.
TEST_F(VillagerTest, ChildrenAreDrawnSmallerUntilAge280)
{
    const struct {
        i32 iAge;
        f32 fScale;
        vyoPoint feet;
        vyoPoint size;
    } c_cases[] = {
        {0, 0.5f, {14, 40}, {28, 45}},
        {279, 0.5f + 279.0f / 700.0f, {25, 72}, {50, 81}},
        {280, 1.0f, {28, 81}, {56, 91}},
        {1200, 1.0f, {28, 81}, {56, 91}},
    };
    CVillager& v = Household::Put(0, 0, 0);
    v.m_iX = 100;
    v.m_iY = 200;
    for (const auto& c : c_cases) {
        v.m_sIdentity.m_iAge = c.iAge;
        EXPECT_FLOAT_EQ(v.Scale(), c.fScale) << c.iAge;
        EXPECT_EQ(v.FeetPos(), vyoPoint(100 + c.feet.x, 200 + c.feet.y)) << c.iAge;
        EXPECT_EQ(v.Size(), c.size) << c.iAge;
        // Setting the feet has to undo FeetPos exactly, even where the offset was cut to a whole
        // number. The position is put back afterwards because this call moves the villager.
        v.SetFeetPos(vyoPoint(500, 600));
        EXPECT_EQ(v.FeetPos(), vyoPoint(500, 600)) << c.iAge;
        v.m_iX = 100;
        v.m_iY = 200;
    }
}

// Zero in a coordinate means "not given", and each one is filled in on its own: x becomes 1686
// while the given y of 1750 stays. With both missing the villager stands at 1686, 1700.
TEST_F(VillagerTest, CreateTakesTheDefaultForAMissingCoordinate)
{
    ScriptedRandom rnd;
    // Create draws random values of its own that do not matter here; the fallback answers them
    // without scripting each one.
    rnd.SetFallback(3);
    CVillager& v = CVillagerManager::GetVillager(0);
    v.Create(-1, 0, 400, nullptr, nullptr, 0, 0, 0, vyoPoint(0, 1750));
    EXPECT_EQ(vyoPoint(v.m_iX, v.m_iY), vyoPoint(1686, 1750));
    EXPECT_TRUE(v.m_bInUse);
    EXPECT_STREQ(v.m_szDoing, "Nothing");
    EXPECT_EQ(v.m_sIdentity.m_iAge, 400);
    EXPECT_EQ(v.m_sStats.m_iHealth, 90);
    EXPECT_EQ(v.m_iDx, 125);
    // Below the working age a villager has no profession.
    v.Create(-1, 0, 339, nullptr, nullptr, 0, 0, 0, vyoPoint());
    EXPECT_EQ(v.m_sJob.m_iProfession, -1);
    EXPECT_EQ(v.m_sJob.m_iLevel, -1);
    EXPECT_EQ(vyoPoint(v.m_iX, v.m_iY), vyoPoint(1686, 1700));
}

// The cell under the feet is tested where the grown villager's feet are,
// not where a new-born's would be.
TEST_F(VillagerTest, CreateTestsTheFeetCellOfTheFinalAge)
{
    ContentCell open;
    ContentCell wall;
    wall.blocking = true;
    ScriptedRandom rnd;
    rnd.SetFallback(3);
    CVillager& v = CVillagerManager::GetVillager(0);
    const vyoPoint at(1000, 1000);
    // A wall under a baby's feet, open ground under the adult's.
    ContentMap.SetCellInfo((at.y + 40) / 8, (at.x + 14) / 8, wall);
    v.Create(-1, 0, 400, nullptr, nullptr, 0, 0, 0, at);
    EXPECT_EQ(vyoPoint(v.m_iX, v.m_iY), at);
    // The map is global, so each wall is cleared again; one left behind would change the next step
    // and later tests.
    ContentMap.SetCellInfo((at.y + 40) / 8, (at.x + 14) / 8, open);
    // A wall under the adult's feet moves it to open ground.
    ContentMap.SetCellInfo((at.y + 81) / 8, (at.x + 28) / 8, wall);
    v.Create(-1, 0, 400, nullptr, nullptr, 0, 0, 0, at);
    EXPECT_NE(vyoPoint(v.m_iX, v.m_iY), at);
    // Only the rule is checked, that the new feet are on open ground, and not which spot was
    // chosen.
    EXPECT_FALSE(ContentMap.IsBlocking(v.FeetPos()));
    ContentMap.SetCellInfo((at.y + 81) / 8, (at.x + 28) / 8, open);
}

namespace {
// The house states a case has on.
const std::initializer_list<i32>* g_pStatesOn = nullptr;
// OverrideForProblems takes a plain function, which cannot carry the case along, so the states
// come through the pointer above. It has to be set before each call.
bool IsOn(HouseStateId iState)
{
    for (i32 s : *g_pStatesOn)
        if (s == iState)
            return true;
    return false;
}
} // namespace

// Each rule that applies replaces the result of the one before: with states 32 and 31 both on,
// smoke gives 305 and the later rule turns it into 306. Behaviours that repair a problem are left
// alone by it.
TEST_F(VillagerTest, HouseProblemsTakeOverInOrderAndTheLastRuleWins)
{
    // bird roll 99 keeps the birds out; insect roll 99 lets the insects in.
    const struct {
        const char* szWhat;
        std::initializer_list<i32> states;
        i32 iAsked;
        i32 iBirdRoll;
        std::initializer_list<int> insectRoll; // drawn only when asked
        i32 iStarted;
    } c_cases[] = {
        {"no problem", {}, 100, 99, {}, 100},
        {"smoke", {32}, 100, 99, {}, 305},
        {"its own repair stays", {32}, 315, 99, {}, 315},
        {"the later problem wins", {32, 31}, 100, 99, {}, 306},
        {"a flood spares its repairs", {28}, 78, 99, {}, 78},
        {"either flood", {29}, 100, 99, {}, 307},
        {"state 27", {27}, 100, 99, {}, 308},
        {"state 33", {33}, 100, 99, {}, 312},
        {"state 26 only for 98", {26}, 98, 99, {}, 310},
        {"state 26 leaves others", {26}, 97, 99, {}, 97},
        {"birds at 29", {78}, 100, 29, {}, 379},
        {"no birds at 30", {78}, 100, 30, {}, 100},
        {"insects break a listed behaviour", {23}, 87, 99, {20}, 313},
        {"insects spare one in five", {23}, 87, 99, {19}, 87},
        {"insects leave unlisted behaviours", {23}, 88, 99, {}, 88},
    };
    for (const auto& c : c_cases) {
        ScriptedRandom rnd;
        // The bird roll is queued for each case because it is drawn even when no state is on. The
        // insect roll is drawn only with state 23 on and a listed behaviour; below 20 it spares
        // the villager.
        rnd.Push(c.iBirdRoll, 100);
        for (int r : c.insectRoll)
            rnd.Push(r, 100);
        g_pStatesOn = &c.states;
        EXPECT_EQ(CVillager::OverrideForProblems(c.iAsked, IsOn), c.iStarted) << c.szWhat;
        EXPECT_EQ(rnd.Remaining(), 0u) << c.szWhat;
    }
}

TEST_F(VillagerTest, OnlyMembersWithHungerAndHealthToSpareAreTakenOver)
{
    // With every house state off nothing takes over; what shows is which
    // villagers draw the takeover roll at all. Behaviour 7 has no script,
    // so its start draws nothing of its own.
    const struct {
        i32 iSlot;
        i32 iBehavior;
        i32 iHunger;
        i32 iHealth;
        bool bRolls;
    } c_cases[] = {
        {0, 7, 84, 16, true}, {29, 7, 50, 90, true}, {30, 7, 50, 90, false}, {36, 7, 50, 90, false},
    };
    // Slots 0 and 29 draw and slots 30 and 36 do not, so household members end at slot 29. The
    // stats of slots 29 and 30 are the same, which leaves the slot as the only cause.
    for (const auto& c : c_cases) {
        CVillager& v = Household::Put(c.iSlot, 400, 0);
        v.m_sStats.m_iHunger = c.iHunger;
        v.m_sStats.m_iHealth = c.iHealth;
        ScriptedRandom rnd;
        if (c.bRolls) {
            // The first roll lets the takeover check run; the second is the bird roll that the
            // check makes in any case.
            rnd.Push(0, 100);
            rnd.Push(99, 100);
        }
        const i32 iCount = v.m_iBehaviorCount;
        v.SetBehavior(static_cast<eBehavior>(c.iBehavior), nullptr);
        EXPECT_EQ(v.m_eBehavior, c.iBehavior) << c.iSlot;
        EXPECT_EQ(v.m_iBehaviorCount, iCount + 1) << c.iSlot;
        EXPECT_EQ(rnd.Remaining(), 0u) << c.iSlot;
    }
}

// Below age 280 both sexes share the child voices. The seed wraps around instead of stopping at
// the last voice: for a child, seed 8 gives voice 8 but seed 18 gives voice 5.
TEST_F(VillagerTest, VoiceFollowsAgeSexAndSeed)
{
    const struct {
        i32 iAge;
        i32 iSex;
        i32 iSeed;
        i32 iSound;
    } c_cases[] = {
        {400, 1, 18, eSound_Ohwoman_First},
        {400, 0, 18, eSound_Ohman_First + 5},
        {100, 1, 18, eSound_Ohkid_First + 5},
        {100, 0, 18, eSound_Ohkid_First + 5},
        {279, 1, 8, eSound_Ohkid_First + 8},
        {280, 1, 8, eSound_Ohwoman_Last},
    };
    for (const auto& c : c_cases) {
        CVillager& v = Household::Put(0, c.iAge, c.iSex);
        v.m_sIdentity.m_iVoiceSeed = c.iSeed;
        EXPECT_EQ(v.VoiceSound(), c.iSound) << c.iAge << " " << c.iSex;
    }
}

// A villager at home has 0 periods, and the period just begun already counts as 1. Only the fake
// clock moves the count on.
TEST_F(VillagerTest, AwayPeriodsCountFromMovingOut)
{
    CVillager& v = Household::Put(0, 400, 0);
    EXPECT_EQ(v.AwayPeriods(), 0);
    v.MoveOut();
    EXPECT_EQ(v.AwayPeriods(), 1);
    m_time.AdvanceSeconds(24000);
    EXPECT_EQ(v.AwayPeriods(), 2);
}

TEST_F(VillagerTest, PickedUpVillagersDropWhatTheyHoldButNotTheBelly)
{
    for (i32 iHeld : {eCarrying_FirstObject + 5, (i32)eCarrying_PregnancyBelly}) {
        CVillager& v = Household::Put(0, 400, 1);
        // The belly is what a pregnant villager holds; picking her up keeps it.
        v.m_sStats.m_iPregnantSince = iHeld == eCarrying_PregnancyBelly ? 5 : 0;
        ASSERT_TRUE(v.HoldItem(iHeld));
        // A height other than 0 is needed to show that PickUp resets it.
        v.m_iHeight = 12;
        ScriptedRandom rnd;
        // The draws are used in order: 4 out of 5 becomes the body frame while carried, and 2 out
        // of 4 the frame after Drop. Head pose and head frame are fixed at 3 and draw nothing.
        rnd.Push(4, 5);
        rnd.Push(2, 4);
        v.PickUp();
        EXPECT_TRUE(v.m_bCarried);
        EXPECT_EQ(v.m_eCarrying, iHeld == eCarrying_PregnancyBelly ? iHeld : eCarrying_Nothing);
        EXPECT_EQ(v.m_eAnimFrame, 4);
        EXPECT_EQ(v.m_iHeadPose, 3);
        EXPECT_EQ(v.m_iHeadFrame, 3);
        EXPECT_EQ(v.m_iHeight, 0);
        v.Drop();
        EXPECT_FALSE(v.m_bCarried);
        EXPECT_EQ(v.m_eAnimFrame, 2);
    }
}

// Only the signs count. With dy below 0 the result is 0 for a positive dx and 3 otherwise; with dy
// of 0 or more it is 2 for a negative dx and 1 otherwise. Standing still therefore gives 1, the
// same as 5, 5. Head pose and head frame get the same number.
TEST_F(VillagerTest, HeadFollowsTheMotionVector)
{
    const struct {
        i32 dx, dy, iFacing;
    } c_cases[] = {{-1, -1, 3}, {-1, 0, 2}, {0, -1, 3}, {1, -1, 0}, {0, 0, 1}, {5, 5, 1}};
    CVillager& v = Household::Put(0, 400, 1);
    for (const auto& c : c_cases) {
        v.m_iDx = c.dx;
        v.m_iDy = c.dy;
        v.FaceMotion();
        EXPECT_EQ(v.m_iHeadPose, c.iFacing) << c.dx << "," << c.dy;
        EXPECT_EQ(v.m_iHeadFrame, c.iFacing) << c.dx << "," << c.dy;
    }
}
