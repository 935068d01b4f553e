/*
 * Keeps a record for each house state, with an on flag, an expiry in game seconds and a value, and
 * turns changes to them into sounds, floating effects and overlay rebuilds. StartState and
 * StopState run the action a constant table names for the state, while ExpireStates ends timed
 * states with its own short set of end actions. Update rolls a chance and, when it wins, lets the
 * states that are on spawn effects. The records and the grocery slots live in s_env, which Init or
 * Reset must fill first, since they set the values to -1.
 */
#include "House/Environment.h"
#include "Game/GameClock.h"
#include "House/HouseGameState.h"
#include "House/HouseOverlay.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/EnvironmentalSound.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/VillagerKinds.h"
#include "core/vyoRandom.h"

namespace {

// HOUSE_STATE pastes a row's start name onto eStart_, so these enumerators must match the names
// used in HouseStateRows.inc. The stop actions follow the same scheme with eStop_.
enum eStartAction {
    eStart_None,
    eStart_SinkIfSilent,
    eStart_FridgeOpen,
    eStart_Laundry,
    eStart_Sink,
    eStart_ClearSparkles,
    eStart_ComputerA,
    eStart_ComputerB,
    eStart_BoilingIfSilent,
    eStart_FryingIfSilent,
    eStart_ShowerIfSilent,
    eStart_DoorIfSilent,
    eStart_Door,
};

enum eStopAction {
    eStop_None,
    eStop_FridgeClose,
    eStop_Groceries,
    eStop_ClearSparkles,
    eStop_StopShower,
    eStop_ClearDigging,
    eStop_BuiltIfOn,
    eStop_Built,
    eStop_SwitchOffSpot,
};

struct StateRow {
    u32 uDuration;
    eStartAction eStart;
    eStopAction eStop;
};

// The macro drops the state and key columns, so a row belongs to a state by its position alone and
// the rows must stand in state order. Too many rows fail to compile, but missing ones at the end
// become zero: no duration and no actions.
constexpr StateRow c_aStates[CEnvironment::c_iNumStates] = {
#define HOUSE_STATE(state, key, duration, start, stop) {duration, eStart_##start, eStop_##stop},
#include "House/HouseStateRows.inc"
#undef HOUSE_STATE
};

// A row with iGroup of 0 or more opens a group and gives its percent chance; a negative iGroup
// joins the group above. iOwn is the row's own percent chance, where 100 or more skips the roll.
// The point is x, y plus a random offset bounded by rx and ry.
struct EffectRow {
    i32 iState;
    i32 iGroup;
    i32 iOwn;
    i32 iKind;
    i32 x, rx, y, ry;
    i32 iSteps;
    i32 iMotion;
    i32 iLayer;
    bool bSimple;
};

constexpr EffectRow c_aEffects[] = {
#define STATE_EFFECT(state, group, own, kind, x, rx, y, ry, steps, motion, layer, simple) \
    {state, group, own, kind, x, rx, y, ry, steps, motion, layer, simple},
#include "House/HouseStateEffects.inc"
#undef STATE_EFFECT
};

struct HouseState {
    u8 on = 0;
    u32 expiry = 0;
    i64 value = 0;
};

struct States {
    HouseState states[CEnvironment::c_iNumStates];
    i32 groceries[CEnvironment::c_iNumGrocerySlots] = {-1, -1, -1, -1};
};
States s_env;

constexpr u32 c_uGrocerySeconds = 300;
constexpr i32 c_iSparkle = 19;
constexpr i32 c_iSparkleSpot = 72;
constexpr i32 c_iFlies = 23;
constexpr i32 c_iAutoOffSeconds = 300;

// A sound that is already playing goes on undisturbed, so repeated starts neither restart it nor
// change its volume.
void PlayIfSilent(i32 iSound, f32 fVolume)
{
    if (!CSoundBank::IsPlaying(iSound))
        CSoundBank::PlayAtVolume(iSound, fVolume);
}

// A random placed piece carrying iHotSpot; false when none stands.
bool RandomPiece(i32 iHotSpot, FurnitureSpot& spot)
{
    spot = FurnitureSpot{};
    return CFurnitureManager::FindHotSpot(iHotSpot, vyoPoint(0, 0), spot, false, 0);
}

// Every state but the two named here answers 152, so pass only the on/off spot states.
i32 OnOffSpot(i32 iState)
{
    return iState == eHouseState_HotSpot151On || iState == eHouseState_HotSpot151OnWithEffect ? 151 : 152;
}

void SwitchOffOneSpot(i32 iState)
{
    FurnitureSpot spot;
    if (RandomPiece(OnOffSpot(iState), spot))
        CFurnitureManager::SetInUse(spot.iSerial, false, 1, -1, -1, 0, 0);
}

// The computers of states 36 and 37: a new screen once its upgrade is
// owned, else the old one.
struct ComputerRow {
    i32 iState;
    i32 iUpgrade;
    i32 iNewKind;
    vyoPoint ptNew;
    i32 iOldKind;
    vyoPoint ptOld;
    i32 iSteps;
};
constexpr ComputerRow c_aComputers[] = {
    {eHouseState_WestComputerOn, eItem_OfficeWestWorkstationMonitor, 40, {1423, 970}, 27, {1432, 985}, 40},
    {eHouseState_EastComputerOn, eItem_OfficeEastWorkstationMonitor, 39, {1754, 880}, 28, {1771, 896}, 33}};

void ComputerEffects(i32 iState)
{
    for (const ComputerRow& c : c_aComputers) {
        if (c.iState != iState)
            continue;
        // Both kinds go first, so a repeated start or a restore does not stack a second picture,
        // and the old screen disappears once the upgrade is owned.
        CFloatingAnim::RemoveAllOfKind(c.iNewKind);
        CFloatingAnim::RemoveAllOfKind(c.iOldKind);
        const bool bNew = CInventory::IsOwned(c.iUpgrade);
        CFloatingAnim::Spawn(bNew ? c.iNewKind : c.iOldKind, bNew ? c.ptNew : c.ptOld, c.iSteps, false, -1, 5, false);
    }
}

void RunStart(i32 iState)
{
    switch (c_aStates[iState].eStart) {
    case eStart_SinkIfSilent:
        PlayIfSilent(eSound_Sink, 1.0f);
        break;
    case eStart_FridgeOpen:
        PlayIfSilent(eSound_DoorClose, 0.4f);
        break;
    case eStart_Laundry:
        CSoundBank::Play(eSound_Laundry);
        break;
    case eStart_Sink:
        CSoundBank::Play(eSound_Sink);
        break;
    case eStart_ClearSparkles:
        CFloatingAnim::RemoveAllOfKind(c_iSparkle);
        break;
    case eStart_ComputerA:
    case eStart_ComputerB:
        ComputerEffects(iState);
        break;
    case eStart_BoilingIfSilent:
        PlayIfSilent(eSound_Boiling, 1.0f);
        break;
    case eStart_FryingIfSilent:
        PlayIfSilent(eSound_Frying, 1.0f);
        break;
    case eStart_ShowerIfSilent:
        // This sound loops, so it needs an explicit stop: RunStop gives it on StopState and
        // ExpireStates when the time runs out.
        if (!CSoundBank::IsPlaying(eSound_Shower))
            CSoundBank::PlayEx(eSound_Shower, true, 0.4f);
        break;
    case eStart_DoorIfSilent:
        PlayIfSilent(eSound_DoorClose, 0.5f);
        break;
    case eStart_Door:
        CSoundBank::Play(eSound_DoorClose);
        break;
    default:
        break;
    }
}

// The groceries go from the counter one by one, the last put down first.
void TakeOneGrocery()
{
    // StartGroceryState fills the lowest empty slot and this empties the highest used one, so the
    // used slots stay packed from 0. With 7, 9, -1, -1 the 9 goes first.
    for (i32 i = CEnvironment::c_iNumGrocerySlots - 1; i >= 0; --i)
        if (s_env.groceries[i] != -1) {
            s_env.groceries[i] = -1;
            return;
        }
}

void RunStop(i32 iState, bool bWasOn)
{
    switch (c_aStates[iState].eStop) {
    case eStop_FridgeClose:
        CSoundBank::PlayAtVolume(eSound_FridgeClose, 0.4f);
        break;
    case eStop_Groceries:
        TakeOneGrocery();
        break;
    case eStop_ClearSparkles:
        CFloatingAnim::RemoveAllOfKind(c_iSparkle);
        break;
    case eStop_StopShower:
        CSoundBank::Stop(eSound_Shower);
        break;
    case eStop_ClearDigging:
        CFloatingAnim::RemoveAllOfKind(25);
        CFloatingAnim::RemoveAllOfKind(26);
        CFloatingAnim::RemoveAllOfKind(41);
        break;
    case eStop_BuiltIfOn:
        // Stopping a state that is already off queues no notice here, whereas eStop_Built queues
        // one either way.
        if (bWasOn)
            HouseGameRecord()->QueueLifeEventMessage(eLifeEvent_Notice, -1, -1);
        break;
    case eStop_Built:
        HouseGameRecord()->QueueLifeEventMessage(eLifeEvent_Notice, -1, -1);
        break;
    case eStop_SwitchOffSpot:
        SwitchOffOneSpot(iState);
        break;
    default:
        break;
    }
}

i32 Spread(i32 r) { return r > 0 ? RandomInt(r) : 0; }

void SpawnRow(const EffectRow& e)
{
    // The two offsets are drawn in separate statements because C++ leaves the order of evaluating
    // function arguments open; this fixes x before y in the random sequence.
    const i32 dx = Spread(e.rx);
    const i32 dy = Spread(e.ry);
    const vyoPoint pt(e.x + dx, e.y + dy);
    if (e.bSimple)
        CFloatingAnim::SpawnSimple(e.iKind, pt);
    else
        CFloatingAnim::Spawn(e.iKind, pt, e.iSteps, false, e.iMotion, e.iLayer, false);
}

// Rows are taken in table order, and bGroup carries the last group roll on to the rows that join
// it. For a group of 40 and an own chance of 50, a row appears in about 20 percent of calls. A
// state's first row must open a group, or it never spawns.
void TableEffects(i32 iState)
{
    bool bGroup = false;
    for (const EffectRow& e : c_aEffects) {
        if (e.iState != iState)
            continue;
        if (e.iGroup >= 0)
            bGroup = RandomInt(100) < e.iGroup;
        if (!bGroup)
            continue;
        if (e.iOwn < 100 && RandomInt(100) >= e.iOwn)
            continue;
        SpawnRow(e);
    }
}

void SparkleSpot()
{
    // Six calls in ten go on. As Update reaches this in about 5 percent of unfrozen ticks, that
    // makes about 3 percent of them.
    if (RandomInt(100) >= 60)
        return;
    FurnitureSpot spot;
    if (!RandomPiece(c_iSparkleSpot, spot))
        return;
    // A piece being dragged is not put in use; the sparkles already showing are removed instead.
    if (spot.bDragging)
        CFloatingAnim::RemoveAllOfKind(c_iSparkle);
    else
        CFurnitureManager::SetInUse(spot.iSerial, true, 1, -1, -1, 0, 0);
}

void OnOffSpotEffects(i32 iState)
{
    FurnitureSpot spot;
    if (!RandomPiece(OnOffSpot(iState), spot) || spot.bDragging)
        return;
    // States from eHouseState_HotSpot151OnWithEffect up pass 67 and an offset, (74, 26) for that
    // state and (61, 36) for those above it. Lower ones pass -1 and zeros.
    const bool bExplicit = iState >= eHouseState_HotSpot151OnWithEffect;
    const vyoPoint offset = iState == eHouseState_HotSpot151OnWithEffect ? vyoPoint(74, 26) : vyoPoint(61, 36);
    CFurnitureManager::SetInUse(spot.iSerial, true, 1, c_iAutoOffSeconds, bExplicit ? 67 : -1,
                                bExplicit ? offset.x : 0, bExplicit ? offset.y : 0);
}

void WhileOn(i32 iState)
{
    if (iState == eHouseState_DryerLintFire) {
        SparkleSpot();
        return;
    }
    // The range test needs the on/off spot ids to be consecutive, as ExpireStates does too; an id
    // inserted among them would be handled as a spot.
    if (iState >= eHouseState_HotSpot151On && iState <= eHouseState_HotSpot152OnWithEffect) {
        OnOffSpotEffects(iState);
        return;
    }
    TableEffects(iState);
}

void KitchenFlies()
{
    // Owning this item ends both effects of this function for good; the flies of SpawnTrashBees do
    // not depend on it.
    if (CInventory::IsOwned(eItem_ExpansionAux1))
        return;
    const i32 dx = RandomInt(3);
    const i32 dy = RandomInt(3);
    CFloatingAnim::Spawn(c_iFlies, vyoPoint(311 + dx, 1175 + dy), 1, false, -1, 6, false);
    if (RandomInt(100) < 25)
        CFloatingAnim::Spawn(44, vyoPoint(557, 1309), 0, false, -1, 6, false);
}

} // namespace

