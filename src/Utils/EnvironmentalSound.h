#pragma once
// The positional sounds of the house world: 100 emitters whose loudness
// follows their distance from the middle of the view, owned by villagers,
// pets or the house itself. A looping emitter plays while it is heard; a
// random one starts by chance while heard (not while the random sounds are
// held back, as fog holds them); a one-shot emitter is freed as soon as it
// starts, its sound playing on unattended. An emitter stays "playing" after
// a sound that does not loop has ended, so it starts again only after it has
// fallen silent by distance. Main thread only.
#include "core/vyoTypes.h"

class IVillagerAttachment;

constexpr i32 EnvironmentalSound_c_iNumEmitters = 100;

enum eEmitterMode : i32 {
    eEmitter_Loop = 0,
    eEmitter_Random = 1,
    eEmitter_Once = 2,
};

struct SoundEmitter {
    bool inUse = false;
    bool playing = false;
    i32 lastStart = 0; // elapsed seconds
    i32 sound = -1;
    i32 owner = -1; // a villager or pet id; -1: none
    i32 mode = eEmitter_Loop;
    vyoPoint pos; // world pixels
    f32 chance = 0.0f; // percent per update; 0: whenever heard
    f32 volume = 0.0f; // the loudness at 200 pixels, at most 1 nearer
};

class CEnvironmentalSound {
public:
    // The owner that StopOwner takes for every owner at once.
    static constexpr i32 c_iAllOwners = -1;
    // Below this loudness an emitter is not heard.
    static constexpr f32 c_fAudible = 0.1f;

    // An emitter for sound iSound at world point pt; the same sound at the
    // same point gives the emitter already there. A looping emitter has no
    // owner and no chance. -1 for a mode outside eEmitterMode or a full
    // table.
    static i32 AddEmitter(i32 iSound, i32 iOwner, i32 iMode, vyoPoint pt, f32 fChance, f32 fVolume);
    // Per frame: loudness from the view's centre, starts and stops.
    static void Update();
    // Stops every playing emitter of owner iOwner (a villager or pet id, or
    // c_iAllOwners); the emitters stay and may start again.
    static void StopOwner(i32 iOwner);
    // While held, random emitters do not start.
    static void HoldRandom();
    static void ReleaseRandom();
    static bool IsHoldingRandom();
    // The loudness of a sound of fVolume heard fDistance pixels away.
    static f32 Loudness(f32 fVolume, f32 fDistance);

    // The table as a villager attachment: Remove frees an emitter (its sound
    // stopped), SetPosition moves it.
    static IVillagerAttachment& Attachment();
    // Emitter i as it stands; a free spare for an index out of range.
    static const SoundEmitter& GetEmitter(i32 i);
    // Every emitter free and silent and nothing held, as at program start
    // (tests).
    static void Clear();
};
