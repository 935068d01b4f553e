#pragma once
// The household and the visitors: every villager slot, their ageing and life
// steps, and the questions the rest of the game asks about the family.
#include "core/vyoTypes.h"

class CVillager;

class CVillagerManager {
public:
    // The villagers' images: loaded in the first loading step, freed at
    // shutdown.
    static void LoadImages();
    static void FreeImages();

    // The villager in a slot; the spare for a slot out of range.
    static CVillager& GetVillager(i32 iSlot);

    // Turns the real time passed into age units; bNoCaps lifts the limits on
    // how much absence is caught up (the time warp only).
    static void AgeAll(bool bNoCaps);
    // Runs the life steps that the members' new age units are owed.
    static void LifeStep();
    // The living members, counting the babies a pregnant member expects.
    static i32 FamilySize();
    // A grown-up who has moved out, or null when there is none.
    static CVillager* RandomMovedOutMember();
    // Puts the living members on the map (after a load, and every 40 s).
    static void PlaceAll();
    // Gives every present living member boost iBoost (0-3) for a day;
    // bWithMood adds some mood and happiness too.
    static void GiveBoostToAll(i32 iBoost, bool bWithMood);
};
