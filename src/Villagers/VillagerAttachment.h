#pragma once
// What a villager can carry attached effects from (floating effects,
// positional sounds, smoke, the potion): each attachment is one entry of the
// object's own, which the villager moves and updates and tells when it ends.
#include "core/vyoTypes.h"

class CVillager;

class IVillagerAttachment {
public:
    virtual void Reserved0() {}
    // Frees the object's entry iIndex.
    virtual void Remove(i32 /*iIndex*/) {}
    virtual void Reserved2() {}
    // Told before Remove when the villager's attachment of entry iIndex ends.
    virtual void OnDetach(CVillager& /*v*/, i32 /*iIndex*/) {}
    // Per frame, with the game seconds since entry iIndex was attached.
    virtual void Update(CVillager& /*v*/, i32 /*iIndex*/, u32 /*uElapsed*/) {}
    // Moves entry iIndex to a world point.
    virtual void SetPosition(i32 /*iIndex*/, vyoPoint /*pt*/) {}

protected:
    // Never deleted through the interface.
    ~IVillagerAttachment() = default;
};

// One attachment of a villager.
struct CAttachmentSlot {
    IVillagerAttachment* object = nullptr;
    i32 slot = 0; // the object's own entry
    // Offset from the villager's position, scaled by the child scale.
    i32 dx = 0;
    i32 dy = 0;
    u32 expiry = 0; // elapsed seconds; 0: none
    i32 start = 0; // game-clock time of attaching
};