void CEnvironment::Init() { Reset(); }
void CEnvironment::Free() {}

// Clears the records only: no stop action runs, and sounds or effects already started are not
// touched.
void CEnvironment::Reset()
{
    for (HouseState& s : s_env.states)
        s = HouseState{0, 0, -1};
    for (i32& g : s_env.groceries)
        g = -1;
}

// Starting a state that is already on runs its start action again and counts its duration afresh
// from now. An invalid id does nothing.
void CEnvironment::StartState(HouseStateId eState)
{
    if (!IsValidState(eState))
        return;
    RunStart(eState);
    HouseState& s = s_env.states[eState];
    s.on = 1;
    const u32 uDuration = c_aStates[eState].uDuration;
    // Zero is kept as the mark for no end time, so a state without a duration stays on until
    // StopState or Reset.
    s.expiry = uDuration ? CGameClock::Now() + uDuration : 0;
    CHouseOverlay::Rebuild();
}

void CEnvironment::StartGroceryState(HouseStateId eState, i32 iValue)
{
    if (!IsValidState(eState))
        return;
    HouseState& s = s_env.states[eState];
    s.on = 1;
    s.expiry = CGameClock::Now() + c_uGrocerySeconds;
    if (eState == c_iGroceries) {
        CSoundBank::Play(eSound_GroceriesDown);
        CTutorialTip::Queue(eTTipInfo14, 0, false);
        // The value goes into the first empty slot only. With all four slots taken it is dropped,
        // though the sound, the tip and the new expiry still happen.
        for (i32& g : s_env.groceries)
            if (g == -1) {
                g = iValue;
                break;
            }
    }
    CHouseOverlay::Rebuild();
}

