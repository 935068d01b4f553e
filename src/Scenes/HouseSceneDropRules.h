#pragma once
// What a villager in the player's hand does: what it lets fall and says
// when it is lifted, and where it lands and what it starts when it is put
// down (the room's handler, a pet beside it, a household member under it).
#include "core/vyoTypes.h"

class CVillager;

namespace HouseSceneDropRules {
// The lift: what it holds falls (the belly stays), it leaves its plan, it
// says its voice or its sickness, and dust rises unless it stood on open
// ground or the weather is wet.
void Lift(CVillager& v);
// The landing: 20 px below its feet on open ground, then the first that
// takes it of what lies at its feet, the room, a pet, a household member
// (none of the last three on deep water); dust or a splash where it lands.
void Drop(CVillager& v);
// The dropped villager d on the member at its feet: a story or tickling
// for a child, a try for a baby for two employed grown-ups, a game for two
// children. False when nobody there answered.
bool DropOnVillager(CVillager& d);
// The dropped villager strokes a pet beside its feet; false when none is.
bool DropNearPet(CVillager& v);
} // namespace HouseSceneDropRules
