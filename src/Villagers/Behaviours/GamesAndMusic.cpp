// The behaviour scripts of the group GamesAndMusic, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::HaveCocktail(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WatchFire(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayFoosball(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayGuitar(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayPiano(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayPool(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayArcade(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayArcade2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlaySlotMachine(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayArcade3(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::RunOnTreadmill(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DanceToRadio(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ListenToRadio(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TellJoke(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayBoardGame(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayVideoGames(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