// A stopped state is over: its old expiry must not fire later.
void CEnvironment::StopState(HouseStateId eState)
{
    if (!IsValidState(eState))
        return;
    HouseState& s = s_env.states[eState];
    // The stop action runs even when the state is off, and must come before the flag is cleared
    // because it is told whether the state was on.
    RunStop(eState, s.on != 0);
    s.on = 0;
    s.expiry = 0;
    CHouseOverlay::Rebuild();
}

void CEnvironment::ExpireStates()
{
    const u32 uNow = CGameClock::Now();
    for (i32 i = 0; i < c_iNumStates; ++i) {
        HouseState& s = s_env.states[i];
        // A state ends at the first call at or after its expiry: started at 1000 for 300 seconds,
        // it is still on at 1299 and ends at 1300.
        if (s.expiry == 0 || s.expiry > uNow)
            continue;
        s.expiry = 0;
        s.on = 0;
        if (i == eHouseState_FridgeOpen) {
            CSoundBank::PlayAtVolume(eSound_FridgeClose, 0.4f);
            CHouseOverlay::Rebuild();
        } else if (i >= eHouseState_HotSpot151On && i <= eHouseState_HotSpot152OnWithEffect) {
            SwitchOffOneSpot(i);
        } else if (c_aStates[i].eStop == eStop_StopShower) {
            // A looped sound would run on for ever.
            CSoundBank::Stop(eSound_Shower);
        }
    }
}

