#pragma once
// The life-event messages that the house scene shows one at a time: a
// wedding, a birth, a promotion, a death, college, and the notices that
// only reach the family news (6). Kept in memory only: empty at every start
// of the game and at every new game.
#include "core/vyoTypes.h"

constexpr i32 LifeEventQueue_c_iMaxMessages = 20;
constexpr i32 LifeEventQueue_c_iNameSize = 26;

struct LifeEventMessage {
    i32 type; // 0: empty
    i32 villager; // -1: none
    char firstName[LifeEventQueue_c_iNameSize];
    char secondName[LifeEventQueue_c_iNameSize];
};

class CLifeEventQueue {
public:
    // Queues a message of kind iType about iVillager (and iSecondVillager),
    // -1 for none. A death drops every message but the other deaths; a
    // promotion already queued for the villager is not queued again; with
    // the queue full the message is dropped.
    static void Queue(i32 iType, i32 iVillager, i32 iSecondVillager);
    // The kind of the first message, 0 when none; unless bPeekOnly, shows it
    // (but a notice), tells the family news and takes it off the queue.
    static i32 ShowNext(bool bPeekOnly);
    // Message i, 0-19, from the front.
    static const LifeEventMessage& Get(i32 i);
    // Empties the queue.
    static void Clear();
    // Empties this queue and the pending events, and forgets the family
    // news (the adoption, the family tree and the house scene start over).
    static void ClearAllQueues();
};
