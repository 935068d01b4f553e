// Things appear on the floor: collectables in the yard's spawn areas now and
// then, messes as game time passes; and every step the lying items are
// counted, expired and let go by cleaners who turned to something else.
#include "Achievements/Achievement.h"
#include "Collectables/CollectableItem.h"
#include "Collectables/CollectableItemState.h"
#include "Game/GameClock.h"
#include "House/ContentMap.h"
#include "House/Weather.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"

namespace {

constexpr i32 c_iYardTerrain = 2;
constexpr i32 c_iIndoorTerrain = 7;
constexpr i32 c_iPointTries = 1000;
constexpr i32 c_iAreaTries = 1000;
// Counted in elapsed seconds, not game-clock seconds. An item therefore goes on ageing while the
// game clock is frozen.
constexpr u32 c_uLifetime = 120;
constexpr i32 c_iInsects = 79;
constexpr i32 c_iMembers = 30;
constexpr i32 c_iSparkle = 3;

CollectableSlot& Slot(i32 i) { return CollectableItemData::Get().slots[i]; }

// The slot a spawn takes, or -1.
i32 SpawnSlot(bool bForced)
{
    // A forced spawn takes slot 30 even when something lies there, and the old item is
    // overwritten. An unforced one tries 30, then 31, and gives up when both are taken.
    if (bForced || !Slot(30).bActive)
        return 30;
    return Slot(31).bActive ? -1 : 31;
}

bool AreaAllowed(const CollectableSpawnArea& a, bool bForced)
{
    // The two cases check different things. A forced spawn ignores the weather but needs the
    // certificate for areas starting at kind 103 or 134; an unforced one checks only that insect
    // areas have rain or a storm.
    if (bForced)
        return CInventory::IsOwned(eItem_RockHoundCertificate) || (a.iFirstKind != 103 && a.iFirstKind != 134);
    const i32 iWeather = CWeather::GetKind();
    return a.iFirstKind != c_iInsects || iWeather == eWeather_Rain || iWeather == eWeather_Storm;
}

// A random area the spawn may use; null when none came up in the tries.
const CollectableSpawnArea* DrawArea(bool bForced)
{
    CollectableItemState& s = CollectableItemData::Get();
    // The limit on tries ends the search when no area is allowed at the moment. With no areas the
    // loop never runs, so RandomInt is not asked for a number out of zero.
    for (i32 i = 0; i < c_iAreaTries && s.iNumAreas > 0; ++i) {
        const CollectableSpawnArea& a = s.areas[RandomInt(s.iNumAreas)];
        if (AreaAllowed(a, bForced))
            return &a;
    }
    return nullptr;
}

bool DrawPoint(const CollectableSpawnArea& a, vyoPoint& ptOut)
{
    for (i32 i = 0; i < c_iPointTries; ++i) {
        // x is drawn before y: in one expression the order would be the
        // compiler's.
        const i32 x = a.x1 + RandomInt(a.x2 - a.x1);
        const vyoPoint pt(x, a.y1 + RandomInt(a.y2 - a.y1));
        // Only open ground is accepted. If no try finds any, ptOut is left as it was and the
        // caller must drop the spawn.
        if (ContentMap.IsOpenGround(pt)) {
            ptOut = pt;
            return true;
        }
    }
    return false;
}

i32 DrawKind(i32 iFirstKind, bool bForced)
{
    // Four neighbouring kinds form a tier, and the roll picks the tier: 8 in 100 add 8, the next
    // 26 add 4, the other 66 add nothing. From first kind 79 with offset 2, a roll of 5 gives 89,
    // 20 gives 85 and 50 gives 81. A forced spawn takes the top tier whatever the roll.
    const i32 iKind = iFirstKind + RandomInt(4);
    const i32 iRoll = RandomInt(100);
    if (iRoll < 8 || bForced)
        return iKind + 8;
    return iRoll < 34 ? iKind + 4 : iKind;
}

bool IsMemberDoing(i32 iClaimant, i32& riBehavior)
{
    // The range is tested before the manager is asked, so a claimant of -1 is never looked up. On
    // false, riBehavior keeps its old value.
    if (iClaimant < 0 || iClaimant >= c_iMembers || !CVillagerManager::IsPresent(iClaimant, false))
        return false;
    riBehavior = CVillagerManager::GetVillager(iClaimant).m_eBehavior;
    return true;
}

void UpdateCollectable(CollectableSlot& slot, u32 uElapsed)
{
    // The comparison is strict: an item expiring at 620 still lies there at 620 and goes at 621.
    // Resetting the slot also drops its claim.
    if (uElapsed > slot.uExpiry) {
        slot = CollectableSlot();
        return;
    }
    if (!CGameClock::IsFrozen() && RandomInt(100) < 2)
        CFloatingAnim::SpawnSimple(c_iSparkle, vyoPoint(slot.pt.x - 5, slot.pt.y - 10));
    i32 iBehavior = 0;
    // The call serves here as a test that the claimant is present; the behaviour itself is not
    // used. The claim is dropped once its time has passed and the member is not carrying this
    // kind. An absent member's claim stays.
    if (IsMemberDoing(slot.iClaimant, iBehavior) &&
        CVillagerManager::GetVillager(slot.iClaimant).m_eCarrying != slot.iKind && slot.uClaimTime < uElapsed)
        slot.iClaimant = -1;
}

void UpdateMess(CollectableSlot& slot)
{
    const i32 iGroup = CollectableItemData::GroupOf(slot.iKind);
    i32 iBehavior = 0;
    // With no claimant, or an absent one, there is nothing to let go. Kind 130 keeps its claim
    // whatever the member does.
    if (slot.iKind == 130 || !IsMemberDoing(slot.iClaimant, iBehavior))
        return;
    // Maid work counts as cleaning for each group except the weeds (125), so a maid's claim on a
    // sock holds although her behaviour is not the one CleanerOf names.
    const bool bMaidKeeps = iGroup != 125 && iBehavior == eBehavior_DoMaidServices;
    if (iBehavior != CollectableItemData::CleanerOf(slot.iKind) && !bMaidKeeps)
        slot.iClaimant = -1;
}

// The mess a roll r places, by its first kind, or -1.
i32 MessOfRoll(i32 r, bool bCobweb, bool bMaid, bool bGardener)
{
    // Rolls below 20 place nothing while no cobweb hangs. With one they fall through to the next
    // test and become weeds: a roll of 12 then gives 125, unless there is a gardener. Weeds thus
    // rise from 10 in 100 to 30.
    if (r < 20 && !bCobweb)
        return -1;
    if (r < 30)
        return bGardener ? -1 : 125;
    if (bMaid)
        return -1;
    return r < 55 ? 115 : (r < 80 ? 121 : 131);
}

i32 RandomMessKind(i32 iGroup)
{
    switch (iGroup) {
    case 115: return 115 + RandomInt(6);
    case 121: return 121 + RandomInt(4);
    case 125: return 125 + RandomInt(4);
    default: return 131 + RandomInt(3);
    }
}

void LayMess(CollectableSlot& slot, i32 iGroup)
{
    // The whole slot is reset before it is filled, so no claim or expiry of an earlier item
    // survives. The counts are not touched here; callers must call Recount.
    const i32 iKind = RandomMessKind(iGroup);
    slot = CollectableSlot();
    slot.bActive = true;
    slot.iKind = iKind;
    slot.pt = ContentMap.RandomPointInTerrain(iGroup == 125 ? c_iYardTerrain : c_iIndoorTerrain);
}

// One roll per free mess slot, n rolls at most.
void RollMesses(u32 n)
{
    const bool bMaid = CInventory::IsOwned(eItem_MaidService);
    const bool bGardener = CInventory::IsOwned(eItem_GardeningService);
    // With both services owned no roll could place anything, so none is made.
    if (bMaid && bGardener)
        return;
    CollectableItemState& s = CollectableItemData::Get();
    for (i32 i = 0; i < CollectableItem_c_iMaxMesses && n > 0; ++i) {
        if (s.slots[i].bActive)
            continue;
        // A roll is used up even when it places nothing; taken slots cost none.
        --n;
        const i32 iGroup = MessOfRoll(RandomInt(100), s.iCobwebs > 0, bMaid, bGardener);
        if (iGroup >= 0) {
            LayMess(s.slots[i], iGroup);
            CollectableItemData::Recount();
        }
    }
}

// A timer ahead of the clock (the clock set back, a damaged save) is taken
// as now and places nothing, instead of wrapping into a flood of messes.
void MessPass()
{
    CollectableItemState& s = CollectableItemData::Get();
    const u32 uNow = CGameClock::Now();
    if (s.uMessTimer > uNow) {
        s.uMessTimer = uNow;
        return;
    }
    const u32 uMinutes = (uNow - s.uMessTimer) / 60;
    // A family of four or more gets a roll every 150 game minutes, a smaller one every 300. After
    // 28800 seconds, which is 480 minutes, that makes 3 rolls or 1.
    const u32 uPeriod = CVillagerManager::FamilySize() >= 4 ? 150 : 300;
    if (uMinutes < uPeriod)
        return;
    // The timer moves to now even if no roll places a mess, and the minutes left over from the
    // division are dropped.
    s.uMessTimer = uNow;
    RollMesses(uMinutes / uPeriod);
}

void CleanHouseGoals()
{
    const CollectableItemState& s = CollectableItemData::Get();
    // These counts must be fresh, which is why Update recounts first. Cobwebs have no part in the
    // test.
    const bool bHouse = s.iSocks == 0 && s.iWrappers == 0 && s.iSmudges == 0;
    if (bHouse)
        CAchievement::AddProgress(eAchievement_HouseFreeOfDebris, 1);
    if (s.iWeeds == 0)
        CAchievement::AddProgress(eAchievement_YardFreeOfWeeds, 1);
    if (bHouse && s.iWeeds == 0)
        CAchievement::AddProgress(eAchievement_HomeSpotless, 1);
}

} // namespace

