// The plan-step kinds that do not move the villager: what each does when it
// starts, what its update does, and how it ends; the embrace and the
// conception with scripted draws; the workers' pick-up rounds; leaving.
#include "Achievements/Achievement.h"
#include "Collectables/CollectableItemState.h"
#include "Game/FoodSupply.h"
#include "Game/LifeEventQueue.h"
#include "House/ContentMap.h"
#include "House/Daylight.h"
#include "House/Environment.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Scenes/MainScene.h"
#include "support/TipsOnScreen.h"
#include "Utils/StatusLine.h"
#include "Utils/TextManager.h"
#include "Villagers/Behaviors.h"
#include "Villagers/StartJournal.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/VillagerManager.h"
#include "VillagerFixture.h"
#include "core/vyoSaveFile.h"
#include "support/AllocationCounter.h"
#include "support/ScriptedRandom.h"
#include <cstring>
#include <functional>
#include <string>

namespace {

// How a row of the kind table expects its step to go away. The switch at the end of that test
// turns each value into checks on StepTimedOut and on the head of the plan.
enum eEnd {
    End_Deadline,  // ends once the elapsed seconds move past its start
    End_NextFrame, // ends on the frame after its update
    End_Never,     // a time of 0 keeps it the head
    End_Replaced,  // its own work dropped it from the plan
};

// The plan steps act on global state: the environment, the sounds, the achievements, the effects,
// the collectables and the journal of started behaviours. The fixture puts all of it into a known
// state and offers helpers to build a villager, set the elapsed seconds and run single frames.
class PlanStepsActTest : public VillagerTest {
protected:
    void SetUp() override
    {
        VillagerTest::SetUp();
        // With the scripts off a started behaviour is still written to the journal, but it leaves
        // the plan empty. The tests can then tell a dropped plan by an empty head.
        StartJournal::SetScriptsOn(false);
        CBehaviors::ClearReservations();
        ContentMap.Clear();
        CFloatingAnim::Reset();
        CStatusLine::Clear();
        StartJournal::Clear();
        CEnvironment::Reset();
        CSoundBank::ClearPlayRecord();
        CAchievement::Reset();
        CollectableItemData::Get() = CollectableItemState();
        // No tip counts as shown by default. The tests whose outcome depends on a tip that was
        // shown name its number themselves.
        TipsForTests::OnlyShown(-1);
        SetNow(c_uNow);
    }
    void TearDown() override
    {
        // The script switch is global, so it is turned back on for the tests that run after this
        // fixture.
        StartJournal::SetScriptsOn(true);
        CollectableItemData::Get() = CollectableItemState();
        ContentMap.Clear();
        CFloatingAnim::Reset();
        // Some tests create the main scene to read its flags; it is destroyed here so that none of
        // them hands it on to the next.
        theMainScene::Destroy();
        VillagerTest::TearDown();
    }

