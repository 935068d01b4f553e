/*
 * Does the work of the house scene's timed block, one step per function, called by HouseSceneTimed
 * in a fixed order. Steps pass work on through the pending-event queue: PartnerAndIslandEvent
 * fills it, MailIcon shows that something waits, and PendingEvents takes one out once the scene's
 * flag is raised. As PendingEvents runs earlier in the round, an event queued there is shown in a
 * later round at the soonest. PopUps and FamilyState share s_bFamilyTreeDue, which Activate
 * clears. Due times live in the game state's wide fields and are compared with the game clock.
 */
#include "Scenes/HouseSceneTimedSteps.h"
#include "Achievements/Achievement.h"
#include "Events/EmailNews.h"
#include "Events/IslandEventManager.h"
#include "Game/CatchUpHelper.h"
#include "Game/FoodSupply.h"
#include "Game/GameClock.h"
#include "Game/LifeEventQueue.h"
#include "Game/PendingEvents.h"
#include "Game/RelativeMail.h"
#include "Game/theGameState.h"
#include "House/Daylight.h"
#include "House/Environment.h"
#include "House/HouseStateIds.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Scenes/HouseSceneBoxes.h"
#include "Scenes/MainScene.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/MusicPlayer.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviors.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"

namespace {
constexpr u32 c_uHour = 3600;
constexpr f32 c_fParrotsVolume = 0.3f;
// The kind of life-event message that ends a generation's last life.
constexpr i32 c_iDeathMessage = 4;
// Tips of the guided tutorial the block looks at.
constexpr i32 c_iTipWelcome = 2300;
constexpr i32 c_iTipCloseOut = 2336;
// All four must have been displayed before the close-out tip is queued.
constexpr i32 c_aCloseOutAfter[] = {2326, 2324, 2322, 2320};
// Tips are queued and shown under this same key; with two different keys ShowQueued would not be
// asking for the tips queued here.
constexpr i32 c_iHouseSceneKey = 0;
// The mail icon's two world points sit among the furniture.
constexpr i32 c_iWorldIconLayer = 7;

// Set by PopUps at the last death message and used up by FamilyState, which opens the family tree
// once for it.
bool s_bFamilyTreeDue = false;

// The random house events: one roll in 800 per block, after the first six
// minutes and only while no problem of the house is on.
constexpr i32 c_iHouseEventOdds = 800;
constexpr u32 c_uHouseEventsAfter = 360;
constexpr HouseStateId c_aProblemStates[] = {
    eHouseState_NoInternet,       eHouseState_ToiletClogged,  eHouseState_ShowerClogged,
    eHouseState_BathroomSinkLeak, eHouseState_BathroomSink2Leak, eHouseState_KitchenSinkLeak,
    eHouseState_OvenFire,         eHouseState_Toilet2Clogged, eHouseState_Shower2Clogged,
    eHouseState_Bathroom2SinkLeak, eHouseState_Insects,       eHouseState_Ants,
    eHouseState_Ants2,
};
// A full trash (more than five bags) gives the pests three more rows.
constexpr i32 c_iTrashBagsForPests = 5;
// Bounds of the roll over c_aHouseEvents. 14 reaches rows 0-13, with three pest rows among them;
// 17 adds rows 14-16, so pests rise from 3 in 14 (about 21%) to 6 in 17 (about 35%). The extra
// pest rows must therefore stay last.
constexpr i32 c_iRowsClean = 14, c_iRowsTrashy = 17;
constexpr i32 c_iDryerHotSpot = 72;

// The game flags that a repair with the starter tool box sets, so that its
// problem never comes back.
enum eProblemMilestone : i32 {
    // Values run on from the first milestone flag, so the order here has to match the order of the
    // game flags.
    eMilestone_BathroomSink = eGameFlag_FirstMilestone,
    eMilestone_BathroomSink2,
    eMilestone_KitchenSink,
    eMilestone_OvenFire,
    eMilestone_DryerLint,
    eMilestone_Toilet,
    eMilestone_Shower,
    eMilestone_Internet,
    eMilestone_Toilet2,
    eMilestone_Shower2,
    eMilestone_Bathroom2Sink,
    eMilestone_Pests,
};
// Twelve names must exactly span the first to the last milestone flag. This catches one too many
// or too few, but not two that changed places.
static_assert((i32)eMilestone_Pests == (i32)eGameFlag_LastMilestone);

enum eEventNeeds : i32 { eNeeds_Nothing, eNeeds_HotSpot, eNeeds_SecondBathroom };
struct HouseEventRow {
    i32 iMilestone; // keeps the problem away once set
    eEventNeeds eNeeds;
    HouseStateId aStates[3]; // a 0 ends the list
};
// A pest row starts three states together: the pest itself and the two about the ant cure. All
// pest rows share one milestone, so setting it ends every kind.
constexpr HouseEventRow Pests(HouseStateId eState)
{
    return {eMilestone_Pests, eNeeds_Nothing, {eState, eHouseState_AntCureNeedsCinnamon, eHouseState_AntCureOrangePeel}};
}
// Rows 0-16 of the roll; a set milestone or an unmet need starts nothing.
constexpr HouseEventRow c_aHouseEvents[] = {
    {eMilestone_Toilet, eNeeds_Nothing, {eHouseState_ToiletClogged}},
    {eMilestone_BathroomSink, eNeeds_Nothing, {eHouseState_BathroomSinkLeak}},
    {eMilestone_BathroomSink2, eNeeds_Nothing, {eHouseState_BathroomSink2Leak}},
    {eMilestone_Internet, eNeeds_Nothing, {eHouseState_NoInternet}},
    {eMilestone_KitchenSink, eNeeds_Nothing, {eHouseState_KitchenSinkLeak}},
    {eMilestone_OvenFire, eNeeds_Nothing, {eHouseState_OvenFire}},
    {eMilestone_Shower, eNeeds_Nothing, {eHouseState_ShowerClogged}},
    {eMilestone_DryerLint, eNeeds_HotSpot, {eHouseState_DryerLintFire}},
    {eMilestone_Shower2, eNeeds_SecondBathroom, {eHouseState_Shower2Clogged}},
    {eMilestone_Toilet2, eNeeds_SecondBathroom, {eHouseState_Toilet2Clogged}},
    {eMilestone_Bathroom2Sink, eNeeds_SecondBathroom, {eHouseState_Bathroom2SinkLeak}},
    Pests(eHouseState_Insects), Pests(eHouseState_Ants), Pests(eHouseState_Ants2),
    Pests(eHouseState_Insects), Pests(eHouseState_Ants), Pests(eHouseState_Ants2),
};
// Keeps the larger roll inside the table when rows are added or removed.
static_assert(sizeof c_aHouseEvents / sizeof c_aHouseEvents[0] == c_iRowsTrashy);

bool AnyProblemOn()
{
    for (HouseStateId eState : c_aProblemStates)
        if (CEnvironment::IsStateOn(eState))
            return true;
    return false;
}

bool NeedsMet(eEventNeeds eNeeds)
{
    switch (eNeeds) {
    case eNeeds_HotSpot: {
        // Filled by the search but not used; only whether a spot was found matters.
        FurnitureSpot spot;
        return CFurnitureManager::FindHotSpot(c_iDryerHotSpot, vyoPoint(100, 100), spot, true, 0);
    }
    case eNeeds_SecondBathroom:
        return CInventory::IsOwned(eItem_ExpansionBathroom2);
    default:
        return true;
    }
}

theMainScene* Scene() { return theMainScene::Create(); }
bool Dragging() { return CFurnitureManager::IsDragging(); }
// Returns a reference, so assigning to a field changes the game state itself.
GameWideFields& Wide() { return theGameState::Instance()->Wide(); }

// A visit due by the game clock comes an hour later; by day the worker
// arrives.
void Visit(u32& uDue, eBehavior eWorker)
{
    const u32 uNow = CGameClock::Now();
    // 0 means no visit is arranged. A due time equal to now still waits for a later block.
    if (uDue == 0 || uDue >= uNow)
        return;
    // Counted from now and not from the old due time, so a long absence brings one visit, not a
    // backlog: due 1000 and now 5000 gives 8600. It moves at night too, when the visit is simply
    // skipped.
    uDue = uNow + c_uHour;
    if (CDaylight::IsDay())
        CVillagerManager::SpawnWorkers(eWorker);
}

void ShowPendingEvent(i32 iKey)
{
    switch (iKey) {
    case ePendingEvent_Email:
        // Pushes the hourly event back as well, so that it does not follow right after this one.
        Wide().nextIslandEvent = CGameClock::Now() + c_uHour;
        CSoundBank::Play(eSound_LifeEventSting);
        CIslandEventManager::FireEmailEvent(Scene());
        return;
    case ePendingEvent_RelativeEmail:
        ShowRelativeEmail(Scene());
        return;
    case ePendingEvent_Dating:
        // 0 switches the partner search off, as PartnerSearch ignores it, until a new time is set.
        Wide().nextDateTime = 0;
        ++Wide().dateCount;
        theMainScene::SwitchScene(eScene_Dating, -1);
        return;
    default:
        return;
    }
}

// The adult the hourly island event asks: present and not aged since it was
// made or last reset.
bool AdultMayHearNews(i32 iSlot)
{
    // A negative slot means no member was found; it must be ruled out before GetMember.
    if (iSlot < 0 || !CVillagerManager::IsPresent(iSlot, false))
        return false;
    const CVillager& v = CVillagerManager::GetMember(iSlot);
    return v.m_sIdentity.m_iAge == v.m_sStats.m_iLifeStep && !CPendingEvents::IsPending(ePendingEvent_Email);
}

void PartnerSearch()
{
    const u32 uDue = Wide().nextDateTime;
    if (uDue != 0 && uDue <= CGameClock::Now() && CVillagerManager::CountAdults() == 1 && CFamilyTree::NeedsSpouse())
        CPendingEvents::Queue(ePendingEvent_Dating);
}

bool HourlyIslandEvent()
{
    const u32 uNow = CGameClock::Now();
    if (uNow < Wide().nextIslandEvent || CVillagerManager::FamilySize() == 0)
        return false;
    // A refusal leaves the due time as it is, so the next block tries again with another random
    // pick. An e-mail event still waiting refuses everybody, which holds back both outcomes below.
    if (!AdultMayHearNews(CVillagerManager::RandomMember(true)))
        return false;
    const i32 iRoll = RandomInt(100);
    Wide().nextIslandEvent = uNow + c_uHour;
    // Of the rolls 0-99, 66-99 fire an event at once (34 in 100); the other 66 queue an e-mail,
    // which waits until a villager raises the flag.
    if (iRoll > 65) {
        CSoundBank::Play(eSound_LifeEventSting);
        return CIslandEventManager::FireRandomEvent(Scene(), false);
    }
    CPendingEvents::Queue(ePendingEvent_Email);
    return false;
}
} // namespace

