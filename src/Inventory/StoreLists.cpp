// The store's categories: fixed lists, lists sorted by the generation that
// unlocks their items, the late-autumn and winter lists, the outfit offers,
// the daily furniture sale and the flea market.
#include "Game/GameClock.h"
#include "Inventory/FurnitureDefs.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryState.h"
#include "Villagers/FamilyTree.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include "core/vyoTime.h"

namespace {

enum eListKind { eList_Fixed, eList_Sorted, eList_Sale, eList_Outfits, eList_Flea };

constexpr i32 c_iMaxListIds = 110;
constexpr i32 c_iMaxGroups = 3;

struct StoreList {
    i32 category;
    eListKind kind;
    // The ids past it are the late-autumn and winter ones.
    i32 everyday;
    // The lengths of the groups sorted on their own; all 0: one group.
    i32 groups[c_iMaxGroups];
    i32 ids[c_iMaxListIds];
};

#define GROUPS(a, b, c) {a, b, c}
#define WHOLE {0, 0, 0}
constexpr StoreList c_lists[CInventory::c_iNumCategories] = {
#define STORE_LIST(category, kind, everyday, groups, ...) {category, eList_##kind, everyday, groups, {__VA_ARGS__}},
#include "Inventory/StoreCategories.inc"
#undef STORE_LIST
};
#undef GROUPS
#undef WHOLE

constexpr i32 ListLength(const StoreList& list)
{
    i32 n = 0;
    while (n < c_iMaxListIds && list.ids[n] != 0)
        ++n;
    return n;
}

constexpr bool ListsInCategoryOrder()
{
    for (i32 i = 0; i < CInventory::c_iNumCategories; ++i)
        if (c_lists[i].category != i || c_lists[i].everyday > ListLength(c_lists[i]))
            return false;
    return true;
}
static_assert(ListsInCategoryOrder(), "one store list per category, in order");

// The furniture categories the sale draws from.
constexpr i32 c_furnitureCategories[] = {4, 5, 6, 7, 8, 10};
// The flea market's candidates, in the order they are taken.
constexpr i32 c_fleaCandidates[] = {38, 12, 13, 14, 15, 16, 17, 34, 35, 42, 43, 44, 45, 58, 36, 37, 39, 40,
                                    41, 52, 53, 54, 65, 66, 68, 69, 63, 55, 56, 57, 51, 59, 60, 62, 64, 266};

// The outfit looks by price tier.
struct OutfitTier {
    i32 first, count;
};
constexpr OutfitTier c_outfitTiers[Inventory_c_iOutfitTiers] = {{0, 32}, {32, 12}, {44, 6}};

constexpr i32 c_iFirstSeasonDay = 325;
constexpr u32 c_uOutfitRefreshSeconds = 14400;
constexpr u32 c_uSaleSeconds = 86400;
constexpr u32 c_uFleaSeconds = 21600;
constexpr i32 c_iMaxGeneration = 9;

// What the lists keep for the run.
struct RunLists {
    // A seasonal list asked for before the season switches to its everyday
    // part for the rest of the run.
    bool everydayOnly[CInventory::c_iNumCategories] = {};
    // The sorted copies, with the generation count and length they were
    // sorted for (-1: stale).
    i32 sorted[CInventory::c_iNumCategories][c_iMaxListIds] = {};
    i32 sortedSize[CInventory::c_iNumCategories] = {};
    i32 sortedGeneration[CInventory::c_iNumCategories] = {};
    i32 sortedLength[CInventory::c_iNumCategories] = {};
    i32 outfits[c_iMaxListIds] = {};
    i32 outfitCount = 0;
    RunLists()
    {
        for (i32& g : sortedGeneration)
            g = -1;
    }
};

RunLists s_run;

bool InSeason() { return GetLocalDayOfYear() >= c_iFirstSeasonDay; }

// The list's current length; asking for it on a day before the season
// settles it on its everyday part.
i32 CurrentLength(i32 iCategory, bool bAsking)
{
    const StoreList& list = c_lists[iCategory];
    const i32 iLength = ListLength(list);
    if (list.everyday == iLength || s_run.everydayOnly[iCategory])
        return list.everyday;
    if (InSeason())
        return iLength;
    if (bAsking)
        s_run.everydayOnly[iCategory] = true;
    return list.everyday;
}

// Appends ids[0..n) to out: the unlocked ones in list order, then the locked
// ones generation by generation.
void SortGroup(const i32* pIds, i32 n, i32* pOut, i32& iOut)
{
    const i32 iGenerations = CFamilyTree::GenerationCount();
    for (i32 i = 0; i < n; ++i)
        if (!CInventory::IsLocked(pIds[i]))
            pOut[iOut++] = pIds[i];
    for (i32 g = iGenerations + 1; g <= c_iMaxGeneration; ++g)
        for (i32 i = 0; i < n; ++i)
            if (CInventory::IsLocked(pIds[i]) && CInventory::GetUnlockGeneration(pIds[i]) == g)
                pOut[iOut++] = pIds[i];
}

void SortList(i32 iCategory, i32 iLength)
{
    const StoreList& list = c_lists[iCategory];
    i32 iOut = 0, iStart = 0;
    for (i32 g = 0; g < c_iMaxGroups && list.groups[g] > 0; ++g) {
        SortGroup(list.ids + iStart, list.groups[g], s_run.sorted[iCategory], iOut);
        iStart += list.groups[g];
    }
    if (iStart < iLength)
        SortGroup(list.ids + iStart, iLength - iStart, s_run.sorted[iCategory], iOut);
    s_run.sortedSize[iCategory] = iOut;
    s_run.sortedGeneration[iCategory] = CFamilyTree::GenerationCount();
    s_run.sortedLength[iCategory] = iLength;
}

const i32* SortedList(i32 iCategory, i32& iSize)
{
    const i32 iLength = CurrentLength(iCategory, true);
    if (s_run.sortedGeneration[iCategory] != CFamilyTree::GenerationCount()
        || s_run.sortedLength[iCategory] != iLength)
        SortList(iCategory, iLength);
    iSize = s_run.sortedSize[iCategory];
    return s_run.sorted[iCategory];
}

// For each place in turn a place is drawn and the two swapped.
void Shuffle(i32* pIds, i32 n)
{
    for (i32 p = 0; p < n; ++p) {
        const i32 r = RandomInt(n);
        if (r != p) {
            const i32 t = pIds[p];
            pIds[p] = pIds[r];
            pIds[r] = t;
        }
    }
}

// The candidates shuffled; the first of them become the picks (0 where
// there are too few), all places counted, and the next draw a period on.
void DrawPicks(i32* pCandidates, i32 n, i32* pPicks, i32 iPicks, i32& iCount, u32& uNext, u32 uNow, u32 uPeriod)
{
    Shuffle(pCandidates, n);
    for (i32 i = 0; i < iPicks; ++i)
        pPicks[i] = i < n ? pCandidates[i] : 0;
    iCount = iPicks;
    uNext = uNow + uPeriod;
}

// A time stored further ahead than one period is from another clock: it is
// due at once.
bool IsDue(u32& uNext, u32 uNow, u32 uPeriod)
{
    if ((u64)uNext > (u64)uNow + uPeriod)
        uNext = 1;
    return uNow > uNext;
}

void RefreshSale()
{
    InventoryRecord& r = InventoryState::Record();
    const u32 uNow = CGameClock::Now();
    if (!IsDue(r.nextSale, uNow, c_uSaleSeconds))
        return;
    i32 candidates[Furniture_c_iNumKinds];
    i32 n = 0;
    for (i32 id = Furniture_c_iFirstId; id <= Furniture_c_iLastId; ++id)
        if (!CInventory::IsLocked(id) && !CFurnitureManager::IsPet(id) && CInventory::IsInAnyCategory(id))
            candidates[n++] = id;
    DrawPicks(candidates, n, r.salePicks, Inventory_c_iSalePicks, r.saleCount, r.nextSale, uNow, c_uSaleSeconds);
}

void RefreshFlea()
{
    InventoryRecord& r = InventoryState::Record();
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    if (!IsDue(r.nextFlea, uNow, c_uFleaSeconds))
        return;
    i32 candidates[vyoCountOf(c_fleaCandidates)];
    i32 n = 0;
    for (i32 id : c_fleaCandidates) {
        if (id >= Inventory_c_iNumConsumables) {
            if (!CInventory::IsOwned(id))
                candidates[n++] = id;
        } else if (InventoryState::Item(id).stock != 1 || r.stockLeft[id] != 0) {
            // The market has one unit of each, until the next start.
            r.stockLeft[id] = 1;
            candidates[n++] = id;
        }
    }
    DrawPicks(candidates, n, r.fleaPicks, Inventory_c_iFleaPicks, r.fleaCount, r.nextFlea, uNow, c_uFleaSeconds);
}

// The outfit list: in the season the holiday outfits first.
void BuildOutfitList()
{
    const StoreList& list = c_lists[13];
    const i32 iLength = CurrentLength(13, true);
    i32 n = 0;
    for (i32 i = list.everyday; i < iLength; ++i)
        s_run.outfits[n++] = list.ids[i];
    for (i32 i = 0; i < list.everyday; ++i)
        s_run.outfits[n++] = list.ids[i];
    s_run.outfitCount = n;
}

// The entries a category shows now, without refreshing or settling it.
const i32* Entries(i32 iCategory, bool bAsking, i32& iSize)
{
    InventoryRecord& r = InventoryState::Record();
    switch (c_lists[iCategory].kind) {
    case eList_Sale:
        iSize = r.saleCount;
        return r.salePicks;
    case eList_Flea:
        iSize = r.fleaCount;
        return r.fleaPicks;
    case eList_Outfits:
        iSize = s_run.outfitCount;
        return s_run.outfits;
    case eList_Sorted:
        if (bAsking)
            return SortedList(iCategory, iSize);
        break;
    case eList_Fixed:
        break;
    }
    iSize = CurrentLength(iCategory, bAsking);
    return c_lists[iCategory].ids;
}

bool Lists(i32 iCategory, i32 iItem)
{
    i32 n = 0;
    const i32* pIds = Entries(iCategory, false, n);
    for (i32 i = 0; i < n; ++i)
        if (pIds[i] == iItem)
            return true;
    return false;
}

bool IsCategory(i32 iCategory) { return iCategory >= 0 && iCategory < CInventory::c_iNumCategories; }

} // namespace