bool CEnvironment::IsStateOn(HouseStateId eState) { return IsValidState(eState) && s_env.states[eState].on != 0; }
bool CEnvironment::IsStateActive(HouseStateId eState) { return IsStateOn(eState); }
u32 CEnvironment::GetExpiry(i32 iState) { return IsValidState(iState) ? s_env.states[iState].expiry : 0; }

void CEnvironment::SetStateValue(i32 iState, i64 iValue)
{
    if (IsValidState(iState))
        s_env.states[iState].value = iValue;
}

// An invalid id also answers -1, the same as a state whose value was never set since the reset.
i64 CEnvironment::GetStateValue(i32 iState) { return IsValidState(iState) ? s_env.states[iState].value : -1; }

i32 CEnvironment::GetGrocerySlot(i32 iSlot)
{
    return iSlot >= 0 && iSlot < c_iNumGrocerySlots ? s_env.groceries[iSlot] : -1;
}

void CEnvironment::Update()
{
    // About one unfrozen tick in twenty spawns effects, and that single roll serves the flies and
    // all active states together. The positional sounds below are updated even while the clock is
    // frozen.
    if (!CGameClock::IsFrozen() && RandomInt(1000) < 50) {
        KitchenFlies();
        for (i32 i = 0; i < c_iNumStates; ++i)
            if (s_env.states[i].on)
                WhileOn(i);
    }
    CEnvironmentalSound::Update();
}

