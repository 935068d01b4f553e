// The watchers as golden plans written from their step lists: the five
// middle parts of the upstairs sites, and 346's turn towards the placed
// piece from whatever facing its block holds.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Utils/TextManager.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAnims.h"
#include "core/vyoRandom.h"
#include "support/FakeTime.h"
#include "support/PlanDump.h"
#include "support/TempFolders.h"
#include "support/ScriptFixture.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <string>

namespace {

// Every draw 0 but the first of five outcomes, which gives the branch.
class BranchRandom : public IRandomSource {
public:
    // Installs itself as the random source for as long as it lives, and the destructor sets the
    // source back to null. Two of these must not overlap, since the first to die would unhook the
    // other.
    explicit BranchRandom(int iBranch) : m_iBranch(iBranch) { SetRandomSource(this); }
    ~BranchRandom() override { SetRandomSource(nullptr); }
    int Next(int n) override
    {
        // The branch goes to the first Next(5) of a plan, whoever asks for it. With a branch of 3,
        // the draws Next(8), Next(5), Next(5) give 0, 3, 0. A new draw of five placed ahead of the
        // branch would take the value and leave the branch at 0.
        if (n != 5 || m_bDrawn)
            return 0;
        m_bDrawn = true;
        return m_iBranch;
    }
    void Seed(u32) override {}

private:
    int m_iBranch;
    // Set once and not reset, so a source serves one plan; a second plan would get 0 for its
    // branch.
    bool m_bDrawn = false;
};

class WatchingWorkersTest : public ScriptFixture {
protected:
    // Starts behaviour iId on the fixture's villager and gives back the plan as text, one step per
    // line. The old plan is cleared first because the loops call this repeatedly on the same m_v.
    // The draws are made while the plan is built, so the BranchRandom must exist before the call.
    std::string Run(i32 iId, const i32* pBlock = nullptr)
    {
        CVillagerPlans::Clear(m_v, m_v, false);
        CBehaviors::Start(m_v, iId, pBlock);
        return PlanDump::Steps(m_v);
    }

};

// Indexed by the value the draw of five returns, and shared by both upstairs tests. Each entry
// ends in a newline so that it can be spliced between the fixed steps around it. The order here
// must match the order of the script's branches.
const char* const c_aUpstairsBranches[5] = {
    "Pose 13 -1 -1 t 10\nPose 10 -1 -1 t 6\n",
    "Animate \"StandNEHeadMove\" speed 0.02 t 4\nPlaySound eSound_HmmMale3\nPose 13 -1 -1 t 10\n",
    "Animate \"CheckingAbove\" speed 0.02 t 4\n",
    "Animate \"ReachingNW\" speed 0.02 t 10\n",
    "Animate \"ReachingNW\" speed 0.02 t 8\nAnimate \"ReachingNE\" speed 0.02 t 6\n",
};

// Six fixed steps come first, then the part picked by k, then four more fixed steps. The checks
// are EXPECTs, so a mismatch in one branch still lets the others run.
TEST_F(WatchingWorkersTest, SecondBedroomWatchersTakeEachOfTheFiveMiddleParts)
{
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Built inside the loop so that each pass has an unused branch, and the old source is gone
        // before the next installs itself.
        BranchRandom random(k);
        // Near walks with every draw 0 go to the box's first cell.
        const std::string expected = std::string("FollowPath (1168, 633)\n"
                                                 "Pose 16 -1 -1 t 12\n"
                                                 "FollowPath (1168, 633) speed 200\n"
                                                 "Pose 10 -1 -1 t 10\n"
                                                 "FollowPath (1168, 633) speed 200\n"
                                                 "Pose 0 -1 -1 t 10\n") +
                                     c_aUpstairsBranches[k] +
                                     "FollowPath (1236, 575) speed 200\n"
                                     "Pose 13 -1 -1 t 9\n"
                                     "FollowPath (1274, 550) speed 200\n"
                                     "Pose 13 -1 -1 t 9\n";
        // The expected text leaves the speed off the first walk but spells out 200 on the later
        // ones, so the dump goes through WithoutFirstSpeed before the two are compared.
        EXPECT_EQ(ScriptDumps::WithoutFirstSpeed(Run(eBehavior_WatchWorkers6)), expected);
        EXPECT_STREQ(m_v.m_szDoing, "Watching the workers");
    }
}