    // The elapsed seconds at the start of a test. Deadlines are checked against this value and
    // values above it.
    static constexpr u32 c_uNow = 1000;
    // Elapsed time is the clock less the origin, so the origin is moved and the fake clock stays.
    // For uNow = 1000 the origin lies 1000 s before the clock's time, and a later call with 1001
    // lets one second pass.
    void SetNow(u32 uNow) { vyoSaveFile::Header().iTimeOrigin = m_time.UnixTime() - (i64)uNow; }
    static CVillagerAction& Head(CVillager& v) { return v.m_aActions[0]; }
    // A grown woman with a profession, at a spot of her own.
    static CVillager& Adult(i32 iSlot, i32 iSex)
    {
        // The age of 400 is above the 359 that the embrace refuses as too young. In these tests
        // sex 1 is a woman and 0 a man.
        CVillager& v = Household::Put(iSlot, 400, iSex);
        v.m_iId = iSlot;
        v.m_sJob.m_iProfession = 3;
        v.m_sJob.m_iLevel = 0;
        v.m_sJob.m_iProgress = 0;
        // The needs are fixed at values that trigger no refusal: the hunger of 30 is well under
        // the 56 that the embrace test uses for a hungry partner.
        v.m_sStats.m_iHunger = 30;
        v.m_sStats.m_iMood = 0;
        v.m_sStats.m_iHappiness = 50;
        v.m_sStats.m_iWantsKids = 50;
        v.m_sStats.m_iFertility = 1;
        // The slots are used again from row to row, so an illness, a copy or a plan from the row
        // before must be cleared here.
        for (bool& b : v.m_sStats.m_bSick)
            b = false;
        v.m_iCopyId = -1;
        // Everyone made by this helper stands at the same point, so an embrace finds its partner
        // within reach without a walk.
        v.m_iX = 800;
        v.m_iY = 700;
        CVillagerPlans::Clear(v, v, true);
        return v;
    }
    // One frame of the runner as the villager's tick drives it.
    static void Frame(CVillager& v)
    {
        // The check for the end comes before the update. A one-shot step that has acted is thus
        // ended by the next frame instead of acting a second time.
        if (CVillagerPlans::StepTimedOut(v))
            CVillagerPlans::NextStep(v, v, true);
        else
            CVillagerPlans::UpdateStep(v, v);
    }
    // Puts a step into the plan by hand, for kinds or subjects that the tests do not build through
    // a PlanTo method. It takes the first free place and does nothing when the plan is full.
    static void AddRaw(CVillager& v, i32 iKind, i32 iSubject)
    {
        CVillagerAction s;
        s.kind = iKind;
        s.subject = iSubject;
        // The loop needs the reference: the assignment has to reach the villager's own array and
        // not a copy of its entry.
        for (CVillagerAction& a : v.m_aActions)
            if (a.kind == eAction_None) {
                a = s;
                return;
            }
    }
    static const char* Text(i32 iString) { return CTextManager::Instance()->GetString(iString); }
};

// One row of the kind table. The test builds the step, starts it, runs started, updates it once,
// runs updated and then checks the end, so an effect seen in updated but not in started belongs to
// the update.
struct KindCase {
    const char* szName;
    i32 kind;
    std::function<void(CVillager&)> build;
    std::function<void(CVillager&)> started; // checks after the start
    std::function<void(CVillager&)> updated; // checks after one update
    eEnd end;
};

// Fills a column of the table where a kind has nothing to check.
void Nothing(CVillager&) {}

// Makes the check for kinds that play an animation on the spot: the right animation is on and the
// villager has stopped.
std::function<void(CVillager&)> Plays(i32 iAnim)
{
    return [iAnim](CVillager& v) {
        EXPECT_EQ(v.m_sAnim.m_iAnim, iAnim);
        // The OR of two integers is 0 only when both are 0, whatever their signs. With the speed
        // of (8, -6) given to each villager it would be -6.
        EXPECT_EQ(v.m_iDx | v.m_iDy, 0);
    };
}

// Adapts a PlanTo method that takes a time into a build function. The time is 0, so the step lasts
// out the current second and is over once the next one begins.
std::function<void(CVillager&)> Timed(void (*build)(CVillagerPlans&, i32))
{
    return [build](CVillager& v) { build(v, 0); };
}

// Every kind this file's steps cover, with a villager moving at (8, -6)
// that holds nothing; the adders have their own table below.
TEST_F(PlanStepsActTest, EachKindStartsUpdatesAndEndsAsItsRowSays)
{
    ScriptedRandom random;
    // The table is about what the kinds do and not about what they draw, so any draw is answered
    // with 50.
    random.SetFallback(50);
    theMainScene::Create();
    // The villager slots stay where they are when the household is cleared and filled again, so
    // this reference holds for all rows although the child is put there later.
    CVillager& child = CVillagerManager::GetVillager(6);
    bool bFound = false;
    vyoPoint ptFound(-1, -1);
    // Stands for the data handed to a behaviour. The row that uses it checks that the start was
    // journaled as one with a block.
    const i32 block[8] = {21, 22, 23, 24, 25, 26, 27, 28};
    const KindCase cases[] = {
        {"Pose", eAction_Pose, [](CVillager& v) { CVillagerPlans::PlanToPoseWithHead(v, 0, 3, 2, -1); },
         [](CVillager& v) {
             // A pose stops the villager, the fractions of its movement included, and takes any
             // animation off, which -1 stands for.
             EXPECT_EQ(v.m_iPose, 3);
             EXPECT_EQ(v.m_iHeadPose, 2);
             EXPECT_EQ(v.m_iDx | v.m_iDy | v.m_iSubX | v.m_iSubY, 0);
             EXPECT_EQ(v.m_sAnim.m_iAnim, -1);
         },
         Nothing, End_Deadline},
        {"Skip8", eAction_Skip8, [](CVillager& v) { AddRaw(v, eAction_Skip8, 0); }, Nothing, Nothing, End_NextFrame},
        {"Work", eAction_Work, Timed(CVillagerPlans::PlanToWork), Plays(22), Nothing, End_Deadline},
        {"Bend", eAction_Bend, [](CVillager& v) { CVillagerPlans::PlanToBend(v, 0, 0); }, Plays(4), Nothing, End_Deadline},
        {"Embrace alone", eAction_Embrace, [](CVillager& v) { CVillagerPlans::PlanToEmbrace(v); },
         [](CVillager& v) { EXPECT_EQ(Head(v).kind, eAction_None); }, Nothing, End_Replaced},
        {"Hold", eAction_Hold, Timed(CVillagerPlans::PlanToHold),
         [](CVillager& v) {
             EXPECT_EQ(v.m_iPose, 4);
             EXPECT_EQ(v.m_iDx | v.m_iDy | v.m_iSubX | v.m_iSubY, 0);
         },
         Nothing, End_Deadline},
        {"HoldItem", eAction_HoldItem, [](CVillager& v) { CVillagerPlans::PlanToHoldItem(v, 17); }, Nothing,
         [](CVillager& v) { EXPECT_EQ(v.m_eCarrying, 17); }, End_NextFrame},
        {"ReleaseItem", eAction_ReleaseItem,
         [](CVillager& v) {
             // The item is in hand before the step is built. The two checks then show that the
             // start leaves it there and the update takes it away.
             v.m_eCarrying = 17;
             CVillagerPlans::PlanToReleaseItem(v);
         },
         [](CVillager& v) { EXPECT_EQ(v.m_eCarrying, 17); },
         [](CVillager& v) { EXPECT_EQ(v.m_eCarrying, eCarrying_Nothing); }, End_NextFrame},
        {"SetGameFlag", eAction_SetGameFlag, [](CVillager& v) { CVillagerPlans::PlanToSetGameFlag(v, 9); }, Nothing,
         Nothing, End_NextFrame},
        {"CallChildren", eAction_CallChildren, [](CVillager& v) { CVillagerPlans::PlanToCallChildren(v, eBehavior_AdmireBirdBath); }, Nothing,
         [&child](CVillager&) {
             // One start means that the two adults of the household were passed over.
             EXPECT_EQ(StartJournal::GetCount(), 1);
             EXPECT_EQ(StartJournal::Latest().iBehavior, 77);
             EXPECT_EQ(StartJournal::Latest().pVillager, &child);
         },
         End_NextFrame},
        {"ShowEffectAt", eAction_ShowEffectAt, [](CVillager& v) { CVillagerPlans::PlanToShowEffectAt(v, 3, 300, 400); },
         [](CVillager&) { EXPECT_EQ(CFloatingAnim::CountOfKind(3), 0); },
         [](CVillager&) {
             // Slot 0 can be read directly after this, because the pool is emptied before each row
             // and holds one effect of this kind.
             ASSERT_EQ(CFloatingAnim::CountOfKind(3), 1);
             EXPECT_EQ(CFloatingAnim::GetEffect(0).pt, vyoPoint(300, 400));
             EXPECT_EQ(CFloatingAnim::GetEffect(0).layer, 4);
         },
         End_NextFrame},
        {"ShowEffect", eAction_ShowEffect, [](CVillager& v) { CVillagerPlans::PlanToShowEffectLooped(v, 3, -4, 5, 2); },
         Nothing,
         [](CVillager& v) {
             ASSERT_EQ(CFloatingAnim::CountOfKind(3), 1);
             // This effect is placed relative to the villager: with (800, 700) and the offset (-4,
             // 5) it appears at (796, 705). The row above gives a point of the world instead.
             EXPECT_EQ(CFloatingAnim::GetEffect(0).pt, vyoPoint(v.m_iX - 4, v.m_iY + 5));
             EXPECT_EQ(CFloatingAnim::GetEffect(0).stepsPerFrame, 2);
             EXPECT_EQ(CFloatingAnim::GetEffect(0).layer, 8);
         },
         End_NextFrame},
        {"Reserved24", eAction_Reserved24, [](CVillager& v) { AddRaw(v, eAction_Reserved24, 0); }, Nothing, Nothing,
         End_Never},
        {"ShakeHead", eAction_ShakeHead, [](CVillager& v) { CVillagerPlans::PlanToShakeHead(v, 0, 3); },
         [](CVillager& v) {
             EXPECT_EQ(v.m_iPose, 3);
             EXPECT_EQ(v.m_sAnim.m_iAnim, 20);
         },
         Nothing, End_Deadline},
        {"PlaySound", eAction_PlaySound, [](CVillager& v) { CVillagerPlans::PlanToPlaySound(v, 40, 2, 0.5f); }, Nothing,
         Nothing, End_NextFrame},
        {"StopSound", eAction_StopSound, [](CVillager& v) { CVillagerPlans::PlanToStopSound(v); }, Nothing, Nothing,
         End_NextFrame},
        {"Say while selected", eAction_Say,
         [](CVillager& v) {
             // The status line shows what the selected villager says. The same step for an
             // unselected one, in the next row, ends in the same way but leaves the line empty.
             v.m_bSelected = true;
             CVillagerPlans::PlanToSay(v, eString_BothTheSameGender);
         },
         [](CVillager&) { EXPECT_STREQ(CStatusLine::GetText(), ""); },
         [](CVillager&) { EXPECT_STREQ(CStatusLine::GetText(), Text(eString_BothTheSameGender)); }, End_NextFrame},
        {"Say unselected", eAction_Say, [](CVillager& v) { CVillagerPlans::PlanToSay(v, eString_BothTheSameGender); },
         Nothing, [](CVillager&) { EXPECT_STREQ(CStatusLine::GetText(), ""); }, End_NextFrame},
        {"Skip29", eAction_Skip29, [](CVillager& v) { AddRaw(v, eAction_Skip29, 0); }, Nothing, Nothing, End_NextFrame},
        {"Skip30", eAction_Skip30, [](CVillager& v) { AddRaw(v, eAction_Skip30, 0); }, Nothing, Nothing, End_NextFrame},
        {"Cheer", eAction_Cheer, Timed(CVillagerPlans::PlanToCheer), Plays(5), Nothing, End_Deadline},
        {"TwirlCW", eAction_TwirlCW, Timed(CVillagerPlans::PlanToTwirlCW), Plays(14), Nothing, End_Deadline},
        {"TwirlCCW", eAction_TwirlCCW, Timed(CVillagerPlans::PlanToTwirlCCW), Plays(13), Nothing, End_Deadline},
        {"Disco", eAction_Disco, Timed(CVillagerPlans::PlanToDisco), Plays(15), Nothing, End_Deadline},
        {"DoTheMonkey", eAction_DoTheMonkey, Timed(CVillagerPlans::PlanToDoTheMonkey), Plays(16), Nothing, End_Deadline},
        {"Revel", eAction_Revel, Timed(CVillagerPlans::PlanToRevel), Plays(17), Nothing, End_Deadline},
        {"LieDown", eAction_LieDown, Timed(CVillagerPlans::PlanToLieDown), Plays(18), Nothing, End_Deadline},
        {"Scrub", eAction_Scrub, [](CVillager& v) { AddRaw(v, eAction_Scrub, 0); }, Plays(19), Nothing, End_Deadline},
        {"Exorcist", eAction_Exorcist, [](CVillager& v) { AddRaw(v, eAction_Exorcist, 0); }, Plays(10), Nothing,
         End_Deadline},
        {"JoyTwirl", eAction_JoyTwirl, Timed(CVillagerPlans::PlanToJoyTwirl), Plays(11), Nothing, End_Deadline},
        {"Animate", eAction_Animate, [](CVillager& v) { CVillagerPlans::PlanToAnimate(v, 0, 12, true, 0.5f); },
         [](CVillager& v) {
             EXPECT_EQ(v.m_sAnim.m_iAnim, 12);
             EXPECT_TRUE(v.m_sAnim.m_bReverse);
             EXPECT_EQ(v.m_sAnim.m_fSpeed, 0.5f);
         },
         Nothing, End_Deadline},
        // The laundry plays its sound at its start, the fridge at its stop,
        // once: the update does not switch the state again.
        {"StartHouseState", eAction_StartHouseState, [](CVillager& v) { CVillagerPlans::PlanToStartHouseState(v, eHouseState_LaundryRunning); },
         [](CVillager&) { EXPECT_TRUE(CEnvironment::IsStateOn(eHouseState_LaundryRunning)); },
         [](CVillager&) { EXPECT_EQ(CSoundBank::GetPlayCount(), 1); }, End_NextFrame},
        {"StampMap", eAction_StampMap,
         [](CVillager& v) {
             // The cell gets a terrain and a room that differ from what the stamp leaves, so both
             // changes can be seen.
             ContentCell cell;
             cell.terrain = 9;
             cell.room = 5;
             ContentMap.SetCellInfo(10, 12, cell);
             AddRaw(v, eAction_StampMap, 9);
         },
         [](CVillager&) {
             // SetCellInfo takes the row before the column, and a cell is 8 pixels wide. The cell
             // set at (10, 12) is therefore read at x = 12 * 8 = 96 and y = 10 * 8 = 80.
             EXPECT_EQ(ContentMap.GetTerrain(vyoPoint(12 * 8, 10 * 8)), 7);
             EXPECT_EQ(ContentMap.GetInfoAt(vyoPoint(12 * 8, 10 * 8)).room, 0);
         },
         Nothing, End_Never},
        {"StopHouseState", eAction_StopHouseState, [](CVillager& v) { CVillagerPlans::PlanToStopHouseState(v, eHouseState_FridgeOpen); },
         [](CVillager&) {
             // The environment was reset before the row, so the state was off already; the closing
             // sound is what shows that the step acted.
             EXPECT_FALSE(CEnvironment::IsStateOn(eHouseState_FridgeOpen));
             EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_FridgeClose);
         },
         [](CVillager&) { EXPECT_EQ(CSoundBank::GetPlayCount(), 1); }, End_NextFrame},
        {"SwitchOnFurniture", eAction_SwitchOnFurniture,
         [](CVillager& v) { CVillagerPlans::PlanToSwitchOnFurniture(v, 4, 2); }, Nothing, Nothing, End_Deadline},
        {"SwitchOffFurniture", eAction_SwitchOffFurniture,
         [](CVillager& v) { CVillagerPlans::PlanToSwitchOffFurniture(v, 4); }, Nothing, Nothing, End_Deadline},
        {"Pushups", eAction_Pushups, [](CVillager& v) { AddRaw(v, eAction_Pushups, 0); }, Plays(23), Nothing,
         End_Deadline},
        {"AddTrash", eAction_AddTrash, [](CVillager& v) { CVillagerPlans::PlanToAddTrash(v, 3); }, Nothing,
         [](CVillager&) { EXPECT_EQ(theGameState::Instance()->Flag(eGameFlag_Trash).value, 3); }, End_NextFrame},
        {"EmptyTrash", eAction_EmptyTrash,
         [](CVillager& v) {
             // Trash has to be there first, or the 0 afterwards would show nothing. The step
             // clears the flag's set mark along with its value.
             theGameState::Instance()->AddTrash(25);
             CVillagerPlans::PlanToEmptyTrash(v);
         },
         Nothing,
         [](CVillager&) {
             EXPECT_EQ(theGameState::Instance()->Flag(eGameFlag_Trash).value, 0);
             EXPECT_EQ(theGameState::Instance()->Flag(eGameFlag_Trash).set, 0);
         },
         End_NextFrame},
        {"AnimateAndHandlePendingEvent", eAction_AnimateAndHandlePendingEvent,
         [](CVillager& v) { CVillagerPlans::PlanToAnimateAndHandlePendingEvent(v, 0, "Cheer", false, 0.0f); },
         [](CVillager&) {
             // This kind and the email kind below work alike but raise different flags of the main
             // scene. Checking both flags catches a mix-up between them.
             EXPECT_TRUE(theMainScene::Get()->m_bPendingEventFlag);
             EXPECT_FALSE(theMainScene::Get()->m_bVillagerEmailFlag);
         },
         Nothing, End_Deadline},
        {"AnimateAndShowEmail", eAction_AnimateAndShowEmail,
         [](CVillager& v) { CVillagerPlans::PlanToAnimateAndShowEmail(v, 0, "Cheer", false, 0.0f); },
         [](CVillager& v) {
             EXPECT_TRUE(theMainScene::Get()->m_bVillagerEmailFlag);
             EXPECT_EQ(theMainScene::Get()->m_iEmailVillager, v.m_iId);
             EXPECT_EQ(v.m_sAnim.m_iAnim, 5);
         },
         Nothing, End_Deadline},
        {"WorkOnCareer", eAction_WorkOnCareer, [](CVillager& v) { CVillagerPlans::PlanToWorkOnCareer(v); },
         [](CVillager& v) { EXPECT_EQ(v.m_sJob.m_iProgress, 0); },
         [](CVillager& v) { EXPECT_GT(v.m_sJob.m_iProgress, 0); }, End_NextFrame},
        {"AddAchievementProgress", eAction_AddAchievementProgress,
         [](CVillager& v) { CVillagerPlans::PlanToAddAchievementProgress(v, eAchievement_BoughtAllOrganicFoodGroups, 0); }, Nothing,
         [](CVillager&) { EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(30)), 1); }, End_NextFrame},
        {"DisruptAdults", eAction_DisruptAdults, [](CVillager& v) { CVillagerPlans::PlanToDisruptAdults(v); }, Nothing,
         [&child](CVillager& v) {
             // The adults only, the villager itself among them.
             EXPECT_EQ(StartJournal::GetCount(), 2);
             EXPECT_EQ(StartJournal::Latest().iBehavior, 124);
             // The two latest starts are the two adults. Both are compared with the child, since
             // their order is not what this row is about.
             EXPECT_NE(StartJournal::Latest(0).pVillager, &child);
             EXPECT_NE(StartJournal::Latest(1).pVillager, &child);
             // The villager is one of the adults disrupted, so starting its new behaviour dropped
             // the plan that held this very step.
             EXPECT_EQ(Head(v).kind, eAction_None);
         },
         End_Replaced},
        {"ScatterClothes", eAction_ScatterClothes, [](CVillager& v) { CVillagerPlans::PlanToScatterClothes(v); },
         Nothing, Nothing, End_NextFrame},
        {"RecordDailyTask", eAction_RecordDailyTask, [](CVillager& v) { AddRaw(v, eAction_RecordDailyTask, 0); },
         Nothing, [](CVillager&) { EXPECT_EQ(theGameState::Instance()->Flag(eGameFlag_RoutineMarkA).set, 1); },
         End_NextFrame},
        {"WaterFlowers", eAction_WaterFlowers, [](CVillager& v) { CVillagerPlans::PlanToWaterFlowers(v); }, Nothing,
         [](CVillager&) { EXPECT_EQ(theGameState::Instance()->Flag(eGameFlag_RoutineMarkB).set, 1); }, End_NextFrame},
        {"SayFarewell", eAction_SayFarewell, [](CVillager& v) { CVillagerPlans::PlanToSayFarewell(v, 0, "Cheer", false, 0.0f); },
         [](CVillager& v) {
             // Must stop the row when no copy was made, since the id is used as a slot number
             // below.
             ASSERT_NE(v.m_iCopyId, -1);
             EXPECT_TRUE(CVillagerManager::GetVillager(v.m_iCopyId).m_bIsCopy);
             EXPECT_TRUE(CVillagerManager::GetVillager(v.m_iCopyId).m_bInUse);
             EXPECT_EQ(v.m_sAnim.m_iAnim, 5);
         },
         Nothing, End_Deadline},
        {"SayFarewell with an unknown animation", eAction_SayFarewell,
         [](CVillager& v) { CVillagerPlans::PlanToSayFarewell(v, 0, "No Such", false, 0.0f); },
         [](CVillager& v) {
             // An animation name that is not known leaves the villager without an animation, but
             // the farewell copy is made all the same.
             EXPECT_NE(v.m_iCopyId, -1);
             EXPECT_EQ(v.m_sAnim.m_iAnim, -1);
         },
         Nothing, End_Deadline},
        {"CountSock", eAction_CountSock,
         [](CVillager& v) {
             theGameState::Instance()->Flag(eGameFlag_StepCounter).value = 4;
             CVillagerPlans::PlanToCountSock(v);
         },
         [](CVillager&) { EXPECT_EQ(theGameState::Instance()->Flag(eGameFlag_StepCounter).value, 5); }, Nothing,
         End_Deadline},
        {"ReportSocks", eAction_ReportSocks,
         [](CVillager& v) {
             theGameState::Instance()->Flag(eGameFlag_StepCounter).value = 4;
             CVillagerPlans::PlanToReportSocks(v);
         },
         [](CVillager&) {
             // One count feeds three achievements at once, so each of them must have taken the
             // whole 4.
             for (i32 iAchievement : {59, 60, 61})
                 EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(iAchievement)), 4) << iAchievement;
             // The counter goes back to 0 for the next round of socks while its set mark stays on.
             EXPECT_EQ(theGameState::Instance()->Flag(eGameFlag_StepCounter).value, 0);
             EXPECT_EQ(theGameState::Instance()->Flag(eGameFlag_StepCounter).set, 1);
         },
         Nothing, End_Deadline},
        {"SetHouseValue", eAction_SetHouseValue,
         [](CVillager& v) { CVillagerPlans::PlanToSetHouseValue(v, eHouseState_StovePotBoiling, 0x500000007ull); },
         [](CVillager&) {
             // The value needs more than 32 bits: 0x500000007 is 21474836487. Cut down to 32 bits
             // anywhere on the way it would come back as 7.
             EXPECT_EQ(CEnvironment::GetStateValue(44), (i64)0x500000007ll);
         },
         Nothing, End_Deadline},
        {"StartBehavior", eAction_StartBehavior,
         [&block](CVillager& v) {
             // The cheer is queued behind the step on purpose, to show below that the new
             // behaviour throws away the rest of the plan.
             CVillagerPlans::PlanToStartBehavior(v, eBehavior_PickUpSock, block);
             CVillagerPlans::PlanToCheer(v, 5);
         },
         Nothing,
         [](CVillager& v) {
             EXPECT_EQ(StartJournal::Latest().iBehavior, 45);
             EXPECT_EQ(StartJournal::Latest().eKind, eStart_WithBlock);
             EXPECT_EQ(v.m_eBehavior, 45);
             EXPECT_EQ(Head(v).kind, eAction_None); // the cheer behind it went with the plan
         },
         End_Replaced},
        {"StartFamilyBehavior", eAction_StartFamilyBehavior,
         [](CVillager& v) { CVillagerPlans::PlanToStartFamilyBehavior(v, eBehavior_FeelUnwell2); },
         [&child](CVillager&) {
             // Two adults and the child started, so the runner itself is among them. Its plan is
             // gone after the start, and the row ends there without an update.
             EXPECT_EQ(StartJournal::GetCount(), 3);
             EXPECT_EQ(StartJournal::Latest().iBehavior, 88);
             EXPECT_EQ(child.m_eBehavior, 88);
         },
         Nothing, End_Replaced},
        {"FindFurniture without a piece", eAction_FindFurniture,
         [&bFound, &ptFound](CVillager& v) {
             // The step answers through pointers, so it is made by hand and aimed at the two
             // locals. These must outlive it, which they do because they are declared before the
             // table.
             AddRaw(v, eAction_FindFurniture, 18);
             Head(v).subject2 = 100;
             Head(v).value = vyoPoint(500, 600).Packed();
             Head(v).outFound = &bFound;
             Head(v).outPoint = &ptFound;
         },
         [&bFound, &ptFound](CVillager&) {
             // The point still holds (-1, -1), so a search without a result writes no position. A
             // caller has to look at the found flag before using the point.
             EXPECT_FALSE(bFound);
             EXPECT_EQ(ptFound, vyoPoint(-1, -1));
         },
         Nothing, End_Deadline},
        {"Teleport", eAction_Teleport, [](CVillager& v) { CVillagerPlans::PlanToTeleport(v, vyoPoint(321, 654)); },
         [](CVillager& v) { EXPECT_EQ(vyoPoint(v.m_iX, v.m_iY), vyoPoint(321, 654)); }, Nothing, End_NextFrame},
        {"Reserved85", eAction_Reserved85, [](CVillager& v) { AddRaw(v, eAction_Reserved85, 0); }, Nothing, Nothing,
         End_Never},
        {"SetWeather clear", eAction_SetWeather, [](CVillager& v) { CVillagerPlans::PlanToSetWeather(v, 0); },
         [](CVillager&) { EXPECT_NE(CDaylight::GetForcedDayEnd(), 0u); }, Nothing, End_Deadline},
        {"SetWeather rain", eAction_SetWeather, [](CVillager& v) { CVillagerPlans::PlanToSetWeather(v, 2); },
         [](CVillager&) { EXPECT_EQ(CDaylight::GetForcedDayEnd(), 0u); }, Nothing, End_Deadline},
    };
    // What a row leaves behind is shared state, so all of it is reset first. Rows can then be
    // added or moved without changing the results of others.
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.szName);
        SetNow(c_uNow);
        StartJournal::Clear();
        CEnvironment::Reset();
        CSoundBank::ClearPlayRecord();
        CAchievement::Reset();
        CFloatingAnim::Reset();
        CStatusLine::Clear();
        // The clear weather row forces a day, and the rain row after it expects none to be forced.
        CDaylight::EndForcedDay();
        theGameState::Instance()->EmptyTrash();
        theMainScene::Get()->m_bPendingEventFlag = theMainScene::Get()->m_bVillagerEmailFlag = false;
        for (i32 iFlag : {eGameFlag_RoutineMarkA, eGameFlag_RoutineMarkB})
            theGameState::Instance()->Flag(iFlag).set = 0;
        bFound = false;
        ptFound = vyoPoint(-1, -1);
        // A household of two grown-ups and a child.
        Household::Clear();
        // The tested villager is made last, with another adult and a child around it. Rows about
        // the whole family or one age group count their starts from these three.
        Adult(4, 0);
        Household::Put(6, 100, 1).m_iId = 6;
        CVillager& v = Adult(2, 1);
        // A movement that is not 0 in any part makes it visible whether a step stops the villager
        // or leaves it moving.
        v.m_iDx = 8;
        v.m_iDy = -6;
        v.m_iSubX = 3;
        c.build(v);
        // Stops the row when the build put something else first, since the later checks would then
        // describe a different step.
        ASSERT_EQ(Head(v).kind, c.kind);
        CVillagerPlans::StartStep(v, v);
        c.started(v);
        // Some kinds lose their step during the start, such as the lone embrace. Updating now
        // would run whatever is the head instead, so these rows are finished.
        if (c.end == End_Replaced && Head(v).kind != c.kind)
            continue;
        // No kind may be over before its first update, because the one-shot kinds do their work
        // there and would otherwise be skipped.
        EXPECT_FALSE(CVillagerPlans::StepTimedOut(v));
        CVillagerPlans::UpdateStep(v, v);
        c.updated(v);
        switch (c.end) {
        case End_Deadline:
            EXPECT_FALSE(CVillagerPlans::StepTimedOut(v));
            // A time of 0 gives a deadline at the starting second, and the step ends when the
            // elapsed time passes it: at 1000 it still runs, at 1001 it is over.
            SetNow(c_uNow + 1);
            EXPECT_TRUE(CVillagerPlans::StepTimedOut(v));
            break;
        case End_NextFrame:
            EXPECT_TRUE(CVillagerPlans::StepTimedOut(v));
            break;
        case End_Never:
            // Far more time than any row's deadline, to show that the clock does not end these
            // kinds.
            SetNow(c_uNow + 5000);
            EXPECT_FALSE(CVillagerPlans::StepTimedOut(v));
            EXPECT_EQ(Head(v).kind, c.kind);
            break;
        case End_Replaced:
            EXPECT_NE(Head(v).kind, c.kind);
            // The new behaviour's plan is not ended by the step it replaced.
            EXPECT_FALSE(CVillagerPlans::StepTimedOut(v));
            break;
        }
    }
}

