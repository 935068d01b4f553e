// The shared pieces of the scripts, as golden plans under scripted draws
// written from their step lists: the computer seat (speed in floating
// point, the mail turns, both seats taken) and the studying at the window.
// The last draws of each are the started head's own (a walk's pace, a
// pose's blink), made after the script's.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Inventory/Inventory.h"
#include "Villagers/VillagerAnims.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Behaviours/SharedRoutines.h"
#include "Villagers/Villager.h"
#include "support/FakeTime.h"
#include "support/PlanDump.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Sets up one villager on an empty map, on which each test places just the hot spots its routine
// walks to. The routines read the shared game state, map and reservations, so these are reset
// before and after each test.
class SharedRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theGameState::Destroy();
        theGameState::Instance();
        // The routines are given string ids while the golden plans hold the words, so the text
        // manager is made before any routine runs.
        CTextManager::Instance();
        ContentMap.Clear();
        CBehaviors::ClearReservations();
        m_v.m_iId = 4;
        m_v.m_bInUse = true;
        m_v.m_sIdentity.m_iNameIndex = 5; // 5 + 10 is odd: the first computer
    }
    void TearDown() override
    {
        ContentMap.Clear();
        CBehaviors::ClearReservations();
        theGameState::Destroy();
    }
    // One free cell of object iObject at (row, column).
    static void Object(i32 iObject, i32 iRow, i32 iColumn)
    {
        // Cells are addressed by row and column but walks by x and y, at 8 units a cell: row 100,
        // column 50 is the walk to (400, 800).
        ContentCell cell;
        cell.object = iObject;
        ContentMap.SetCellInfo(iRow, iColumn, cell);
    }

    TempFolders m_folders;
    FakeTime m_time;
    CVillager m_v;
};

TEST_F(SharedRoutinesTest, ReadingMailAtTheFirstComputerHandsOverThePendingEventOnTheSecondTurn)
{
    // Hot spot 61 goes with the first computer, whose other marks in the plan are spot 29, house
    // state 36 and the chair facing NW.
    Object(61, 100, 50);
    // The area's one cell, Typing2, turn 1 at speed (20 + 10) / 1000 for
    // 2 + 1 s, turn 2 at speed (5 + 10) / 1000.
    ScriptedRandom random;
    // Each value is pushed together with the bound it is meant for, so the script also says which
    // question every draw answers: 1 for the cell, 2 for the sound, 30 for a speed, 4 for the
    // seconds.
    for (auto [value, n] : {std::pair{0, 1}, {1, 2}, {20, 30}, {1, 4}, {5, 30}})
        random.Push(value, n);
    random.SetFallback(0); // the started head's own draws
    BehaviorRoutines::SitAtComputer(m_v, eString_ReadingEmail);
    // The walk shows 350 and not 200 because it is the head and has been started. Its draws 5>0
    // 4>0 stand last although it is the first step: the head is started only when the whole plan
    // has been written.
    EXPECT_EQ(PlanDump::Full(m_v, &random),
              "FollowPath (400, 800) speed 350\n"
              "StartHouseState 36\n"
              "PlaySound eSound_Typing2\n"
              "Animate \"Sit In Chair NW\" speed 0.03 t 3\n"
              "AnimateAndHandlePendingEvent \"Sit In Chair NW\" speed 0.015 t 4\n"
              "StopHouseState 36\n"
              "StopSound\n"
              "ReleaseSpots\n"
              "text \"Reading email\"\n"
              "spots 29\n"
              "use\n"
              "held -1\n"
              "draws 1>0 2>1 30>20 4>1 30>5 5>0 4>0\n");
}

