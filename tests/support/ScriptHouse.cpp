/*
 * Builds the world a behaviour script runs in and checks the plan the script leaves. The
 * constructor loads the map, animations and strings and starts with house 0; UseHouse then picks
 * the expansions and furniture, and Villager sets up the household and hands out one member.
 * ScriptChecks::Problems reads that villager's steps and returns a line for each problem found, or
 * an empty string. Nearly all of this state is global, so the destructor puts it back for the
 * tests that follow.
 */
#include "support/ScriptHouse.h"
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "Inventory/Inventory.h"
#include "Utils/SoundTable.h"
#include "Utils/StringTable.h"
#include "Utils/TextManager.h"
#include "Villagers/Behaviors.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/StartJournal.h"
#include "Villagers/VillagerAnims.h"
#include "support/FurnishedRooms.h"
#include "support/Household.h"
#include <cstring>

namespace {

// The expansions of the store, one house each.
constexpr i32 c_iFirstExpansion = 225;
constexpr i32 c_iLastExpansion = 234;
constexpr i32 c_iNumExpansions = c_iLastExpansion - c_iFirstExpansion + 1;
// 225 to 234 are 10 expansions, so there are 13 houses: 0 is the start, 1 to 10 have one expansion
// each, 11 has all and 12 is all with furniture.
static_assert(ScriptHouse::c_iNumHouses == c_iNumExpansions + 3, "start, each expansion, all, all furnished");
constexpr int c_iAllHouse = c_iNumExpansions + 1;
constexpr int c_iFurnishedHouse = c_iNumExpansions + 2;

constexpr i32 c_iWorkerSlot = 30;
// Ages: a child, adults, an elder (age units).
constexpr i32 c_iChildAge = 120;
constexpr i32 c_iAdultAge = 500;
constexpr i32 c_iElderAge = 1200;

struct VillagerRow {
    i32 iSlot;
    i32 iAge;
    i32 iSex;
    const char* szName;
};
// The rows must follow the order of eScriptVillager, since Villager and VillagerName index the
// table by kind.
constexpr VillagerRow c_aVillagers[eScriptVillager_NumberOf] = {
    {0, c_iChildAge, 0, "child"},       {1, c_iAdultAge, 1, "woman"}, {2, c_iAdultAge, 0, "man"},
    {3, c_iElderAge, 1, "elder"},       {4, c_iAdultAge, 1, "pregnant"}, {c_iWorkerSlot, c_iAdultAge, 0, "worker"},
};

// Where each villager stands: open cells of the house, apart.
vyoPoint StandingPoint(i32 iKind)
{
    // The search starts 60 pixels further right for each kind: 900 for kind 0, 1200 for kind 5.
    return ContentMap.FindOpenPosition(vyoPoint(900 + 60 * iKind, 1100), -1, false);
}

// The table is built on the first call and kept for the rest of the run; Prepare makes that call
// early.
const CStringTable& Strings()
{
    static const CStringTable s_table;
    return s_table;
}

// The step kinds whose arg[1] is an animation number, which CheckStep holds against the loaded
// count.
bool IsAnimationKind(i32 iKind)
{
    return iKind == eAction_Animate || iKind == eAction_AnimateAndHandlePendingEvent
        || iKind == eAction_AnimateAndShowEmail || iKind == eAction_SayFarewell;
}

bool InWorld(i32 x, i32 y) { return x >= 0 && y >= 0 && x < ContentMap_c_iWorldPixels && y < ContentMap_c_iWorldPixels; }

// Appends a line such as "step 3: unknown sound 999".
void Add(std::string& out, i32 iStep, const char* szWhat, i64 iValue)
{
    out += "step " + std::to_string(iStep) + ": " + szWhat + " " + std::to_string(iValue) + "\n";
}

// One step against the tables of the game; iLastRelease is the last
// release step of the plan.
void CheckStep(std::string& out, const CVillagerAction& s, i32 i, i32 iLastRelease)
{
    // Which field is checked depends on the kind, as each keeps its number in a different place.
    // Kinds without a case pass here, though the checks after the switch still apply to them.
    switch (s.kind) {
    case eAction_FollowPath:
    case eAction_MoveTo:
    case eAction_ShowEffectAt:
        // A walk and an effect at a point both keep it in arg[2], arg[3].
        if (!InWorld(s.arg[2], s.arg[3]))
            Add(out, i, "point outside the world, x", s.arg[2]);
        break;
    case eAction_Teleport: {
        // Both coordinates are packed into the one value, which is also what gets reported.
        const vyoPoint pt = vyoPoint::FromPacked(s.value);
        if (!InWorld(pt.x, pt.y))
            Add(out, i, "teleport outside the world", (i64)s.value);
        break;
    }
    case eAction_Say:
        if (!Strings().FindRow(s.arg[1]))
            Add(out, i, "unknown string", s.arg[1]);
        break;
    case eAction_PlaySound:
        if (!CSoundTable::FindRow(s.arg[1]))
            Add(out, i, "unknown sound", s.arg[1]);
        break;
    case eAction_StartHouseState:
    case eAction_StopHouseState:
    case eAction_SetHouseValue:
        if (!CEnvironment::IsValidState(s.subject))
            Add(out, i, "unknown house state", s.subject);
        break;
    case eAction_HoldItem:
        if (s.arg[1] < eCarrying_Nothing || s.arg[1] > eCarrying_LastKind)
            Add(out, i, "unknown held kind", s.arg[1]);
        break;
    case eAction_ShowEffect:
        if (s.arg[1] < 0 || s.arg[1] >= eEffect_NumberOf)
            Add(out, i, "unknown effect", s.arg[1]);
        break;
    case eAction_StartBehavior:
    case eAction_StartFamilyBehavior:
    case eAction_CallChildren: {
        // A plain start keeps the behaviour in arg[1]; the family and children kinds keep it in
        // subject.
        const i32 iId = s.kind == eAction_StartBehavior ? s.arg[1] : s.subject;
        if (iId < 0 || iId >= eBehavior_NumberOf)
            Add(out, i, "unknown behaviour", iId);
        break;
    }
    case eAction_ReserveSpot:
        // One later release is enough for all spots reserved before it. A reservation at step 3 is
        // reported when the last release is step 2, or -1 for none.
        if (iLastRelease < i)
            Add(out, i, "spot reserved and never released", s.subject);
        break;
    default:
        break;
    }
    // Checked apart from the switch, where this kind has already had its point checked, so one
    // step can give two lines.
    if (s.kind == eAction_ShowEffectAt && (s.arg[1] < 0 || s.arg[1] >= eEffect_NumberOf))
        Add(out, i, "unknown effect", s.arg[1]);
    if (IsAnimationKind(s.kind) && (s.arg[1] < 0 || s.arg[1] >= CVillagerAnims::Count()))
        Add(out, i, "unknown animation", s.arg[1]);
}

} // namespace

