// The repairs as golden plans under scripted draws, written from their step
// lists: where the tools come from, the flag decided when the script runs,
// the count of every fix, the endings with and without jumps.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Inventory/Inventory.h"
#include "Utils/TextManager.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Villager.h"
#include "support/FakeTime.h"
#include "support/PlanDump.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include "support/ScriptFixture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Builds repair plans for the fixture's villager m_v while a ScriptedRandom answers the draws,
// then compares the plan as text as soon as the script returns. A test either calls a
// BehaviorScripts function directly or goes through CBehaviors::Start with an id, which also ties
// the id to its script. The golden tests compare whole plans, so a moved step fails them, while
// the counting tests look for chosen steps and ignore the rest. Item ownership outlives a single
// plan, and m_v is used again for several ids within one test, so both have to be reset between
// uses.
class RepairsTest : public ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        // With draws of 0, a walk to area n shows up in the plans as (8n, 8n): area 64 gives
        // FollowPath (512, 512) and area 110 gives (880, 880). That is how a coordinate in an
        // expected plan is traced back to this list.
        Areas({26, 32, 33, 34, 35, 36, 42, 59, 63, 64, 67, 68, 72, 73, 74, 77, 110});
    }
    void TearDown() override
    {
        // These are the three items the tests here buy. CInventory is reached through static calls
        // and not through the fixture, so a purchase left in place would change where a later
        // test's tools come from or whether its flag is set. A test that buys another item has to
        // add its id here.
        for (i32 iItem : {262, 264, 265})
            if (CInventory::IsOwned(iItem))
                CInventory::ReturnToStore(iItem);
        ScriptFixture::TearDown();
    }
    // The steps of script iId under fallback draws.
    std::string StepsOf(i32 iId)
    {
        // No value is pushed, so the fallback answers each draw with 0. The object stays alive
        // until the steps have been turned into the returned string.
        ScriptedRandom random;
        random.SetFallback(0);
        // Callers run several ids on the same villager, so the previous plan has to go first.
        // Otherwise its steps would be counted together with those of the new script.
        CVillagerPlans::Clear(m_v, m_v, false);
        CBehaviors::Start(m_v, iId, nullptr);
        return PlanDump::Steps(m_v);
    }

};

// Counts plain substring matches, so callers end a numbered step with a newline: "SetGameFlag 1\n"
// does not match inside "SetGameFlag 11\n", while "SetGameFlag" alone counts the step with
// whatever number follows.
size_t Count(const std::string& s, const std::string& what)
{
    size_t n = 0;
    // The search resumes one character after the last hit, not after its end, so overlapping
    // matches count too: "aa" is found twice in "aaa". The step also guarantees progress, even for
    // an empty search text, which gives the length of s plus one.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1))
        ++n;
    return n;
}

