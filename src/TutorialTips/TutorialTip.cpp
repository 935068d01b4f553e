/*
 * Keeps a displayed flag and layout data for each tip, queues tips under scene keys and shows one
 * at a time in a dialog. Queue fills a slot, ShowQueued picks an entry and Display opens it;
 * OnDialogClosed then ends the showing and may queue the next guided step. Guided tips come in
 * pairs, an odd instruction id followed by the even id of its information tip. All of this shares
 * g_tips, of which only the records and the current tip are saved, not the queue.
 */
#include "TutorialTips/TutorialTip.h"
#include "Dialogs/TipDialog.h"
#include "Game/Bank.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviors.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoAssert.h"
#include "core/vyoRecord.h"

#include <cstring>

// The index of tip iTip in the records; an id outside the tips is a
// programming error. A macro, so that the assertion names its caller.
#define TIP_INDEX(iIndex, iTip)                       \
    const i32 iIndex = (iTip) - TutorialTip_c_iFirstTip; \
    VYO_ASSERT(iIndex >= 0 && iIndex < TutorialTip_c_iMaxTutorialTips)

namespace {

constexpr i32 c_iFirstInstruction = eTTipInstruct1;  // 2299
constexpr i32 c_iLastInstruction = eTTipInstruct27;  // 2325
constexpr i32 c_iLastInformation = eTTipInfo28;      // 2326
constexpr i32 c_iTutorialDone = eTTipStandAloneTutorialDone;
constexpr i32 c_iBlockedPath = eTipBlockedPath;
constexpr i32 c_iStoreWelcome = eTTipInfo22;         // 2320
constexpr i32 c_iCoupleTip = eTTipInstruct25;        // 2323
constexpr i32 c_iLastTip = TutorialTip_c_iFirstTip + TutorialTip_c_iMaxTutorialTips - 1;
constexpr i32 c_iLastSkipped = eTipFleaMarket;       // 2343
constexpr i32 c_iStepCoins = 25;
constexpr i32 c_iTutorialDoneCoins = 100;
// Load masks the saved flags with these, so a flag missing here is lost on loading.
constexpr i32 c_iKnownFlags = CTutorialTip::c_iFlagClearSelection | CTutorialTip::c_iFlagCentreCamera;
constexpr i32 c_iMaxArrow = 4;
// Marks an empty queue slot, so no tip may be queued under scene key -1.
constexpr i32 c_iFreeKey = -1;
// The camera centres this far below a tip's point, so the tip box clears it.
constexpr i32 c_iCentreAbove = 130;

struct QueueEntry {
    i32 iKey;
    i32 iTip;
};

// bShowing is what blocks a second tip. It is set before the dialog is made, while pDialog is set
// only after the dialog was accepted.
struct TipState {
    TutorialTipRecord records[TutorialTip_c_iMaxTutorialTips];
    QueueEntry queue[TutorialTip_c_iQueueSize];
    bool bShowing;
    i32 iCurrent;
    theTipDialog* pDialog;
    i32 iLastDisplayed;
};

// Zeroes alone would not give an empty queue, because 0 is a real scene key; each slot needs the
// free key.
TipState g_tips = [] {
    TipState s{};
    for (QueueEntry& e : s.queue)
        e = {c_iFreeKey, 0};
    s.iCurrent = -1;
    s.iLastDisplayed = -1;
    return s;
}();

#define TIP_FIELD(m, t, n) VYO_FIELD(TutorialTipRecord, m, t, n)
// The order here is the saved layout, 32 bytes a record. The displayed flag must stay first, since
// Check reads it at the start of each record.
const vyoRecordField c_recordFields[] = {
    TIP_FIELD(displayed, eField_U8, 1),  TIP_FIELD(pad1, eField_U8, 3),        TIP_FIELD(flags, eField_I32, 1),
    TIP_FIELD(arrow, eField_I32, 1),     TIP_FIELD(x, eField_I32, 1),          TIP_FIELD(y, eField_I32, 1),
    TIP_FIELD(worldAnchored, eField_U8, 1), TIP_FIELD(pad2, eField_U8, 3),     TIP_FIELD(cameraX, eField_I32, 1),
    TIP_FIELD(cameraY, eField_I32, 1),
};
#undef TIP_FIELD

// Does no range check: callers pass ids already checked or taken from fixed ranges.
TutorialTipRecord& Record(i32 iTip) { return g_tips.records[iTip - TutorialTip_c_iFirstTip]; }

bool IsGuidedInformation(i32 iTip) { return iTip % 2 == 0 && iTip > c_iFirstInstruction && iTip <= c_iLastInformation; }

i32 CentringOffset() { return theGameState::Exists() ? theGameState::Instance()->GetCentringOffset() : 0; }

void Preset(i32 iTip, i32 iFlags, i32 iArrow, i32 x, i32 y, bool bWorld, i32 iCameraX, i32 iCameraY)
{
    CTutorialTip::ConfigureTip(iTip, iFlags, iArrow, x, y, bWorld, iCameraX, iCameraY);
}

// Reads the centring offset at the time of the call; without a game state the offset is 0.
void WritePresets()
{
    const i32 c = CentringOffset();
    Preset(eTTipInstruct1, 1, 2, c + 340, 480, false, 0, 0);
    Preset(eTTipInfo6, 0, 2, c + 130, 520, false, 0, 0);
    Preset(eTTipInstruct9, 1, 2, 826, 1308, true, 500, 1027);
    Preset(eTTipInstruct13, 1, 3, 60, 176, false, 935, 967);
    Preset(eTTipInstruct15, 1, 1, 35, 160, false, 0, 0);
    Preset(eTTipInstruct17, 1, 2, c > 0 ? 143 : 70, 485, false, 0, 0);
    Preset(eTTipInstruct21, 1, 2, c + 314, 547, false, 0, 0);
}

// The first information tip of the guided tutorial not yet shown names the
// next step: its instruction is queued for the house, with 25 coins. Until
// the first information tip has shown the tutorial has not begun: the
// adoption and the house queue its first step themselves, and a load must
// neither skip ahead to the second nor pay for it.
void QueueNextStep()
{
    // A current tip means that a step is still open, so no further one is queued.
    if (g_tips.iCurrent != -1 || !Record(eTTipInfo2).displayed)
        return;
    // Walks the even ids: with 2300 and 2302 displayed and 2304 not, instruction 2303 is queued.
    for (i32 iInfo = eTTipInfo4; iInfo <= c_iLastInformation; iInfo += 2) {
        if (Record(iInfo).displayed)
            continue;
        CBank::AddCoins(true, static_cast<f32>(c_iStepCoins));
        CTutorialTip::Queue(iInfo - 1, 0, true);
        return;
    }
}

void OnTipClosed()
{
    g_tips.iCurrent = -1;
    // The current tip is worked out afresh from the flags: the first instruction displayed whose
    // information tip is not. With 2301 displayed and 2302 not, it is 2301.
    for (i32 iTip = c_iFirstInstruction; iTip <= c_iLastInstruction; iTip += 2) {
        if (Record(iTip).displayed && !Record(iTip + 1).displayed) {
            g_tips.iCurrent = iTip;
            break;
        }
    }
    // Covers 2300 to 2325, so closing the first instruction or the last information tip queues
    // nothing.
    if (g_tips.iLastDisplayed >= eTTipInfo2 && g_tips.iLastDisplayed <= c_iLastInstruction)
        QueueNextStep();
    g_tips.bShowing = false;
}

// Frees entry i and shows its tip; whether it showed.
bool ShowEntry(i32 i, vyoScene* pScene)
{
    const i32 iTip = g_tips.queue[i].iTip;
    // The id is copied first because this wipes the slot. A tip that Display then refuses is not
    // put back.
    g_tips.queue[i] = {c_iFreeKey, 0};
    return CTutorialTip::Display(iTip, pScene) == 0;
}

// The first entry of key iKey whose tip may show now, -1 for none.
i32 FirstShowable(i32 iKey)
{
    // Slot order is not strictly age: Queue reuses the first free slot, so a newer tip can come
    // before an older one.
    for (i32 i = 0; i < TutorialTip_c_iQueueSize; ++i) {
        const QueueEntry& e = g_tips.queue[i];
        if (e.iKey == iKey && CTutorialTip::CanShow(e.iTip))
            return i;
    }
    return -1;
}

} // namespace

