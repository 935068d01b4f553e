#pragma once
// What the ageing, the life steps, the births and the deaths share: the
// babies of the pregnancy
// under way, and the birth itself. Only the villager manager's and the
// villager's life sources include it.
#include "core/vyoTypes.h"

class CVillager;

namespace VillagerLife {

// Whole age units in uSeconds at speed iSpeed: 60 s times the speed make
// one; none when the speed is no speed.
u32 AgeUnits(u32 uSeconds, i32 iSpeed);

// The game state's three pending-baby ids (member slots or -1): the babies
// of the pregnancy under way, waiting hidden in their slots. Null without a
// game state.
i32* PendingBabies();
bool AnyBabyPending();

// The birth of mother's babies at her life step t (her age is already the
// one she is caught up to): they appear, aged as if born at step t.
void DeliverBabies(CVillager& mother, i32 t);
// A pregnancy that ends without a birth: the hidden babies are let go and
// their slots freed.
void DropPregnancy(CVillager& mother);

} // namespace VillagerLife
