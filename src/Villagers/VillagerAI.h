#pragma once
// A villager's decisions: the idle tick that runs the plan and chooses the
// next behaviour by learned weight, the placement after a load, and the
// small services the plan steps use.
#include "core/vyoTypes.h"

class CVillager;

class CVillagerAI {
public:
    // Game flag n: 7 queues tutorial tip 2332; 8-18 set the
    // game record's milestone byte that keeps the house's random events from
    // starting the matching problem; 19 marks the ants cured and counts for
    // their achievement. Other values do nothing.
    static void SetGameFlag(CVillager& v, i32 n);
};
