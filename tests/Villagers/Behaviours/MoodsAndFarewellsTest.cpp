// Moods, mourning and farewells, as golden plans under scripted draws
// written from their step lists. The last draws of each are the started
// head's own (a walk's pace), made after the script's.
#include "Villagers/Behaviours/GroupScriptTest.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/VillagerManagerState.h"
#include <iterator>

namespace {

using MoodsAndFarewellsTest = GroupScriptTest;

// One per script, with draws that reach its main branch.
const GoldenPlan c_aGoldens[] = {
    {eScriptVillager_Man, eBehavior_FeelDown,
     {{4, 7}, {3, 12}, {4, 12}, {1, 4}, {14, 15}, {24, 100}},
     "FollowPath (1720, 1757) speed 140\n"
     "Animate \"Sigh\" speed 0 t 24\n"
     "PlaySound eSound_Knocking\n"
     "Animate \"Knocking\" speed 0.2 t 3\n"
     "text \"Feeling down\"\nspots\nuse\nheld -1\n"
     "draws 7>4 12>3 12>4 4>1 15>14 100>24 5>0 4>0\n"},
    {eScriptVillager_Child, eBehavior_LookForMommy,
     {{50, 100}, {7, 8}, {8, 9}, {4, 5}, {45, 46}, {11, 12}, {6, 7}},
     "FollowPath (1289, 1595) speed 350\n"
     "Animate \"StandNWHeadMove\" speed 0 t 2\n"
     "Animate \"StandNEHeadMove\" speed 0 t 2\n"
     "FollowPath (1836, 1746) speed 200\n"
     "Animate \"StandNWHeadMove\" speed 0 t 2\n"
     "Animate \"StandNEHeadMove\" speed 0 t 2\n"
     "Animate \"StandNWHeadMove\" speed 0 t 2\n"
     "Animate \"StandNEHeadMove\" speed 0 t 2\n"
     "text \"Looking for daddy\"\nspots\nuse\nheld -1\n"
     "draws 100>50 8>7 9>8 5>4 46>45 12>11 7>6 5>0 4>0\n"},
    {eScriptVillager_Woman, eBehavior_FeelBitLonely,
     {{2, 4}, {27, 28}, {25, 26}, {2, 3}, {5, 6}},
     "FollowPath (235, 583) speed 200\n"
     "Animate \"Sit NW\" speed 0 t 10\n"
     "text \"Feeling a bit lonely\"\nspots\nuse\nheld -1\n"
     "draws 4>2 28>27 26>25 3>2 6>5 5>0 4>0\n"},
    {eScriptVillager_Child, eBehavior_BeJealousOfBaby,
     {{3, 4}, {1, 24}, {2, 24}, {4, 5}, {2, 3}},
     "PlaySound eSound_Ohkid6\n"
     "FollowPath (1347, 1768) speed 200\n"
     "PlaySound eSound_Ohkid6\n"
     "Animate \"StompingE\" speed 0 t 5\n"
     "text \"Jealous of new baby\"\nspots\nuse\nheld -1\n"
     "draws 4>3 24>1 24>2 5>4 3>2\n"},
    {eScriptVillager_Child, eBehavior_BeExcitedAboutBaby,
     {{1, 4}, {0, 26}, {23, 24}, {1, 5}, {2, 3}, {3, 5}, {0, 3}, {4, 5}, {1, 3}},
     "PlaySound eSound_Ohkid_First\n"
     "FollowPath (1481, 1330) speed 200\n"
     "PlaySound eSound_Ohkid_First\n"
     "Animate \"Jump\" speed 0 t 4\n"
     "Animate \"Joy Twirl CW\" speed 0 t 2\n"
     "Animate \"Twirl CCW\" speed 0 t 3\n"
     "text \"Excited about new baby\"\nspots\nuse\nheld -1\n"
     "draws 4>1 26>0 24>23 5>1 3>2 5>3 3>0 5>4 3>1\n"},
    // Behaviour 242 leaves the start to the copy's maker.
    {eScriptVillager_Woman, eBehavior_WaveGoodbye, {},
     "Animate \"WaveAtPlayer\" speed 0 t 10\n"
     "text \"Waving goodbye\"\nspots\nuse\nheld -1\n"
     "draws\n"},
    // Without a piece of hot spot 90 near, only the tiredness is left.
    {eScriptVillager_Child, eBehavior_LookForAttention, {},
     "SubtractEnergy 2\n"
     "text \"Looking for attention\"\nspots\nuse\nheld -1\n"
     "draws\n"},
};

// The draws line also tells whether a walk heads the plan. The FeelDown row pushes six draws but
// lists eight, the last two being the pace of its opening walk; the BeJealousOfBaby row opens with
// a sound and lists its own five. The rows with {} must make no draw at all, so their line is a
// bare "draws".
TEST_F(MoodsAndFarewellsTest, EachScriptBuildsItsStepList) { ExpectGoldens(std::begin(c_aGoldens), std::end(c_aGoldens)); }

TEST_F(MoodsAndFarewellsTest, TheBodyLiesDownAtTheReposePointAtOnceAndLeavesTheStartToTheDeathRoutine)
{
    // Facing 1 must give the north-west sleep and facing 0 the north-east one. The first element
    // spells out std::pair so that the list's type can be deduced; the second then converts to it.
    for (auto [iFacing, szSleep] : {std::pair{1, "SleepNW"}, {0, "SleepNE"}}) {
        // The behaviour gets no argument block here. The spot and the facing reach it through this
        // shared state, so both must be written before Run.
        VillagerManagerState& s = VillagerManagerState::Get();
        s.ptDeathSpot = vyoPoint(1234, 1111);
        s.iDeathFacing = iFacing;
        CVillager& v = m_house.Villager(eScriptVillager_Elder);
        const std::string plan = Run(v, eBehavior_LieInRepose, {});
        // The body is already there when Run returns, and the exact step list below has no walk in
        // it: the script places the villager itself.
        EXPECT_EQ(v.FeetPos(), vyoPoint(1234, 1111));
        EXPECT_FALSE(v.m_aActions[0].bAbsolute) << "the script started its own plan";
        // An exact comparison, because the order matters: the farewell keeps the same sleeping
        // animation and RemoveSelf comes last, after which no step may follow.
        EXPECT_EQ(PlanDump::Steps(v), std::string("Animate \"") + szSleep + "\" speed 0.02 t 4\n" + "SayFarewell \""
                                          + szSleep + "\" speed 0.02 t 4\nRemoveSelf\n");
        EXPECT_NE(plan.find("text \"Lying in repose\""), std::string::npos);
    }
}

TEST_F(MoodsAndFarewellsTest, TheWavingCopyLeavesTheStartToItsMaker)
{
    CVillager& v = m_house.Villager(eScriptVillager_Woman);
    // The dump is dropped here, as the golden row already checks it. What counts is the state of
    // the first action afterwards.
    Run(v, eBehavior_WaveGoodbye, {});
    EXPECT_EQ(v.m_aActions[0].kind, eAction_Animate);
    // The first action is present but not marked as started. The maker of the copy has to start
    // it; a script that did so itself would set this flag too early.
    EXPECT_FALSE(v.m_aActions[0].bAbsolute);
}

TEST_F(MoodsAndFarewellsTest, MournersGrieveInABoxUpAndLeftOfWhereTheyStood)
{
    CVillager& v = m_house.Villager(eScriptVillager_Man);
    const vyoPoint feet = v.FeetPos();
    ScriptedRandom random;
    random.SetFallback(7);
    CBehaviors::Start(v, eBehavior_MournDead, nullptr);
    // A search backwards from position 0 can match only at the start, so this asks that the loss
    // of happiness be the very first step, ahead of both walks.
    EXPECT_EQ(PlanDump::Steps(v).rfind("SubtractHappiness 80\n", 0), 0u) << PlanDump::Steps(v);
    int iWalks = 0;
    for (const CVillagerAction& s : v.m_aActions) {
        // Other kinds of action give their arguments other meanings, so they are passed over
        // before any argument is read.
        if (s.kind != eAction_FollowPath)
            continue;
        ++iWalks;
        // For a walk, arg[1] is the speed and arg[2] and arg[3] are the goal's x and y.
        EXPECT_EQ(s.arg[1], Steps::c_iSlowWalk);
        // Both ends of the box are allowed. With feet at (1000, 900), x may run from 950 to 1000
        // and y from 850 to 900, never right of or below the start.
        EXPECT_GE(s.arg[2], feet.x - 50);
        EXPECT_LE(s.arg[2], feet.x);
        EXPECT_GE(s.arg[3], feet.y - 50);
        EXPECT_LE(s.arg[3], feet.y);
    }
    // Without this count the loop would also pass on a plan that has no walk.
    EXPECT_EQ(iWalks, 2);
}

} // namespace
