#pragma once
// The positional sounds of the house world: emitters whose loudness follows
// their distance from the middle of the view, owned by villagers, pets or
// the house itself.
#include "core/vyoTypes.h"

class CEnvironmentalSound {
public:
    // The owner that StopOwner takes for every owner at once.
    static constexpr i32 c_iAllOwners = -1;

    // An emitter of sound iSound for owner iOwner (-1 none) at world point
    // pt: iMode 0 loops, 1 plays now and then at fChance, 2 plays once; its
    // index, or -1 when none is free or the mode is unknown. An emitter
    // already in use with the same sound and point is answered as it is.
    static i32 AddEmitter(i32 iSound, i32 iOwner, i32 iMode, vyoPoint pt, f32 fChance, f32 fVolume);
    // Stops every playing emitter of owner iOwner (a villager or pet id, or
    // c_iAllOwners); the emitters stay and may start again.
    static void StopOwner(i32 iOwner);
};
