#pragma once
// Every piece of furniture the family owns, standing in the house or
// waiting in the inventory bar.
#include "core/vyoTypes.h"

class CFurnitureManager {
public:
    // The furniture's block of the game record. Load restores the pieces
    // and stamps the placed ones into the content map; each answers false
    // when it fails.
    static void Reset();
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);
    // Puts a new piece of item iItem into the inventory bar; a full list
    // takes nothing.
    static void AddToInventory(i32 iItem);
};
