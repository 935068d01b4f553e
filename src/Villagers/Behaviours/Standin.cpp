#include "Villagers/Behaviours/Standin.h"

namespace BehaviorStandin {

namespace {
StartRecord g_starts[c_iKeptStarts];
i32 g_iCount = 0;
} // namespace

i32 StartCount()
{
    return g_iCount;
}

StartRecord LatestStart(i32 n)
{
    if (n < 0 || n >= c_iKeptStarts || n >= g_iCount)
        return StartRecord();
    return g_starts[(g_iCount - 1 - n) % c_iKeptStarts];
}

void Reset()
{
    for (StartRecord& r : g_starts)
        r = StartRecord();
    g_iCount = 0;
}

void Record(i32 iBehavior, const CVillager& villager, const i32* pBlock, bool bWithBlock)
{
    StartRecord& r = g_starts[g_iCount % c_iKeptStarts];
    r.iBehavior = iBehavior;
    r.pVillager = &villager;
    r.pBlock = pBlock;
    r.bWithBlock = bWithBlock;
    ++g_iCount;
}

} // namespace BehaviorStandin
