#pragma once
// The house scene's timed block: every third whole second of the wall
// clock (and on the tick after a villager at the computer raised the
// pending-event flag) the house does its slow round: pop-ups (the
// community prompt, the life-event messages), music, deliveries, catch-up,
// routines and relatives' mail, flies at the trash and states that run
// out, the maid's and the gardener's visits, the random house events, the
// pending events and the mail icon, the startled birds, the lost family,
// the tutorial's close-out, the partner search and the hourly island
// event, and the tutorial tips.
//
// A block that shows a dialog or changes the scene ends the tick and
// leaves its mark alone, so it runs again on the first tick after the
// dialog closes. The block also keeps the household's re-placement: after
// a 40-second stall of the block (a dialog open that long) everybody is
// put back on open ground.
#include "core/vyoTypes.h"

namespace HouseSceneTimed {
// The block runs once the mark lies behind the wall clock; it sets the
// mark this far ahead, so it runs every third whole second.
constexpr i32 c_iMarkAhead = 2;
// A mark this far ahead of the wall clock or more means the clock was set
// back: the block says so in the log and runs at once.
constexpr i32 c_iMarkOutOfBounds = 4;
// Seconds of elapsed time between two re-placements of the household.
constexpr u32 c_uPlaceAllSeconds = 40;

void Update();
void OnActivate(bool bActive);

// Whether the block would run on this tick.
bool IsDue();
// Runs the block now; true when it showed a dialog or changed the scene
// (the tick ends there).
bool RunBlock();
// The block runs on the next tick (a replayed tip).
void RunOnNextTick();

// The mark (wall-clock second) and the elapsed second of the next
// re-placement.
u32 GetMark();
u32 GetNextPlaceAll();

// The random house events start problems that only the emergency and
// repair scripts solve; until they land they stay off.
void SetHouseEventsOn(bool bOn);
bool AreHouseEventsOn();
} // namespace HouseSceneTimed
