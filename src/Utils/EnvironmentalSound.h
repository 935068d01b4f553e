#pragma once
// The positional sounds of the house world: emitters whose loudness follows
// their distance from the middle of the view, owned by villagers, pets or
// the house itself.
#include "core/vyoTypes.h"

class CEnvironmentalSound {
public:
    // The owner that StopOwner takes for every owner at once.
    static constexpr i32 c_iAllOwners = -1;

    // An emitter of sound iSound at world point pt for owner iOwner (-1 the
    // house): mode 0 always, 1 at random with chance fChance, 2 once; its
    // index, or -1 when none is free or the mode is unknown.
    static i32 AddEmitter(i32 iSound, i32 iOwner, i32 iMode, vyoPoint pt, f32 fChance, f32 fVolume);
    // Once per house-scene tick: the emitters' loudness by their distance
    // from the view's centre, and the random and one-shot starts.
    static void Update();
    // Stops every playing emitter of owner iOwner (a villager or pet id, or
    // c_iAllOwners); the emitters stay and may start again.
    static void StopOwner(i32 iOwner);
};
