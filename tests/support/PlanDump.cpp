/*
 * Turns a villager's plan into text that tests can compare, one line per step with its kind,
 * arguments and time. Steps walks the action list and lets Fields choose a layout by kind, with
 * names looked up for animations and sounds. Full adds the villager's activity text, reserved
 * spots, furniture in use, held item and, when a random script is given, its draws.
 */
#include "support/PlanDump.h"
#include "Game/theGameState.h"
#include "Inventory/FurnitureState.h"
#include "Utils/SoundTable.h"
#include "Villagers/VillagerAnims.h"
#include "Villagers/Villager.h"
#include "core/vyoGameState.h"
#include "support/ScriptedRandom.h"
#include <bit>
#include <cstdio>

namespace PlanDump {

namespace {

// Indexed by action kind, so the order has to follow the enum. A name too few would leave a null
// pointer at the end, which KindName would turn into a string.
const char* const c_aKindNames[eAction_NumberOf] = {
    "None",
    "Stroll",
    "Pose",
    "FollowPath",
    "MoveTo",
    "WalkByPath",
    "Swim",
    "Dance",
    "Skip8",
    "Work",
    "Climb",
    "Dive",
    "Jump",
    "Bend",
    "Embrace",
    "Hold",
    "HoldItem",
    "ReleaseItem",
    "SetGameFlag",
    "CallChildren",
    "ReserveSpot",
    "ReleaseSpots",
    "ShowEffectAt",
    "ShowEffect",
    "Reserved24",
    "ShakeHead",
    "PlaySound",
    "StopSound",
    "Say",
    "Skip29",
    "Skip30",
    "Cheer",
    "TwirlCW",
    "TwirlCCW",
    "Disco",
    "DoTheMonkey",
    "Revel",
    "LieDown",
    "Scrub",
    "Exorcist",
    "JoyTwirl",
    "Animate",
    "StartHouseState",
    "StampMap",
    "StopHouseState",
    "SwitchOnFurniture",
    "SwitchOffFurniture",
    "Pushups",
    "AddMood",
    "SubtractMood",
    "AddHappiness",
    "SubtractHappiness",
    "AddEnergy",
    "SubtractEnergy",
    "AddHunger",
    "Eat",
    "AddHealth",
    "SubtractHealth",
    "AddDirtiness",
    "SubtractDirtiness",
    "AddBladder",
    "SubtractBladder",
    "AddTrash",
    "EmptyTrash",
    "AnimateAndHandlePendingEvent",
    "AnimateAndShowEmail",
    "WorkOnCareer",
    "AddAchievementProgress",
    "MakeBaby",
    "DisruptAdults",
    "ScatterClothes",
    "RecordDailyTask",
    "WaterFlowers",
    "RemoveSelf",
    "SayFarewell",
    "Leave",
    "CountSock",
    "ReportSocks",
    "SetHouseValue",
    "StartBehavior",
    "StartFamilyBehavior",
    "FindFurniture",
    "Teleport",
    "MaidPickUp",
    "GardenPickUp",
    "Reserved85",
    "SetWeather"
};

std::string Number(long long n) { return std::to_string(n); }

// The argument holds a float's bit pattern in an int: 1065353216 prints as 1.
std::string Float(int iBits)
{
    char sz[32];
    std::snprintf(sz, sizeof sz, "%g", (double)std::bit_cast<float>(iBits));
    return sz;
}

bool IsAnimation(int iKind)
{
    return iKind == eAction_Animate || iKind == eAction_AnimateAndHandlePendingEvent
        || iKind == eAction_AnimateAndShowEmail || iKind == eAction_SayFarewell;
}

std::string AnimationName(int iAnim)
{
    // A negative index is not looked up; it prints as a bare number, such as anim -1, without the
    // quotes of a real name.
    const CVillagerAnim* pAnim = iAnim >= 0 ? CVillagerAnims::Get(iAnim) : nullptr;
    return pAnim ? std::string("\"") + pAnim->m_szName + "\"" : "anim " + Number(iAnim);
}

std::string SoundKey(int iSound)
{
    const SoundTableRow* pRow = CSoundTable::FindRow(iSound);
    return pRow ? pRow->key : "sound " + Number(iSound);
}

// The arguments from iFrom on, trailing zeros left out.
std::string Args(const CVillagerAction& s, int iFrom)
{
    // Arguments count from 1, so the last index equals their number. Values 5, 0, 7, 0 print as 5
    // 0 7: inner zeros stay, as they hold the places of later ones. If all are zero, iLast ends
    // below iFrom and nothing is printed.
    int iLast = VillagerAction_c_iNumArgs;
    while (iLast >= iFrom && s.arg[iLast] == 0)
        --iLast;
    std::string out;
    for (int i = iFrom; i <= iLast; ++i)
        out += " " + Number(s.arg[i]);
    return out;
}

std::string Fields(const CVillagerAction& s)
{
    if (s.kind == eAction_FollowPath || s.kind == eAction_MoveTo)
        return " (" + Number(s.arg[2]) + ", " + Number(s.arg[3]) + ") speed " + Number(s.arg[1]);
    // Only the low byte of the second argument decides the direction: 257 prints reverse, 256 does
    // not.
    if (IsAnimation(s.kind))
        return " " + AnimationName(s.arg[1]) + ((s.arg[2] & 0xFF) ? " reverse" : "") + " speed " + Float(s.arg[3]);
    if (s.kind == eAction_PlaySound) {
        std::string out = " " + SoundKey(s.arg[1]);
        // Mode 2 at volume 1 prints nothing; if either differs, both are shown.
        if (s.arg[3] != 2 || std::bit_cast<float>(s.arg[2]) != 1.0f)
            out += " mode " + Number(s.arg[3]) + " volume " + Float(s.arg[2]);
        return out;
    }
    std::string out;
    if (s.subject != 0)
        out += " " + Number(s.subject);
    if (s.subject2 != 0)
        out += " " + Number(s.subject2);
    out += Args(s, 1);
    if (s.value != 0)
        out += " value " + Number((long long)s.value);
    return out;
}

} // namespace

std::string KindName(int iKind)
{
    if (iKind < 0 || iKind >= eAction_NumberOf)
        return "Kind" + Number(iKind);
    return c_aKindNames[iKind];
}

std::string Steps(const CVillager& v)
{
    std::string out;
    for (const CVillagerAction& s : v.m_aActions) {
        // The first empty step ends the plan, whatever lies behind it.
        if (s.kind == eAction_None)
            break;
        out += KindName(s.kind) + Fields(s);
        // A started head keeps its end as an elapsed second: shown as the
        // seconds left, as a step list gives them.
        const long long iTime = s.bAbsolute ? (long long)s.time - vyoGameState::GetElapsedSeconds() : s.time;
        // An end at second 130 seen at second 100 prints t 30; an overdue one is negative.
        if (iTime != 0)
            out += " t " + Number(iTime);
        out += "\n";
    }
    return out;
}

std::string Full(const CVillager& v, const ScriptedRandom* pDraws)
{
    std::string out = Steps(v);
    out += std::string("text \"") + v.m_szDoing + "\"\n";
    out += "spots";
    for (int i = 0; i < GameState_c_iNumReservations; ++i)
        if (theGameState::Instance()->IsReservedBy(i, v.m_iId))
            out += " " + Number(i);
    out += "\nuse";
    // Matches print as serial:slot, by the piece's serial number and not its record index.
    const FurnitureManagerState& furniture = FurnitureState::Get();
    for (int i = 0; i < furniture.iRecordCount; ++i)
        for (int k = 0; k < Furniture_c_iUseSlots; ++k)
            if (furniture.aRecords[i].aUsers[k] == v.m_iId)
                out += " " + Number(furniture.aRecords[i].iSerial) + ":" + Number(k);
    out += "\nheld " + Number(v.m_eCarrying) + "\n";
    if (pDraws) {
        out += "draws";
        // A pair is what was asked and what was drawn. Both lists are read with one index, so
        // Drawn needs at least as many entries as Asked.
        for (size_t i = 0; i < pDraws->Asked().size(); ++i)
            out += " " + Number(pDraws->Asked()[i]) + ">" + Number(pDraws->Drawn()[i]);
        out += "\n";
    }
    return out;
}

} // namespace PlanDump
