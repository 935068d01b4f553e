#pragma once
// The fixture of a script group's tests: the starting house of the script
// houses, a run of one behaviour under scripted draws, and a table row of a
// golden plan written from the script's step list.
#include "Villagers/Behaviors.h"
#include "Villagers/Villager.h"
#include "support/PlanDump.h"
#include "support/ScriptHouse.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

using ScriptDraws = std::initializer_list<std::pair<int, int>>;

struct GoldenPlan {
    eScriptVillager eKind;
    eBehavior eId;
    ScriptDraws draws;
    const char* szPlan;
};

class GroupScriptTest : public ::testing::Test {
protected:
    void SetUp() override { m_house.UseHouse(0); }
    // Starts behaviour eId for a villager of kind eKind under the draws
    // (value, n), later draws (the started head's own) answered with 0, and
    // dumps what it left. A started jump's head line keeps only its height.
    std::string Run(eScriptVillager eKind, eBehavior eId, ScriptDraws draws, const i32* pBlock = nullptr)
    {
        return Run(m_house.Villager(eKind), eId, draws, pBlock);
    }
    std::string Run(CVillager& v, eBehavior eId, ScriptDraws draws, const i32* pBlock = nullptr)
    {
        ScriptedRandom random;
        for (auto [value, n] : draws)
            random.Push(value, n);
        random.SetFallback(0);
        CBehaviors::Start(v, eId, pBlock);
        return WithoutStartedJump(PlanDump::Full(v, &random));
    }
    void ExpectGoldens(const GoldenPlan* pFirst, const GoldenPlan* pEnd)
    {
        for (const GoldenPlan* g = pFirst; g != pEnd; ++g) {
            SCOPED_TRACE(g->eId);
            EXPECT_EQ(Run(g->eKind, g->eId, g->draws), g->szPlan);
        }
    }
    static std::string WithoutStartedJump(std::string s)
    {
        const size_t iEnd = s.find('\n');
        if (s.rfind("Jump ", 0) == 0) {
            const size_t iSecond = s.find(' ', 5);
            if (iSecond < iEnd)
                s.erase(iSecond, iEnd - iSecond);
        }
        return s;
    }
    ScriptHouse m_house;
};