void CTutorialTip::Reset()
{
    for (TutorialTipRecord& r : g_tips.records) {
        r.displayed = 0;
        r.arrow = 0;
        r.cameraX = 0;
        r.cameraY = 0;
    }
    // Entries of the blocked-path tip stay queued through a reset.
    for (QueueEntry& e : g_tips.queue) {
        if (e.iKey != c_iFreeKey && e.iTip != c_iBlockedPath)
            e = {c_iFreeKey, 0};
    }
    g_tips.bShowing = false;
    g_tips.iCurrent = -1;
    // Must follow the clearing above, which would wipe the arrows and camera origins set here.
    WritePresets();
}

// Tests the raw block without touching the live state: each record's first byte, its displayed
// flag, must be 0 or 1.
bool CTutorialTip::Check(const u8* pBlock)
{
    for (i32 i = 0; i < TutorialTip_c_iMaxTutorialTips; ++i) {
        if (pBlock[i * c_uRecordSize] > 1)
            return false;
    }
    return true;
}

// Records are replaced one by one, so after a false result the state is a mix of loaded and reset
// records.
bool CTutorialTip::Load(const u8* pBlock)
{
    Reset();
    vyoByteReader reader(pBlock, c_uBlockSize);
    for (TutorialTipRecord& r : g_tips.records) {
        TutorialTipRecord loaded{};
        if (!ReadRecord(reader, &loaded, c_recordFields, vyoCountOf(c_recordFields)))
            return false;
        loaded.displayed = loaded.displayed != 0;
        loaded.flags &= c_iKnownFlags;
        if (loaded.arrow < 0 || loaded.arrow > c_iMaxArrow)
            loaded.arrow = 0;
        loaded.worldAnchored = loaded.worldAnchored != 0;
        r = loaded;
    }
    i32 iCurrent = -1;
    if (!reader.ReadI32(iCurrent))
        return false;
    // ReplayCurrent uses this id to reach a record, so a value outside the tips becomes -1, no
    // current tip.
    g_tips.iCurrent = (iCurrent >= TutorialTip_c_iFirstTip && iCurrent <= c_iLastTip) ? iCurrent : -1;
    // Comes last because it needs the loaded flags and current tip. As the queue is not saved,
    // this is what brings a pending step back.
    QueueNextStep();
    return true;
}