// The whole dump is compared, so what is absent matters as much as what is present: no Jump step,
// and no SetGameFlag because item 265 is not owned.
TEST_F(RepairsTest, FirstBathroomSinkTakesTheToolWallOverTheRedBoxAndEndsWithoutJumps)
{
    // Both items are owned, yet the plan fetches tools just once, by way of (504, 504) and (544,
    // 544). With nothing owned, the sink repairs in the golden table go to (512, 512) instead.
    CInventory::MarkBought(264);
    CInventory::MarkBought(262);
    ScriptedRandom random;
    // Each pair is the value to return and the range the script must ask for, and it appears in
    // the dump as range>value. The nonzero ones show up as times: 2 of 3 turns the base Work t 3
    // into Work t 5, and 1 of 2 turns Pose 10 t 1 into t 2. Only the first element names
    // std::pair, which fixes the list's type for the bare braces after it.
    for (auto [value, n] : {std::pair{0, 1}, {0, 1}, {0, 1}, {2, 3}, {1, 2}, {0, 1}, {0, 1}, {0, 1}, {0, 2}})
        random.Push(value, n);
    random.SetFallback(0); // the started head's own draws (a walk's pace: 5, 4)
    BehaviorScripts::FixLeakySink3(m_v);
    // Passing the random object adds the closing draws line, so the ranges asked for and their
    // order are checked along with the steps. The nine pushed values come first, then the two
    // answered by the fallback, 5>0 and 4>0.
    EXPECT_EQ(PlanDump::Full(m_v, &random),
              "FollowPath (504, 504) speed 350\n"
              "Work t 2\n"
              "FollowPath (544, 544) speed 350\n"
              "PlaySound eSound_DrawerClose\n"
              "Work t 3\n"
              "HoldItem 11\n"
              "FollowPath (256, 256) speed 350\n"
              "PlaySound eSound_Hammerwoodloop\n"
              "Bend t 3\n"
              "Work t 5\n"
              "PlaySound eSound_Testtube\n"
              "ReleaseItem\n"
              "StopSound\n"
              "Pose 10 -1 -1 t 2\n"
              "HoldItem 63\n"
              "FollowPath (256, 256) speed 200\n"
              "Animate \"Bend\" speed 0 t 2\n"
              "FollowPath (256, 256) speed 200\n"
              "Animate \"Bend\" speed 0 t 2\n"
              "FollowPath (256, 256) speed 200\n"
              "Animate \"Bend\" speed 0 t 2\n"
              "ReleaseItem\n"
              "Pose 16 -1 -1 t 1\n"
              "StopHouseState 28\n"
              "AddAchievementProgress 58\n"
              "AddDirtiness 4\n"
              "AddMood 1\n"
              "SubtractEnergy 2\n"
              "text \"Fixing the leaky sink\"\n"
              "spots\n"
              "use\n"
              "held -1\n"
              "draws 1>0 1>0 1>0 3>2 2>1 1>0 1>0 1>0 2>0 5>0 4>0\n");
}

// One plan stops four house states but holds a single SetGameFlag step, number 11. As the full
// text is compared, a second flag would fail the test. The states are stopped and the flag is set
// before the jumps, unlike id 316, where the stop follows them.
TEST_F(RepairsTest, StoveFireEndsTheInsectsAndSetsItsOwnFlagButNotTheAntsCure)
{
    // Item 265 has to be owned before the script runs, or the SetGameFlag 11 step would not be in
    // the plan.
    CInventory::MarkBought(265);
    ScriptedRandom random;
    // The third pair is the one that shows in a time: 1 of 3 makes the last Work step 3 + 1 = 4,
    // where a draw of 0 would give 3. The first two go to the walks to (584, 584) and (592, 592).
    for (auto [value, n] : {std::pair{0, 1}, {0, 1}, {1, 3}, {0, 2}})
        random.Push(value, n);
    random.SetFallback(0);
    BehaviorScripts::PutOutStoveFire(m_v);
    EXPECT_EQ(PlanDump::Full(m_v, &random),
              "FollowPath (584, 584) speed 350\n"
              "Bend t 1\n"
              "HoldItem 36\n"
              "FollowPath (592, 592) speed 350\n"
              "PlaySound eSound_Rain\n"
              "Work t 2\n"
              "PlaySound eSound_Rain\n"
              "Bend t 1\n"
              "PlaySound eSound_Rain\n"
              "ShowEffect 11 0 -30\n"
              "Work t 3\n"
              "ShowEffect 11 0 -30\n"
              "StopHouseState 32\n"
              "StopHouseState 77\n"
              "StopHouseState 78\n"
              "StopHouseState 79\n"
              "SetGameFlag 11\n"
              "StopSound\n"
              "Bend t 4\n"
              "Work t 4\n"
              "ReleaseItem\n"
              "Pose 16 -1 -1 t 1\n"
              "Jump 10\n"
              "Jump 10\n"
              "Jump 10\n"
              "Jump 10\n"
              "AddDirtiness 4\n"
              "AddMood 1\n"
              "SubtractEnergy 2\n"
              "AddAchievementProgress 58\n"
              "text \"Putting out a stove fire\"\n"
              "spots\n"
              "use\n"
              "held -1\n"
              "draws 1>0 1>0 3>1 2>0 5>0 4>0\n");
}

