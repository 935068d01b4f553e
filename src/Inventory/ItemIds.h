#pragma once
// Item ids, named by the names of the item table's rows (0-429) and of the
// furniture table's (430-745): one id space, eItem_<name>.
#include "core/vyoTypes.h"

enum ItemId : i32 {
    eItem_None = 0,
#define ITEM(id, name, stock, units, price, level, nameText, descText, repair) eItem_##name = id,
#define ITEM_RENAMED(id, key, name, stock, units, price, level, nameText, descText, repair) eItem_##key = id,
#define ITEM_SPARE(id, name, stock, units, price, level, nameText, descText, repair)
#include "Inventory/ItemTable.inc"
#undef ITEM
#undef ITEM_RENAMED
#undef ITEM_SPARE
#define FURNITURE(id, name, image, price, level, layer, nameText, descText, sound, e0, e1, x0, x1, y0, y1, repeat) \
    eItem_##name = id,
#include "Inventory/FurnitureDefs.inc"
#undef FURNITURE
};