ScriptHouse::ScriptHouse()
{
    // Destroying first makes the next Instance call start a new game state instead of going on
    // with an earlier test's.
    theGameState::Destroy();
    theGameState::Instance();
    ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat");
    CVillagerAnims::LoadFiles(KH_BUNDLE_DIR "/anims.dat", KH_BUNDLE_DIR "/animpts.dat");
    CTextManager::Instance();
    ScriptChecks::Prepare();
    StartJournal::Clear();
    StartJournal::SetScriptsOn(true);
    Household::Clear();
    CBehaviors::ClearReservations();
    // Comes last, since it works on the map and inventory that the steps above rely on or clear.
    UseHouse(0);
}

ScriptHouse::~ScriptHouse()
{
    // Takes the furniture out while the game state and map still exist; both are torn down at the
    // end.
    Unfurnish();
    CFurnitureManager::FreeFootprints();
    // The villagers go back to where a fresh binary has them, so the tests
    // after these find no trace of the scripts.
    for (const VillagerRow& row : c_aVillagers) {
        CVillager& v = CVillagerManager::GetVillager(row.iSlot);
        // Plans are cleared before the fields below are zeroed, so that nothing the clearing
        // touches is left behind in them.
        CVillagerPlans::Clear(v, v, true);
        v.m_iX = v.m_iY = 0;
        v.m_sIdentity.m_iNameIndex = v.m_sIdentity.m_iVoiceSeed = 0;
        v.m_sStats.m_iPregnantSince = 0;
        v.m_sStats.m_iBabies = 0;
        v.m_eCarrying = eCarrying_Nothing;
        v.m_eBehavior = v.m_iBehaviorCount = 0;
    }
    Household::Clear();
    StartJournal::Clear();
    CBehaviors::ClearReservations();
    CInventory::Reset();
    CVillagerAnims::Reset();
    ContentMap.Clear();
    theGameState::Destroy();
}

// Starts from an empty inventory each time, so houses do not add up: house 3 buys only 227, while
// 11 and 12 buy 225 to 234.
void ScriptHouse::UseHouse(int iHouse)
{
    Unfurnish();
    CInventory::Reset();
    for (i32 i = 0; i < c_iNumExpansions; ++i)
        if (iHouse >= c_iAllHouse || iHouse == i + 1)
            CInventory::MarkBought(c_iFirstExpansion + i);
    if (iHouse == c_iFurnishedHouse)
        Furnish();
}