// Each fix: its id, the states it switches off, its flag (-1: none) and
// whether it jumps. The house states are all off here, so every count also
// shows that a problem already gone still counts.
struct Fix {
    i32 iId;
    // A listed state need not be the problem itself. Id 321 stops 26 and also 59, which its own
    // plan starts while the work goes on; id 322 does the same with 72 and 60.
    std::vector<i32> states;
    i32 iFlag;
    bool bJumps;
};

// Runs the whole table twice, without and with item 265. The stopped states, the progress step and
// the jumps must be the same in both passes; only the flag may differ.
TEST_F(RepairsTest, EveryFixCountsOnceSwitchesItsProblemOffAndSetsItsFlagOnlyWithTheToolBoxOwnedAtTheStart)
{
    const Fix fixes[] = {
        {315, {32, 77, 78, 79}, 11, true}, {316, {31}, 10, true}, {317, {28}, 8, false},
        {318, {29}, 9, false},             {78, {74}, 18, false}, {319, {27}, 14, true},
        {320, {73}, 17, true},             {321, {26, 59}, 13, true}, {322, {72, 60}, 16, true},
        {323, {33}, 12, true},             {324, {23}, -1, true},
    };
    // The pass without the item has to come first, because nothing returns it between passes: once
    // bought, it stays owned until TearDown.
    for (bool bOwned : {false, true}) {
        if (bOwned)
            CInventory::MarkBought(265);
        for (const Fix& fix : fixes) {
            // All ids share the same expectations, so the trace is what tells which id and which
            // pass a failure belongs to.
            SCOPED_TRACE(testing::Message() << "id " << fix.iId << " tool box " << bOwned);
            const std::string steps = StepsOf(fix.iId);
            EXPECT_EQ(Count(steps, "AddAchievementProgress 58\n"), 1u) << steps;
            for (i32 iState : fix.states)
                EXPECT_EQ(Count(steps, "StopHouseState " + std::to_string(iState) + "\n"), 1u) << steps;
            // Two conditions have to meet. Id 324 carries -1, so it must set no flag even in the
            // second pass.
            const bool bFlag = bOwned && fix.iFlag >= 0;
            // Searching without a number catches a flag of whatever value, so a wrong or
            // additional one fails here. The check below then confirms that the single step
            // carries the right number.
            EXPECT_EQ(Count(steps, "SetGameFlag"), bFlag ? 1u : 0u) << steps;
            if (bFlag) {
                EXPECT_EQ(Count(steps, "SetGameFlag " + std::to_string(fix.iFlag) + "\n"), 1u) << steps;
            }
            // Only the presence of jumps is compared, since their number varies: the golden plan
            // of id 316 has four, that of id 324 three.
            EXPECT_EQ(Count(steps, "Jump 10") > 0, fix.bJumps) << steps;
        }
    }
}

// The flag step is either put into the plan while the script builds it or not at all; a later
// purchase does not add it.
TEST_F(RepairsTest, ToolBoxBoughtAfterTheRepairStartedSetsNoFlag)
{
    ScriptedRandom random;
    random.SetFallback(0);
    BehaviorScripts::FixLeakySink2(m_v);
    // The purchase has to stand between building the plan and reading it. Moved above the script
    // call, it would no longer test a late purchase.
    CInventory::MarkBought(265);
    EXPECT_EQ(Count(PlanDump::Steps(m_v), "SetGameFlag"), 0u);
}

// Switching off and on again must balance, and the plan must hold no progress step, which sets
// this script apart from the fixes in the table above.
TEST_F(RepairsTest, ComputerOverhaulSwitchesBothDisplaysOffAndOnAgainWithoutCounting)
{
    // The second argument becomes y and the third x, both times 8: 100 and 50 put this object at
    // (400, 800), and the 150 below puts the other at x 1200. The seats lie beside these points.
    Object(61, 100, 50);
    Object(62, 100, 150);
    const std::string steps = StepsOf(325);
    // The two states are added up here, leaving order and seat to the last test: there state 37 is
    // switched at seat A and 36 at seat B.
    EXPECT_EQ(Count(steps, "StopHouseState 36\n") + Count(steps, "StopHouseState 37\n"), 2u) << steps;
    EXPECT_EQ(Count(steps, "StartHouseState 36\n") + Count(steps, "StartHouseState 37\n"), 2u) << steps;
    EXPECT_EQ(Count(steps, "AddAchievementProgress"), 0u) << steps;
    EXPECT_NE(steps.find("FollowPath (365, 830)"), std::string::npos) << steps; // seat A
    // With draws of 0 both work rounds fall to seat A. Seat B is still visited, because the
    // switching off and on goes to both seats whatever is drawn.
    EXPECT_NE(steps.find("FollowPath (1235, 830)"), std::string::npos) << steps; // seat B
}

