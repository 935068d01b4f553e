#pragma once
// The starting conditions of every behaviour id, shared by all villagers:
// the profile defaults with the id's row of BehaviorConditions.inc written
// over them. Villagers differ only in the weights they vary from these;
// conditions are never saved, so a loaded game takes them from here afresh.
#include "Villagers/BehaviorProfile.h"

class CBehaviorConditions {
public:
    // What every profile holds before its id's row: weight 1500 within
    // 50..45000, no bounds, -1 (none) for career, weather, things and the
    // second item, not-sick required, not enabled.
    static constexpr CBehaviorProfile Defaults(i32 iId);
    // The id's starting profile (0..441): the defaults and its row.
    static const CBehaviorProfile& Get(i32 iId);
};

constexpr CBehaviorProfile CBehaviorConditions::Defaults(i32 iId)
{
    CBehaviorProfile p;
    p.id = iId;
    p.weight = 1500;
    p.minWeight = 50;
    p.maxWeight = 45000;
    p.jobCategory = -1;
    p.notJobCategory = -1;
    p.notSick = true;
    p.requiredWeather = -1;
    p.excludedWeather = -1;
    p.likedThing = -1;
    p.avoidedThing = -1;
    p.requiredItem2 = -1;
    return p;
}
