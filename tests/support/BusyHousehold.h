#pragma once
// A full household at work, for the measurements and the allocation count
// of the simulation tick: the 30 members, five workers, the maid and the
// gardener, each with a plan running. Ten of them walk across the house and
// back, the others hold poses, dance and animate. The house is the
// generated one when the bundle holds it, else an open map.
#include "core/vyoTypes.h"

namespace BusyHousehold {

constexpr i32 c_iWalkers = 10;

// Fills every slot and gives each villager its plan, started.
void Create();
// What the behaviour choice will do once a plan has run out: the same kind
// of plan again. Cheap when every plan is still running.
void KeepBusy();
// One frame of the villagers as the house scene runs it.
void Tick();
// The plan runner's part of that frame as the behaviour tick runs it (the
// head's deadline, else its update), for every villager present.
void RunPlans();

} // namespace BusyHousehold