// Same frame as the bedroom test, with all three opening poses at 16, but the middle part is
// followed by a single walk, a reach and the cheering sound.
TEST_F(WatchingWorkersTest, SecondBathroomWatchersTakeEachOfTheFiveMiddlePartsAndCheer)
{
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        BranchRandom random(k);
        const std::string expected = std::string("FollowPath (954, 509)\n"
                                                 "Pose 16 -1 -1 t 16\n"
                                                 "FollowPath (954, 509) speed 200\n"
                                                 "Pose 10 -1 -1 t 16\n"
                                                 "FollowPath (954, 509) speed 200\n"
                                                 "Pose 0 -1 -1 t 16\n") +
                                     c_aUpstairsBranches[k] +
                                     "FollowPath (1061, 444) speed 200\n"
                                     "Animate \"ReachingNW\" speed 0.02 t 12\n"
                                     "PlaySound eSound_MaleYay1\n";
        EXPECT_EQ(ScriptDumps::WithoutFirstSpeed(Run(eBehavior_WatchWorkers7)), expected);
    }
}

// The stance is 10 plus the facing wrapped into 0 to 3: -1 wraps to 3 and gives 13, 4 wraps to 0
// and gives 10, -6 wraps to 2 and gives 12. The negative rows matter because % keeps the sign in
// C++: -6 % 4 is -2, which would give stance 8.
TEST_F(WatchingWorkersTest, ArrangedPieceWatchersTurnByTheFacingTakenAsZeroToThree)
{
    // (facing in the block, stance): the stances 10-13 face the four ways.
    for (auto [iFacing, iStance] : {std::pair{0, 10}, {1, 11}, {2, 12}, {3, 13}, {-1, 13}, {4, 10}, {-6, 12}}) {
        SCOPED_TRACE(iFacing);
        BranchRandom random(0);
        // Two corners of the rectangle, (400, 600) and (480, 680), then the facing under test.
        const i32 aBlock[5] = {400, 600, 480, 680, iFacing};
        const std::string steps = ScriptDumps::WithoutFirstSpeed(Run(eBehavior_WatchStuffGetArranged, aBlock));
        const std::string turn = "Pose " + std::to_string(iStance) + " -1 -1 t ";
        // Cuts off the first line, so the walk's target is not checked here. If the dump had no
        // newline, npos + 1 would wrap to 0 and the whole text would be compared, which fails as
        // it should.
        EXPECT_EQ(steps.substr(steps.find('\n') + 1), "PlaySound eSound_Ohman7\n" + turn + "4\nPose 0 -1 -1 t 2\n" + turn + "3\n");
        EXPECT_STREQ(m_v.m_szDoing, "Watching stuff get arranged");
    }
}

TEST_F(WatchingWorkersTest, ArrangedPieceWithAnInsideOutRectangleStillPlansAWalkInsideTheWorld)
{
    BranchRandom random(0);
    // The second corner lies left of and above the first, so width and height both come out as
    // -800.
    const i32 aBlock[5] = {900, 900, 100, 100, 2};
    const std::string steps = Run(eBehavior_WatchStuffGetArranged, aBlock);
    // Searching back from position 0 can match only at the very start, so this is a starts-with
    // test. It asserts because the parse below relies on that prefix.
    ASSERT_EQ(steps.rfind("FollowPath (", 0), 0u) << steps;
    int x = -1, y = -1;
    ASSERT_EQ(std::sscanf(steps.c_str(), "FollowPath (%d, %d)", &x, &y), 2);
    // Holds only the bounds, 0 to 2047 on both axes, and leaves the exact cell open.
    EXPECT_TRUE(x >= 0 && x < 2048 && y >= 0 && y < 2048) << steps;
}

// The other sites with every draw 0 and the last middle part: ranges at
// their low end, boxes at their first corner, near walks at their box's
// first cell, standing rather than sitting.
struct Golden {
    i32 iId;
    const char* szSteps;
};