void CCollectableItem::SpawnItem(i32 iKind, vyoPoint pt, bool bForced)
{
    const i32 iSlot = SpawnSlot(bForced);
    if (iSlot < 0)
        return;
    // A negative kind asks for a random area, point and kind, and the pt passed in is replaced. A
    // given kind is laid at pt without the checks for duplicates.
    if (iKind < 0) {
        const CollectableSpawnArea* pArea = DrawArea(bForced);
        if (!pArea || !DrawPoint(*pArea, pt))
            return;
        iKind = DrawKind(pArea->iFirstKind, bForced);
        const i32 iOther = iSlot == 30 ? 31 : 30;
        // An unforced spawn gives up, without drawing again, when the other collectable slot holds
        // the same kind or somebody is holding one.
        const bool bTwice = Slot(iOther).bActive && Slot(iOther).iKind == iKind;
        if (!bForced && (bTwice || CVillagerManager::IsAnyoneHolding(iKind)))
            return;
    }
    // The slot is written only after every draw has succeeded, so a failed forced spawn leaves the
    // item in slot 30 lying.
    CollectableSlot& slot = Slot(iSlot);
    slot = CollectableSlot();
    slot.bActive = true;
    slot.iKind = iKind;
    slot.pt = pt;
    slot.uExpiry = vyoGameState::GetElapsedSeconds() + c_uLifetime;
}

