#pragma once
// Temporary: the script of every row whose group has not landed yet. It
// records that the behaviour started, for which villager and with which
// block, so that tests can see the starts, and gives the villager something
// to do meanwhile: a walk to a random open point of the house's floor and a
// short pose there, after which it chooses again. The record keeps the
// latest starts in a fixed ring; nothing is allocated.
#include "Villagers/Behaviors.h"

namespace BehaviorStandin {

constexpr i32 c_iKeptStarts = 16;

struct StartRecord {
    i32 iBehavior = -1;
    const CVillager* pVillager = nullptr;
    const i32* pBlock = nullptr; // null for a script that takes no block
    bool bWithBlock = false;     // the block-taking form ran
};

// Starts recorded since the last Reset; the count goes on past the ring.
i32 StartCount();
// The n-th latest start (0 the newest); an empty record when not kept.
StartRecord LatestStart(i32 n = 0);
void Reset();

void Record(i32 iBehavior, const CVillager& villager, const i32* pBlock, bool bWithBlock);
// Whether a start also plans the walk and the pose (on by default). Tests
// of what chooses and starts behaviours turn it off, so that their scripted
// draws are the choice's alone.
void SetWalking(bool bOn);
// The walk and the pose, started.
void PlanWalkAbout(CVillager& villager);

template <i32 Id>
void Script(CVillager& villager)
{
    Record(Id, villager, nullptr, false);
    PlanWalkAbout(villager);
}

template <i32 Id>
void Script(CVillager& villager, const i32* pBlock)
{
    Record(Id, villager, pBlock, true);
    PlanWalkAbout(villager);
}

} // namespace BehaviorStandin
