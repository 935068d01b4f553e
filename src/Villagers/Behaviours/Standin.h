#pragma once
// Temporary: what every script of a group that has not landed yet does, so
// that the household lives until its scripts exist: a walk to a random open
// point of the house's floor and a short pose there, after which the
// villager chooses again. Nothing is allocated. The starts themselves are
// recorded by the dispatcher (Villagers/StartJournal.h), whatever script
// an id has.
class CVillager;

namespace BehaviorStandin {

// The walk and the pose, started.
void PlanWalkAbout(CVillager& villager);
// How many plans the stand-in has made since the program started: the
// sweep of the scripts tells a landed script from one still on the
// stand-in by it.
int PlansMade();

} // namespace BehaviorStandin
