#pragma once
// Smoke emitters of the house: each puffs floating smoke effects near its
// point at its rate while it is on.
#include "core/vyoTypes.h"

class IVillagerAttachment;

constexpr i32 Smoke_c_iNumEmitters = 16;

struct CSmokeEmitter {
    bool on = false;
    vyoPoint pt;
    i32 rate = 0; // puffs per 25 seconds, about; 0 puffs nothing
    i32 kind = 0; // the floating effect puffed
    i32 remaining = 0; // puffs left; 0: no limit
    u32 nextTime = 0; // tick milliseconds of the next puff
};

class CSmoke {
public:
    // Every emitter off (a new game).
    static void Reset();
    // One house-scene update: due emitters puff.
    static void Update();
    // The emitters as a villager attachment: Remove switches emitter i off,
    // SetPosition moves it.
    static IVillagerAttachment& Attachment();
    // Emitter i (0-15), null out of range.
    static CSmokeEmitter* GetEmitter(i32 i);
};
