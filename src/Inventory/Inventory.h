#pragma once
// The store's items in one id space (1-224 consumables, 225-429 one-time
// items and services, 430-745 furniture): their names, prices and icons,
// what the store still has of each, what the family owns, and the store's
// categories.
#include "core/vyoTypes.h"

class CInventory {
public:
    static constexpr u32 c_uRecordSize = 1192;
    // The store's categories are 0-24; GetCategoryOf answers c_iNoCategory
    // for an item no category lists.
    static constexpr i32 c_iNumCategories = 25;
    static constexpr i32 c_iNoCategory = 25;

    // The inventory's block of the game record; Reset sets the store up for
    // a new game. Load and Save answer false when they fail.
    static void Reset();
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);
    // Forgets what is kept for the run only (the seasonal lists chosen, the
    // sorted lists, the outfit items' name texts, the flea market's time),
    // as at a start of the application.
    static void ResetRun();

    // Whether the family owns item iItem.
    static bool IsOwned(i32 iItem);
    // Whether the family tree has fewer generations than the item needs,
    // and how many it needs.
    static bool IsLocked(i32 iItem);
    static i32 GetUnlockGeneration(i32 iItem);
    // The list price in coins (0 for an id that is no item).
    static i32 GetPrice(i32 iItem);
    // Units granted per purchase.
    static i32 GetPurchaseQuantity(i32 iItem);
    // How many the store still sells (a one-time item: 1 until owned).
    static i32 GetStockLeft(i32 iItem);
    // After a purchase: one unit less in stock, the one-time item owned, or
    // the sale entry gone.
    static void MarkBought(i32 iItem);
    // One unit goes back to the store (a one-time item is no longer owned).
    static void ReturnToStore(i32 iItem);
    // The repair kits and the weed bomb.
    static bool IsRepairItem(i32 iItem);

    // The string ids of the item's name and description.
    static i32 GetNameTextId(i32 iItem);
    static i32 GetDescTextId(i32 iItem);
    // The item's identifier name; "" when none. GetIdByName: the item of
    // that exact name (ids 1-429 first, then the furniture); 0 when none.
    static const char* GetItemName(i32 iItem);
    static i32 GetIdByName(const char* szName);
    // The outfit look last bought for the boys' (73) or girls' (74)
    // wardrobe item; 0 for any other item.
    static i32 GetPurchasedOutfitLook(i32 iItem);

    // The entries of store category iCategory (0-24; 0 for any other);
    // entry iIndex of it (0 when out of range); the first category that
    // lists item iItem (c_iNoCategory when none).
    static i32 GetCategorySize(i32 iCategory);
    static i32 GetCategoryItem(i32 iCategory, i32 iIndex);
    static i32 GetCategoryOf(i32 iItem);
    // Whether a furniture category (4-8, 10) lists iItem at its current
    // length.
    static bool IsInAnyCategory(i32 iItem);

    // The frame of item iItem's icon in the item strip, counted from iBase.
    static i32 GetIconFrame(i32 iItem, i32 iBase);
    // Draws a consumable's or upgrade's icon at pt (frames from iBase),
    // centred on it or from its top-left, optionally with a drop shadow and
    // pulsing (a selected item).
    static void DrawItem(vyoPoint pt, i32 iItem, i32 iBase, bool bCentred, bool bShadow, bool bPulse, f32 fScale);
    // Draws the item's picture, furniture included, fitted into rc.
    static void DrawItemCard(i32 iItem, const vyoRect& rc);
};
