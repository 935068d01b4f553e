// The behaviour scripts of the group Exercise, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::WalkOnTreadmill(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WorkOut(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ExerciseOutdoors(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoTaiChi(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Stretch(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoQuickWorkout(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