TEST_F(SharedRoutinesTest, SendingMailTakesTheOtherComputerWhenTheFirstIsHeld)
{
    // Name index 5 prefers spot 29, so holding it for villager 9 forces the fallback to 30. Hot
    // spot, house state and chair must all change with it: 62, 37 and NE.
    theGameState::Instance()->SetReservation(29, 9);
    Object(62, 90, 60);
    // In order: the cell, Typing1, the speed (29 + 10) / 1000 = 0.039, the time 2 + 3 = 5, and the
    // second turn's speed (0 + 10) / 1000 = 0.01. The second turn's time of 4 is not drawn.
    ScriptedRandom random{0, 0, 29, 3, 0};
    random.SetFallback(0);
    BehaviorRoutines::SitAtComputer(m_v, eString_SendingEmailToPlayer);
    EXPECT_EQ(PlanDump::Full(m_v, &random),
              "FollowPath (480, 720) speed 350\n"
              "StartHouseState 37\n"
              "PlaySound eSound_Typing1\n"
              "Animate \"Sit In Chair NE\" speed 0.039 t 5\n"
              "AnimateAndShowEmail \"Sit In Chair NE\" speed 0.01 t 4\n"
              "StopHouseState 37\n"
              "StopSound\n"
              "ReleaseSpots\n"
              "text \"Sending email to player\"\n"
              "spots 30\n"
              "use\n"
              "held -1\n"
              "draws 1>0 2>0 30>29 4>3 30>0 5>0 4>0\n");
}

TEST_F(SharedRoutinesTest, WithBothComputersHeldOnlyTheShakeIsPlannedAndTheTextStays)
{
    // The two spots have different holders, neither of them villager 4, so both the preferred seat
    // and the other one are refused.
    theGameState::Instance()->SetReservation(29, 9);
    theGameState::Instance()->SetReservation(30, 8);
    ScriptedRandom random;
    random.SetFallback(0);
    BehaviorRoutines::SitAtComputer(m_v, eString_BrowsingWeb);
    // The only draw is the started pose's own: with no seat the routine asks for neither cell,
    // sound nor speed. The empty spots line shows that the failed attempts left no reservation
    // behind.
    EXPECT_EQ(PlanDump::Full(m_v, &random),
              "Pose 15 -1 -1 t 1\n"
              "ShakeHead 0 -1 -1 t 1\n"
              "StopSound\n"
              "ReleaseSpots\n"
              "text \"Browsing Web\"\n"
              "spots\n"
              "use\n"
              "held -1\n"
              "draws 2>0\n");
}

TEST_F(SharedRoutinesTest, TheTypingSpeedIsAFractionNotZero)
{
    // The speed is (draw + 10) / 1000. In whole numbers both ends of the range, 10 / 1000 and 39 /
    // 1000, would come out as 0, so the division has to be made in floating point.
    EXPECT_FLOAT_EQ(BehaviorRoutines::TypingSpeed(0), 0.010f);
    EXPECT_FLOAT_EQ(BehaviorRoutines::TypingSpeed(29), 0.039f);
}

TEST_F(SharedRoutinesTest, StudyingAtTheWindowWalksTheBookThereAndBack)
{
    // x before y at each walk; the three poses 20 + 4, 15 + 2, 20 + 9.
    ScriptedRandom random{5, 3, 10, 11, 4, 2, 9, 0, 15};
    random.SetFallback(0);
    BehaviorRoutines::StudyAtFixedPoint(m_v);
    // The pose times are drawn while the plan is written, between the two walks they stand
    // between, so moving a step in the routine also moves its draw. The spots line is empty
    // because this study reserves none.
    EXPECT_EQ(PlanDump::Full(m_v, &random),
              "FollowPath (864, 1198) speed 350\n"
              "Work t 3\n"
              "HoldItem 54\n"
              "FollowPath (1589, 1150) speed 200\n"
              "Pose 19 -1 -1 t 24\n"
              "Pose 21 -1 -1 t 17\n"
              "Pose 19 -1 -1 t 29\n"
              "HoldItem 54\n"
              "FollowPath (859, 1210) speed 200\n"
              "Work t 3\n"
              "ReleaseItem\n"
              "SubtractEnergy 3\n"
              "AddMood 2\n"
              "AddHunger 2\n"
              "text \"Studying\"\n"
              "spots\n"
              "use\n"
              "held -1\n"
              "draws 22>5 16>3 12>10 12>11 10>4 5>2 10>9 22>0 16>15 5>0 4>0\n");
}