void HouseSceneTimedSteps::Activate()
{
    s_bFamilyTreeDue = false;
    // What happened while the house was out of sight: today's groceries and
    // the household's ageing.
    CFoodSupply::CheckDailyDelivery();
    CCatchUpHelper::Instance()->CatchUp();
}
bool HouseSceneTimedSteps::IsFamilyTreeDue() { return s_bFamilyTreeDue; }
bool HouseSceneTimedSteps::PopUpsAllowed() { return !Dragging() && !CAchievement::IsBannerShowing(); }

// Shows at most one thing per block, the community prompt before any message. On true, RunBlock
// returns before it moves the mark, so the next message follows on a later tick without the usual
// wait. While pop-ups are not allowed the answer is false and the rest of the round still runs.
bool HouseSceneTimedSteps::PopUps()
{
    if (!PopUpsAllowed())
        return false;
    if (theGameState::Instance()->IsCommunityPromptDue()) {
        HouseSceneBoxes::ShowCommunityPrompt();
        return true;
    }
    const i32 iShown = CLifeEventQueue::ShowNext(false);
    // Only noted here: the message is on screen now, and FamilyState changes the scene in a later
    // round.
    if (iShown == c_iDeathMessage && CFamilyTree::IsNew())
        s_bFamilyTreeDue = true;
    return iShown != 0;
}

