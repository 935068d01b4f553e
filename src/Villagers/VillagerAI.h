#pragma once
// A villager's decisions: the idle tick that runs the plan and chooses the
// next behaviour by learned weight, the placement after a load, and the
// small services the plan steps use.
#include "core/vyoTypes.h"

class CVillagerPlans;
class CVillager;
struct CBehaviorProfile;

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
    // Starts the next behaviour of an idle villager: now and then the
    // e-mail to the player, otherwise one of the behaviours whose
    // conditions hold, drawn by learned weight (a pressing need, a sickness,
    // working hours or a liked thing count it three times, a disliked thing
    // a quarter). Nothing starts when none is eligible or every weight is 0.
    static void ChooseBehavior(CVillagerPlans& plans, CVillager& v);
    // The career work an employed villager did while ageing was caught up
    // out of sight: one try per 400 of its work behaviour's weight (an
    // eighth of them when sick, none when pregnant), each a one-in-six
    // chance of a unit of career work without pay.
    static void CatchUpWork(CVillager& v);

    // The learned weight of one behaviour, as the player teaches it. Praise
    // raises it by a twentieth of the room to its maximum, scolding lowers
    // it by a fifteenth of its height above the minimum, each by 1 at least
    // and never past the bound. A loaded weight is put back within the
    // bounds; a loaded 0 stays 0, the start of a behaviour that the family
    // has not grown into yet.
    static void Praise(CBehaviorProfile& p);
    static void Scold(CBehaviorProfile& p);
    static void ClampLoadedWeight(CBehaviorProfile& p);
    // Points the villager's motion vector from its feet toward world point
    // (x, y), scaled so that |dx| + |dy| is iSpeed (hundredths of a pixel
    // per frame).
    static void HeadToward(CVillager& v, i32 x, i32 y, i32 iSpeed);
};