TEST_F(SharedRoutinesTest, StudyingWithEveryPieceTakenComplainsAndReservesNothing)
{
    // Hot spot 75 is where item 54 is fetched and brought back, at (320, 960); hot spot 18 at
    // (320, 880) is where the study would take place.
    Object(75, 120, 40);
    Object(18, 110, 40);
    ScriptedRandom random{0, 0, 0};
    random.SetFallback(0);
    BehaviorRoutines::StudyAtHotSpot18(m_v);
    // The refusal comes after the walk to hot spot 18, so the item must still be carried back and
    // released. The energy, mood and hunger steps of a completed study are absent. Each walk draws
    // its cell anew, with bound 1 as each hot spot has a single cell.
    EXPECT_EQ(PlanDump::Full(m_v, &random),
              "FollowPath (320, 960) speed 350\n"
              "Work t 2\n"
              "HoldItem 54\n"
              "FollowPath (320, 880) speed 200\n"
              "Say 191\n"
              "ShakeHead 0 -1 -1 t 4\n"
              "FollowPath (320, 960) speed 200\n"
              "ReleaseItem\n"
              "text \"Studying\"\n"
              "spots\n"
              "use\n"
              "held -1\n"
              "draws 1>0 1>0 1>0 5>0 4>0\n");
}

} // namespace

namespace {

// The held kinds of a plan, in order.
std::vector<i32> HeldKinds(const CVillager& v)
{
    // Looks through the whole action array and keeps the second argument of the hold steps, which
    // carries the item kind. Unused entries have another kind and drop out by themselves.
    std::vector<i32> kinds;
    for (const CVillagerAction& s : v.m_aActions)
        if (s.kind == eAction_HoldItem)
            kinds.push_back(s.arg[1]);
    return kinds;
}

// Under draws of 0 every "near (x, y)" of a w x h box on an open map goes
// to (x - w/2, y - h/2), the box's first cell: the golden plan is the step
// list with that rule applied, a = 0 (T1 gives 58, T2 47) and each range at
// its low end.
TEST_F(SharedRoutinesTest, TheThirdWorkshopPlayFollowsItsStepList)
{
    ScriptedRandom random;
    random.SetFallback(0);
    BehaviorRoutines::PlayWorkshopVariant3(m_v);
    // This dump holds the steps alone, without text, spots or draws, so the text and the
    // reservation are checked separately below.
    EXPECT_EQ(PlanDump::Steps(m_v),
              "FollowPath (372, 740) speed 350\n"
              "FollowPath (386, 572) speed 200\n"
              "Work t 3\n"
              "HoldItem 58\n"
              "FollowPath (319, 544) speed 200\n"
              "FollowPath (245, 574) speed 200\n"
              "FollowPath (227, 550) speed 200\n"
              "ReleaseItem\n"
              "Work t 3\n"
              "HoldItem 47\n"
              "FollowPath (281, 552) speed 200\n"
              "FollowPath (343, 546) speed 200\n"
              "FollowPath (390, 571) speed 200\n"
              "ReleaseItem\n"
              "StartHouseState 54\n"
              "Work t 30\n"
              "HoldItem 47\n"
              "FollowPath (401, 644) speed 200\n"
              "FollowPath (321, 690) speed 200\n"
              "FollowPath (227, 662) speed 200\n"
              "FollowPath (196, 583) speed 200\n"
              "ReleaseItem\n"
              "Bend t 3\n"
              "Work t 3\n"
              "HoldItem 58\n"
              "FollowPath (221, 572) speed 200\n"
              "FollowPath (247, 533) speed 200\n"
              "ReleaseItem\n"
              "Bend t 3\n"
              "Work t 3\n"
              "FollowPath (262, 544) speed 200\n"
              "FollowPath (353, 559) speed 200\n"
              "FollowPath (393, 572) speed 200\n"
              "Work t 20\n"
              "StopHouseState 54\n"
              "ReleaseSpots\n");
    EXPECT_STREQ(m_v.m_szDoing, "Playing in the workshop");
    // The spot is taken while the plan is made and stays taken until the last step, ReleaseSpots,
    // is carried out; here nothing has run yet.
    EXPECT_TRUE(theGameState::Instance()->IsReservedBy(44, m_v.m_iId));
}

// The first draw a picks the tools by band: T1 and T2 at a = 32, 33, 65 and
// 66 (57-59 drawn as 57).
TEST_F(SharedRoutinesTest, TheWorkshopToolsFollowTheBandsOfTheFirstDraw)
{
    // The values lie on both sides of each band's edge: up to 32 the tools are 58 and 47, from 33
    // to 65 they are 47 and 57, and from 66 they are 57 and 58. T1 is held first and last, T2
    // twice between.
    const struct {
        int a;
        std::vector<i32> held; // T1, T2, T2, T1
    } cases[] = {
        {32, {58, 47, 47, 58}},
        {33, {47, 57, 57, 47}},
        {65, {47, 57, 57, 47}},
        {66, {57, 58, 58, 57}},
    };
    for (const auto& c : cases) {
        // One villager serves all the cases, so every case has to start from an empty plan for its
        // list of held kinds to be its own.
        CVillagerPlans::Clear(m_v, m_v, true);
        ScriptedRandom random;
        // Only the first draw, with bound 100, is scripted; the fallback of 0 answers the rest, so
        // a difference between cases can come only from the band.
        random.Push(c.a, 100);
        random.SetFallback(0);
        BehaviorRoutines::PlayWorkshopVariant3(m_v);
        EXPECT_EQ(HeldKinds(m_v), c.held) << "a = " << c.a;
    }
}

} // namespace

