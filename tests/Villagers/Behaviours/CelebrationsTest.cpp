// The celebrations, quarrels and mourning, as golden plans under scripted
// draws written from their step lists. The last draws of each are the
// started head's own (a walk's pace, a pose's blink), made after the
// script's.
#include "House/Environment.h"
#include "Villagers/Behaviours/GroupScriptTest.h"

namespace {

using CelebrationsTest = GroupScriptTest;

// One per script, with draws that reach its main branch.
const GoldenPlan c_aGoldens[] = {
    {eScriptVillager_Man, eBehavior_Celebrate,
     {{5, 12}, {5, 12}, {0, 4}, {1, 4}, {0, 15}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {14, 15},
      {2, 4}, {2, 5}, {3, 4}, {2, 4}, {4, 5}, {0, 4}},
     "FollowPath (1363, 1397) speed 240\n"
     "PlaySound eSound_Crowds\n"
     "Animate \"Disco\" speed 0 t 6\n"
     "PlaySound eSound_Crowds\n"
     "Jump 5\nJump 6\nJump 7\nJump 8\nJump 9\nJump 19\n"
     "Dance t 6\n"
     "Animate \"WaveAtPlayer\" speed 0 t 4\n"
     "Dance t 8\n"
     "PlaySound eSound_Crowds\n"
     "Animate \"Disco\" speed 0 t 6\n"
     "AddMood 50\nSubtractEnergy 3\nAddBladder 2\nAddDirtiness 2\nStopSound\n"
     "text \"Celebrating\"\nspots\nuse\nheld -1\n"
     "draws 12>5 12>5 4>0 4>1 15>0 15>1 15>2 15>3 15>4 15>14 4>2 5>2 4>3 4>2 5>4 4>0 5>0 4>0\n"},
    {eScriptVillager_Man, eBehavior_CelebrateMarriage,
     {{11, 12}, {11, 12}, {1, 2}, {2, 3}, {14, 15}, {0, 15}, {1, 2}, {4, 5}},
     "FollowPath (1327, 1412) speed 350\n"
     "Animate \"Dance\" speed 0 t 2\n"
     "Animate \"EmbraceW\" speed 0 t 3\n"
     "FollowPath (2001, 1433) speed 350\n"
     "Work t 2\n"
     "PlaySound eSound_TearingBranches\n"
     "Work t 4\n"
     "HoldItem 37\n"
     "FollowPath (1329, 1425) speed 350\n"
     "Pose t 2\n"
     "PlaySound eSound_Crowds\n"
     "Dance t 8\n"
     "Animate \"Embrace\" speed 0 t 2\n"
     "Jump -1\nJump -1\nJump -1\n"
     "PlaySound eSound_Kiss\n"
     "Animate \"WaveAtPlayer\" speed 0 t 3\n"
     "ReleaseItem\nStopSound\n"
     "text \"Celebrating marriage\"\nspots\nuse\nheld -1\n"
     "draws 12>11 12>11 2>1 3>2 15>14 15>0 2>1 5>4 5>0 4>0\n"},
    {eScriptVillager_Man, eBehavior_CelebrateNewBaby,
     {{3, 5}},
     "PlaySound eSound_Crowds\n"
     "Dance t 7\n"
     "Jump -1\nJump -1\nJump -1\n"
     "Animate \"WaveAtPlayer\" speed 0 t 3\n"
     "Work t 1\nPlaySound eSound_Wrapper\nWork t 2\nPlaySound eSound_Wrapper\nWork t 1\n"
     "HoldItem 60\n"
     "Jump -1\nJump -1\nJump -1\n"
     "Animate \"EmbraceE\" speed 0 t 2\n"
     "Animate \"EmbraceW\" speed 0 t 2\n"
     "ReleaseItem\n"
     "text \"Celebrating a new baby\"\nspots\nuse\nheld -1\n"
     "draws 5>3\n"},
    {eScriptVillager_Woman, eBehavior_BeDisrupted,
     {{2, 4}, {2, 3}, {10, 100}},
     "Pose 12 -1 1 t 4\n"
     "Jump 10\n"
     "Jump 15\n"
     "SubtractMood 1\n"
     "text \"Being disrupted!\"\nspots\nuse\nheld -1\n"
     "draws 4>2 3>2 100>10\n"},
    {eScriptVillager_Woman, eBehavior_CelebrateHouseUpgrade,
     {{10, 12}, {7, 8}, {3, 4}},
     "PlaySound eSound_FemaleYay1\n"
     "Jump -1\nJump -1\n"
     "PlaySound eSound_FemaleYay1\n"
     "Jump -1\nJump -1\nJump -1\n"
     "PlaySound eSound_Crowds\n"
     "Animate \"ElaineDance\" speed 0.02 t 15\n"
     "Jump -1\nJump -1\nJump -1\n"
     "Animate \"WaveAtPlayer\" speed 0 t 3\n"
     "AddMood 20\n"
     "text \"Celebrating house upgrade\"\nspots\nuse\nheld -1\n"
     "draws 12>10 8>7 4>3\n"},
    {eScriptVillager_Man, eBehavior_Argue,
     {{1, 2}, {0, 2}},
     "SubtractMood 10\nSubtractEnergy 1\nAddDirtiness 1\n"
     "PlaySound eSound_Mumble\n"
     "Pose 13 -1 -1 t 1\n"
     "Pose 0 3 3 t 1\n"
     "PlaySound eSound_Mumble\n"
     "Jump 5\n"
     "Pose 13 -1 -1 t 2\n"
     "Jump 5\n"
     "Pose 0 3 3 t 1\n"
     "StopSound\n"
     "text \"Arguing\"\nspots\nuse\nheld -1\n"
     "draws 2>1 2>0\n"},
    {eScriptVillager_Man, eBehavior_Plead,
     {{1, 2}, {0, 2}, {1, 2}},
     "Pose 16 -1 -1 t 2\n"
     "Animate \"AbsolutelyNot\" speed 0 t 1\n"
     "PlaySound eSound_Maleno4\n"
     "Animate \"AbsolutelyNot\" speed 0 t 4\n"
     "Pose 16 -1 -1 t 1\n"
     "Animate \"AbsolutelyNot\" speed 0 t 2\n"
     "Pose 16 -1 -1 t 2\n"
     "SubtractMood 5\nStopSound\n"
     "text \"Pleading\"\nspots\nuse\nheld -1\n"
     "draws 2>1 2>0 2>1 5>0\n"},
    {eScriptVillager_Woman, eBehavior_RememberDead,
     {{49, 100}, {2, 12}, {3, 12}, {1, 3}, {0, 12}, {11, 12}, {2, 3}},
     "FollowPath (1488, 1716) speed 200\n"
     "Work t 3\nBend t 3\nPlaySound eSound_FireWhoosh\n"
     "ShowEffect 9\nShowEffect 9\nShowEffect 9\nAnimate \"StandStillNW\" speed 0 t 1\n"
     "ShowEffect 9\nShowEffect 9\nShowEffect 9\nAnimate \"StandStillNW\" speed 0 t 1\n"
     "ShowEffect 9\nShowEffect 9\nShowEffect 9\nAnimate \"StandStillNW\" speed 0 t 1\n"
     "ShowEffect 9\nShowEffect 9\nShowEffect 9\nAnimate \"StandStillNW\" speed 0 t 5\n"
     "FollowPath (1486, 1724) speed 200\n"
     "Work t 4\nWork t 1\nAnimate \"Sigh\" speed 0 t 4\nReleaseItem\nStopSound\n"
     "text \"Remembering the dead\"\nspots\nuse\nheld -1\n"
     "draws 100>49 12>2 12>3 3>1 12>0 12>11 3>2 5>0 4>0\n"},
    {eScriptVillager_Woman, eBehavior_SayHey,
     {{50, 100}},
     "Jump -1\nJump -1\nJump -1\nJump -1\n"
     "Pose 16 -1 -1 t 3\n"
     "SubtractMood 3\n"
     "text \"Hey!\"\nspots\nuse\nheld -1\n"
     "draws 100>50\n"},
};

// Each row runs through CBehaviors::Start, and the whole dump is compared as one string, so a
// step, the text, the held item or a draw that differs fails the row. A pair {value, n} in the
// table reads back as n>value: {49, 100} becomes "100>49". Draws past the scripted ones are
// answered with 0 and still listed, which is where a closing "5>0 4>0" comes from when the plan
// starts with a walk.
TEST_F(CelebrationsTest, EachScriptBuildsItsStepList) { ExpectGoldens(std::begin(c_aGoldens), std::end(c_aGoldens)); }

// The golden row for this behaviour draws 49 of 100 and takes the branch with the fire sound; 50
// here is the first value on the flowers' side. The pairs of 12 place the walks, counted from
// (1486, 1713): 4 and 7 give (1490, 1720) for the flowers, 0 and 0 give (1486, 1713) for the walk
// after them.
TEST_F(CelebrationsTest, RememberingTheDeadPutsThePetalsOnTheGraveBeforeTheyShow)
{
    // Flowers; the grave drawn at (1490, 1720) for the flowers, anew after.
    const std::string plan =
        Run(eScriptVillager_Woman, eBehavior_RememberDead,
            {{50, 100}, {1, 22}, {2, 22}, {3, 22}, {4, 22}, {4, 12}, {7, 12}, {0, 12}, {0, 12}, {0, 3}});
    // The value must be set before the house state starts, since the state takes its place from
    // it. The value is the grave's point packed into one integer, and building it with Packed()
    // keeps the test free of the packing's layout. The point has to be the one the villager walked
    // to, not a newly drawn one.
    const std::string petals = "SetHouseValue " + std::to_string(eHouseState_RosePetalsOnBed) + " value "
        + std::to_string(vyoPoint(1490, 1720).Packed()) + "\nStartHouseState "
        + std::to_string(eHouseState_RosePetalsOnBed) + "\n";
    // A search instead of a full comparison, so the steps before and after this stretch are left
    // open. Within it the order is strict: the petals come after the four effects and before the
    // item is released, and the second walk follows the release.
    EXPECT_NE(plan.find("FollowPath (1490, 1720) speed 200\n"
                        "Animate \"SitSHeadDown\" speed 0 t 10\n"
                        "Pose 13 -1 -1 t 2\n"
                        "ShowEffect 10 -30 -30\nShowEffect 10 -30 -30\nShowEffect 10 -30 -30\nShowEffect 10 -30 -30\n"
                        + petals + "ReleaseItem\n"
                        "FollowPath (1486, 1713) speed 200\n"),
              std::string::npos)
        << plan;
}

// This goes in through SetBehavior instead of CBehaviors::Start, so it also covers the return
// value and the behaviour recorded on the villager.
TEST_F(CelebrationsTest, UpgradePartiesRaiseHappinessAtOnceAndShowTheUpgradeText)
{
    CVillager& v = m_house.Villager(eScriptVillager_Man);
    // A known start value makes the lift readable as a difference: 50 before, 55 after.
    v.m_sStats.SetHappiness(50);
    // The random source is not passed to SetBehavior. It has to exist before the call and stay
    // alive through it, or the script's draws would not be the scripted ones.
    ScriptedRandom random;
    random.SetFallback(3); // 2 + 3 for the lift
    ASSERT_TRUE(v.SetBehavior(eBehavior_CelebrateHouseUpgrade3, nullptr));
    EXPECT_EQ(v.m_eBehavior, eBehavior_CelebrateHouseUpgrade3);
    EXPECT_STREQ(v.m_szDoing, "Celebrating house upgrade");
    // No step of the plan is run anywhere in this test, so the lift read below cannot come from a
    // queued step, as the AddMood of the first upgrade party would. It has to be made while the
    // behaviour is being set.
    CVillagerPlans::Clear(v, v, false);
    EXPECT_EQ(v.m_sStats.m_iHappiness, 55);
}

// The man's golden row for the same behaviour has no walk at all, so this step aside needs a test
// of its own.
TEST_F(CelebrationsTest, AWomanArguingStepsTenPixelsWestOfWhereSheStands)
{
    CVillager& v = m_house.Villager(eScriptVillager_Woman);
    // Read before the start, because the expected goal is counted from where she stood when the
    // script was called.
    const vyoPoint feet = v.FeetPos();
    ScriptedRandom random;
    // No draw is pushed, so each one the script makes gets 0 and the branch stays the same from
    // run to run.
    random.SetFallback(0);
    CBehaviors::Start(v, eBehavior_Argue, nullptr);
    // The goal moves in x alone: from feet at (1000, 900) the line would read "FollowPath (990,
    // 900) speed 200". It is built from the live position, so moving the villager in the starting
    // house does not break the test.
    const std::string walk =
        "FollowPath (" + std::to_string(feet.x - 10) + ", " + std::to_string(feet.y) + ") speed 200\n";
    // The place of the walk within the plan is left open. The dump is printed on failure, since a
    // failed search alone would not show what was planned.
    EXPECT_NE(PlanDump::Steps(v).find(walk), std::string::npos) << PlanDump::Steps(v);
}

} // namespace
