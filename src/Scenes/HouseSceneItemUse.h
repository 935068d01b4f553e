#pragma once
// The consumables of the item bar used on a villager or a place: drinks
// that make sleepy or lively, candies and fruit that please (praised three
// times over), the storyteller's toy, the weed bomb and the anti-spam
// software.
#include "core/vyoTypes.h"

class CVillager;

namespace HouseSceneItemUse {
// Item iItem used at world point w on villager pV (null: nobody there).
// Used up and deselected, only deselected, or kept selected as each item's
// rules say.
void UseItemOnVillager(CVillager* pV, i32 iItem, vyoPoint w);
// Whether iItem is one of the items this handles.
bool Handles(i32 iItem);
} // namespace HouseSceneItemUse