namespace {

TEST_F(SharedRoutinesTest, TheFoodComesFromAnOpenGroupAndGrainsAreAlwaysOpen)
{
    using namespace BehaviorRoutines;
    // A group is drawn from 4 until an open one comes up, then a food within it. With no flags, 3,
    // 2 and 1 are closed and drawn again, 0 is grains, and 4 of 5 gives kind 67. The bound of the
    // second draw depends on the group: 5 for grains, 3 for dairy, 6 for meats and for fruits and
    // vegetables, where draw 5 gives -1, no kind.
    const struct {
        u32 uFlags;
        std::initializer_list<std::pair<int, int>> draws; // (value, n)
        i32 iKind;
    } cases[] = {
        {0, {{3, 4}, {2, 4}, {1, 4}, {0, 4}, {4, 5}}, 67},
        {0, {{0, 4}, {0, 5}}, 10},
        {eGrocery_Dairy, {{1, 4}, {2, 3}}, 70},
        {eGrocery_Meats, {{1, 4}, {2, 4}, {2, 6}}, 77},
        {eGrocery_FruitsAndVegetables, {{3, 4}, {4, 6}}, 76},
        {eGrocery_FruitsAndVegetables, {{3, 4}, {5, 6}}, -1},
        {eGrocery_Dairy | eGrocery_Meats, {{3, 4}, {2, 4}, {5, 6}}, 73},
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        for (auto [value, n] : c.draws)
            random.Push(value, n);
        EXPECT_EQ(ChooseFoodItem(c.uFlags), c.iKind) << "flags " << c.uFlags;
        // Nothing left over proves that each closed group cost exactly one draw; a search that
        // skipped closed groups in another way could return the same kind with draws unused.
        EXPECT_EQ(random.Remaining(), 0u) << "flags " << c.uFlags;
    }
}

// Without any expansion the tour has no room: only the first act is
// planned, and act 6 without a piece to dust plans nothing at all.
TEST_F(SharedRoutinesTest, DustingWithoutExpansionsPlansOnlyTheFirstAct)
{
    // The inventory is shared as well; emptying it makes sure that no expansion is owned, which is
    // what keeps the tour to its first act.
    CInventory::Reset();
    // The route plans animations by name, so their tables are loaded first. A failed load ends the
    // test here, before a wrong plan can confuse the result.
    ASSERT_TRUE(CVillagerAnims::LoadFiles(KH_BUNDLE_DIR "/anims.dat", KH_BUNDLE_DIR "/animpts.dat"));
    Object(26, 100, 100);
    Object(75, 110, 100);
    {
        ScriptedRandom random;
        // The first draw, out of 7, picks the act. Act 3 uses the two cells placed above: (800,
        // 800) for hot spot 26 and (800, 880) for hot spot 75.
        random.Push(3, 7);
        random.SetFallback(0);
        BehaviorRoutines::PlanDustingRoute(m_v);
        // The first walk has speed 200, not 350: this routine only adds steps and leaves the head
        // unstarted, unlike the plays and the computer seat.
        EXPECT_EQ(PlanDump::Steps(m_v),
                  "FollowPath (800, 800) speed 200\n"
                  "PlaySound eSound_DrawerClose\n"
                  "Animate \"Bend\" speed 0 t 1\n"
                  "HoldItem 63\n"
                  "FollowPath (800, 880) speed 200\n"
                  "PlaySound eSound_Sweeping\n"
                  "Work t 3\n"
                  "Animate \"SwingArm\" speed 0 t 4\n"
                  "Work t 3\n"
                  "Animate \"Bend\" speed 0 t 2\n"
                  "ReleaseItem\n");
    }
    // The first act's steps are removed, so an empty dump below can only mean that act 6 added
    // nothing.
    CVillagerPlans::Clear(m_v, m_v, true);
    ScriptedRandom random;
    random.Push(6, 7);
    // No fallback is set here: the act is the one draw expected, and it is used up even though no
    // step follows from it.
    BehaviorRoutines::PlanDustingRoute(m_v);
    EXPECT_EQ(PlanDump::Steps(m_v), "");
    EXPECT_EQ(random.Remaining(), 0u);
    CVillagerAnims::Reset();
}

} // namespace

