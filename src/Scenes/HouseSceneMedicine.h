#pragma once
// The medicines of the item bar given to a villager: each cures one
// sickness (the villager cheers) or, given to the wrong one, is wasted
// (it shakes its head); two put an infection to sleep, one helps a
// working grown-up's fertility.
#include "core/vyoTypes.h"

class CVillager;

namespace HouseSceneMedicine {
// Whether iItem is a medicine this handles.
bool Handles(i32 iItem);
// Medicine iItem given to pV (null: nobody under the finger, nothing
// happens).
void Give(CVillager* pV, i32 iItem);
} // namespace HouseSceneMedicine