bool CTutorialTip::Save(u8* pBlock)
{
    // Writes in the order Load reads: the records, then the current tip.
    vyoByteWriter writer(pBlock, c_uBlockSize);
    for (const TutorialTipRecord& r : g_tips.records) {
        if (!WriteRecord(writer, &r, c_recordFields, vyoCountOf(c_recordFields)))
            return false;
    }
    return writer.WriteI32(g_tips.iCurrent);
}

void CTutorialTip::ConfigureTip(i32 iTip, i32 iFlags, i32 iArrow, i32 x, i32 y, bool bWorldPoint, i32 iCameraX,
                                i32 iCameraY)
{
    TIP_INDEX(iIndex, iTip);
    TutorialTipRecord& r = g_tips.records[iIndex];
    r.flags = iFlags;
    r.arrow = iArrow;
    r.x = x;
    r.y = y;
    r.worldAnchored = bWorldPoint ? 1 : 0;
    r.cameraX = iCameraX;
    r.cameraY = iCameraY;
}

void CTutorialTip::SetTarget(i32 iTip, vyoPoint pt)
{
    ConfigureTip(iTip, c_iFlagCentreCamera, 3, pt.x, pt.y, true, 0, Record(iTip).cameraY);
}

void CTutorialTip::Queue(i32 iTip, i32 iSceneKey, bool bForce)
{
    TIP_INDEX(iIndex, iTip);
    (void)iIndex;
    // An information tip whose instruction has not shown is dropped unless listed below. For 2310
    // both flags are set and nothing is queued; for 2320 its own flag is cleared again and it goes
    // on to the queue.
    if (IsGuidedInformation(iTip) && !Record(iTip - 1).displayed) {
        static constexpr i32 c_aiDoneEarly[] = {eTTipInfo12, eTTipInfo14, eTTipInfo22, eTTipInfo24, eTTipInfo26,
                                                c_iLastInformation};
        bool bDoneEarly = false;
        for (i32 iDone : c_aiDoneEarly)
            bDoneEarly = bDoneEarly || iDone == iTip;
        if (!bDoneEarly)
            return;
        // The player did the step before being told: both count as shown,
        // but the store's welcome is still worth showing.
        Record(iTip - 1).displayed = 1;
        Record(iTip).displayed = 1;
        if (iTip != c_iStoreWelcome)
            return;
        Record(iTip).displayed = 0;
    }
    // Forcing skips only this test; the pair rule above and the duplicate test below still hold.
    if (!bForce && Record(iTip).displayed)
        return;
    // The same tip may wait under two different scene keys, but once under each.
    for (const QueueEntry& e : g_tips.queue) {
        if (e.iKey == iSceneKey && e.iTip == iTip)
            return;
    }
    // With no free slot left, the tip is dropped.
    for (QueueEntry& e : g_tips.queue) {
        if (e.iKey == c_iFreeKey) {
            e = {iSceneKey, iTip};
            return;
        }
    }
}