TEST_F(WatchingWorkersTest, EachSiteStrollFollowsItsStepList)
{
    // The comparison is on exact text, so "Pose 0 -1 t 10" and "Pose 0 -1 -1 t 10" count as
    // different steps and must not be evened out.
    const Golden goldens[] = {
        {336,
             "FollowPath (1515, 1565) speed 200\n"
             "Animate \"StandNEHeadMove\" speed 0.02 t 2\n"
             "FollowPath (1515, 1565) speed 200\n"
             "Pose 10 -1 -1 t 10\n"
             "FollowPath (1515, 1565) speed 200\n"
             "Pose 0 -1 t 10\n"
             "FollowPath (1606, 1619) speed 200\n"
             "Pose 0 -1 -1 t 4\n"
             "FollowPath (1515, 1565) speed 200\n"
             "Pose 0 -1 t 10\n"
             "FollowPath (1612, 1420) speed 200\n"
             "Animate \"CheckingAbove\" speed 0.02 t 2\n"
             "Pose 0 -1 t 5\n"},
        {337,
             "FollowPath (625, 1037) speed 200\n"
             "Pose 16 -1 -1 t 16\n"
             "FollowPath (625, 1037) speed 200\n"
             "Animate \"StandStillNW\" speed 0.02 t 10\n"
             "FollowPath (662, 1068) speed 200\n"
             "Pose 16 -1 -1 t 12\n"
             "FollowPath (625, 1037) speed 200\n"
             "Pose 13 -1 -1 t 12\n"},
        {338,
             "FollowPath (972, 1163) speed 200\n"
             "Pose 16 -1 -1 t 16\n"
             "FollowPath (1038, 1123) speed 200\n"
             "FollowPath (1117, 1073) speed 200\n"
             "FollowPath (1038, 1123) speed 200\n"
             "FollowPath (1117, 1073) speed 200\n"
             "Pose 16 -1 -1 t 9\n"
             "Pose 0 -1 -1 t 9\n"},
        {339,
             "FollowPath (881, 782) speed 200\n"
             "Pose 16 -1 -1 t 12\n"
             "FollowPath (946, 745) speed 200\n"
             "Pose 16 -1 -1 t 12\n"
             "FollowPath (881, 782) speed 200\n"
             "Animate \"StandNWHeadMove\" speed 0.02 t 8\n"
             "FollowPath (946, 745) speed 200\n"
             "Animate \"StandNEHeadMove\" speed 0.02 t 8\n"
             "Pose 0 -1 -1 t 12\n"},
        {340,
             "FollowPath (1162, 939) speed 200\n"
             "Pose 16 -1 -1 t 6\n"
             "FollowPath (1162, 939) speed 200\n"
             "Pose 10 -1 -1 t 6\n"
             "FollowPath (1203, 951) speed 200\n"
             "Animate \"StandNEHeadMove\" speed 0.02 t 2\n"
             "FollowPath (1125, 900) speed 200\n"
             "Pose 0 -1 -1 t 6\n"
             "FollowPath (1203, 951) speed 200\n"
             "Pose 0 -1 t 12\n"
             "FollowPath (1247, 884) speed 200\n"
             "Animate \"CheckingAbove\" speed 0.02 t 2\n"
             "Pose 0 -1 t 5\n"
             "FollowPath (1162, 939) speed 200\n"
             "Pose 0 -1 -1 t 6\n"},
        {343,
             "FollowPath (670, 1513) speed 200\n"
             "Pose 16 -1 -1 t 5\n"
             "FollowPath (698, 1576) speed 200\n"
             "Pose 0 -1 2 t 6\n"
             "Animate \"ReachingSW\" speed 0.02 t 4\n"
             "Animate \"ReachingSE\" speed 0.02 t 4\n"
             "FollowPath (670, 1513) speed 200\n"
             "Pose 12 -1 -1 t 10\n"
             "FollowPath (698, 1576) speed 200\n"
             "Pose 16 -1 -1 t 10\n"
             "FollowPath (670, 1513) speed 200\n"
             "FollowPath (670, 1513) speed 200\n"
             "Pose 0 -1 2 t 6\n"
             "FollowPath (644, 1627) speed 200\n"
             "Animate \"CheckingAbove\" speed 0.02 t 4\n"},
        {344,
             "FollowPath (207, 631) speed 200\n"
             "Pose 16 -1 -1 t 6\n"
             "FollowPath (207, 631) speed 200\n"
             "Pose 11 -1 -1 t 6\n"
             "FollowPath (207, 631) speed 200\n"
             "Pose 0 -1 -1 t 10\n"
             "FollowPath (207, 631) speed 200\n"
             "Pose 16 -1 -1 t 6\n"
             "FollowPath (207, 631) speed 200\n"
             "Pose 11 -1 -1 t 16\n"
             "FollowPath (207, 631) speed 200\n"
             "Pose 0 -1 -1 t 6\n"},
        {345,
             "FollowPath (789, 1230) speed 200\n"
             "Pose 16 -1 -1 t 6\n"
             "FollowPath (808, 1248) speed 200\n"
             "Animate \"ReachingSW\" speed 0.02 t 8\n"
             "Animate \"ReachingSE\" speed 0.02 t 6\n"
             "Pose 16 -1 -1 t 10\n"
             "FollowPath (808, 1248) speed 200\n"
             "Pose 16 -1 -1 t 10\n"
             "FollowPath (826, 1231) speed 200\n"
             "FollowPath (694, 1305) speed 200\n"
             "Animate \"Cheer\" speed 0.02 t 4\n"},
    };
    for (const Golden& golden : goldens) {
        SCOPED_TRACE(testing::Message() << "id " << golden.iId);
        BranchRandom random(4);
        // These goldens do write a speed on their first walk, so both sides are stripped. A change
        // to that first speed alone will not fail the test.
        EXPECT_EQ(ScriptDumps::WithoutFirstSpeed(Run(golden.iId)), ScriptDumps::WithoutFirstSpeed(golden.szSteps));
        EXPECT_STREQ(m_v.m_szDoing, "Watching the workers");
    }
}
} // namespace
