#pragma once
// The positional sounds of the house world: emitters whose loudness follows
// their distance from the middle of the view, owned by villagers, pets or
// the house itself.
#include "core/vyoTypes.h"

class CEnvironmentalSound {
public:
    // The owner that StopOwner takes for every owner at once.
    static constexpr i32 c_iAllOwners = -1;

    // Stops every playing emitter of owner iOwner (a villager or pet id, or
    // c_iAllOwners); the emitters stay and may start again.
    static void StopOwner(i32 iOwner);
};