// Tries the given key first and then the current scene's id; answers the tip shown, or -1.
i32 CTutorialTip::ShowQueued(i32 iSceneKey, vyoScene* pScene)
{
    if (g_tips.bShowing)
        return -1;
    const i32 iSceneId = theGameState::Exists() ? theGameState::Instance()->GetSceneId() : 0;
    const i32 i = FirstShowable(iSceneKey);
    if (i >= 0) {
        const i32 iTip = g_tips.queue[i].iTip;
        if (ShowEntry(i, pScene))
            return iTip;
        // A refusal ends the attempt when the keys differ; when they are equal, the next showable
        // entry gets one try.
        if (iSceneKey != iSceneId)
            return -1;
    }
    const i32 j = FirstShowable(iSceneId);
    if (j < 0)
        return -1;
    const i32 iTip = g_tips.queue[j].iTip;
    return ShowEntry(j, pScene) ? iTip : -1;
}

i32 CTutorialTip::Display(i32 iTip, vyoScene* pScene)
{
    TIP_INDEX(iIndex, iTip);
    if (g_tips.bShowing)
        return -1;
    // Set before the dialog exists, so a nested call during the steps below is turned away.
    g_tips.bShowing = true;
    CSoundBank::Play(eSound_Tap);
    if (iTip == c_iTutorialDone)
        CBank::AddCoins(true, static_cast<f32>(c_iTutorialDoneCoins));
    TutorialTipRecord& r = g_tips.records[iIndex];
    // Set before Show, so a refused tip counts as displayed too.
    r.displayed = 1;
    CAnalyticsManager::TutorialPrompt(iIndex, iTip == c_iTutorialDone);
    if (r.flags & (c_iFlagClearSelection | c_iFlagCentreCamera))
        CVillagerManager::ClearSelection();
    // A tip point at y 1308 centres the camera on y 1178.
    if (r.flags & c_iFlagCentreCamera)
        Camera.CenterOn(vyoPoint(r.x, r.y - c_iCentreAbove), false);
    // An origin of (0, 0) means none is given. Any other replaces the centring above, and Stop
    // ends a movement that would carry the view away from it.
    if (r.cameraX != 0 || r.cameraY != 0) {
        Camera.SetOrigin(vyoPoint(r.cameraX, r.cameraY));
        Camera.ClampToWorld();
        Camera.Stop();
    }
    auto* pDialog = new theTipDialog(iTip, r.arrow, r.x, r.y, r.worldAnchored != 0);
    // OnTipClosed reads this to decide whether the closed tip moves the guided tutorial on.
    g_tips.iLastDisplayed = iTip;
    if (pDialog->Show(pScene, eDialogShow_NonBlocking) != 0) {
        // The full stack refused it (and told the scene, which passed it on
        // while it was not yet ours): nothing is showing.
        g_tips.bShowing = false;
        return -1;
    }
    g_tips.pDialog = pDialog;
    return 0;
}

