// The item catalogue: the built-in item table, what the store still has and
// what the family owns, prices and texts, and the saved record. The store's
// lists are in StoreLists.cpp.
#include "Inventory/Inventory.h"
#include "Game/GameRecord.h"
#include "Game/theGameState.h"
#include "Inventory/FurnitureDefs.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/InventoryState.h"
#include "Inventory/ItemIds.h"
#include "Utils/AnalyticsManager.h"
#include "Villagers/FamilyTree.h"
#include "core/vyoLog.h"
#include "core/vyoString.h"
#include <cstring>

#define INVENTORY_FIELD(m, t, n) VYO_FIELD(InventoryRecord, m, t, n)
// The row order is the layout of the saved block, so moving or resizing a row breaks existing
// saves. nextFlea has no row: it belongs to the run, and Load carries the current value over.
const vyoRecordField Inventory_c_fields[] = {
    INVENTORY_FIELD(stockLeft, eField_I32, Inventory_c_iNumConsumables),
    INVENTORY_FIELD(owned, eField_U8, Inventory_c_iNumOneTime),
    INVENTORY_FIELD(pad, eField_U8, 3),
    INVENTORY_FIELD(boysOffers, eField_I32, Inventory_c_iOutfitTiers),
    INVENTORY_FIELD(girlsOffers, eField_I32, Inventory_c_iOutfitTiers),
    INVENTORY_FIELD(boysLook, eField_I32, 1),
    INVENTORY_FIELD(girlsLook, eField_I32, 1),
    INVENTORY_FIELD(nextOutfitRefresh, eField_U32, 1),
    INVENTORY_FIELD(salePicks, eField_I32, Inventory_c_iSalePicks),
    INVENTORY_FIELD(saleCount, eField_I32, 1),
    INVENTORY_FIELD(nextSale, eField_U32, 1),
    INVENTORY_FIELD(fleaPicks, eField_I32, Inventory_c_iFleaPicks),
    INVENTORY_FIELD(fleaCount, eField_I32, 1),
};
const size_t Inventory_c_uNumFields = vyoCountOf(Inventory_c_fields);
#undef INVENTORY_FIELD

