#pragma once
// One villager's view of one behaviour: the learned weight that the player
// teaches by praise and scolding, and the conditions under which the
// behaviour choice may pick it. A bound, threshold or id of 0 (-1 where
// noted) switches its condition off; a flag byte requires its condition.
#include "Villagers/VillagerKinds.h"
#include "core/vyoTypes.h"

// One profile per behaviour id.
constexpr i32 BehaviorProfile_c_iNumProfiles = 442;

struct CBehaviorProfile {
    i32 id = 0;
    // Time of day.
    bool needsDay = false;
    bool needsNight = false;
    bool needsMorning = false;
    bool needsEvening = false;
    bool needsMidday = false;
    bool needsLateNight = false;
    // The relative chance and the bounds that praise and scolding keep it in.
    i32 weight = 0;
    i32 minWeight = 0;
    i32 maxWeight = 0;
    // Attribute and age ranges, bounds included.
    i32 minHealth = 0;
    i32 maxHealth = 0;
    i32 minHappiness = 0;
    i32 maxHappiness = 0;
    i32 minHunger = 0;
    i32 maxHunger = 0;
    i32 minEnergy = 0;
    i32 maxEnergy = 0;
    i32 maxDirtiness = 0;
    i32 minDirtiness = 0;
    i32 maxBladder = 0;
    i32 minBladder = 0;
    i32 maxAge = 0;
    i32 minAge = 0;
    // Career category that must match / must differ; -1 none.
    i32 jobCategory = 0;
    i32 notJobCategory = 0;
    // Needs that make the behaviour pressing (its weight counts three times).
    i32 urgentAboveHealth = 0;
    i32 urgentBelowHealth = 0;
    i32 urgentAboveEnergy = 0;
    i32 urgentBelowEnergy = 0;
    i32 urgentAboveHunger = 0;
    i32 urgentBelowHunger = 0;
    i32 urgentAboveHappiness = 0;
    i32 urgentBelowHappiness = 0;
    i32 urgentAboveDirtiness = 0;
    i32 urgentBelowDirtiness = 0;
    i32 urgentAboveBladder = 0;
    i32 urgentBelowBladder = 0;
    // A behaviour no present member may be doing, an item the family must
    // own, house states that must be on / off.
    i32 exclusiveBehavior = 0;
    i32 requiredItem = 0;
    i32 requiredHouseState = 0;
    i32 excludedHouseState = 0;
    // Sickness, pregnancy and household conditions.
    bool notSick = false;
    bool sick = false;
    bool needsSickness[eSickness_NumberOf] = {};
    bool needsSicklyAny = false;
    bool needsSicklySevere = false;
    bool needsPregnant = false;
    bool needsNotPregnant = false;
    bool needsIdleMember = false;
    bool needsPregnantMember = false;
    // Weather kind that must match / must differ; -1 none.
    i32 requiredWeather = 0;
    i32 excludedWeather = 0;
    // Things that weigh the behaviour up or down by the villager's likes and
    // dislikes; -1 none.
    i32 likedThing = 0;
    i32 avoidedThing = 0;
    // Spot reservations: a group that must be all free, a group of which one
    // must be taken, one spot that must be free.
    i32 freeSpotGroup = 0;
    i32 takenSpotGroup = 0;
    i32 freeSpot = 0;
    // A content-map object some free cell must carry; a second owned item
    // (-1 none).
    i32 requiredObject = 0;
    i32 requiredItem2 = 0;
    // A villager with a profession is eligible only while no free cell
    // carries object 18.
    bool workersNeedNoObject18 = false;
    bool enabled = false;

    bool operator==(const CBehaviorProfile&) const = default;
};