namespace {

// The second kitchen play under draws of 0: every optional part and the
// chair's way taken, every range at its low end, each near at its box's
// first cell, as its step list gives them.
TEST_F(SharedRoutinesTest, TheSecondKitchenPlayFollowsItsStepList)
{
    ASSERT_TRUE(CVillagerAnims::LoadFiles(KH_BUNDLE_DIR "/anims.dat", KH_BUNDLE_DIR "/animpts.dat"));
    ScriptedRandom random;
    random.SetFallback(0);
    BehaviorRoutines::PlayCookVariant2(m_v);
    // Equal draws give equal points, so (1313, 381) returns each time the play goes back to that
    // box. House state 15 is started before the optional parts and stopped only at the end, so it
    // spans the scraping, the sink and the chair.
    EXPECT_EQ(PlanDump::Steps(m_v),
              "FollowPath (1239, 338) speed 350\n"
              "PlaySound eSound_Testtube\n"
              "StartHouseState 16\n"
              "Work t 3\n"
              "StopSound\n"
              "FollowPath (1250, 345) speed 200\n"
              "Work t 3\n"
              "FollowPath (1163, 296) speed 200\n"
              "Work t 3\n"
              "FollowPath (1051, 415) speed 200\n"
              "FollowPath (1042, 396) speed 200\n"
              "StartHouseState 3\n"
              "Work t 2\n"
              "HoldItem 13\n"
              "FollowPath (1313, 381) speed 200\n"
              "ReleaseItem\n"
              "StartHouseState 15\n"
              "Work t 20\n"
              // the scraping
              "HoldItem 13\n"
              "FollowPath (1078, 400) speed 200\n"
              "FollowPath (1026, 411) speed 200\n"
              "FollowPath (1016, 398) speed 200\n"
              "ReleaseItem\n"
              "PlaySound eSound_Scraping\n"
              "PlaySound eSound_Carving1\n"
              "Work t 3\n"
              "FollowPath (1313, 381) speed 200\n"
              "Work t 2\n"
              "StopSound\n"
              // the sink
              "HoldItem 13\n"
              "FollowPath (1253, 380) speed 200\n"
              "FollowPath (1245, 343) speed 200\n"
              "StartHouseState 16\n"
              "Work t 3\n"
              "StopHouseState 16\n"
              "FollowPath (1313, 381) speed 200\n"
              "ReleaseItem\n"
              "Work t 2\n"
              "StopSound\n"
              // the chair
              "HoldItem 30\n"
              "FollowPath (1100, 408) speed 200\n"
              "FollowPath (1140, 475) speed 200\n"
              "ReleaseItem\n"
              "Animate \"Sit In Chair NW\" speed 0.02 t 5\n"
              "FollowPath (1032, 399) speed 200\n"
              "ReleaseItem\n"
              "Work t 4\n"
              "FollowPath (1310, 388) speed 200\n"
              "Work t 20\n"
              "FollowPath (1130, 327) speed 200\n"
              "FollowPath (1231, 335) speed 200\n"
              "Work t 4\n"
              "FollowPath (1310, 388) speed 200\n"
              // the end
              "Work t 20\n"
              "StopHouseState 15\n"
              "ReleaseSpots\n");
    EXPECT_STREQ(m_v.m_szDoing, "Playing cook");
    // As in the workshop play, making the plan reserves the spot, here 11, and only the closing
    // ReleaseSpots step gives it back.
    EXPECT_TRUE(theGameState::Instance()->IsReservedBy(11, m_v.m_iId));
    // The animation tables outlive the fixture, whose TearDown does not touch them, so a test that
    // loads them also has to drop them.
    CVillagerAnims::Reset();
}

} // namespace
