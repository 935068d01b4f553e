#pragma once
// The keys of the events that wait for a villager's step at the computer
// to hand them to the house scene, at most ten, first in first out, each
// key at most once. Kept in memory only: empty at every start of the game
// and at every new game.
#include "core/vyoTypes.h"

constexpr i32 PendingEvents_c_iMaxKeys = 10;

enum ePendingEvent : i32 {
    ePendingEvent_None = 0,
    ePendingEvent_Email = 1, // an island event by e-mail
    ePendingEvent_Dating = 2, // a dating offer
    ePendingEvent_RelativeEmail = 3, // an e-mail from a relative who moved out
};

class CPendingEvents {
public:
    // Queues iKey unless it is already waiting; nothing when ten are.
    static void Queue(i32 iKey);
    // The first key, taken off the queue; 0 when none waits.
    static i32 Pop();
    static bool IsPending(i32 iKey);
    static bool HasAny();
    static void Clear();
};