void HouseSceneTimedSteps::Routines()
{
    CMusicPlayer::Update(false);
    CFoodSupply::CheckDailyDelivery();
    CCatchUpHelper::Instance()->CatchUp();
    theGameState::Instance()->CheckRoutineStreak();
    // During a drag the relatives' mail is left for a later block; the other routines go on.
    if (!Dragging())
        CRelativeMail::Check();
    CEnvironment::SpawnTrashBees();
    CEnvironment::ExpireStates();
}

void HouseSceneTimedSteps::ServiceVisits()
{
    Visit(Wide().maidVisit, eBehavior_DoMaidServices);
    Visit(Wide().gardenerVisit, eBehavior_DoGardeningServices);
}

void HouseSceneTimedSteps::HouseEvent()
{
    // The roll comes first, so the states are looked through only on a hit. At one block every
    // three seconds, 1 in 800 means a hit about every 2400 seconds, or 40 minutes.
    if (RandomInt(c_iHouseEventOdds) != 1 || AnyProblemOn() ||
        vyoGameState::GetElapsedSeconds() <= c_uHouseEventsAfter)
        return;
    theGameState* pState = theGameState::Instance();
    const bool bTrashy = pState->Flag(eGameFlag_Trash).value > c_iTrashBagsForPests;
    const HouseEventRow& row = c_aHouseEvents[RandomInt(bTrashy ? c_iRowsTrashy : c_iRowsClean)];
    // A row that is ruled out is not rolled again, so each milestone set makes house events rarer.
    if (pState->Flag(row.iMilestone).set || !NeedsMet(row.eNeeds))
        return;
    for (HouseStateId eState : row.aStates)
        if (eState != 0)
            CEnvironment::StartState(eState);
}

