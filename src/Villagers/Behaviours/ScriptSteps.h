#pragma once
// The building functions of the behaviour scripts: one function per figure
// of the notation the scripts are written in, so that a script reads as its
// step list. Each appends through the builders of CVillagerPlans and draws
// with RandomInt in the order the script calls it; a script therefore keeps
// its draws in locals when two of them meet in one expression (C++ leaves
// the order of function arguments open).
//
// Odds. A "k %" part is Below(k) (RandomInt(100) < k) unless its list
// writes another comparison (AtMost: <=, AtLeast: >=). A part taken only
// when some test holds draws only then: write the test first,
// `IsStateOff(eHouseState_PotBoiling2) && Below(50)`, so a draw never happens behind a test that
// fails.
//
// Nothing here allocates.
#include "House/HouseStateIds.h"
#include "Inventory/FurnitureManager.h"
#include "Villagers/Behaviours/AnimKeys.h"
#include "core/vyoTypes.h"

class CVillager;

namespace Steps {

// Speeds of the walks: the usual one, and the slow walk of an unwell or sad
// villager.
constexpr i32 c_iWalk = 200;
constexpr i32 c_iSlowWalk = 140;
// The box of a "near" walk.
constexpr i32 c_iNearBox = 12;
// How far a "near" search for a hot spot looks when its list names no
// radius.
constexpr i32 c_iNearRadius = 500;
// A sound step of the notation: one shot at full volume.
constexpr i32 c_iSoundOnce = 2;

// Draws. a-b: a + RandomInt(b - a + 1). One of n: RandomInt(n). The nested
// RandomInt(RandomInt(n)) draws the bound first (nothing more when it is 0).
i32 Range(i32 a, i32 b);
i32 OneOf(i32 n);
i32 Nested(i32 n);
// k % of the time, by the list's own comparison with a fresh RandomInt(100).
bool Below(i32 k);
bool AtMost(i32 k);
bool AtLeast(i32 k);
// Even odds: RandomInt(2) == 0.
bool Even();
// A point drawn in the box x0-x1, y0-y1: x before y.
vyoPoint BoxPoint(i32 x0, i32 x1, i32 y0, i32 y1);

// Walks. near (x, y) [w x h]: a random free point of the box around the
// point, cells with objects allowed (false, adding nothing, when none);
// to (x, y): straight to the point; area n: to content-map object n (false,
// adding nothing, when the map has none).
bool Near(CVillager& v, i32 x, i32 y, i32 iWidth = c_iNearBox, i32 iHeight = c_iNearBox, i32 iSpeed = c_iWalk);
bool NearPoint(CVillager& v, vyoPoint pt, i32 iWidth = c_iNearBox, i32 iHeight = c_iNearBox, i32 iSpeed = c_iWalk);
void To(CVillager& v, i32 x, i32 y, i32 iSpeed = c_iWalk);
void ToPoint(CVillager& v, vyoPoint pt, i32 iSpeed = c_iWalk);
bool Area(CVillager& v, i32 iArea, i32 iSpeed = c_iWalk);
// To a point drawn in the box (x before y).
void ToBox(CVillager& v, i32 x0, i32 x1, i32 y0, i32 y1, i32 iSpeed = c_iWalk);

// Timed figures, t seconds: work, bend (appended), pose p, face p h (pose
// with a head frame), lie down, "Name" at speed v (0: its own). An
// animation that the loaded data lacks adds nothing, with one log line per
// name (not per step).
void Work(CVillager& v, i32 t);
void Bend(CVillager& v, i32 t);
void Pose(CVillager& v, i32 iPose, i32 t);
void Face(CVillager& v, i32 iPose, i32 iHeadFrame, i32 t);
void LieDown(CVillager& v, i32 t);
void Anim(CVillager& v, eAnimKey eName, i32 t, f32 fSpeed = 0.0f);
// Shake the head for t seconds with pose 0.
void Shake(CVillager& v, i32 t);

// Sounds: a one-shot sound, a pair chosen by sex (the woman's first), the
// villager's own refusal voice ("no-voice"), and stop.
void Sound(CVillager& v, i32 iSound);
void SoundBySex(CVillager& v, i32 iFemaleSound, i32 iMaleSound);
i32 NoVoiceOf(const CVillager& v);
void NoVoice(CVillager& v);
void StopSound(CVillager& v);

// Objects in the hand and house states.
void Hold(CVillager& v, i32 iKind);
void PutDown(CVillager& v);
void StateOn(CVillager& v, HouseStateId eState);
void StateOff(CVillager& v, HouseStateId eState);
// Whether house state iState is off now, when the script runs.
bool IsStateOff(HouseStateId eState);

// Spot reservations. Reserve writes the villager's id into the slot now;
// Release appends the step that gives back every slot it holds.
void Reserve(CVillager& v, i32 iSlot);
void Release(CVillager& v);
// The favourite place of a villager among n: (name index + 10) % n, never
// negative, whatever a save holds.
i32 RingStart(const CVillager& v, i32 n);
// The ring of n equal spots on slots iFirst..iFirst+n-1 from iStart: the
// first free one from there, wrapping, taken; -1 (nothing taken) when all
// are held.
i32 TakeRing(CVillager& v, i32 iFirst, i32 n, i32 iStart);
// One of two spots: the first preferred when name index + 10 is odd, else
// the second; the other when the preferred one is held; -1 when both are.
i32 TakeOneOfTwo(CVillager& v, i32 iFirstSlot, i32 iSecondSlot);

// Furniture. A hot-spot record with nothing in it; a search for hot spot
// iHotSpot near the villager's feet (the nearest within the radius; a list
// that names no radius means c_iNearRadius) that reserves nothing.
FurnitureSpot NoSpot();
bool FindNear(const CVillager& v, i32 iHotSpot, FurnitureSpot& spot, i32 iRadius = c_iNearRadius);

// The end of a script: the plan's head starts, unless the plan is empty, so
// that the doing text stays until the next choice (starting an empty plan
// would show "Nothing").
void Finish(CVillager& v);

} // namespace Steps