void CEnvironment::SpawnTrashBees()
{
    CHouseOverlay::Rebuild();
    const i32 n = HouseGameRecord()->GetTrashLevel();
    // The chance grows with the trash level: level 3 needs a draw below 6 out of 40, about 15
    // percent, and from level 20 the draw always wins.
    if (n >= 1 && RandomInt(40) < 2 * n) {
        const i32 dx = RandomInt(10);
        const i32 dy = RandomInt(10);
        CFloatingAnim::Spawn(c_iFlies, vyoPoint(1042 + dx, 1206 + dy), 1, false, -1, 8, false);
    }
}

void CEnvironment::StartAmbientSounds()
{
    struct Ambient {
        i32 iSound;
        vyoPoint pt;
        f32 fVolume;
    };
    constexpr Ambient c_aAmbient[] = {{eSound_Bird2b, {20, 20}, 0.8f},     {eSound_Bird3, {500, 20}, 0.8f},
                                      {eSound_Bird5b, {1200, 20}, 0.8f},   {eSound_Bird7, {700, 20}, 0.8f},
                                      {eSound_TinyChime, {1600, 1200}, 0.1f}, {eSound_Chimes1, {1600, 300}, 0.1f}};
    constexpr i32 c_iRandomMode = 1;
    for (const Ambient& a : c_aAmbient)
        CEnvironmentalSound::AddEmitter(a.iSound, -1, c_iRandomMode, a.pt, 1.0f, a.fVolume);
}

void CEnvironment::RestoreEffects()
{
    // The computers' pictures are spawned by their start action, which does not run again when the
    // scene returns, so they are spawned here for those still on.
    for (const ComputerRow& c : c_aComputers)
        if (s_env.states[c.iState].on)
            ComputerEffects(c.iState);
    CHouseOverlay::Rebuild();
}

void CEnvironment::Draw() {}