bool HouseSceneTimedSteps::PendingEvents()
{
    // Both flags stay raised during a drag, so nothing is lost.
    if (Dragging())
        return false;
    theMainScene* pScene = Scene();
    if (pScene->m_bPendingEventFlag) {
        // Lowered before the event is shown: IsDue answers true as long as it is up, and the block
        // would run on each tick.
        pScene->m_bPendingEventFlag = false;
        const i32 iKey = CPendingEvents::Pop();
        ShowPendingEvent(iKey);
        // A relative's e-mail answers false, so the round goes on after it. Returning here also
        // leaves a raised villager e-mail flag for the next block.
        return iKey == ePendingEvent_Email || iKey == ePendingEvent_Dating;
    }
    if (pScene->m_bVillagerEmailFlag) {
        pScene->m_bVillagerEmailFlag = false;
        CEmailNews::ShowEmail(pScene, pScene->m_iEmailVillager);
    }
    return false;
}

void HouseSceneTimedSteps::MailIcon()
{
    if (!CPendingEvents::HasAny()) {
        CFloatingAnim::RemoveAllOfKind(eEffect_Email);
        CFloatingAnim::RemoveAllOfKind(eEffect_EmailBig);
        return;
    }
    // The big icon stands for all three: while it is there, nothing is spawned again and the alert
    // does not sound every block.
    if (CFloatingAnim::CountOfKind(eEffect_EmailBig) > 0)
        return;
    theGameState* pState = theGameState::Instance();
    CSoundBank::Play(eSound_EmailAlert1);
    // Screen coordinates, 50 in from the right edge: a width of 1024 puts it at x 974. The two
    // small icons below use world coordinates.
    const vyoPoint ptIcon(pState->GetScreenWidth() - 50, pState->IsWideLayout() ? 30 : 60);
    CFloatingAnim::Spawn(eEffect_EmailBig, ptIcon, 1, false, eEffectMotion_None, FloatingAnim_c_iScreenLayer, true);
    CFloatingAnim::Spawn(eEffect_Email, vyoPoint(1778, 882), 1, false, eEffectMotion_None, c_iWorldIconLayer, true);
    CFloatingAnim::Spawn(eEffect_Email, vyoPoint(1445, 975), 1, false, eEffectMotion_None, c_iWorldIconLayer,
                         true);
}

