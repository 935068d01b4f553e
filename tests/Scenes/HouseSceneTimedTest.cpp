// The house scene's timed block: when it runs, what a paused game and a
// dragged piece keep from it, the random house events, the hourly island
// event's draw, and the boxes it leaves waiting.
#include "Achievements/Achievement.h"
#include "Game/CatchUpHelper.h"
#include "Game/GameClock.h"
#include "Game/GameSpeed.h"
#include "Game/LifeEventQueue.h"
#include "Game/PendingEvents.h"
#include "House/Environment.h"
#include "Inventory/FurnitureState.h"
#include "House/HouseStateIds.h"
#include "Scenes/HouseSceneBoxes.h"
#include "Scenes/HouseSceneParts.h"
#include "Scenes/HouseSceneTimed.h"
#include "Scenes/HouseSceneTimedSteps.h"
#include "Scenes/MainScene.h"
#include "Utils/StringIds.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/VillagerFixture.h"
#include "support/FamilyTreeSetup.h"
#include "support/RecordingScreens.h"
#include "support/ScriptedRandom.h"

namespace {

class HouseSceneTimedTest : public VillagerTest {
protected:
    void SetUp() override
    {
        VillagerTest::SetUp();
        // The helper keeps the game state it was made with.
        CCatchUpHelper::Destroy();
        CEnvironment::Reset();
        CPendingEvents::Clear();
        CLifeEventQueue::Clear();
        theMainScene::Create()->m_bPendingEventFlag = false;
        HouseSceneTimed::SetHouseEventsOn(false);
    }
    void TearDown() override
    {
        HouseSceneTimed::SetHouseEventsOn(false);
        CPendingEvents::Clear();
        CLifeEventQueue::Clear();
        theMainScene::Destroy();
        CCatchUpHelper::Destroy();
        VillagerTest::TearDown();
    }
    // A grown member whose age has not moved since it was made.
    CVillager& Adult(i32 iSlot)
    {
        CVillager& v = Household::Put(iSlot, 400, 0);
        v.m_sStats.m_iLifeStep = v.m_sIdentity.m_iAge;
        return v;
    }
    RecordingScreens m_screens;
};

// The mark the block sets is compared with the wall clock as a signed
// difference: a mark just ahead waits, a mark behind runs, and a mark four
// seconds or more ahead (the clock was set back) runs at once instead of
// stopping the house's round until the clock catches up.
TEST_F(HouseSceneTimedTest, TheBlockRunsOnTheThirdSecondAndAtOnceAfterTheClockWasSetBack)
{
    ScriptedRandom random;
    random.SetFallback(99);
    HouseSceneTimed::OnActivate(true);
    const u32 uMark = HouseSceneTimed::GetMark();
    EXPECT_EQ(uMark, (u32)GetUnixTime() + 2);
    struct Case {
        i64 iWallMinusMark;
        bool bDue;
    };
    const Case cases[] = {
        {-2, false}, {0, false}, {1, true}, {30, true}, // two seconds after activation it waits; the third runs
        {-3, false}, {-4, true}, {-3600, true},         // the clock set back by four seconds or an hour
    };
    for (const Case& c : cases) {
        m_time.SetUnix((i64)uMark + c.iWallMinusMark);
        EXPECT_EQ(HouseSceneTimed::IsDue(), c.bDue) << "wall - mark " << c.iWallMinusMark;
    }
    // Run after a clock set back an hour, the block comes back to its
    // three-second round on the new clock.
    m_time.SetUnix((i64)uMark - 3600);
    HouseSceneTimed::Update();
    EXPECT_EQ(HouseSceneTimed::GetMark(), uMark - 3600 + 2);
    EXPECT_FALSE(HouseSceneTimed::IsDue());
}

TEST_F(HouseSceneTimedTest, AVillagerAtTheComputerRunsTheBlockOnTheNextTickAndItsEventIsTaken)
{
    ScriptedRandom random;
    random.SetFallback(99);
    HouseSceneTimed::OnActivate(true);
    EXPECT_FALSE(HouseSceneTimed::IsDue());
    CPendingEvents::Queue(ePendingEvent_RelativeEmail);
    theMainScene::Get()->m_bPendingEventFlag = true;
    EXPECT_TRUE(HouseSceneTimed::IsDue());
    HouseSceneTimed::Update();
    EXPECT_FALSE(theMainScene::Get()->m_bPendingEventFlag);
    EXPECT_FALSE(CPendingEvents::HasAny());
    EXPECT_FALSE(HouseSceneTimed::IsDue());
}

// A paused game keeps the block (music, deliveries, tips) but pushes the
// household's re-placement on; the re-placement itself only follows a
// 40-second stall of the block.
TEST_F(HouseSceneTimedTest, APausedGameKeepsTheBlockAndPushesTheReplacementOn)
{
    ScriptedRandom random;
    random.SetFallback(99);
    HouseSceneTimed::OnActivate(true);
    CGameSpeed::PauseGame();
    m_time.AdvanceSeconds(3);
    HouseSceneTimed::Update();
    EXPECT_EQ(HouseSceneTimed::GetMark(), (u32)GetUnixTime() + 2);
    EXPECT_EQ(HouseSceneTimed::GetNextPlaceAll(), vyoGameState::GetElapsedSeconds() + 40);
    CGameSpeed::ResumeGame();
}

// A block that showed a dialog ends the tick and leaves its mark, so it
// runs again on the first tick after the dialog.
TEST_F(HouseSceneTimedTest, ABlockThatShowsALifeEventLeavesItsMarkAndEndsTheTick)
{
    ScriptedRandom random;
    random.SetFallback(99);
    HouseSceneTimed::OnActivate(true);
    const u32 uMark = HouseSceneTimed::GetMark();
    Adult(0);
    CLifeEventQueue::Queue(3, 0, -1);
    // A villager at the computer handed over an e-mail event meanwhile: it
    // stays queued, its flag raised, for the block after the dialog.
    CPendingEvents::Queue(ePendingEvent_Email);
    theMainScene::Get()->m_bPendingEventFlag = true;
    m_time.AdvanceSeconds(3);
    EXPECT_TRUE(HouseSceneTimed::RunBlock());
    EXPECT_EQ(m_screens.Count(RecordingScreens::eCall::LifeEvent), 1);
    EXPECT_EQ(HouseSceneTimed::GetMark(), uMark);
    EXPECT_TRUE(CPendingEvents::IsPending(ePendingEvent_Email));
    EXPECT_TRUE(theMainScene::Get()->m_bPendingEventFlag);
    EXPECT_TRUE(HouseSceneTimed::IsDue());
    theMainScene::Get()->m_bPendingEventFlag = false;
    CPendingEvents::Clear();
    EXPECT_FALSE(HouseSceneTimed::RunBlock());
    EXPECT_EQ(HouseSceneTimed::GetMark(), (u32)GetUnixTime() + 2);
}

// The table of random house events: roll r, the milestone that keeps the
// problem away, the need, and the states started.
TEST_F(HouseSceneTimedTest, HouseEventsFollowTheRollTheMilestonesAndTheTrash)
{
    m_time.AdvanceSeconds(0);
    struct Case {
        i32 iTrash, iRoll, iMilestone;
        bool bMilestoneSet;
        std::vector<i32> started;
    };
    const Case cases[] = {
        {0, 0, 13, false, {eHouseState_ToiletClogged}},
        {0, 0, 13, true, {}},
        {0, 3, 15, false, {eHouseState_NoInternet}},
        {0, 6, 14, false, {eHouseState_ShowerClogged}},
        {0, 8, 17, false, {}}, // no second bathroom
        {0, 11, 19, false, {eHouseState_Insects, eHouseState_AntCureNeedsCinnamon, eHouseState_AntCureOrangePeel}},
        {0, 13, 19, true, {}},
        {6, 14, 19, false, {eHouseState_Insects, eHouseState_AntCureNeedsCinnamon, eHouseState_AntCureOrangePeel}},
        {6, 16, 19, false, {eHouseState_Ants2, eHouseState_AntCureNeedsCinnamon, eHouseState_AntCureOrangePeel}},
        {0, 7, 12, false, {}}, // no piece with the hot spot
    };
    for (const Case& c : cases) {
        CEnvironment::Reset();
        m_pState->Flag(eGameFlag_Trash).value = c.iTrash;
        for (i32 f = eGameFlag_FirstMilestone; f <= eGameFlag_LastMilestone; ++f)
            m_pState->Flag(f).set = 0;
        m_pState->Flag(c.iMilestone).set = c.bMilestoneSet ? 1 : 0;
        ScriptedRandom random;
        random.Push(1, 800);
        random.Push(c.iRoll, c.iTrash > 5 ? 17 : 14);
        vyoGameState::ShiftStartTime(-400);
        HouseSceneTimedSteps::HouseEvent();
        vyoGameState::ShiftStartTime(400);
        std::vector<i32> on;
        for (i32 s = 0; s < CEnvironment::c_iNumStates; ++s)
            if (CEnvironment::IsStateOn((HouseStateId)s))
                on.push_back(s);
        std::vector<i32> want = c.started;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(on, want) << "roll " << c.iRoll << " trash " << c.iTrash;
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

// Five bags of trash keep the 14 rows, six give 17; a problem already on,
// a roll other than 1 or the first six minutes start nothing and draw no
// row.
TEST_F(HouseSceneTimedTest, HouseEventsWaitForTheirRollTheirTimeAndAHouseWithoutProblems)
{
    struct Case {
        i32 iTrash, iFirstRoll;
        bool bProblemOn;
        i64 iPlayed;
        std::vector<int> asked;
    };
    const Case cases[] = {
        {5, 1, false, 400, {800, 14}}, {6, 1, false, 400, {800, 17}}, {0, 0, false, 400, {800}},
        {0, 1, true, 400, {800}},      {0, 1, false, 360, {800}},
    };
    for (const Case& c : cases) {
        CEnvironment::Reset();
        if (c.bProblemOn)
            CEnvironment::StartState(eHouseState_OvenFire);
        m_pState->Flag(eGameFlag_Trash).value = c.iTrash;
        ScriptedRandom random;
        random.Push(c.iFirstRoll, 800);
        random.SetFallback(13);
        const u32 uBefore = vyoGameState::GetElapsedSeconds();
        vyoGameState::ShiftStartTime(-(c.iPlayed - (i64)uBefore));
        HouseSceneTimedSteps::HouseEvent();
        vyoGameState::ShiftStartTime(c.iPlayed - (i64)uBefore);
        EXPECT_EQ(random.Asked(), c.asked) << "trash " << c.iTrash << " problem " << c.bProblemOn;
    }
}

TEST_F(HouseSceneTimedTest, HouseEventsStayOffUntilTurnedOn)
{
    ScriptedRandom random;
    random.SetFallback(1);
    EXPECT_FALSE(HouseSceneTimed::AreHouseEventsOn());
    vyoGameState::ShiftStartTime(-400);
    HouseSceneTimed::OnActivate(true);
    m_time.AdvanceSeconds(3);
    HouseSceneTimed::Update();
    for (int n : random.Asked())
        EXPECT_NE(n, 800);
}

// The hourly island event: a roll above 65 shows a pop-up event, 65 or
// below queues an e-mail event; an adult aged since it was made passes
// nothing and the hour is not moved on.
TEST_F(HouseSceneTimedTest, TheHourlyDrawSplitsAtSixtyFiveAndSkipsAnAgedAdult)
{
    struct Case {
        i32 iRoll;
        bool bAged;
        bool bEmailQueued;
        bool bHourMoved;
    };
    const Case cases[] = {{65, false, true, true}, {66, false, false, true}, {0, true, false, false}};
    for (const Case& c : cases) {
        CPendingEvents::Clear();
        CVillager& v = Adult(0);
        if (c.bAged)
            v.m_sIdentity.m_iAge += 1;
        const u32 uNow = CGameClock::Now();
        m_pState->Wide().nextIslandEvent = uNow;
        ScriptedRandom random;
        random.Push(0, 1);
        if (!c.bAged)
            random.Push(c.iRoll, 100);
        random.SetFallback(0);
        HouseSceneTimedSteps::PartnerAndIslandEvent();
        EXPECT_EQ(CPendingEvents::IsPending(ePendingEvent_Email), c.bEmailQueued) << c.iRoll;
        EXPECT_EQ(m_pState->Wide().nextIslandEvent, c.bHourMoved ? uNow + 3600 : uNow) << c.iRoll;
    }
}

// Nobody left: with a villager still selected the selection goes first;
// then the family-lost box, whose answer founds a family anew, whatever
// closed it.
TEST_F(HouseSceneTimedTest, ALostFamilyIsToldAndFoundedAnew)
{
    ScriptedRandom random;
    random.SetFallback(0);
    m_pState->SetSelectedVillager(3);
    EXPECT_TRUE(HouseSceneTimedSteps::FamilyState());
    EXPECT_EQ(m_screens.Count(RecordingScreens::eCall::TextBox), 0);
    EXPECT_EQ(m_pState->GetSelectedVillager(), -1);
    EXPECT_TRUE(HouseSceneTimedSteps::FamilyState());
    const RecordingScreens::Call* pBox = m_screens.Last(RecordingScreens::eCall::TextBox);
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->id, eString_FamilyLost);
    EXPECT_TRUE(HouseSceneParts::DialogClosedAll(pBox->pDialog, -1));
    EXPECT_EQ(CVillagerManager::FamilySize(), 1);
    EXPECT_FALSE(HouseSceneTimedSteps::FamilyState());
}

TEST_F(HouseSceneTimedTest, TheCommunityPromptOpensNothingUnlessConfirmedAndIsForgottenOnce)
{
    HouseSceneBoxes::ShowCommunityPrompt();
    const RecordingScreens::Call* pBox = m_screens.Last(RecordingScreens::eCall::TextBox);
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->id, eString_DoYouNeedSomeHelp);
    EXPECT_EQ(pBox->type, eBoxType_OkCancel);
    EXPECT_TRUE(HouseSceneBoxes::OnDialogClosed(pBox->pDialog, -1));
    EXPECT_FALSE(HouseSceneBoxes::OnDialogClosed(pBox->pDialog, 0));
}

// A box the player never answered (its scene changed under it) leaves a
// dialog pointer behind that a later box may reuse: the later box's answer
// is its own and is taken once.
TEST_F(HouseSceneTimedTest, ABoxLeftUnansweredNeverTakesALaterBoxsAnswer)
{
    struct SameDialogScreens : RecordingScreens {
        vyoDialog* pShown = nullptr;
        vyoDialog* ShowTextBox(const GameTextBox& box) override
        {
            vyoDialog* pNew = RecordingScreens::ShowTextBox(box);
            if (!pShown)
                pShown = pNew;
            return pShown;
        }
    };
    {
        SameDialogScreens screens;
        HouseSceneBoxes::ShowSceneMissing("The store");
        HouseSceneBoxes::ShowCommunityPrompt();
        EXPECT_TRUE(HouseSceneBoxes::OnDialogClosed(screens.pShown, -1));
        EXPECT_FALSE(HouseSceneBoxes::OnDialogClosed(screens.pShown, 0));
    }
    GameScreens::Install(&m_screens);
}

// What a villager at the computer hands over: an e-mail event shows (and
// moves the hourly event on an hour), a dating offer switches scenes; both
// end the tick. A dragged piece holds every pending event back.
TEST_F(HouseSceneTimedTest, APendingEventIsTakenOnlyWhileNoPieceIsDragged)
{
    ScriptedRandom random;
    random.SetFallback(0);
    const struct {
        i32 iKey;
        bool bDragging;
        bool bEndsTick;
        eScene eSceneAfter;
    } cases[] = {
        {ePendingEvent_Email, false, true, eScene_Main},
        {ePendingEvent_Dating, false, true, eScene_Dating},
        {ePendingEvent_RelativeEmail, false, false, eScene_Main},
        {ePendingEvent_Dating, true, false, eScene_Main},
    };
    for (const auto& c : cases) {
        m_pState->SwitchScene(eScene_Main);
        CPendingEvents::Clear();
        CPendingEvents::Queue(c.iKey);
        FurnitureState::Get().bDragging = c.bDragging;
        theMainScene::Get()->m_bPendingEventFlag = true;
        const i32 iDates = m_pState->Wide().dateCount;
        m_pState->Wide().nextIslandEvent = 0;
        EXPECT_EQ(HouseSceneTimedSteps::PendingEvents(), c.bEndsTick) << c.iKey;
        EXPECT_EQ(m_pState->GetSceneId(), c.eSceneAfter) << c.iKey;
        EXPECT_EQ(CPendingEvents::HasAny(), c.bDragging) << c.iKey;
        EXPECT_EQ(theMainScene::Get()->m_bPendingEventFlag, c.bDragging) << c.iKey;
        EXPECT_EQ(m_pState->Wide().dateCount, iDates + (c.eSceneAfter == eScene_Dating ? 1 : 0));
        EXPECT_EQ(m_pState->Wide().nextIslandEvent != 0, c.iKey == ePendingEvent_Email && !c.bDragging) << c.iKey;
    }
    FurnitureState::Get().bDragging = false;
}

// While a piece is dragged neither the life-event messages nor the hourly
// island event come, and no partner search queues a date.
TEST_F(HouseSceneTimedTest, ADraggedPieceHoldsThePopUpsAndTheHourlyEventBack)
{
    ScriptedRandom random; // no draw may be asked for
    Adult(0);
    CLifeEventQueue::Queue(3, 0, -1);
    m_pState->Wide().nextIslandEvent = 0;
    FurnitureState::Get().bDragging = true;
    EXPECT_FALSE(HouseSceneTimedSteps::PopUps());
    EXPECT_FALSE(HouseSceneTimedSteps::PartnerAndIslandEvent());
    EXPECT_EQ(m_screens.Count(RecordingScreens::eCall::LifeEvent), 0);
    EXPECT_EQ(m_pState->Wide().nextIslandEvent, 0u);
    FurnitureState::Get().bDragging = false;
    EXPECT_TRUE(HouseSceneTimedSteps::PopUps());
    EXPECT_EQ(m_screens.Count(RecordingScreens::eCall::LifeEvent), 1);
}

// While a goal's banner shows, the life-event messages wait for it to go.
TEST_F(HouseSceneTimedTest, AShowingGoalBannerHoldsThePopUpsBack)
{
    ScriptedRandom random;
    random.SetFallback(0);
    Adult(0);
    CAchievement::Reset();
    CLifeEventQueue::Queue(3, 0, -1);
    CAchievement::SetComplete(eAchievement_Earned100Coins);
    CAchievement::UpdateBanner();
    ASSERT_TRUE(CAchievement::IsBannerShowing());
    EXPECT_FALSE(HouseSceneTimedSteps::PopUps());
    EXPECT_EQ(m_screens.Count(RecordingScreens::eCall::LifeEvent), 0);
    for (int i = 0; i < 1000 && CAchievement::IsBannerShowing(); ++i)
        CAchievement::UpdateBanner();
    ASSERT_FALSE(CAchievement::IsBannerShowing());
    EXPECT_TRUE(HouseSceneTimedSteps::PopUps());
    EXPECT_EQ(m_screens.Count(RecordingScreens::eCall::LifeEvent), 1);
    CAchievement::Reset();
}

// A date is due for a single grown-up heading a generation without a
// spouse: the dating offer waits for the computer.
TEST_F(HouseSceneTimedTest, ThePartnerSearchQueuesADateForASingleHead)
{
    ScriptedRandom random;
    random.SetFallback(0);
    Adult(0);
    FamilyTreeSetup::Make(1, 0);
    m_pState->Wide().nextIslandEvent = ~0u;
    CGameClock::Init(10);
    m_time.AdvanceSeconds(600);
    const struct {
        u32 uDueFromNow; // 0: not set
        bool bSecondAdult;
        bool bQueued;
    } cases[] = {{1, false, true}, {0, false, false}, {1, true, false}};
    for (const auto& c : cases) {
        CPendingEvents::Clear();
        if (c.bSecondAdult)
            Adult(1);
        m_pState->Wide().nextDateTime = c.uDueFromNow ? CGameClock::Now() - c.uDueFromNow + 1 : 0;
        HouseSceneTimedSteps::PartnerAndIslandEvent();
        EXPECT_EQ(CPendingEvents::IsPending(ePendingEvent_Dating), c.bQueued)
            << c.uDueFromNow << c.bSecondAdult;
    }
    CFamilyTree::Clear();
}

// The mail icon shows while an event waits and goes when none does.
TEST_F(HouseSceneTimedTest, TheMailIconShowsWhileAnEventWaits)
{
    CFloatingAnim::Reset();
    HouseSceneTimedSteps::MailIcon();
    EXPECT_EQ(CFloatingAnim::CountOfKind(eEffect_EmailBig), 0);
    CPendingEvents::Queue(ePendingEvent_Email);
    HouseSceneTimedSteps::MailIcon();
    EXPECT_EQ(CFloatingAnim::CountOfKind(eEffect_EmailBig), 1);
    EXPECT_EQ(CFloatingAnim::CountOfKind(eEffect_Email), 2);
    // Not spawned twice while it lives.
    HouseSceneTimedSteps::MailIcon();
    EXPECT_EQ(CFloatingAnim::CountOfKind(eEffect_EmailBig), 1);
    CPendingEvents::Clear();
    HouseSceneTimedSteps::MailIcon();
    EXPECT_EQ(CFloatingAnim::CountOfKind(eEffect_EmailBig), 0);
    EXPECT_EQ(CFloatingAnim::CountOfKind(eEffect_Email), 0);
}

// Every scene change from the house forgets the selection, keeping it as
// the last selected villager.
TEST_F(HouseSceneTimedTest, ASceneChangeKeepsTheSelectionAsTheLastSelected)
{
    m_pState->SwitchScene(eScene_Main);
    Adult(2);
    CVillagerManager::Select(2);
    theMainScene::SwitchScene(eScene_Dating, -1);
    EXPECT_EQ(m_pState->GetSceneId(), eScene_Dating);
    EXPECT_EQ(m_pState->GetPreviousSceneId(), eScene_Main);
    EXPECT_EQ(m_pState->GetSelectedVillager(), -1);
    EXPECT_EQ(m_pState->GetLastSelectedVillager(), 2);
}

} // namespace
