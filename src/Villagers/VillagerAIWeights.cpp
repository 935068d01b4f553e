// The learned weights: what praise, scolding and a loaded game may do to
// them. The bounds are the profile's own, so a behaviour the design keeps
// rare (a low minimum) can be taught down further than the others.
#include "Villagers/BehaviorProfile.h"
#include "Villagers/VillagerAI.h"
#include <algorithm>

void CVillagerAI::Praise(CBehaviorProfile& p)
{
    // The step shrinks as the weight nears its maximum, so praise never
    // saturates in one go; 1 at least, so a praise always counts.
    p.weight += std::max(1, (p.maxWeight - p.weight) / 20);
    p.weight = std::min(p.weight, p.maxWeight);
}

void CVillagerAI::Scold(CBehaviorProfile& p)
{
    const i32 d = p.weight - p.minWeight;
    p.weight -= d >= 15 ? d / 15 : 1;
    p.weight = std::max(p.weight, p.minWeight);
}

void CVillagerAI::ClampLoadedWeight(CBehaviorProfile& p)
{
    if (p.weight != 0)
        p.weight = std::clamp(p.weight, p.minWeight, p.maxWeight);
}
