#pragma once
// What a villager does when the player drops it on a room of the house:
// each room of the content map has a handler (wash at the sink, watch
// television on the couch, work in the workshop ...) and the direction in
// which a dropped villager is placed.
#include "core/vyoTypes.h"

class CVillager;

class CDropHandlers {
public:
    // Runs room iRoom's handler on villager v; false when the room has none
    // or its handler leaves the drop to the house scene.
    static bool Run(CVillager& v, i32 iRoom);
    // The placement direction of room iRoom for CContentMap::FindOpenPosition;
    // -1 for a room without a handler.
    static i32 SnapZone(i32 iRoom);
};

// Runs the walk trigger of a content-map cell's extra value iExtra on v (a
// route put in front of its plan); false when the value has none.
bool RunWalkTrigger(CVillager& v, i32 iExtra);
