#pragma once
// What villagers carry, by kind: observers of a kind may refuse an object
// before a villager takes it into its hand and hear when it is put down.
// Kinds 0-78 are household objects, 79-114 and 134-169 the six collections
// of twelve collectables, 115-133 the messes.
#include "core/vyoTypes.h"

class CVillager;

// An observer of carried kinds.
class ICollectable {
public:
    // Whether the villager may take an object of kind iKind into its hand.
    virtual bool StartCarrying(CVillager& villager, i32 iKind) = 0;
    // The villager has put an object of kind iKind down.
    virtual void StopCarrying(CVillager& villager, i32 iKind) = 0;
    // Claims for the villager an object lying at world point pt: its kind,
    // or -1.
    virtual i32 FindItemAt(CVillager& villager, vyoPoint pt) = 0;

protected:
    ~ICollectable() = default;
};

class CCollectable {
public:
    static constexpr i32 c_iNumKinds = 254;

    // Asks the observers of iKind, in the order they registered, whether
    // the villager may take it; true as soon as one accepts, and for a kind
    // without observers.
    static bool StartCarrying(CVillager& villager, i32 iKind);
    // Tells every observer of iKind that the villager put it down.
    static void StopCarrying(CVillager& villager, i32 iKind);
    // A villager dropped by the player picks up what lies at its feet; true
    // when something was taken.
    static bool CollectAt(CVillager& villager);
};