void HouseSceneTimedSteps::StartledBirds()
{
    if (CVillagerManager::ScareBirds())
        CSoundBank::PlayAtVolume(eSound_Parrots, c_fParrotsVolume);
}

bool HouseSceneTimedSteps::FamilyState()
{
    if (CFamilyTree::IsEnded(true)) {
        // An ended family without a due tree answers false, so the later steps still run and the
        // lost-family box below is not reached.
        if (!s_bFamilyTreeDue)
            return false;
        s_bFamilyTreeDue = false;
        theMainScene::SwitchScene(eScene_FamilyTree, -1);
        return true;
    }
    // The family counts as lost only when no member is left, nobody lies in repose and no death
    // message is waiting. ShowNext(true) is used here just to ask what comes next, so that the
    // message is seen before the box.
    if (CVillagerManager::RandomMember(false) >= 0 || CVillagerManager::FindMemberDoing(eBehavior_LieInRepose) ||
        CLifeEventQueue::ShowNext(true) == c_iDeathMessage)
        return false;
    theGameState* pState = theGameState::Instance();
    // A selection is dropped first and ends the tick; the box is left to a later block.
    if (pState->GetSelectedVillager() >= 0) {
        CVillagerManager::ClearSelection();
        return true;
    }
    return HouseSceneBoxes::ShowFamilyLost();
}

void HouseSceneTimedSteps::TutorialCloseOut()
{
    if (CTutorialTip::WasDisplayed(c_iTipCloseOut) || CTutorialTip::IsShowing() || HouseSceneBoxes::IsReplayShown())
        return;
    for (i32 iTip : c_aCloseOutAfter)
        if (!CTutorialTip::WasDisplayed(iTip))
            return;
    // Only queued: TutorialFlow shows it at the end of the same round, unless the step between
    // them ends the tick first.
    CTutorialTip::Queue(c_iTipCloseOut, c_iHouseSceneKey, false);
}

bool HouseSceneTimedSteps::PartnerAndIslandEvent()
{
    if (Dragging())
        return false;
    // The partner search only queues and cannot end the tick, so the answer comes from the island
    // event alone.
    PartnerSearch();
    return HourlyIslandEvent();
}

// The replay button is hidden while a tip is open or has just been opened, and offered when a
// current tip exists but is not showing. The answer is false on every path, so a tip does not end
// the tick.
bool HouseSceneTimedSteps::TutorialFlow()
{
    CTutorialTip::Queue(c_iTipWelcome, c_iHouseSceneKey, false);
    if (CTutorialTip::IsShowing()) {
        HouseSceneBoxes::ShowReplay(false);
        return false;
    }
    if (CTutorialTip::ShowQueued(c_iHouseSceneKey, Scene()) >= 0) {
        HouseSceneBoxes::ShowReplay(false);
        return false;
    }
    if (CTutorialTip::GetCurrentTip() != -1)
        HouseSceneBoxes::ShowReplay(true);
    return false;
}
