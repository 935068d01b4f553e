#pragma once
// The positional sounds of the house world: emitters whose loudness follows
// their distance from the middle of the view, owned by villagers, pets or
// the house itself.
#include "core/vyoTypes.h"

class CEnvironmentalSound {
public:
    // The owner that StopOwner takes for every owner at once.
    static constexpr i32 c_iAllOwners = -1;

    // Adds an emitter of iSound at world point pt for owner iOwner (mode 0
    // loops for no owner, 1 plays now and then at fChance, 2 plays once) at
    // fVolume; answers its index, or -1 when none is free or the mode is
    // unknown. An emitter of the same sound at the same point is answered
    // as it is.
    static i32 AddEmitter(i32 iSound, i32 iOwner, i32 iMode, vyoPoint pt, f32 fChance, f32 fVolume);
    // Stops every playing emitter of owner iOwner (a villager or pet id, or
    // c_iAllOwners); the emitters stay and may start again.
    static void StopOwner(i32 iOwner);
};