namespace {

// The macros drop the id, so a row's position is its item id. The rows in the included table must
// stand in id order without gaps, spare ones included, or each later item takes its neighbour's
// data.
const ItemRow c_items[Inventory_c_iNumItems] = {
#define ITEM_SPARE(id, name, stock, units, price, level, nameText, descText, repair) \
    {name, stock, units, price, level, nameText, descText, repair},
#define ITEM_RENAMED(id, key, name, stock, units, price, level, nameText, descText, repair) \
    ITEM_SPARE(id, name, stock, units, price, level, nameText, descText, repair)
#define ITEM(id, name, stock, units, price, level, nameText, descText, repair) \
    ITEM_SPARE(id, #name, stock, units, price, level, nameText, descText, repair)
#include "Inventory/ItemTable.inc"
#undef ITEM
#undef ITEM_RENAMED
#undef ITEM_SPARE
};

constexpr i32 c_iBoysWardrobe = eItem_PurchasedBoysOutfit;
constexpr i32 c_iGirlsWardrobe = eItem_PurchasedGirlsOutfit;
constexpr i32 c_iAdoption = eItem_Adoption;
constexpr i32 c_iFirstBedroom = eItem_ExpansionBedroom1;
constexpr i32 c_iAntiSpamSoftware = eItem_AntiSpamSoftware;
// The last look of an outfit; 50-52 are the holiday outfits.
constexpr i32 c_iMaxLook = 52;
constexpr i32 c_iFirstHolidayLook = 50;

// One remodel per room is applied at a time.
struct RemodelGroup {
    i32 first, last;
};
// Both ends belong to the group, so the ids of one room must be consecutive.
constexpr RemodelGroup c_remodelGroups[] = {{eItem_SWBathroomUpgradeBlue, eItem_SWBathroomUpgradePink},
                                            {eItem_Beige_kitchen, eItem_Yellow_kitchen},
                                            {eItem_Blue_office, eItem_Red_office},
                                            {eItem_Beige_workshop, eItem_Checkered_workshop}};
// A remodel's bought-before mark lies in the owned byte of id + 100.
constexpr i32 c_iRemodelMarkOffset = 100;

InventoryRecord InitialRecord()
{
    // Everything but the stock starts at zero, including the outfit offers, which get their values
    // only in Reset.
    InventoryRecord rec = {};
    for (i32 i = 0; i < Inventory_c_iNumConsumables; ++i)
        rec.stockLeft[i] = c_items[i].stock;
    return rec;
}

// Built from c_items, which must stay defined above it: objects of one file are initialised in the
// order of their definition.
InventoryRecord s_record = InitialRecord();
// The wardrobe items' name texts follow the outfit last bought, for the run.
i32 s_iBoysWardrobeText = c_items[c_iBoysWardrobe].nameText;
i32 s_iGirlsWardrobeText = c_items[c_iGirlsWardrobe].nameText;

// Id 0 means no item, though the table has a row for it.
bool IsCatalogued(i32 iItem) { return iItem >= 1 && iItem < Inventory_c_iNumItems; }
bool IsConsumable(i32 iItem) { return iItem >= 1 && iItem < Inventory_c_iNumConsumables; }
bool IsFurniture(i32 iItem) { return iItem >= Furniture_c_iFirstId && iItem <= Furniture_c_iLastId; }
bool IsOwnedFlag(i32 iItem) { return iItem >= Inventory_c_iFirstOneTime && iItem < Inventory_c_iNumItems; }

const RemodelGroup* RemodelGroupOf(i32 iItem)
{
    for (const RemodelGroup& g : c_remodelGroups)
        if (iItem >= g.first && iItem <= g.last)
            return &g;
    return nullptr;
}

// The index is not checked. Callers must pass an id from Inventory_c_iFirstOneTime up to the end
// of the catalogue.
u8& OwnedByte(i32 iItem) { return s_record.owned[iItem - Inventory_c_iFirstOneTime]; }
// The mark outlives the remodel itself: applying another one clears the owned byte but not this
// one, which is what makes going back free in GetPrice.
u8& RemodelMark(i32 iRemodel) { return OwnedByte(iRemodel + c_iRemodelMarkOffset); }

// Takes the pick out of a list, the later picks moving up.
void RemovePick(i32* pPicks, i32& iCount, i32 iCapacity, i32 iItem)
{
    // The count is capped at the capacity, so the search cannot run past the array.
    const i32 n = iCount < iCapacity ? iCount : iCapacity;
    for (i32 i = 0; i < n; ++i) {
        if (pPicks[i] != iItem)
            continue;
        // The whole capacity moves up, not just the counted part, and the freed last place becomes
        // 0, the empty pick. Taking 7 out of 5, 7, 9 leaves 5, 9, 0. Only the first match goes.
        for (i32 j = i; j + 1 < iCapacity; ++j)
            pPicks[j] = pPicks[j + 1];
        pPicks[iCapacity - 1] = 0;
        --iCount;
        return;
    }
}

// Called once a consumable's purchase has gone through. An outfit changes the wardrobe's look and
// name text; other items leave the flea market's list if they are on it.
void MarkOutfitBought(i32 iItem)
{
    InventoryRecord& r = s_record;
    const i32 iText = c_items[iItem].nameText;
    if (iItem >= 18 && iItem <= 20) {
        // The three ids are the price tiers, so item 19 takes boysOffers[1]. The look is copied
        // because the offers can be drawn anew later.
        r.boysLook = r.boysOffers[iItem - 18];
        s_iBoysWardrobeText = iText;
    } else if (iItem >= 21 && iItem <= 23) {
        r.girlsLook = r.girlsOffers[iItem - 21];
        s_iGirlsWardrobeText = iText;
    } else if (iItem >= 75 && iItem <= 77) {
        // Holiday outfits have fixed looks instead of offers: 75 gives 50 and 77 gives 52.
        r.boysLook = c_iFirstHolidayLook + iItem - 75;
        s_iBoysWardrobeText = iText;
    } else if (iItem >= 78 && iItem <= 80) {
        r.girlsLook = c_iFirstHolidayLook + iItem - 78;
        s_iGirlsWardrobeText = iText;
    } else {
        RemovePick(r.fleaPicks, r.fleaCount, Inventory_c_iFleaPicks, iItem);
    }
}

// Collects what a loaded block needed repaired, for one log line.
class CRepairs {
public:
    // The caller works out bGood beforehand; a bad value is overwritten in place with good and
    // counted.
    template <typename T>
    void Check(T& value, bool bGood, T good, const char* szField)
    {
        if (bGood)
            return;
        value = good;
        // The old count is tested, so only the first repaired field leaves its name for the log.
        if (m_iCount++ == 0)
            StrCopy(m_szFirst, szField);
    }
    void Log() const
    {
        if (m_iCount > 0)
            vyoLog::Instance()->Write("Inventory block: %d values out of range were repaired (first: %s)", m_iCount,
                                      m_szFirst);
    }

private:
    i32 m_iCount = 0;
    char m_szFirst[32] = {};
};

void RepairLooks(i32* pOffers, i32& iLook, CRepairs& repairs)
{
    // The first look of each price tier stands in for a lost offer.
    constexpr i32 c_tierFirstLook[Inventory_c_iOutfitTiers] = {0, 32, 44};
    // An offer of 53 in the second tier becomes 32, so the tier still shows an outfit of its own
    // price.
    for (i32 t = 0; t < Inventory_c_iOutfitTiers; ++t)
        repairs.Check(pOffers[t], pOffers[t] >= 0 && pOffers[t] <= c_iMaxLook, c_tierFirstLook[t], "outfit offer");
    repairs.Check(iLook, iLook >= 0 && iLook <= c_iMaxLook, 0, "outfit look");
}

// Works on a freshly read record before it replaces the live one. Bad values are mended one by
// one, so a damaged field does not cost the player the whole block.
void Repair(InventoryRecord& r)
{
    CRepairs repairs;
    // MarkBought does not count a negative stock down, so a limited item left at -1 would never
    // sell out. Items with -1 in the table are skipped, as Load replaces their counts anyway.
    for (i32 i = 0; i < Inventory_c_iNumConsumables; ++i)
        if (c_items[i].stock != -1)
            repairs.Check(r.stockLeft[i], r.stockLeft[i] >= 0, 0, "stock");
    // Any value above 1 already reads as owned, so the repair keeps the item with the family.
    for (u8& owned : r.owned)
        repairs.Check(owned, owned <= 1, (u8)1, "owned flag");
    RepairLooks(r.boysOffers, r.boysLook, repairs);
    RepairLooks(r.girlsOffers, r.girlsLook, repairs);
    // A negative count becomes 0 and one that is too large becomes the list's capacity.
    repairs.Check(r.saleCount, r.saleCount >= 0 && r.saleCount <= Inventory_c_iSalePicks,
                  r.saleCount < 0 ? 0 : Inventory_c_iSalePicks, "sale count");
    // 0 is an empty place and stays. The sale list holds furniture only, while the flea list below
    // takes any catalogued item.
    for (i32& pick : r.salePicks)
        repairs.Check(pick, pick == 0 || IsFurniture(pick), 0, "sale pick");
    repairs.Check(r.fleaCount, r.fleaCount >= 0 && r.fleaCount <= Inventory_c_iFleaPicks,
                  r.fleaCount < 0 ? 0 : Inventory_c_iFleaPicks, "flea count");
    for (i32& pick : r.fleaPicks)
        repairs.Check(pick, pick == 0 || IsCatalogued(pick), 0, "flea pick");
    repairs.Log();
}

} // namespace

// An id outside the table gets row 0, so the reference is valid for any argument.
const ItemRow& InventoryState::Item(i32 iItem) { return c_items[iItem >= 0 && iItem < Inventory_c_iNumItems ? iItem : 0]; }
InventoryRecord& InventoryState::Record() { return s_record; }
// The table's stock decides this, not the id range that IsOwnedFlag tests.
bool InventoryState::IsOneTime(i32 iItem) { return IsCatalogued(iItem) && c_items[iItem].stock == 1; }

// Starts the catalogue of a new game: full stock, nothing owned, no sale or flea picks.
void CInventory::Reset()
{
    InventoryRecord& r = s_record;
    for (i32 i = 0; i < Inventory_c_iNumConsumables; ++i)
        r.stockLeft[i] = c_items[i].stock;
    std::memset(r.owned, 0, sizeof r.owned);
    std::memset(r.fleaPicks, 0, sizeof r.fleaPicks);
    InventoryState::RefreshOutfits(true);
    // The first looks are copied from the offers, so RefreshOutfits has to run before this.
    r.boysLook = r.boysOffers[0];
    r.girlsLook = r.girlsOffers[0];
    std::memset(r.salePicks, 0, sizeof r.salePicks);
    r.saleCount = 0;
    r.nextSale = 1;
    r.fleaCount = 0;
    r.nextFlea = 1;
    InventoryState::MarkSortedStale();
}

// Puts back only what lives for the run and is not in the saved block; stock, owned items and
// looks stay.
void CInventory::ResetRun()
{
    s_iBoysWardrobeText = c_items[c_iBoysWardrobe].nameText;
    s_iGirlsWardrobeText = c_items[c_iGirlsWardrobe].nameText;
    s_record.nextFlea = 0;
    InventoryState::ForgetRunLists();
}

bool CInventory::Load(const u8* pBlock)
{
    vyoByteReader reader(pBlock, c_uRecordSize);
    // Reading goes into a copy, so a block that fails to read leaves the live record as it was.
    InventoryRecord read = s_record;
    if (!ReadRecord(reader, &read, Inventory_c_fields, Inventory_c_uNumFields))
        return false;
    Repair(read);
    // Unlimited items keep what this run made of them (the flea market's
    // single units); the market's time is this run's too.
    for (i32 i = 0; i < Inventory_c_iNumConsumables; ++i)
        if (c_items[i].stock == -1)
            read.stockLeft[i] = s_record.stockLeft[i];
    // The reader has no field for this time, so it is taken from the live record.
    read.nextFlea = s_record.nextFlea;
    s_record = read;
    return true;
}

bool CInventory::Save(u8* pBlock)
{
    vyoByteWriter writer(pBlock, c_uRecordSize);
    // The copy lets the padding be zeroed without touching the live record, so equal states give
    // equal bytes.
    InventoryRecord saved = s_record;
    std::memset(saved.pad, 0, sizeof saved.pad);
    WriteRecord(writer, &saved, Inventory_c_fields, Inventory_c_uNumFields);
    // One more zero word follows the fields; Load does not read it. It has to fit in c_uRecordSize
    // too, or the save reports failure.
    writer.WriteU32(0);
    return !writer.Failed();
}

bool CInventory::IsOwned(i32 iItem)
{
    // The four services judged by the selected villager's state: the
    // villagers carry none of it yet, so none counts as done.
    if (iItem >= 268 && iItem <= 271)
        return false;
    // A piece of furniture counts as owned while it is placed, which the furniture manager knows;
    // there is no byte for it here.
    if (IsFurniture(iItem))
        return CFurnitureManager::IsPlaced(iItem);
    if (IsOwnedFlag(iItem))
        return OwnedByte(iItem) != 0;
    // This purchase is kept as a flag of the game state, which may not exist yet, so that is
    // tested first. Other consumables are never owned.
    if (iItem == c_iAntiSpamSoftware)
        return theGameState::Exists() && theGameState::Instance()->Flag(eGameFlag_AntiSpam).set != 0;
    return false;
}

bool CInventory::IsLocked(i32 iItem)
{
    if (IsFurniture(iItem))
        return CFurnitureManager::IsLockedByGeneration(iItem);
    // The level is the first generation that may buy: an item of level 3 is locked at generation 2
    // and open at 3. Unknown ids are not locked.
    return IsCatalogued(iItem) && CFamilyTree::GenerationCount() < c_items[iItem].level;
}

i32 CInventory::GetUnlockGeneration(i32 iItem)
{
    if (IsFurniture(iItem))
        return CFurnitureManager::GetUnlockGeneration(iItem);
    return IsCatalogued(iItem) ? c_items[iItem].level : 0;
}

i32 CInventory::GetPrice(i32 iItem)
{
    if (IsFurniture(iItem))
        return CFurnitureManager::GetPrice(iItem);
    if (!IsCatalogued(iItem))
        return 0;
    // Medicine sells at a quarter of its list price.
    if (iItem >= 24 && iItem <= 33)
        return c_items[iItem].price / 4;
    // A remodel bought once is applied again for free, even after another one has replaced it.
    if (RemodelGroupOf(iItem) && RemodelMark(iItem) != 0)
        return 0;
    return c_items[iItem].price;
}

i32 CInventory::GetPurchaseQuantity(i32 iItem) { return IsCatalogued(iItem) ? c_items[iItem].units : 0; }

// Unlimited consumables return their negative count as it is, so callers must not read below zero
// as sold out.
i32 CInventory::GetStockLeft(i32 iItem)
{
    if (IsConsumable(iItem))
        return s_record.stockLeft[iItem];
    // Adoption depends on room in the family and is tested before its flag, so a full family finds
    // none left.
    if (iItem == c_iAdoption && CFamilyTree::ChildPlacesLeft() <= 0)
        return 0;
    if (IsOwnedFlag(iItem))
        return OwnedByte(iItem) ? 0 : 1;
    // Furniture and unknown ids end here and count as available.
    return 1;
}

// Records a purchase in the catalogue only; taking the money and placing a piece are not done
// here.
void CInventory::MarkBought(i32 iItem)
{
    InventoryRecord& r = s_record;
    if (iItem == c_iFirstBedroom)
        CAnalyticsManager::Bedroom1Complete();
    if (IsFurniture(iItem)) {
        RemovePick(r.salePicks, r.saleCount, Inventory_c_iSalePicks, iItem);
        return;
    }
    if (IsConsumable(iItem)) {
        // A sold-out item leaves at once, before the outfit look or the flea list can change.
        if (r.stockLeft[iItem] == 0)
            return;
        // Unlimited stock is negative and is not counted down.
        if (r.stockLeft[iItem] > 0)
            --r.stockLeft[iItem];
        MarkOutfitBought(iItem);
        return;
    }
    // Only items the table stocks once have a flag to set.
    if (!IsOwnedFlag(iItem) || c_items[iItem].stock != 1)
        return;
    if (const RemodelGroup* pGroup = RemodelGroupOf(iItem)) {
        // The whole group is cleared first, since one remodel per room applies. Buying pink after
        // blue leaves blue at 0 and pink at 1, with both marks set, so blue then costs nothing.
        for (i32 i = pGroup->first; i <= pGroup->last; ++i)
            OwnedByte(i) = 0;
        RemodelMark(iItem) = 1;
    }
    OwnedByte(iItem) = 1;
}

// Unlimited stock stays negative. A returned remodel loses its owned byte but keeps its mark, and
// an outfit's look is not turned back.
void CInventory::ReturnToStore(i32 iItem)
{
    if (IsConsumable(iItem) && s_record.stockLeft[iItem] >= 0)
        ++s_record.stockLeft[iItem];
    else if (IsOwnedFlag(iItem) && c_items[iItem].stock == 1)
        OwnedByte(iItem) = 0;
}

bool CInventory::IsRepairItem(i32 iItem) { return IsCatalogued(iItem) && c_items[iItem].repair != 0; }

i32 CInventory::GetNameTextId(i32 iItem)
{
    if (IsFurniture(iItem))
        return CFurnitureManager::GetNameTextId(iItem);
    // The wardrobes are asked before the table, because their name follows the outfit last bought.
    if (iItem == c_iBoysWardrobe)
        return s_iBoysWardrobeText;
    if (iItem == c_iGirlsWardrobe)
        return s_iGirlsWardrobeText;
    return IsCatalogued(iItem) ? c_items[iItem].nameText : 0;
}

i32 CInventory::GetDescTextId(i32 iItem)
{
    if (IsFurniture(iItem))
        return CFurnitureManager::GetDescTextId(iItem);
    return IsCatalogued(iItem) ? c_items[iItem].descText : 0;
}

const char* CInventory::GetItemName(i32 iItem)
{
    if (IsFurniture(iItem))
        return CFurnitureManager::GetName(iItem);
    // A row may have no name, and the result then falls through to the empty string, so callers
    // never get null from this table.
    if (iItem >= 0 && iItem < Inventory_c_iNumItems && c_items[iItem].szName)
        return c_items[iItem].szName;
    return "";
}

i32 CInventory::GetIdByName(const char* szName)
{
    if (!szName)
        return 0;
    // Starts at 1 because 0 is the answer for no item. The comparison is exact, and a catalogue
    // item wins over furniture of the same name.
    for (i32 i = 1; i < Inventory_c_iNumItems; ++i)
        if (std::strcmp(c_items[i].szName, szName) == 0)
            return i;
    return CFurnitureManager::GetIdByName(szName);
}

// 0 is also a real look, so the result means something only for the two wardrobe items.
i32 CInventory::GetPurchasedOutfitLook(i32 iItem)
{
    if (iItem == c_iBoysWardrobe)
        return s_record.boysLook;
    return iItem == c_iGirlsWardrobe ? s_record.girlsLook : 0;
}

// Each item has two frames in a row: item 1 starts at iBase, item 2 at iBase + 2 and item 224 at
// iBase + 446. Higher ids give plain 0, without the base.
i32 CInventory::GetIconFrame(i32 iItem, i32 iBase) { return iItem <= 224 ? iBase + 2 * iItem - 2 : 0; }
