/*
 * Builds the furniture table from the rows of an include file and answers lookups on it by id or
 * by name. The price, text, level and image lookups go through GetDefinition, which falls back to
 * the first row, so an unknown id gets that row's values.
 */
#include "Inventory/FurnitureDefs.h"
#include "Inventory/FurnitureManager.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageTable.h"
#include "Utils/SoundIds.h"
#include "Villagers/FamilyTree.h"
#include "core/vyoString.h"
#include <cstring>

// The macro takes effects for rotations 0 and 1 only; 2 and 3 get zeros, which means no effect. If
// the include held fewer rows than the array, the rest would be zeroed with a null name, so the
// name lookups must test for null.
const FurnitureDefinition CFurnitureDefs::sm_rows[Furniture_c_iNumKinds] = {
#define FURNITURE(id, name, image, price, level, layer, nameText, descText, sound, e0, e1, x0, x1, y0, y1, repeat) \
    {id, #name, image, price, level, layer, nameText, descText, 0, sound, {e0, e1, 0, 0}, {x0, x1, 0, 0},            \
     {y0, y1, 0, 0}, repeat},
#include "Inventory/FurnitureDefs.inc"
#undef FURNITURE
};

namespace {

bool IsFurnitureId(i32 iItem) { return iItem >= Furniture_c_iFirstId && iItem <= Furniture_c_iLastId; }

} // namespace

const FurnitureDefinition& CFurnitureManager::GetDefinition(i32 iItem)
{
    const FurnitureDefinition* pRows = CFurnitureDefs::GetRows();
    if (!IsFurnitureId(iItem))
        return pRows[0];
    // The rows are in no order of their ids; each id is looked up once.
    static const FurnitureDefinition* s_cache[Furniture_c_iNumKinds] = {};
    const FurnitureDefinition*& pCached = s_cache[iItem - Furniture_c_iFirstId];
    if (!pCached) {
        // Set before the search, so an id without a row is remembered too, as the first row, and
        // the table is not searched for it again.
        pCached = &pRows[0];
        for (i32 i = 0; i < CFurnitureDefs::GetRowCount(); ++i)
            if (pRows[i].id == iItem) {
                pCached = &pRows[i];
                break;
            }
    }
    return *pCached;
}

const char* CFurnitureManager::GetName(i32 iItem)
{
    const char* szName = GetDefinition(iItem).szName;
    return szName ? szName : "";
}

i32 CFurnitureManager::GetPrice(i32 iItem) { return GetDefinition(iItem).price; }
i32 CFurnitureManager::GetNameTextId(i32 iItem) { return GetDefinition(iItem).nameText; }
i32 CFurnitureManager::GetDescTextId(i32 iItem) { return GetDefinition(iItem).descText; }
i32 CFurnitureManager::GetUnlockGeneration(i32 iItem) { return GetDefinition(iItem).level; }

i32 CFurnitureManager::GetIdByName(const char* szName)
{
    if (!szName)
        return 0;
    for (i32 i = 0; i < CFurnitureDefs::GetRowCount(); ++i) {
        const FurnitureDefinition& row = CFurnitureDefs::GetRows()[i];
        if (row.szName && std::strcmp(row.szName, szName) == 0)
            return row.id;
    }
    return 0;
}

bool CFurnitureManager::IsLockedByGeneration(i32 iItem)
{
    return CFamilyTree::GenerationCount() < GetUnlockGeneration(iItem);
}

bool CFurnitureManager::IsPet(i32 iItem) { return iItem >= Furniture_c_iFirstPet && iItem <= Furniture_c_iLastPet; }

const char* CFurnitureManager::GetFootprintFileName(i32 iItem)
{
    static char s_szName[256];
    const ImageTableRow* pRow = CImageTable::FindRow(GetDefinition(iItem).image);
    const char* szFile = pRow && pRow->file ? pRow->file : "";
    // Only the part up to the first slash is cut and the extension stays: "a/b.png" gives
    // "b.png.fmap". Without an image row the result is just ".fmap".
    const char* pSlash = std::strchr(szFile, '/');
    StrFormat(s_szName, sizeof s_szName, "%s.fmap", pSlash ? pSlash + 1 : szFile);
    return s_szName;
}
