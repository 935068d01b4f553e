// Reactions, refusals and small moods, as golden plans under scripted
// draws written from their step lists. The last draws of each are the
// started head's own (a walk's pace, a pose's blink), made after the
// script's.
#include "House/ContentMap.h"
#include "Utils/StringIds.h"
#include "Villagers/StartJournal.h"
#include "Villagers/VillagerManager.h"
#include "Villagers/Behaviours/GroupScriptTest.h"
#include <iterator>

namespace {

using ReactionsTest = GroupScriptTest;

// Entries for a villager's lists of likes and dislikes, as the dance script looks them up.
constexpr i32 c_iThingDancing = 31;
constexpr i32 c_iThingJumping = 38;

// One per script, with draws that reach its main branch.
const GoldenPlan c_aGoldens[] = {
    {eScriptVillager_Man, eBehavior_BeUnsure,
     {{5, 226}, {6, 68}, {1, 5}, {50, 100}, {8, 130}, {2, 260}, {6, 7}},
     "FollowPath (1020, 1050) speed 140\n"
     "Pose 2 -1 -1 t 3\n"
     "FollowPath (850, 740) speed 140\n"
     "ShakeHead 0 -1 -1 t 4\n"
     "Pose 2 -1 -1 t 11\n"
     "StopSound\n"
     "text \"Unsure what to do\"\nspots\nuse\nheld -1\n"
     "draws 226>5 68>6 5>1 100>50 130>8 260>2 7>6 5>0 4>0\n"},
    {eScriptVillager_Man, eBehavior_BeUnsure,
     {{5, 226}, {6, 68}, {1, 5}, {51, 100}, {6, 7}},
     "FollowPath (1020, 1050) speed 140\n"
     "Pose 2 -1 -1 t 3\n"
     "Pose 2 -1 -1 t 11\n"
     "StopSound\n"
     "text \"Unsure what to do\"\nspots\nuse\nheld -1\n"
     "draws 226>5 68>6 5>1 100>51 7>6 5>0 4>0\n"},
    {eScriptVillager_Pregnant, eBehavior_BeUnsure,
     {{5, 226}, {6, 68}, {1, 5}, {6, 7}},
     "FollowPath (1020, 1050) speed 140\n"
     "PlaySound eSound_Babygurgle2\n"
     "Pose 2 -1 -1 t 3\n"
     "Pose 2 -1 -1 t 11\n"
     "StopSound\n"
     // A pregnant woman holds her belly.
     "text \"Caring for baby\"\nspots\nuse\nheld 3\n"
     "draws 226>5 68>6 5>1 7>6 5>0 4>0\n"},
    {eScriptVillager_Man, eBehavior_CleanOffMud,
     {{0, 2}, {0, 12}, {2, 3}},
     "FollowPath (1184, 1136) speed 350\n"
     "StartHouseState 16\n"
     "Work t 4\n"
     "StopHouseState 16\n"
     "text \"Cleaning off mud\"\nspots\nuse\nheld -1\n"
     "draws 2>0 12>0 3>2 5>0 4>0\n"},
    {eScriptVillager_Man, eBehavior_Dance,
     {{50, 100}, {50, 100}, {1, 5}},
     "Jump 20\nJump 20\n"
     "Pose 0 -1 -1 t 2\n"
     "Jump 20\nJump 20\n"
     "StopSound\n"
     "text \"Dancing\"\nspots\nuse\nheld -1\n"
     "draws 100>50 100>50 5>1\n"},
    {eScriptVillager_Man, eBehavior_Relax,
     {{3, 4}, {49, 50}, {51, 52}, {19, 20}},
     "FollowPath (1978, 1874) speed 200\n"
     "Pose 2 -1 -1 t 39\n"
     "text \"Relaxing\"\nspots\nuse\nheld -1\n"
     "draws 4>3 50>49 52>51 20>19 5>0 4>0\n"},
    {eScriptVillager_Man, eBehavior_HangOutByPool,
     {{1, 2}, {5, 6}, {60, 100}, {0, 6}},
     // The starting house has no pool: the walks to it are left out.
     "Animate \"Bend\" speed 0.02 t 2\n"
     "Pose 1 -1 -1 t 3\n"
     "PlaySound eSound_StepInWater\n"
     "Pose 1 -1 -1 t 2\n"
     "Animate \"Sit In Chair NW\" speed 0.02 t 9\n"
     "Animate \"Lie SW\" speed 0.02 t 4\n"
     "PlaySound eSound_StepInWater\nPlaySound eSound_StepInWater\n"
     "text \"Hanging out by the pool\"\nspots\nuse\nheld -1\n"
     "draws 2>1 6>5 100>60 6>0\n"},
    {eScriptVillager_Man, eBehavior_ShakeHead2, {},
     "FollowPath (1020, 1120) speed 200\n"
     "PlaySound eSound_Maleno_Last\nShakeHead 0 -1 -1 t 3\nStopSound\n"
     "PlaySound eSound_Maleno_Last\nShakeHead 0 -1 -1 t 3\nStopSound\n"
     "text \"Shaking head\"\nspots\nuse\nheld -1\n"
     "draws 5>0 4>0\n"},
    {eScriptVillager_Man, eBehavior_CareOrWorry,
     {{40, 80}, {60, 100}, {10, 100}},
     "FollowPath (936, 1023) speed 200\n"
     "FollowPath (822, 1044) speed 200\n"
     "Pose 0 -1 -1 t 3\n"
     "FollowPath (697, 1048) speed 200\n"
     "FollowPath (559, 986) speed 200\n"
     "Pose 0 -1 -1 t 3\n"
     "FollowPath (697, 1048) speed 200\n"
     "Pose 0 -1 -1 t 3\n"
     "FollowPath (822, 1044) speed 200\n"
     "FollowPath (936, 1023) speed 200\n"
     "text \"Worried about food\"\nspots\nuse\nheld -1\n"
     "draws 80>40 100>60 100>10 5>0 4>0\n"},
    {eScriptVillager_Man, eBehavior_DrinkRain,
     {{70, 100}, {8, 158}, {6, 76}, {1, 2},
      {0, 100}, {1, 2}, {3, 4}, {0, 2}, {49, 100}, {0, 4}, {4, 5}, {50, 100}, {0, 2}, {1, 4},
      {99, 100}, {1, 2}, {0, 4}, {1, 2}, {50, 100},
      {1, 2}},
     "FollowPath (1397, 1560) speed 200\n"
     "TwirlCW t 2\nRevel t 4\nPose 14 -1 7 t 1\n"
     "Cheer t 1\nPose 0 -1 7 t 5\nTwirlCCW t 1\nRevel t 2\n"
     "TwirlCCW t 2\nRevel t 1\nPose 14 -1 7 t 2\n"
     "Cheer t 5\n"
     "text \"Drinking rain\"\nspots\nuse\nheld -1\n"
     "draws 100>70 158>8 76>6 2>1 100>0 2>1 4>3 2>0 100>49 4>0 5>4 100>50 2>0 4>1 100>99 2>1 4>0 2>1 100>50 2>1 "
     "5>0 4>0\n"},
    {eScriptVillager_Man, eBehavior_Eat,
     {{27, 28}, {13, 14}, {1, 2}, {0, 2}},
     "FollowPath (1040, 535) speed 200\n"
     "PlaySound eSound_Eating\nWork t 3\nStopSound\nPose 10 -1 -2 t 1\nPose 5 -1 -1 t 1\n"
     "PlaySound eSound_Eating\nWork t 2\nStopSound\nPose 10 -1 -2 t 1\nPose 5 -1 -1 t 1\n"
     "Eat 5\nSubtractEnergy 2\n"
     "text \"Eating\"\nspots\nuse\nheld -1\n"
     "draws 28>27 14>13 2>1 2>0 5>0 4>0\n"},
};

// The three BeUnsure rows pin one choice from both sides. A draw of 50 of 100 still makes the
// second walk and spends the draws of 130 and 260 on its goal; 51 skips the walk, and those two
// draws vanish from the list. The pregnant woman's row has no draw of 100 at all.
TEST_F(ReactionsTest, EachScriptBuildsItsStepList) { ExpectGoldens(std::begin(c_aGoldens), std::end(c_aGoldens)); }

TEST_F(ReactionsTest, ScriptsWithABlockReadTheirText)
{
    BehaviorArgumentBlock block;
    // The id of the text goes in the first integer of the block, and Run is handed the integers,
    // not the block itself.
    block.aInts[0] = eString_RunningAway;
    EXPECT_EQ(Run(eScriptVillager_Man, eBehavior_RunAway, {{2, 4}, {11, 12}, {0, 12}}, block.aInts),
              "FollowPath (1315, 1227) speed 350\n"
              "text \"Running away\"\nspots\nuse\nheld -1\n"
              "draws 4>2 12>11 12>0 5>0 4>0\n");
    // The block holds the same id as before, yet the text expected is "Confused", so what this
    // script shows does not follow the first integer. The draws 1, 2 and 3 of 4 come back as the
    // two numbers of the first three poses.
    block.aInts[0] = eString_RunningAway;
    EXPECT_EQ(Run(eScriptVillager_Man, eBehavior_BeConfused, {{1, 4}, {2, 4}, {3, 4}, {51, 100}}, block.aInts),
              "Pose 0 1 1 t 1\n"
              "Pose 0 2 2 t 1\n"
              "PlaySound eSound_Maleno_Last\n"
              "Pose 0 3 3 t 1\n"
              "Pose 0 -1 -1 t 1\n"
              "StopSound\n"
              "text \"Confused\"\nspots\nuse\nheld -1\n"
              "draws 4>1 4>2 4>3 100>51 4>0\n");
}

TEST_F(ReactionsTest, DancingGivesWayToADislikeAndTurnsToJumpsForALike)
{
    CVillager& v = m_house.Villager(eScriptVillager_Woman);
    v.m_sLikes.Add(c_iThingJumping);
    // The dislike is checked before the like, so one left over from the villager's own lists would
    // empty the plan and hide the jumps.
    v.m_sDislikes.Remove(c_iThingDancing);
    Run(v, eBehavior_Dance, {});
    int iJumps = 0;
    // The comparison counts as 1 or 0, so this adds up the jumps over all action slots.
    for (const CVillagerAction& s : v.m_aActions)
        iJumps += s.kind == eAction_Jump;
    // The golden row, for a man under other draws, gets four jumps around a pose. Liking jumps
    // turns the whole dance into thirty of them.
    EXPECT_EQ(iJumps, 30);

    // A dislike of dancing wins over the like of jumping: nothing at all.
    CVillager& w = m_house.Villager(eScriptVillager_Woman);
    // Both lists are filled on purpose: with the like missing, an empty plan would not show which
    // of the two wins.
    w.m_sLikes.Add(c_iThingJumping);
    w.m_sDislikes.Clear();
    // Written straight into the first slot after the clear, so dancing is the one thing disliked.
    w.m_sDislikes.m_iThings[0] = c_iThingDancing;
    // The draws line is empty too, so the script gives up before its first draw and before it sets
    // a text.
    EXPECT_EQ(Run(w, eBehavior_Dance, {}), "text \"\"\nspots\nuse\nheld -1\ndraws\n");
}

TEST_F(ReactionsTest, AFoundItemOfACollectionIsCarriedToTheShelfAndAnyOtherKindPlansNothing)
{
    BehaviorArgumentBlock block;
    // Kinds that belong to no collection, with 0 and a negative one among them. Each must leave
    // the villager without a step, a text or a draw.
    for (i32 iKind : {0, 78, 115, 133, 170, -1}) {
        block.aInts[0] = iKind;
        EXPECT_EQ(Run(eScriptVillager_Man, eBehavior_CollectItemForScientists, {}, block.aInts),
                  "text \"\"\nspots\nuse\nheld -1\ndraws\n")
            << iKind;
    }
    // A fossil, found for the first time: dug out with care, then a jump.
    block.aInts[0] = 103;
    const std::string plan =
        Run(eScriptVillager_Man, eBehavior_CollectItemForScientists, {{0, -1}, {10, 100}, {60, 100}}, block.aInts);
    // The comparison stops at the first walk, so the way to the shelf is left open. If there were
    // no walk, find would return npos, substr would keep the whole plan and the comparison would
    // fail with all of it printed. The hands stay empty (HoldItem -1) until the digging is done.
    EXPECT_EQ(plan.substr(0, plan.find("FollowPath")),
              "HoldItem -1\nBend t 1\nPlaySound eSound_DirtCrunch2\nBend t 2\nPlaySound eSound_DirtCrunch2\nBend t 2\n"
              "HoldItem 103\n");
    // The text line follows the jump directly in the searched string, which makes these the last
    // steps of the plan: the item is put down before the drawer closes, and the jump ends it.
    EXPECT_NE(plan.find("ReleaseItem\nPlaySound eSound_DrawerClose mode 2 volume 0.5\nAddMood 20\nStopSound\nJump -1\n"
                        "text \"Found a new item\""),
              std::string::npos)
        << plan;
}

TEST_F(ReactionsTest, AShakeOfTheHeadStepsAsideUnlessWalledIn)
{
    CVillager& v = m_house.Villager(eScriptVillager_Man);
    const vyoPoint feet = v.FeetPos();
    ContentCell wall;
    wall.blocking = true;
    // All four sides have to be blocked, or the script could still find a free one. The map takes
    // the row first and counts in cells of 8 pixels: with feet at (1000, 900), the point below is
    // (1000, 920), which is row 115 and column 125.
    for (vyoPoint pt : {vyoPoint(feet.x, feet.y + 20), vyoPoint(feet.x + 20, feet.y), vyoPoint(feet.x - 20, feet.y),
                        vyoPoint(feet.x, feet.y - 20)})
        ContentMap.SetCellInfo(pt.y / 8, pt.x / 8, wall);
    // No walk and no draw are left. The head is still shaken, so being walled in costs the step
    // aside and not the behaviour.
    EXPECT_EQ(Run(v, eBehavior_ShakeHead, {}),
              "PlaySound eSound_Maleno_Last\nShakeHead 0 -1 -1 t 3\nStopSound\n"
              "text \"Shaking head\"\nspots\nuse\nheld -1\ndraws\n");
}

TEST_F(ReactionsTest, TheSittingTimeIsDrawnOnceForEveryone)
{
    // The sitting time is kept outside the villagers and outlives the fixture. Zero means not yet
    // drawn, so the first Sit below has to draw it.
    CBehaviors::SetSittingTime(0);
    // The drawn 7 of 10 gives a pose of 10 + 7 = 17. The 5>0 after it belongs to the started pose.
    EXPECT_EQ(Run(eScriptVillager_Man, eBehavior_Sit, {{7, 10}}),
              "Pose 2 -1 -1 t 17\ntext \"Sitting\"\nspots\nuse\nheld -1\ndraws 10>7 5>0\n");
    // No draw is pushed for her. If she drew a time of her own, the list would show 10>0 and the
    // pose would last 10 instead of 17.
    EXPECT_EQ(Run(eScriptVillager_Woman, eBehavior_Sit, {}),
              "Pose 2 -1 -1 t 17\ntext \"Sitting\"\nspots\nuse\nheld -1\ndraws 5>0\n");
    // Put back to undrawn, so that a later test in the same process does not inherit the 17.
    CBehaviors::SetSittingTime(0);
}

TEST_F(ReactionsTest, AChatGoesToAnotherMemberWhoWaitsAndNobodyMeansNoPlan)
{
    CVillager& v = m_house.Villager(eScriptVillager_Man);
    i32 iOthers = 0;
    // Called for the count it writes to iOthers; the member it returns is dropped. The count is
    // needed because the script's draw of a partner must be pushed with the same n.
    CVillagerManager::RandomOtherMemberByFlags(v, 7, -1, &iOthers);
    // One pass for each possible partner. The first draw stays at 3 of 7, and the second moves
    // from 0 to iOthers - 1.
    for (i32 iPick = 0; iPick < iOthers; ++iPick) {
        ScriptedRandom random;
        random.Push(3, 7);
        random.Push(iPick, iOthers);
        random.SetFallback(0);
        // The villager still carries the plan of the pass before, which has to go before the next
        // chat is started.
        CVillagerPlans::Clear(v, v, false);
        CBehaviors::Start(v, eBehavior_Chat, nullptr);
        // Fatal on failure, because the arguments read next are a goal only if the first action is
        // a walk.
        ASSERT_EQ(v.m_aActions[0].kind, eAction_FollowPath);
        const vyoPoint to(v.m_aActions[0].arg[2], v.m_aActions[0].arg[3]);
        const CVillager* pPartner = nullptr;
        for (i32 i = 0; i < 30; ++i) {
            const CVillager& q = CVillagerManager::GetVillager(i);
            // The partner is recognised by the goal, which lies 20 pixels right of and 75 below
            // his feet: a member at (1000, 900) is met at (1020, 975). Slots not in use are
            // skipped, as they may hold old positions.
            if (q.m_bInUse && q.FeetPos().x + 20 == to.x && q.FeetPos().y + 75 == to.y)
                pPartner = &q;
        }
        // Fatal on failure, since the pointer is followed below.
        ASSERT_NE(pPartner, nullptr);
        EXPECT_NE(pPartner, &v);
        EXPECT_EQ(pPartner->m_aActions[0].kind, eAction_Pose);
        // Unlike a plan left to the runner, the partner's pose must already be started, so that he
        // stands still while the other walks over.
        EXPECT_TRUE(pPartner->m_aActions[0].bAbsolute);
        EXPECT_STREQ(v.m_szDoing, "Complaining");
    }
    // Alone in the house: the others leave, the plan stays empty.
    for (i32 i = 0; i < 30; ++i) {
        CVillager& q = CVillagerManager::GetVillager(i);
        if (&q != &v)
            q.m_bInUse = false;
    }
    // Without this the walk of the last pass would still be in the first slot, and the check for
    // an empty plan would fail.
    CVillagerPlans::Clear(v, v, false);
    // Step lines come first in a dump, so one that opens with "text " has none. What the text says
    // is left open.
    EXPECT_EQ(Run(v, eBehavior_Chat, {{0, 7}}).substr(0, 5), "text ");
    EXPECT_EQ(v.m_aActions[0].kind, eAction_None);
}

TEST_F(ReactionsTest, AnAimlessWanderStartsFromWhereTheVillagerStandsAndIsLeftToTheRunner)
{
    CVillager& v = m_house.Villager(eScriptVillager_Man);
    // Taken before the run, because the goal is counted from this point.
    const vyoPoint feet = v.FeetPos();
    // 150 % 110 = 40, 199 % 110 = 89, 15 % 8 = 7.
    Run(v, eBehavior_WanderSlowly, {{150, 200}, {199, 200}, {15, 100}});
    // The draws are larger than 110 and 8 on purpose, so that the remainders show. The expected
    // numbers are 40 - 22 = 18 for x, 89 + 62 = 151 for y and 7 + 9 = 16 for the pose. Searching
    // from position 5 skips the first walk's own name and cuts the dump just before the second
    // walk, whose draws are not scripted.
    EXPECT_EQ(PlanDump::Steps(v).substr(0, PlanDump::Steps(v).find("FollowPath", 5)),
              "FollowPath (" + std::to_string(feet.x + 18) + ", " + std::to_string(feet.y + 151) + ") speed 140\n"
              "Pose 5 -1 -1 t 16\n");
    // The script plans the walk but does not start it, so whoever called it has to.
    EXPECT_FALSE(v.m_aActions[0].bAbsolute);
}

} // namespace