// No Object call is made, so the script finds neither computer and adds no step, but the
// villager's text has been set all the same.
TEST_F(RepairsTest, ComputerOverhaulWithoutTheComputersPlansNothingAndKeepsItsText)
{
    // This call also starts the script, so it has to come before the check of the text it leaves
    // behind.
    EXPECT_EQ(StepsOf(325), "");
    // EXPECT_STREQ compares the characters; EXPECT_EQ on C strings would compare addresses.
    EXPECT_STREQ(m_v.m_szDoing, "Fixing the computers");
}

// The other repairs with nothing owned and every draw 0: the tools from the
// drawer, the shortest times, each box walk at its box's first corner.
struct Golden {
    i32 iId;
    // Holds the steps followed directly by the draws line. The text, spots, use and held lines
    // that a full dump has in between are left out, and the test cuts them from the real dump as
    // well. The "draws " part is required, because the test splits the string at it.
    const char* szDump;
};

// No item is bought, so none of these plans contains a SetGameFlag step, even though most of the
// ids have a flag in the table of fixes.
TEST_F(RepairsTest, EachRepairWithNothingOwnedFollowsItsStepList)
{
    // The draws tell the kinds of walk apart. A walk to an area takes one draw, 1>0. A walk into a
    // box takes two, as in id 320, where 28>0 18>0 belongs to (1120, 348) and 4>0 4>0 to the first
    // (1145, 286). A walk to a fixed point takes none, as with (1200, 375) in id 322.
    const Golden goldens[] = {
        {316,
             "FollowPath (512, 512) speed 350\n"
             "PlaySound eSound_DrawerClose\n"
             "Work t 3\n"
             "HoldItem 11\n"
             "FollowPath (208, 208) speed 350\n"
             "PlaySound eSound_Hammerwoodloop\n"
             "Bend t 3\n"
             "PlaySound eSound_Testtube\n"
             "Work t 1\n"
             "StopSound\n"
             "ReleaseItem\n"
             "Work t 3\n"
             "Pose 10 -1 -1 t 1\n"
             "HoldItem 63\n"
             "FollowPath (208, 208) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (208, 208) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (208, 208) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "ReleaseItem\n"
             "Pose 16 -1 -1 t 1\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "StopHouseState 31\n"
             "AddAchievementProgress 58\n"
             "AddDirtiness 4\n"
             "AddMood 1\n"
             "SubtractEnergy 2\n"
             "draws 1>0 1>0 2>0 3>0 2>0 1>0 1>0 1>0 2>0 5>0 4>0\n"},
        {318,
             "FollowPath (512, 512) speed 350\n"
             "PlaySound eSound_DrawerClose\n"
             "Work t 3\n"
             "HoldItem 11\n"
             "FollowPath (264, 264) speed 350\n"
             "PlaySound eSound_Hammerwoodloop\n"
             "Bend t 3\n"
             "FollowPath (264, 264) speed 200\n"
             "Bend t 4\n"
             "Work t 3\n"
             "PlaySound eSound_Testtube\n"
             "ReleaseItem\n"
             "StopSound\n"
             "Pose 10 -1 -1 t 1\n"
             "HoldItem 63\n"
             "FollowPath (264, 264) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (264, 264) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (264, 264) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "ReleaseItem\n"
             "Pose 16 -1 -1 t 1\n"
             "StopHouseState 29\n"
             "AddAchievementProgress 58\n"
             "AddDirtiness 4\n"
             "AddMood 1\n"
             "SubtractEnergy 2\n"
             "draws 1>0 1>0 1>0 3>0 2>0 1>0 1>0 1>0 2>0 5>0 4>0\n"},
        {78,
             "FollowPath (512, 512) speed 350\n"
             "PlaySound eSound_DrawerClose\n"
             "Work t 3\n"
             "HoldItem 11\n"
             "FollowPath (880, 880) speed 350\n"
             "PlaySound eSound_Hammerwoodloop\n"
             "Bend t 3\n"
             "Work t 3\n"
             "PlaySound eSound_Testtube\n"
             "ReleaseItem\n"
             "StopSound\n"
             "Pose 10 -1 -1 t 1\n"
             "HoldItem 63\n"
             "FollowPath (880, 880) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (880, 880) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (880, 880) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "ReleaseItem\n"
             "Pose 16 -1 -1 t 1\n"
             "StopHouseState 74\n"
             "AddAchievementProgress 58\n"
             "AddDirtiness 4\n"
             "AddMood 1\n"
             "SubtractEnergy 2\n"
             "draws 1>0 1>0 3>0 2>0 1>0 1>0 1>0 2>0 5>0 4>0\n"},
        {319,
             "FollowPath (512, 512) speed 350\n"
             "Work t 2\n"
             "PlaySound eSound_Bush3\n"
             "HoldItem 38\n"
             "FollowPath (272, 272) speed 350\n"
             "PlaySound eSound_Shower\n"
             "Work t 3\n"
             "FollowPath (280, 280) speed 200\n"
             "PlaySound eSound_Shower\n"
             "Work t 3\n"
             "HoldItem 63\n"
             "FollowPath (272, 272) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (272, 272) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (272, 272) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "StopSound\n"
             "FollowPath (256, 256) speed 200\n"
             "ReleaseItem\n"
             "Pose 16 -1 -1 t 1\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "StopHouseState 27\n"
             "AddAchievementProgress 58\n"
             "AddDirtiness 4\n"
             "AddMood 1\n"
             "SubtractEnergy 2\n"
             "draws 1>0 1>0 3>0 1>0 3>0 1>0 1>0 1>0 1>0 2>0 5>0 4>0\n"},
        {320,
             "FollowPath (512, 512) speed 350\n"
             "Work t 2\n"
             "PlaySound eSound_Bush3\n"
             "HoldItem 38\n"
             "FollowPath (1120, 348) speed 350\n"
             "PlaySound eSound_Shower\n"
             "Work t 3\n"
             "FollowPath (1145, 286) speed 200\n"
             "PlaySound eSound_Shower\n"
             "Work t 3\n"
             "HoldItem 63\n"
             "FollowPath (1120, 348) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (1145, 286) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (1120, 348) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "StopSound\n"
             "FollowPath (880, 880) speed 200\n"
             "ReleaseItem\n"
             "Pose 16 -1 -1 t 1\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "StopHouseState 73\n"
             "AddAchievementProgress 58\n"
             "AddDirtiness 4\n"
             "AddMood 1\n"
             "SubtractEnergy 2\n"
             "draws 1>0 28>0 18>0 3>0 4>0 4>0 3>0 28>0 18>0 12>0 16>0 28>0 18>0 1>0 2>0 5>0 4>0\n"},
        {321,
             "FollowPath (512, 512) speed 350\n"
             "Work t 2\n"
             "PlaySound eSound_Bush3\n"
             "HoldItem 38\n"
             "FollowPath (472, 472) speed 200\n"
             "Work t 2\n"
             "StartHouseState 59\n"
             "Bend t 2\n"
             "Work t 1\n"
             "PlaySound eSound_Toilet\n"
             "Bend t 1\n"
             "HoldItem 63\n"
             "FollowPath (472, 472) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (288, 288) speed 200\n"
             "PlaySound eSound_Beaker\n"
             "Hold t 2\n"
             "FollowPath (472, 472) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (472, 472) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "StopSound\n"
             "ReleaseItem\n"
             "StopHouseState 26\n"
             "StopHouseState 59\n"
             "Pose 16 -1 -1 t 1\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "HoldItem 63\n"
             "FollowPath (256, 256) speed 200\n"
             "Work t 2\n"
             "ReleaseItem\n"
             "AddAchievementProgress 58\n"
             "AddDirtiness 4\n"
             "AddMood 1\n"
             "SubtractEnergy 2\n"
             "draws 1>0 1>0 3>0 3>0 2>0 2>0 1>0 1>0 1>0 1>0 2>0 1>0 4>0 5>0 4>0\n"},
        {322,
             "FollowPath (512, 512) speed 350\n"
             "Work t 2\n"
             "PlaySound eSound_Bush3\n"
             "HoldItem 38\n"
             "FollowPath (1200, 375) speed 200\n"
             "Work t 2\n"
             "StartHouseState 60\n"
             "Bend t 2\n"
             "Work t 1\n"
             "PlaySound eSound_Toilet\n"
             "Bend t 1\n"
             "HoldItem 63\n"
             "FollowPath (1200, 375) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (1246, 347) speed 200\n"
             "PlaySound eSound_Beaker\n"
             "Hold t 2\n"
             "FollowPath (1200, 375) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "FollowPath (1200, 375) speed 200\n"
             "Animate \"Bend\" speed 0 t 2\n"
             "StopSound\n"
             "ReleaseItem\n"
             "StopHouseState 72\n"
             "StopHouseState 60\n"
             "Pose 16 -1 -1 t 1\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "HoldItem 63\n"
             "FollowPath (880, 880) speed 200\n"
             "Work t 2\n"
             "ReleaseItem\n"
             "AddAchievementProgress 58\n"
             "AddDirtiness 4\n"
             "AddMood 1\n"
             "SubtractEnergy 2\n"
             "draws 1>0 3>0 3>0 2>0 2>0 2>0 1>0 4>0 5>0 4>0\n"},
        {323,
             "FollowPath (584, 584) speed 350\n"
             "Bend t 1\n"
             "HoldItem 36\n"
             "FollowPath (576, 576) speed 350\n"
             "PlaySound eSound_Rain\n"
             "ShowEffect 11 0 -30\n"
             "Work t 3\n"
             "ShowEffect 11 0 -30\n"
             "Bend t 4\n"
             "Work t 3\n"
             "PlaySound eSound_Rain\n"
             "ReleaseItem\n"
             "Pose 16 -1 -1 t 1\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "StopHouseState 33\n"
             "AddAchievementProgress 58\n"
             "AddDirtiness 4\n"
             "AddMood 1\n"
             "SubtractEnergy 2\n"
             "draws 1>0 1>0 3>0 2>0 5>0 4>0\n"},
        {324,
             "FollowPath (336, 336) speed 350\n" // started: a rested villager runs
             "Work t 3\n"
             "PlaySound eSound_OfficeSounds\n"
             "Pose 13 -1 -1 t 2\n"
             "Work t 3\n"
             "PlaySound eSound_OfficeSounds\n"
             "Pose 13 -1 -1 t 3\n"
             "PlaySound eSound_HmmMale1\n"
             "Pose 13 -1 -1 t 2\n"
             "FollowPath (616, 616) speed 200\n"
             "Pose 0 3 3 t 1\n"
             "StopHouseState 23\n"
             "Pose 0 3 3 t 1\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "AddAchievementProgress 58\n"
             "AddMood 3\n"
             "draws 1>0 3>0 4>0 3>0 1>0 2>0 2>0 5>0 4>0\n"},
    };
    for (const Golden& golden : goldens) {
        SCOPED_TRACE(testing::Message() << "id " << golden.iId);
        ScriptedRandom random;
        // A new random object for each id keeps the recorded draws apart, so each draws line
        // starts with that script's first draw.
        random.SetFallback(0);
        CVillagerPlans::Clear(m_v, m_v, false);
        // Drops what the previous id may have reserved, so that each plan starts from the same
        // state and does not depend on its place in the table.
        CBehaviors::ClearReservations();
        CBehaviors::Start(m_v, golden.iId, nullptr);
        const std::string dump = PlanDump::Full(m_v, &random);
        // The steps end where the "text " line begins, so this keeps just the part that szDump
        // spells out.
        const std::string steps = dump.substr(0, dump.find("text "));
        // If the dump had no "draws " line, find would return npos and substr would throw
        // std::out_of_range, so the test would not pass unnoticed.
        const std::string draws = dump.substr(dump.find("draws "));
        const std::string expected = golden.szDump;
        EXPECT_EQ(steps, expected.substr(0, expected.find("draws ")));
        // Compared separately because the steps cannot show a changed range: with each draw at 0 a
        // time stays at its minimum whether the script asks for 2 or for 3. Only this line would
        // reveal it.
        EXPECT_EQ(draws, expected.substr(expected.find("draws ")));
    }
}