// The pose's own head pose unless the step names one (-2: drawn); a head
// frame the step names only when it fits that pose, -1 or -2 one drawn.
TEST_F(PlanStepsActTest, APoseTakesItsHeadPoseAndFrameFromTheStepOrTheTable)
{
    // A row holds the pose, head pose and head frame given to the step, the draws it must make,
    // and the body cel, head pose and head frame that follow.
    struct Case {
        const char* szName;
        i32 iPose, iHeadPose, iHeadFrame;
        // Pairs of a value and the bound it is asked with, in order. For pose 3 and head pose -2
        // the first draw picks head pose 0 of four, and the second picks one of that head pose's
        // four frames, which is frame 4.
        std::initializer_list<std::pair<int, int>> draws;
        i32 iCel, iHeadPoseAfter, iHeadFrameAfter;
    };
    const Case cases[] = {
        {"the table's head pose, a frame drawn", 3, -1, -1, {{1, 2}}, 36, 4, 3},
        {"the step's head pose and frame", 3, 2, 5, {}, 36, 2, 5},
        {"a frame that does not fit stays", 3, 2, 0, {}, 36, 2, 1},
        {"a drawn head pose from the table", 0, -1, 6, {{3, 4}}, 2, 3, 1},
        {"a drawn head pose from the step", 3, -2, -2, {{0, 4}, {2, 4}}, 36, 0, 4},
        {"a head pose out of range", 3, 9, -1, {{0, 4}}, 36, 2, 3},
        {"an unknown pose stands as pose 0", 99, 1, 2, {{0, 4}}, 2, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        CVillager& v = Adult(2, 1);
        // A head frame that the step does not change keeps this 1, as in the row whose frame 0
        // does not fit head pose 2. The body cel of 7 is a value that no row expects, so it must
        // have been set.
        v.m_iHeadFrame = 1;
        v.m_eAnimFrame = 7;
        CVillagerPlans::PlanToPoseWithHead(v, 5, c.iPose, c.iHeadPose, c.iHeadFrame);
        // The script takes over after the plan is built, so the listed draws are those of the
        // start alone.
        ScriptedRandom random;
        for (auto [iValue, n] : c.draws)
            random.Push(iValue, n);
        CVillagerPlans::StartStep(v, v);
        // A draw too many fails in the script itself; this line catches a draw too few.
        EXPECT_EQ(random.Remaining(), 0u);
        // An unknown pose is stored as given even though its cel is taken from pose 0: the last
        // row keeps 99 and shows cel 2.
        EXPECT_EQ(v.m_iPose, c.iPose);
        EXPECT_EQ(v.m_eAnimFrame, c.iCel);
        EXPECT_EQ(v.m_iHeadPose, c.iHeadPoseAfter);
        EXPECT_EQ(v.m_iHeadFrame, c.iHeadFrameAfter);
    }
}

// One chance in twenty a frame of a new face, except in the poses that
// stare (1, 5 and 9), which draw nothing.
TEST_F(PlanStepsActTest, APosingVillagerBlinksNowAndThen)
{
    // Draws from 0 to 4 out of 100 blink, which is five in a hundred. The row with 4 goes on to
    // draw one of head pose 4's two frames, and the row with 5 stops and keeps frame 3.
    struct Case {
        i32 iPose;
        std::initializer_list<std::pair<int, int>> draws;
        i32 iHeadFrameAfter;
    };
    const Case cases[] = {
        {3, {{4, 100}, {0, 2}}, 0}, {3, {{5, 100}}, 3}, {1, {}, 3}, {5, {}, 3}, {9, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iPose);
        CVillager& v = Adult(2, 1);
        CVillagerPlans::PlanToPoseWithHead(v, 5, c.iPose, 4, 3);
        CVillagerPlans::StartStep(v, v);
        // The start may have changed the head, so the state before the update is fixed by hand and
        // is the same for all poses.
        v.m_iHeadPose = 4;
        v.m_iHeadFrame = 3;
        ScriptedRandom random;
        for (auto [iValue, n] : c.draws)
            random.Push(iValue, n);
        CVillagerPlans::UpdateStep(v, v);
        // For the staring poses the script is empty, so this and the script's own check together
        // show that no draw was made.
        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_EQ(v.m_iHeadFrame, c.iHeadFrameAfter);
    }
}

// Each adder once with an amount and once with 0, which for energy, hunger
// and health means a tenth of the room left or of the value.
TEST_F(PlanStepsActTest, TheAddersChangeTheirNeedOnceByTheAmountOrItsTenth)
{
    // The builders share one signature and the need is a pointer to a member, so one loop covers
    // all the adders. With 0, energy 40 has 60 of room and gains 6, energy 75 has 25 and gains 2,
    // and health 30 loses 3.
    struct Case {
        const char* szName;
        void (*build)(CVillagerPlans&, i32);
        i32 n;
        i32 CVillagerStats::*pNeed;
        i32 iBefore;
        i32 iAfter;
    };
    const Case cases[] = {
        {"AddMood", CVillagerPlans::PlanToAddMood, 40, &CVillagerStats::m_iMood, 10, 50},
        {"AddMood 0", CVillagerPlans::PlanToAddMood, 0, &CVillagerStats::m_iMood, 10, 10},
        {"SubtractMood", CVillagerPlans::PlanToSubtractMood, 40, &CVillagerStats::m_iMood, 10, -30},
        {"AddHappiness", CVillagerPlans::PlanToAddHappiness, 7, &CVillagerStats::m_iHappiness, 50, 57},
        {"SubtractHappiness", CVillagerPlans::PlanToSubtractHappiness, 7, &CVillagerStats::m_iHappiness, 50, 43},
        {"AddEnergy", CVillagerPlans::PlanToAddEnergy, 5, &CVillagerStats::m_iEnergy, 40, 45},
        {"AddEnergy 0", CVillagerPlans::PlanToAddEnergy, 0, &CVillagerStats::m_iEnergy, 40, 46},
        {"AddEnergy 0 near full", CVillagerPlans::PlanToAddEnergy, 0, &CVillagerStats::m_iEnergy, 75, 77},
        {"SubtractEnergy", CVillagerPlans::PlanToSubtractEnergy, 5, &CVillagerStats::m_iEnergy, 40, 35},
        {"SubtractEnergy 0", CVillagerPlans::PlanToSubtractEnergy, 0, &CVillagerStats::m_iEnergy, 40, 36},
        {"AddHunger", CVillagerPlans::PlanToAddHunger, 5, &CVillagerStats::m_iHunger, 40, 45},
        {"AddHunger 0", CVillagerPlans::PlanToAddHunger, 0, &CVillagerStats::m_iHunger, 40, 46},
        {"AddHealth", CVillagerPlans::PlanToAddHealth, 5, &CVillagerStats::m_iHealth, 40, 45},
        {"AddHealth 0", CVillagerPlans::PlanToAddHealth, 0, &CVillagerStats::m_iHealth, 40, 46},
        {"SubtractHealth", CVillagerPlans::PlanToSubtractHealth, 20, &CVillagerStats::m_iHealth, 40, 20},
        {"SubtractHealth 0", CVillagerPlans::PlanToSubtractHealth, 0, &CVillagerStats::m_iHealth, 40, 36},
        {"SubtractHealth 0 when low", CVillagerPlans::PlanToSubtractHealth, 0, &CVillagerStats::m_iHealth, 30, 27},
        {"AddDirtiness", CVillagerPlans::PlanToAddDirtiness, 6, &CVillagerStats::m_iDirtiness, 40, 46},
        {"SubtractDirtiness", CVillagerPlans::PlanToSubtractDirtiness, 6, &CVillagerStats::m_iDirtiness, 40, 34},
        {"AddBladder", CVillagerPlans::PlanToAddBladder, 6, &CVillagerStats::m_iBladder, 40, 46},
        {"SubtractBladder", CVillagerPlans::PlanToSubtractBladder, 6, &CVillagerStats::m_iBladder, 40, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        CVillager& v = Adult(2, 1);
        // The needs get a common value first and the tested one is set afterwards. In the other
        // order these lines would overwrite the row's starting value.
        v.m_sStats.m_iEnergy = v.m_sStats.m_iDirtiness = v.m_sStats.m_iBladder = 40;
        v.m_sStats.m_iHealth = 40;
        v.m_sStats.*c.pNeed = c.iBefore;
        c.build(v, c.n);
        CVillagerPlans::StartStep(v, v);
        // An adder does nothing at its start. The change comes with the first frame, so a step
        // dropped before that costs nothing.
        EXPECT_EQ(v.m_sStats.*c.pNeed, c.iBefore);
        Frame(v);
        EXPECT_EQ(v.m_sStats.*c.pNeed, c.iAfter);
        Frame(v); // the step ends instead of acting again
        EXPECT_EQ(v.m_sStats.*c.pNeed, c.iAfter);
        // The adder was the whole plan, so its end leaves the plan empty.
        EXPECT_EQ(Head(v).kind, eAction_None);
    }
}

// What is eaten leaves the hunger whole, however hungry the villager was
// (an adder would count a small loss half), and half of it the food stock.
TEST_F(PlanStepsActTest, EatingTakesTheWholeAmountOffTheHungerAndHalfOfItFromTheFood)
{
    // An amount of 0 eats a tenth of the hunger but at least 1: 60 gives 6, and 9 gives 1. The
    // hunger stops at 1, yet the food is charged for the full amount: at hunger 5 a meal of 30
    // leaves 1 and takes 15.
    struct Case {
        i32 iHunger;
        i32 n;
        i32 iHungerAfter;
        i32 iFoodTaken;
    };
    const Case cases[] = {
        {50, 30, 20, 15}, {9, 0, 8, 0}, {9, 4, 5, 2}, {5, 30, 1, 15}, {60, 0, 54, 3}, {95, 7, 88, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.iHunger << " " << c.n);
        CFoodSupply::Reset(false);
        CFoodSupply::Add(100);
        // The stock is read after the setup and compared by difference, so the test does not
        // depend on what Reset leaves in it.
        const i32 iFood = CFoodSupply::GetFoodCount();
        CVillager& v = Adult(2, 1);
        v.m_sStats.m_iHunger = c.iHunger;
        CVillagerPlans::PlanToEat(v, c.n);
        CVillagerPlans::StartStep(v, v);
        CVillagerPlans::UpdateStep(v, v);
        EXPECT_EQ(v.m_sStats.m_iHunger, c.iHungerAfter);
        // The half is rounded down: 7 takes 3, and the single point eaten at hunger 9 takes none.
        EXPECT_EQ(iFood - CFoodSupply::GetFoodCount(), c.iFoodTaken);
    }
}

// A step made by hand with a negative amount makes the villager hungrier
// and takes no food.
TEST_F(PlanStepsActTest, ANegativeMealRaisesTheHungerAndTakesNoFood)
{
    CFoodSupply::Reset(false);
    CFoodSupply::Add(100);
    const i32 iFood = CFoodSupply::GetFoodCount();
    CVillager& v = Adult(2, 1);
    v.m_sStats.m_iHunger = 40;
    // Eating subtracts its amount, so -12 turns into 40 + 12 = 52. Half of it must not be put back
    // into the stock as food.
    AddRaw(v, eAction_Eat, -12);
    CVillagerPlans::StartStep(v, v);
    CVillagerPlans::UpdateStep(v, v);
    EXPECT_EQ(v.m_sStats.m_iHunger, 52);
    EXPECT_EQ(CFoodSupply::GetFoodCount(), iFood);
}

// Kinds 42, 44 and 80 act once, at their start, whether the elapsed second
// moves on before their next frame (their deadline ends them first) or not
// (a second act would switch the state again or start the family's
// behaviour twice, adding its happiness twice).
TEST_F(PlanStepsActTest, TheOneShotHouseAndFamilyKindsActOnceAcrossTheirDeadline)
{
    ScriptedRandom random;
    random.SetFallback(50);
    // The family behaviour needs somebody to start in. This is the one family member here, so one
    // round of starts gives a count of 1.
    Adult(7, 0);
    struct Case {
        const char* szName;
        void (*build)(CVillagerPlans&);
        // Reads the record in which the kind leaves its trace, sounds or journaled starts, so that
        // the loop can count acts without knowing the kind.
        std::function<i32()> count;
    };
    const Case cases[] = {
        {"StartHouseState", [](CVillagerPlans& p) { CVillagerPlans::PlanToStartHouseState(p, eHouseState_LaundryRunning); },
         [] { return CSoundBank::GetPlayCount(); }},
        {"StopHouseState", [](CVillagerPlans& p) { CVillagerPlans::PlanToStopHouseState(p, eHouseState_FridgeOpen); },
         [] { return CSoundBank::GetPlayCount(); }},
        // A worker's step: the family's behaviour does not replace its plan.
        {"StartFamilyBehavior", [](CVillagerPlans& p) { CVillagerPlans::PlanToStartFamilyBehavior(p, eBehavior_FeelUnwell2); },
         [] { return StartJournal::GetCount(); }},
    };
    for (const Case& c : cases)
        for (bool bSecondMoves : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.szName << (bSecondMoves ? " next second" : " same second"));
            SetNow(c_uNow);
            CEnvironment::Reset();
        CSoundBank::ClearPlayRecord();
            StartJournal::Clear();
            CVillager& worker = CVillagerManager::GetVillager(VillagerManager_c_iMaid);
            worker.m_iId = VillagerManager_c_iMaid;
            worker.m_bInUse = true;
            // The worker's slot is shared by all rows, and the hold of the round before is still
            // in its plan.
            CVillagerPlans::Clear(worker, worker, true);
            c.build(worker);
            // A long step waits behind the tested one. Finding it at the head in the end shows
            // that the first step was ended properly and that the plan was not dropped.
            CVillagerPlans::PlanToHold(worker, 30);
            CVillagerPlans::StartStep(worker, worker);
            EXPECT_EQ(c.count(), 1);
            if (bSecondMoves)
                SetNow(c_uNow + 1);
            // Three frames give a step that failed to end several chances to act again.
            for (i32 i = 0; i < 3; ++i)
                Frame(worker);
            EXPECT_EQ(c.count(), 1);
            EXPECT_EQ(worker.m_aActions[0].kind, eAction_Hold);
        }
}

// The embrace: the refusals in their order of precedence, then the chance
// (mood draw, then wish draw), with every draw scripted in order. Both
// plans are dropped and both villagers start the answer's behaviour, the
// partner first.
TEST_F(PlanStepsActTest, AnEmbraceRefusesForTheFirstReasonOrPairsTheCouple)
{
    // A row sets several reasons at once where it tests the order: the one expected in the text is
    // the first that applies, and the others must stay silent.
    enum { Dead = 1, SameSex = 2, Sick = 4, Young = 8, Pregnant = 16, Hungry = 32, TipShown = 64 };
    struct Case {
        const char* szName;
        i32 iFlags;
        // The mood is drawn first, even when nobody is hungry, and its 99 then changes nothing.
        // For a hungry couple with the tip shown, 33 still passes and 34 refuses, which ends the
        // draws before the wish is asked.
        std::initializer_list<std::pair<int, int>> draws; // (value, n) before the two behaviour starts
        i32 iText; // 0: the couple pairs
    };
    // Two members with a wish of 50 each: a wish draw of 60 or more pairs.
    const Case cases[] = {
        {"partner in no shape", Dead | SameSex | Sick, {}, eString_Text2027},
        {"same sex", SameSex | Sick | Young, {}, eString_BothTheSameGender},
        {"sick", Sick | Young | Pregnant, {}, eString_Text2017},
        {"too young", Young | Pregnant, {}, eString_ThisPersonIsTooYoung},
        {"pregnant", Pregnant, {}, eString_Text2019},
        {"too hungry", Hungry | TipShown, {{34, 100}}, eString_Text2016},
        {"hungry but in a good mood", Hungry | TipShown, {{33, 100}, {59, 115}}, eString_Text2021},
        {"hungry before the tip", Hungry, {{99, 100}, {59, 115}}, eString_Text2021},
        {"not wished enough", 0, {{99, 100}, {59, 115}}, eString_Text2021},
        {"paired", 0, {{0, 100}, {60, 115}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        StartJournal::Clear();
        CStatusLine::Clear();
        // Hunger counts as a reason once its tip has been shown. The row without the tip draws a
        // 99 and still goes on to the wish.
        TipsForTests::OnlyShown((c.iFlags & TipShown) ? 2326 : -1);
        CVillager& v = Adult(1, 1);
        CVillager& partner = Adult(3, (c.iFlags & SameSex) ? 1 : 0);
        if (c.iFlags & Dead)
            partner.m_sStats.m_iHealth = 0;
        if (c.iFlags & Sick)
            v.m_sStats.m_bSick[2] = true;
        // Age 359 is still refused. The reasons are spread over both villagers, so each check has
        // to look at the right one or at both.
        if (c.iFlags & Young)
            partner.m_sIdentity.m_iAge = 359;
        if (c.iFlags & Pregnant)
            v.m_sStats.m_iPregnantSince = 40;
        if (c.iFlags & Hungry)
            partner.m_sStats.m_iHunger = 56;
        // The partner is found by its pose, so it must be posing before the embrace starts. Its 20
        // seconds keep it there.
        CVillagerPlans::PlanToPose(partner, 20, 1);
        CVillagerPlans::StartStep(partner, partner);
        CVillagerPlans::PlanToEmbrace(v);
        // Another step behind the embrace, so that an empty plan afterwards means that everything
        // was dropped and not just the head.
        CVillagerPlans::PlanToCheer(v, 5);

        ScriptedRandom random;
        for (auto [iValue, n] : c.draws)
            random.Push(iValue, n);
        // The starts of the partner's behaviour, then the villager's: each
        // draws whether a house problem may take its place (81: no).
        random.Push(81, 100);
        random.Push(81, 100);
        CVillagerPlans::StartStep(v, v);
        EXPECT_EQ(random.Remaining(), 0u);

        // Each refusal starts behaviour 137 in both villagers, whatever the reason. The reason
        // itself shows in the status line alone.
        const i32 iAnswer = c.iText != 0 ? 137 : 373;
        ASSERT_EQ(StartJournal::GetCount(), 2);
        // Latest(0) is the newest entry, so the partner at Latest(1) started first. The two
        // scripted 81s are used up in that order as well.
        EXPECT_EQ(StartJournal::Latest(1).pVillager, &partner);
        EXPECT_EQ(StartJournal::Latest(1).iBehavior, iAnswer);
        EXPECT_EQ(StartJournal::Latest(0).pVillager, &v);
        EXPECT_EQ(StartJournal::Latest(0).iBehavior, iAnswer);
        EXPECT_EQ(Head(v).kind, eAction_None);
        EXPECT_EQ(Head(partner).kind, eAction_None);
        // Without furniture for two the pair says so.
        EXPECT_STREQ(CStatusLine::GetText(), c.iText != 0 ? Text(c.iText) : "They need a couch or a bed...");
    }
}

TEST_F(PlanStepsActTest, AnEmbraceWithNobodyPosingThereOnlyDropsThePlan)
{
    CVillager& v = Adult(1, 1);
    CVillager& other = Adult(3, 0);
    // A villager close enough but busy with something else must not be pulled into the embrace.
    CVillagerPlans::PlanToCheer(other, 20); // near, but not posing
    CVillagerPlans::StartStep(other, other);
    CVillagerPlans::PlanToEmbrace(v);
    CVillagerPlans::PlanToCheer(v, 5);
    ScriptedRandom random; // no draw at all
    CVillagerPlans::StartStep(v, v);
    EXPECT_EQ(Head(v).kind, eAction_None);
    // Since no partner was found, the other one's plan goes on. The embrace drops both plans only
    // after it has settled on somebody.
    EXPECT_EQ(Head(other).kind, eAction_Cheer);
    EXPECT_EQ(StartJournal::GetCount(), 0);
}

// The conception is the wife's own step: her daughter's or her husband's
// step changes nothing, and neither does hers while she is pregnant. A
// failed try holds the next baby back 1200 s and disappoints the couple.
TEST_F(PlanStepsActTest, OnlyTheWifeNotYetPregnantTriesForABaby)
{
    // A try is told by its traces: the time of the next baby, the couple's mood and their
    // happiness. The rows without a try expect all of these untouched.
    struct Case {
        const char* szName;
        i32 iRunner; // 0 wife, 1 husband, 2 daughter
        bool bPregnant;
        bool bTried;
    };
    const Case cases[] = {
        {"the wife", 0, false, true},
        {"the husband", 1, false, false},
        {"an unemployed grown daughter", 2, false, false},
        {"the wife already pregnant", 0, true, false},
    };
    // Low fertility and the conception tip already shown: the roll fails
    // whatever it draws.
    TipsForTests::OnlyShown(2334);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        ScriptedRandom random;
        random.SetFallback(99);
        // A value that no computed time here can equal, so an untouched 7 proves that nothing was
        // tried.
        theGameState::Instance()->Wide().nextBabyTime = 7;
        CVillager& wife = Adult(0, 1);
        CVillager& husband = Adult(1, 0);
        CVillager& daughter = Adult(2, 1);
        // The couple have a profession and she has none, so that the choice of the wife is tested
        // against a grown woman who differs in this.
        daughter.m_sJob.m_iProfession = -1;
        if (c.bPregnant)
            wife.m_sStats.m_iPregnantSince = 30;
        CVillager* runners[] = {&wife, &husband, &daughter};
        CVillager& runner = *runners[c.iRunner];
        CVillagerPlans::PlanToMakeBaby(runner);
        CVillagerPlans::StartStep(runner, runner);
        CVillagerPlans::UpdateStep(runner, runner);
        // A failed try gives 1000 + 1200 = 2200, counted in elapsed seconds like the other times.
        EXPECT_EQ(theGameState::Instance()->Wide().nextBabyTime, c.bTried ? c_uNow + 1200 : 7u);
        for (CVillager* p : {&wife, &husband}) {
            // Both of the couple pay for the failure, whoever ran the step: the mood falls from 0
            // to -50 and the happiness by 3.
            EXPECT_EQ(p->m_sStats.m_iMood, c.bTried ? -50 : 0);
            EXPECT_EQ(p->m_sStats.m_iHappiness, c.bTried ? 47 : 50);
        }
        EXPECT_EQ(daughter.m_sStats.m_iMood, 0);
        EXPECT_EQ(wife.m_sStats.m_iPregnantSince, c.bPregnant ? 30 : 0);
        // The step is over after one update in every row, tried or not, so the plan does not get
        // stuck on it.
        EXPECT_TRUE(CVillagerPlans::StepTimedOut(runner));
    }
}

// The maid and the gardener: a mess found is claimed and put in front of
// the pick-up step as walk, bend, count; with none left the step ends on
// the next frame.
TEST_F(PlanStepsActTest, APickUpWalksToEachMessInTurnAndEndsWhenNoneIsLeft)
{
    ScriptedRandom random;
    random.SetFallback(0);
    // A reference to the live slots, so the lambda below sees what the steps remove.
    auto& messes = CollectableItemData::Get().slots;
    messes[0] = {true, 115, 0, vyoPoint(500, 600), -1, 0}; // a sock
    messes[1] = {true, 125, 0, vyoPoint(900, 300), -1, 0}; // a weed
    // The wrapper lies in the last of the three slots but is expected first, so the maid goes by
    // kind before slot order. The weed is left for the gardener's row.
    messes[2] = {true, 121, 0, vyoPoint(700, 800), -1, 0}; // a wrapper, which the maid takes first
    // Counts the messes still lying about, to check that a round removes exactly one.
    auto lying = [&messes] {
        i32 n = 0;
        for (const CollectableSlot& m : messes)
            n += m.bActive ? 1 : 0;
        return n;
    };
    struct Case {
        i32 iSlot;
        void (*build)(CVillagerPlans&);
        i32 iKind;
        // The order matters: each round has to find the mess named here, and the loop checks the
        // walk's target against its point.
        std::initializer_list<std::pair<vyoPoint, i32>> rounds; // the mess's point and achievement
    };
    const Case cases[] = {
        {VillagerManager_c_iMaid, CVillagerPlans::PlanToMaidPickUp, eAction_MaidPickUp,
         {{vyoPoint(700, 800), 62}, {vyoPoint(500, 600), 59}}},
        {VillagerManager_c_iGardener, CVillagerPlans::PlanToGardenPickUp, eAction_GardenPickUp,
         {{vyoPoint(900, 300), 68}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iSlot);
        CVillager& v = CVillagerManager::GetVillager(c.iSlot);
        v.m_iId = c.iSlot;
        v.m_bInUse = true;
        // A rested child would run there; a worker walks at the plan's pace.
        v.m_sIdentity.m_iAge = 500;
        v.m_sStats.m_iEnergy = 50;
        CVillagerPlans::Clear(v, v, true);
        c.build(v);
        // This step must stay behind everything the pick-up adds, which shows that the new steps
        // go to the front and are not appended.
        CVillagerPlans::PlanToCheer(v, 5);
        CVillagerPlans::StartStep(v, v);
        i32 iRound = 0;
        for (auto [pt, iAchievement] : c.rounds) {
            SCOPED_TRACE(iRound++);
            // The update looks for a mess and puts three steps before its own. The pick-up step
            // stays in the plan and is reached again when they are done.
            CVillagerPlans::UpdateStep(v, v);
            const CVillagerAction* a = v.m_aActions;
            ASSERT_EQ(a[0].kind, eAction_FollowPath);
            EXPECT_EQ(a[0].arg[1], 240);
            EXPECT_EQ(vyoPoint(a[0].arg[2], a[0].arg[3]), pt);
            EXPECT_EQ(a[1].kind, eAction_Bend);
            EXPECT_EQ(a[1].time, 2u);
            EXPECT_EQ(a[2].kind, eAction_AddAchievementProgress);
            EXPECT_EQ(a[2].subject, iAchievement);
            EXPECT_EQ(a[3].kind, c.iKind);
            EXPECT_EQ(a[4].kind, eAction_Cheer);
            // The walk and the bend done, the count takes the mess away.
            CVillagerPlans::NextStep(v, v, false);
            CVillagerPlans::NextStep(v, v, true);
            // Taken just before the count, so that the difference belongs to this one update: it
            // raises the achievement and removes the mess together.
            const i32 iLying = lying();
            CVillagerPlans::UpdateStep(v, v);
            EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(iAchievement)), 1);
            EXPECT_EQ(lying(), iLying - 1);
            CVillagerPlans::NextStep(v, v, true);
            // Back at the pick-up step, which looks for the next mess in the next round. The
            // assert keeps a lost step from confusing the rounds that follow.
            ASSERT_EQ(v.m_aActions[0].kind, c.iKind);
        }
        // Nothing left for this worker.
        EXPECT_FALSE(CVillagerPlans::StepTimedOut(v));
        // A search that finds nothing adds no steps and marks the step as done. It is still the
        // head here, and the next frame takes it off.
        CVillagerPlans::UpdateStep(v, v);
        EXPECT_EQ(v.m_aActions[0].kind, c.iKind);
        EXPECT_TRUE(CVillagerPlans::StepTimedOut(v));
        Frame(v);
        EXPECT_EQ(v.m_aActions[0].kind, eAction_Cheer);
    }
}

// A villager leaving for good: the family hears of it, the selection, its
// spots and the farewell copy go with it, and its slot is freed. A copy slot that has
// since been taken by somebody else stays.
TEST_F(PlanStepsActTest, ALeavingVillagerTakesItsCopyAndTheSelectionAlong)
{
    ScriptedRandom random;
    random.SetFallback(0);
    // The second pass covers a copy slot that changed hands. The id kept by the leaving villager
    // alone is not enough to free it; the slot must still be marked as a copy.
    for (bool bCopyStillThere : {true, false}) {
        SCOPED_TRACE(bCopyStillThere);
        CLifeEventQueue::ClearAllQueues();
        CVillager& v = Adult(3, 1);
        std::strcpy(v.m_sIdentity.m_szName, "Ada");
        CVillagerManager::Select(3);
        // Spot 9 belongs to the leaving villager and spot 10 to somebody else, so the release can
        // be seen to go by owner.
        theGameState::Instance()->SetReservation(9, 3);
        theGameState::Instance()->SetReservation(10, 4);
        // The farewell makes the copy at its start, and the removal waits behind it until the
        // farewell's second is over.
        CVillagerPlans::PlanToSayFarewell(v, 0, "Cheer", false, 0.0f);
        CVillagerPlans::PlanToRemoveSelf(v);
        CVillagerPlans::StartStep(v, v);
        ASSERT_NE(v.m_iCopyId, -1);
        CVillager& copy = CVillagerManager::GetVillager(v.m_iCopyId);
        if (!bCopyStillThere)
            copy.m_bIsCopy = false; // the copy left and a member took the slot
        // Passes the farewell's deadline. A single frame is then enough: it ends the farewell and
        // starts the removal, which acts at its start.
        SetNow(c_uNow + 1);
        Frame(v);
        EXPECT_FALSE(v.m_bInUse);
        // Still in use exactly when the slot no longer held the copy.
        EXPECT_EQ(copy.m_bInUse, !bCopyStillThere);
        EXPECT_FALSE(v.m_bSelected);
        EXPECT_EQ(theGameState::Instance()->GetSelectedVillager(), -1);
        EXPECT_EQ(CLifeEventQueue::Get(0).type, 4);
        // The event keeps the name itself, so it can be read although the villager's slot has been
        // freed.
        EXPECT_STREQ(CLifeEventQueue::Get(0).firstName, "Ada");
        // Its spots are free for the others; theirs stay.
        EXPECT_EQ(theGameState::Instance()->GetReservation(9), -1);
        EXPECT_EQ(theGameState::Instance()->GetReservation(10), 4);
        // The second pass uses the same slots and expects the same starting second, so both are
        // put back.
        Household::Clear();
        SetNow(c_uNow);
    }
}

// A worker whose job is done frees its slot and its spots.
TEST_F(PlanStepsActTest, AWorkerWhoseJobIsDoneFreesItsSlot)
{
    CVillager& worker = CVillagerManager::GetVillager(VillagerManager_c_iGardener);
    worker.m_iId = VillagerManager_c_iGardener;
    worker.m_bInUse = true;
    CVillagerPlans::Clear(worker, worker, true);
    CVillagerPlans::PlanToLeave(worker);
    CVillagerPlans::StartStep(worker, worker);
    // Reserved in the worker's own name after the start, so the spot is still held when the update
    // frees the slot.
    theGameState::Instance()->SetReservation(20, VillagerManager_c_iGardener);
    EXPECT_TRUE(worker.m_bInUse);
    // Leaving happens in the update and not at the start, which the check before this line
    // confirms.
    CVillagerPlans::UpdateStep(worker, worker);
    EXPECT_FALSE(worker.m_bInUse);
    // The next gardener in this slot does not find them taken.
    EXPECT_EQ(theGameState::Instance()->GetReservation(20), -1);
}

// A household running plans of these kinds for a game minute allocates
// nothing.
TEST_F(PlanStepsActTest, TheStepsRunWithoutAllocating)
{
    FixedRandom random;
    // The scene and the texts allocate when they are first made. Both must exist before the
    // counter does, since steps of the plan below use them.
    theMainScene::Create();
    CTextManager::Instance();
    // Men and women alternate, so the embrace and the baby steps have possible partners.
    for (i32 i = 0; i < 6; ++i)
        Adult(i, i % 2);
    // A plan that mixes poses, needs, effects, texts, house states and family steps. Adding steps
    // does not run them, so the last line has to start the first one.
    auto fill = [](CVillager& v) {
        CVillagerPlans::PlanToPoseWithHead(v, 1, 3, -2, -2);
        CVillagerPlans::PlanToCheer(v, 0);
        CVillagerPlans::PlanToAddMood(v, 4);
        CVillagerPlans::PlanToEat(v, 0);
        CVillagerPlans::PlanToAddTrash(v, 1);
        CVillagerPlans::PlanToShowEffect(v, 3, 1, 1);
        CVillagerPlans::PlanToSay(v, eString_BothTheSameGender);
        CVillagerPlans::PlanToStartHouseState(v, eHouseState_FridgeOpen);
        CVillagerPlans::PlanToAnimateAndShowEmail(v, 0, "Cheer", false, 0.0f);
        CVillagerPlans::PlanToWorkOnCareer(v);
        CVillagerPlans::PlanToCountSock(v);
        CVillagerPlans::PlanToReportSocks(v);
        CVillagerPlans::PlanToMakeBaby(v);
        CVillagerPlans::PlanToEmbrace(v);
        CVillagerPlans::PlanToStartFamilyBehavior(v, eBehavior_FeelUnwell2);
        CVillagerPlans::StartStep(v, v);
    };
    CVillager& maid = CVillagerManager::GetVillager(VillagerManager_c_iMaid);
    maid.m_iId = VillagerManager_c_iMaid;
    maid.m_bInUse = true;
    CVillagerPlans::Clear(maid, maid, true);
    // Counting begins after the whole setup. Anything allocated above is not held against the
    // steps.
    AllocationCounter counter;
    for (i32 iFrame = 0; iFrame < 30 * 60; ++iFrame) {
        // Thirty frames make a second. The clock must move in the loop, because timed steps would
        // otherwise stay at the head and the later ones would not be reached.
        if (iFrame % 30 == 0)
            m_time.AdvanceSeconds(1);
        for (i32 i = 0; i < 6; ++i) {
            CVillager& v = CVillagerManager::GetVillager(i);
            // A plan that has run out, or that an embrace has dropped, is filled again, so
            // refilling is covered by the count as well.
            if (v.m_aActions[0].kind == eAction_None)
                fill(v);
            else
                Frame(v);
        }
        if (maid.m_aActions[0].kind == eAction_None) {
            // The same wrapper is put back before each new plan. Without it the maid would find
            // nothing and the walk, bend and count would go untested.
            CollectableItemData::Get().slots[0] = {true, 121, 0, vyoPoint(600, 600), -1, 0};
            CVillagerPlans::PlanToMaidPickUp(maid);
            CVillagerPlans::StartStep(maid, maid);
        } else {
            Frame(maid);
        }
        // The plans show effects, so the pool is advanced too; their slots are freed again and the
        // spawns go on through the whole minute.
        CFloatingAnim::Update();
    }
    EXPECT_EQ(counter.Count(), 0);
}

} // namespace
