#pragma once
// Pieces of behaviour scripts that several scripts call: the seat at the
// two computers, the three ways of studying, the kitchen and workshop
// play, the dusting tour and the choice of a food. Each is a whole script
// body (text, plan, start); it runs inside its caller, whose id stays the
// villager's current behaviour.
#include "core/vyoTypes.h"

class CVillager;

namespace BehaviorRoutines {

// At one of the two computers with doing text iTextId (browsing, reading or
// sending e-mail): the preferred seat by the name index, else the other;
// with both taken, a shake of the head. The typing speed of each turn is
// (RandomInt(30) + 10) / 1000, a fraction of the animation's pace.
void SitAtComputer(CVillager& v, i32 iTextId);
// Studying with the book at the nearest piece with hot spot 18 / 96 (the
// complaint when every piece is taken), or at the fixed point by the
// window.
void StudyAtHotSpot18(CVillager& v);
void StudyAtHotSpot96(CVillager& v);
void StudyAtFixedPoint(CVillager& v);
// The three variants of the kitchen play of "Playing cook" (the first two
// on the kitchen spots 10 and 11, the third without one); in
// SharedRoutinesKitchen.cpp.
void PlayCookVariant1(CVillager& v);
void PlayCookVariant2(CVillager& v);
void PlayCookVariant3(CVillager& v);
// The three variants of the workshop play, on the workshop spots 42, 43
// and 44.
void PlayWorkshopVariant1(CVillager& v);
void PlayWorkshopVariant2(CVillager& v);
void PlayWorkshopVariant3(CVillager& v);
// The dusting tour of "Dusting" and the maid: one act with the duster,
// then the rooms the family has bought. Appends only; the caller sets the
// text and starts the plan.
void PlanDustingRoute(CVillager& v);

// The grocery groups a meal may take food from besides the grains, as
// flags (they stay open for a day after groceries of the kind came in).
enum eGroceryFlag : u32 {
    eGrocery_Dairy = 1,
    eGrocery_Meats = 2,
    eGrocery_FruitsAndVegetables = 4,
};
// A food to hold at a meal from the open groups (grains always): an
// eCarrying kind, or -1 for the one fruit draw that gives nothing.
i32 ChooseFoodItem(u32 uGroceryFlags);

// The typing speed of one turn at the computer for a draw d of
// RandomInt(30): (d + 10) / 1000, in floating point.
f32 TypingSpeed(i32 iDraw);

} // namespace BehaviorRoutines
