/*
 * Picks the status line for a carried villager from the room number under its feet. Show tries a
 * child's line first, then the ant line at the counter, then the table through StringOf. A room
 * without a row leads to ShowSeen, which looks for a pet and then another villager at that point.
 */
#include "Scenes/HouseSceneDropHints.h"
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "Inventory/RoomUpgrades.h"
#include "NPC/PetManager.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAnims.h"
#include "Villagers/VillagerManager.h"

namespace {

// Holds is false for a Silent row, so it gives no text, yet being listed it still keeps ShowSeen
// from running.
enum eHintCondition { eHint_Always, eHint_Silent, eHint_Track0AtLeast2, eHint_Track1Is3 };

struct DropHint {
    i32 iSpot;
    i32 iString;
    eHintCondition eCondition;
};

// The macro pastes the third word of each entry onto eHint_, so it must be the ending of an
// enumerator above. Find takes the first row for a spot, so a second one would have no effect.
constexpr DropHint c_aHints[] = {
#define DROP_HINT(spot, key, condition) {spot, key, eHint_##condition},
#include "Scenes/HouseSceneDropHints.inc"
#undef DROP_HINT
};

constexpr i32 c_iSpotCounter = 14;
constexpr i32 c_iSeenHeadFrame = 7;

const DropHint* Find(i32 iSpot)
{
    for (const DropHint& h : c_aHints)
        if (h.iSpot == iSpot)
            return &h;
    return nullptr;
}

bool Holds(eHintCondition e)
{
    switch (e) {
    case eHint_Always: return true;
    case eHint_Track0AtLeast2: return CRoomUpgrades::CountTrack(0) >= 2;
    case eHint_Track1Is3: return CRoomUpgrades::CountTrack(1) == 3;
    default: return false;
    }
}

// Over a spot of no interest the villager remarks on a pet or a member.
void ShowSeen(CVillager& v, vyoPoint g)
{
    const bool bFemale = v.m_sIdentity.m_iSex == 1;
    if (CPetManager::FindPetNear(g, -1)) {
        CStatusLine::ShowFormatted(eString_SeesPet, v.GetFirstName(), bFemale, nullptr);
        return;
    }
    CVillager* pSeen = CVillagerManager::FindVillagerAt(g, v.m_iId, false);
    if (!pSeen)
        return;
    // The pregnant member's own text has no row yet; it is seen all the same.
    CStatusLine::ShowFormatted(eString_SeesSomeone, v.GetFirstName(), bFemale, pSeen->GetFirstName());
    // The frame is set only if it is valid for the head pose the seen villager has now.
    if (CVillagerAnims::IsValidHeadFrame(c_iSeenHeadFrame, pSeen->m_iHeadPose))
        pSeen->m_iHeadFrame = c_iSeenHeadFrame;
}

} // namespace

i32 HouseSceneDropHints::StringOf(i32 iSpot, bool* pbListed)
{
    const DropHint* p = Find(iSpot);
    if (pbListed)
        *pbListed = p != nullptr;
    return p && Holds(p->eCondition) ? p->iString : eString_None;
}

void HouseSceneDropHints::Show(CVillager& v)
{
    const vyoPoint g = v.FeetPos();
    const i32 iSpot = ContentMap.GetRoom(g);
    const bool bFemale = v.m_sIdentity.m_iSex == 1;
    // Over room 0 a child goes on to the table as an adult does.
    if (v.IsChild() && iSpot != 0) {
        CStatusLine::ShowFormatted(eString_IsLookingExcitedlyAtEverything, v.GetFirstName(), bFemale, nullptr);
        return;
    }
    // While this state is on, its line takes the place of whatever row the counter has.
    if (iSpot == c_iSpotCounter && CEnvironment::IsStateOn(eHouseState_AntCureNeedsCinnamon)) {
        CStatusLine::ShowString(eString_AntsHateTheSpice, -1);
        return;
    }
    bool bListed = false;
    const i32 iString = StringOf(iSpot, &bListed);
    // An unlisted spot and a listed one whose condition fails both give eString_None; only bListed
    // tells them apart.
    if (!bListed)
        ShowSeen(v, g);
    else if (iString != eString_None)
        CStatusLine::ShowWithPrefix(iString, bFemale);
}