void ScriptHouse::Furnish()
{
    FurnishedRooms::PlaceEveryKind();
    // Goes over every record slot once all pieces are placed, to put the furniture into the
    // content map.
    for (i32 i = 0; i < Furniture_c_iMaxRecords; ++i)
        CFurnitureManager::StampInMap(i);
    m_bFurnished = true;
}

void ScriptHouse::Unfurnish()
{
    // Skips the map reload for houses that were never furnished, which keeps switching between
    // them cheap.
    if (!m_bFurnished)
        return;
    CFurnitureManager::Reset();
    FurnitureState::ResetAll();
    // The stamped furniture lives in the map's cells, so the map is read again from its file.
    ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat");
    m_bFurnished = false;
}

const char* ScriptHouse::HouseName(int iHouse)
{
    // In the order of the house numbers: entry i from 1 to 10 is expansion 224 + i, so "deck" is
    // 225.
    static const char* const c_aNames[c_iNumHouses] = {
        "start", "deck", "laundry", "aux1", "bedroom1", "bedroom2",
        "bathroom2", "livingroom2", "diningroom", "livingroom1", "reardeck", "all", "furnished",
    };
    return iHouse >= 0 && iHouse < c_iNumHouses ? c_aNames[iHouse] : "?";
}

// Returns the manager's own villager, not a copy. The one asked for is set up afresh on every
// call, while the others are set up only if not in use, so their plans and places carry over
// between calls.
CVillager& ScriptHouse::Villager(eScriptVillager eKind)
{
    // The whole household stands at home, so a script that looks for the
    // others finds them.
    for (i32 k = 0; k < eScriptVillager_NumberOf; ++k) {
        const VillagerRow& row = c_aVillagers[k];
        CVillager& other = CVillagerManager::GetVillager(row.iSlot);
        if (other.m_bInUse && k != eKind)
            continue;
        Household::Put(row.iSlot, row.iAge, row.iSex);
        // Fixed values that differ for each member, 5, 12, 19 and so on, keep names and voices the
        // same from run to run.
        other.m_sIdentity.m_iNameIndex = 5 + 7 * k;
        other.m_sIdentity.m_iVoiceSeed = 3 * k;
        CVillagerPlans::Clear(other, other, true);
        other.SetFeetPos(StandingPoint(k));
        // Set after the plan is cleared, so the belly is what she carries when the script starts.
        if (k == eScriptVillager_Pregnant) {
            other.m_sStats.m_iPregnantSince = 1;
            other.m_sStats.m_iBabies = 1;
            other.m_eCarrying = eCarrying_PregnancyBelly;
        }
    }
    return CVillagerManager::GetVillager(c_aVillagers[eKind].iSlot);
}

const char* ScriptHouse::VillagerName(eScriptVillager eKind) { return c_aVillagers[eKind].szName; }

namespace ScriptChecks {

void Prepare() { Strings(); }

// Reads the plan up to the first empty step or the end of the array. The last release is found in
// this first pass because CheckStep needs it for reservations that come earlier.
std::string Problems(const CVillager& v)
{
    std::string out;
    i32 iSteps = 0, iLastRelease = -1;
    for (i32 i = 0; i < VillagerPlans_c_iMaxActions && v.m_aActions[i].kind != eAction_None; ++i) {
        ++iSteps;
        if (v.m_aActions[i].kind == eAction_ReleaseSpots)
            iLastRelease = i;
    }
    if (iSteps > VillagerPlans_c_iMaxActions)
        Add(out, iSteps, "steps, more than", VillagerPlans_c_iMaxActions);
    // The terminator is looked for first, so strlen never runs on a text that fills its buffer
    // without one.
    if (!std::memchr(v.m_szDoing, 0, Villager_c_iDoingSize) || std::strlen(v.m_szDoing) > Villager_c_iDoingSize - 1)
        out += "doing text longer than 39 bytes\n";
    for (i32 i = 0; i < iSteps; ++i)
        CheckStep(out, v.m_aActions[i], i, iLastRelease);
    // With no release step at all, each spot still reserved under this villager's id is reported,
    // numbered with the step count since no single step is to blame.
    if (v.m_bInUse && iLastRelease < 0)
        for (i32 iSpot = 0; iSpot < GameState_c_iNumReservations; ++iSpot)
            if (theGameState::Instance()->IsReservedBy(iSpot, v.m_iId))
                Add(out, iSteps, "spot held without a release step:", iSpot);
    return out;
}

} // namespace ScriptChecks
