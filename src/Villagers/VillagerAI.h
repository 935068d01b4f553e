#pragma once
// A villager's decisions: the idle tick that runs the plan and chooses the
// next behaviour by learned weight, the placement after a load, and the
// small services the plan steps use.
#include "core/vyoTypes.h"

class CVillagerPlans;
class CVillager;

class CVillagerAI {
public:
    // Game flag n: 7 queues tutorial tip 2332; 8-18 set the
    // game record's milestone byte that keeps the house's random events from
    // starting the matching problem; 19 marks the ants cured and counts for
    // their achievement. Other values do nothing.
    static void SetGameFlag(CVillager& v, i32 n);

    // Called by the villager record: the idle timer off and the plan
    // cleared (a visitor keeps its slot) / the per-frame tick that runs the
    // plan and chooses the next behaviour / the placement of a living
    // member after a load.
    static void Reset(CVillagerPlans& plans, CVillager& v);
    static void Think(CVillagerPlans& plans, CVillager& v);
    static void TakePosition(CVillager& v);
    // Points the villager's motion vector from its feet toward world point
    // (x, y), scaled so that |dx| + |dy| is iSpeed (hundredths of a pixel
    // per frame).
    static void HeadToward(CVillager& v, i32 x, i32 y, i32 iSpeed);
    // One life step of a member's career while the game caught up with the
    // time away (the game state is silent meanwhile).
    static void CatchUpWork(CVillager& v);
};