namespace {

void AddMesses(i32 iGroup, i32 n)
{
    // When fewer than n slots are free, the rest of the messes are dropped silently. One recount
    // after the loop covers them all.
    CollectableItemState& s = CollectableItemData::Get();
    for (i32 i = 0; i < CollectableItem_c_iMaxMesses && n > 0; ++i)
        if (!s.slots[i].bActive) {
            LayMess(s.slots[i], iGroup);
            --n;
        }
    CollectableItemData::Recount();
}

} // namespace

void CCollectableItem::AddSocks(i32 n) { AddMesses(115, n); }
void CCollectableItem::AddWrappers(i32 n) { AddMesses(121, n); }
void CCollectableItem::AddDirtSmudges(i32 n) { AddMesses(131, n); }
void CCollectableItem::AddWeeds(i32 n) { AddMesses(125, n); }

void CCollectableItem::RemoveMessGroup(i32 iFirstKind)
{
    CollectableItemState& s = CollectableItemData::Get();
    // The argument has to be a group's first kind: 121 clears the whole group, while 122 matches
    // nothing. Claimed messes go too.
    for (i32 i = 0; i < CollectableItem_c_iMaxMesses; ++i)
        if (s.slots[i].bActive && CollectableItemData::GroupOf(s.slots[i].iKind) == iFirstKind)
            s.slots[i] = CollectableSlot();
    CollectableItemData::Recount();
}

void CCollectableItem::Update()
{
    CollectableItemState& s = CollectableItemData::Get();
    const u32 uElapsed = vyoGameState::GetElapsedSeconds();
    for (i32 i = 0; i < CollectableItem_c_iNumSlots; ++i) {
        CollectableSlot& slot = s.slots[CollectableItemData::WalkSlot(i)];
        if (!slot.bActive)
            continue;
        if (i < 2)
            UpdateCollectable(slot, uElapsed);
        else
            UpdateMess(slot);
    }
    // This must follow the walk, which can empty slots, and precede the mess pass and the goals,
    // which read the counts.
    CollectableItemData::Recount();
    if (!CGameClock::IsFrozen()) {
        // About one step in 1100 tries a spawn, and only while the game clock runs.
        if (RandomInt(3300) < 3)
            SpawnItem(-1, vyoPoint(), false);
        MessPass();
    }
    CleanHouseGoals();
}
