#pragma once
// The goals waiting for their banner, in completion order, and the banner's
// own clock: kept beside the progress but never saved (a load empties
// them). Only the achievements' own files include this.
#include "core/vyoTypes.h"

namespace AchievementQueue {
// Appends goal iGoal; false when all 96 places are taken.
bool Push(i32 iGoal);
// The goal at iPlace (0 is the one shown), -1 for an empty place.
i32 At(i32 iPlace);
// The shown banner is done: the others move up.
void Pop();

// The banner of the first goal: its clock and end in ms (end 0: not
// announced yet) and whether it is showing.
struct Banner {
    u32 uClock = 0;
    u32 uEnd = 0;
    bool bActive = false;
};
Banner& Shown();

// Empties the queue and stops the banner.
void Clear();
} // namespace AchievementQueue