void InventoryState::RefreshOutfits(bool bForced)
{
    BuildOutfitList();
    InventoryRecord& r = Record();
    const u32 uNow = CGameClock::Now();
    if (!bForced && uNow < r.nextOutfitRefresh)
        return;
    for (i32 t = 0; t < Inventory_c_iOutfitTiers; ++t) {
        const i32 iBoys = RandomInt(c_outfitTiers[t].count);
        r.boysOffers[t] = c_outfitTiers[t].first + iBoys;
        const i32 iGirls = RandomInt(c_outfitTiers[t].count);
        r.girlsOffers[t] = c_outfitTiers[t].first + iGirls;
    }
    r.nextOutfitRefresh = uNow + c_uOutfitRefreshSeconds;
}

void InventoryState::MarkSortedStale()
{
    for (i32& g : s_run.sortedGeneration)
        g = -1;
}

void InventoryState::ForgetRunLists() { s_run = RunLists(); }

i32 CInventory::GetCategorySize(i32 iCategory)
{
    if (!IsCategory(iCategory))
        return 0;
    switch (c_lists[iCategory].kind) {
    case eList_Sale:
        RefreshSale();
        break;
    case eList_Flea:
        RefreshFlea();
        break;
    case eList_Outfits:
        InventoryState::RefreshOutfits(false);
        break;
    default:
        break;
    }
    i32 n = 0;
    Entries(iCategory, true, n);
    return n;
}

i32 CInventory::GetCategoryItem(i32 iCategory, i32 iIndex)
{
    if (!IsCategory(iCategory))
        return 0;
    i32 n = 0;
    const i32* pIds = Entries(iCategory, true, n);
    return iIndex >= 0 && iIndex < n ? pIds[iIndex] : 0;
}

i32 CInventory::GetCategoryOf(i32 iItem)
{
    for (i32 c = 0; c < c_iNumCategories; ++c)
        if (Lists(c, iItem))
            return c;
    return c_iNoCategory;
}

bool CInventory::IsInAnyCategory(i32 iItem)
{
    for (i32 c : c_furnitureCategories)
        if (Lists(c, iItem))
            return true;
    return false;
}