// Follows two work rounds between switching both displays off and on. A draw of 0 sends the round
// to seat A and a draw of 1 to seat B, so the plan holds turnA and then turnB.
TEST_F(RepairsTest, ComputerOverhaulVisitsTheSeatEachEvenDrawChooses)
{
    Object(61, 100, 50);  // seat A at (400 - 35, 800 + 30)
    Object(62, 100, 150); // seat B at (1200 + 35, 800 + 30)
    ScriptedRandom random;
    // From the third pair on, each value is a pose time less one or a choice of seat. 1 and 0 give
    // t 2 and t 1 while switching off; 0, 1, 0 choose seat A with times 2 and 1; 1, 0, 1 choose
    // seat B with times 1 and 2; the last 1 and 0 give t 2 and t 1 while switching on.
    for (auto [value, n] : {std::pair{0, 1}, {0, 1}, {1, 2}, {0, 2}, {0, 2}, {1, 2}, {0, 2}, {1, 2}, {0, 2}, {1, 2},
                            {1, 2}, {0, 2}})
        random.Push(value, n);
    random.SetFallback(0);
    BehaviorScripts::FixComputers(m_v);
    // The poses at seat A use number 13 and those at seat B number 10. Apart from that and the
    // position, the two turns differ only in the drawn pose times, 2 then 1 here and 1 then 2 in
    // turnB.
    const std::string turnA = "FollowPath (365, 830) speed 200\n"
                              "Work t 3\n"
                              "Pose 13 -1 -1 t 2\n"
                              "PlaySound eSound_Typing1\n"
                              "Pose 13 -1 -1 t 1\n"
                              "FollowPath (365, 830) speed 200\n"
                              "Bend t 3\n"
                              "Work t 3\n";
    const std::string turnB = "FollowPath (1235, 830) speed 200\n"
                              "Work t 3\n"
                              "Pose 10 -1 -1 t 1\n"
                              "PlaySound eSound_Typing1\n"
                              "Pose 10 -1 -1 t 2\n"
                              "FollowPath (1235, 830) speed 200\n"
                              "Bend t 3\n"
                              "Work t 3\n";
    // Adjacent literals are joined before + applies, so each + has a std::string on at least one
    // side. The displays come back on in the order they went off, 37 at seat A and then 36 at seat
    // B.
    EXPECT_EQ(PlanDump::Full(m_v, &random),
              "FollowPath (365, 830) speed 350\n" // started: a rested villager runs
              "Pose 13 -1 -1 t 2\n"
              "PlaySound eSound_ButtonKeypress\n"
              "StopHouseState 37\n"
              "FollowPath (1235, 830) speed 200\n"
              "Pose 10 -1 -1 t 1\n"
              "PlaySound eSound_ButtonKeypress\n"
              "StopHouseState 36\n" +
                  turnA + turnB +
                  "FollowPath (365, 830) speed 200\n"
                  "Pose 13 -1 -1 t 2\n"
                  "PlaySound eSound_ButtonKeypress\n"
                  "StartHouseState 37\n"
                  "FollowPath (1235, 830) speed 200\n"
                  "Pose 10 -1 -1 t 1\n"
                  "PlaySound eSound_ButtonKeypress\n"
                  "StartHouseState 36\n"
                  "Jump 10\n"
                  "Jump 10\n"
                  "Jump 10\n"
                  "Jump 10\n"
                  "AddMood 5\n"
                  "text \"Fixing the computers\"\n"
                  "spots\n"
                  "use\n"
                  "held -1\n"
                  "draws 1>0 1>0 2>1 2>0 2>0 2>1 2>0 2>1 2>0 2>1 2>1 2>0 5>0 4>0\n");
}
} // namespace