bool CTutorialTip::HasQueuedNonGuided(i32 iSceneKey)
{
    for (const QueueEntry& e : g_tips.queue) {
        if (e.iKey == iSceneKey && !IsGuidedInstruction(e.iTip))
            return true;
    }
    return false;
}

// Only the couple tip has a condition: it waits in the queue until there are a wife and a husband
// and nobody is celebrating the marriage.
bool CTutorialTip::CanShow(i32 iTip)
{
    if (iTip != c_iCoupleTip)
        return true;
    return CVillagerManager::GetWife() && CVillagerManager::GetHusband() &&
           !CVillagerManager::FindMemberDoing(eBehavior_CelebrateMarriage);
}

bool CTutorialTip::WasDisplayed(i32 iTip)
{
    TIP_INDEX(iIndex, iTip);
    return g_tips.records[iIndex].displayed != 0;
}

// Changes the flag alone; the current tip is worked out again only when a tip closes.
void CTutorialTip::SetDisplayed(i32 iTip, bool bDisplayed)
{
    TIP_INDEX(iIndex, iTip);
    g_tips.records[iIndex].displayed = bDisplayed ? 1 : 0;
}

bool CTutorialTip::IsShowing() { return g_tips.bShowing; }
theTipDialog* CTutorialTip::GetDialog() { return g_tips.pDialog; }
i32 CTutorialTip::GetCurrentTip() { return g_tips.iCurrent; }

bool CTutorialTip::IsGuidedInstruction(i32 iTip)
{
    return iTip % 2 == 1 && iTip >= c_iFirstInstruction && iTip <= c_iLastInstruction;
}

const TutorialTipRecord& CTutorialTip::GetRecord(i32 iTip)
{
    TIP_INDEX(iIndex, iTip);
    return g_tips.records[iIndex];
}

// The index must lie within the queue; a free slot answers key -1 here and tip 0 below.
i32 CTutorialTip::GetQueuedKey(i32 i) { return g_tips.queue[i].iKey; }
i32 CTutorialTip::GetQueuedTip(i32 i) { return g_tips.queue[i].iTip; }

void CTutorialTip::ReplayCurrent()
{
    if (g_tips.iCurrent == -1)
        return;
    // Cleared first, because the unforced Queue below turns away a displayed tip.
    SetDisplayed(g_tips.iCurrent, false);
    CAnalyticsManager::TapReplayTutorial(g_tips.iCurrent - TutorialTip_c_iFirstTip);
    Queue(g_tips.iCurrent, 0, false);
}

void CTutorialTip::SkipAll(bool bAll)
{
    g_tips.iCurrent = -1;
    const i32 iLast = bAll ? c_iLastTip : c_iLastSkipped;
    for (i32 iTip = TutorialTip_c_iFirstTip; iTip <= iLast; ++iTip) {
        // Either way QueueNextStep finds nothing afterwards: it stops if eTTipInfo2 is still
        // unshown, and otherwise finds every later information tip displayed. Entries already
        // queued stay.
        if (iTip != eTTipInfo2 && iTip != c_iBlockedPath)
            Record(iTip).displayed = 1;
    }
}

void CTutorialTip::CloseDialog()
{
    if (!g_tips.pDialog || !theGameState::Exists())
        return;
    // Closes the tip only while it is the top dialog; under another one it stays open.
    if (theGameState::Instance()->GetTopDialog() == g_tips.pDialog)
        g_tips.pDialog->CloseNow();
}

bool CTutorialTip::OnDialogClosed(vyoDialog* pDialog)
{
    if (!pDialog || pDialog != g_tips.pDialog)
        return false;
    // Forgotten before the follow-up runs, so a repeated notice for this dialog is no longer taken
    // as the tip's.
    g_tips.pDialog = nullptr;
    OnTipClosed();
    return true;
}
