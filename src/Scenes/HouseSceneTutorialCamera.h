#pragma once
// The guided tutorial's look at the view: a step that asks the player to
// move the view (or to carry a villager along while it scrolls) arms a
// watch at the view's origin, and the house's timed block gives the
// step's information tip once the view has moved far enough.
#include "core/vyoTypes.h"

namespace HouseSceneTutorialCamera {
// A touch that may start the step: watches from the view's origin now.
void Arm();
void Disarm();
bool IsArmed();
// The timed block's look: bCarrying tells whether a villager is carried.
void Watch(bool bCarrying);
} // namespace HouseSceneTutorialCamera
