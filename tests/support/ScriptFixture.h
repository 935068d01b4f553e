#pragma once
// The fixture of the behaviour-script tests: a new game state, the string
// table, an empty content map with areas placed one cell each, no spot
// held, the animation tables loaded, and one villager of the household.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Utils/TextManager.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAnims.h"
#include "support/FakeTime.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

class ScriptFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        theGameState::Destroy();
        theGameState::Instance();
        CTextManager::Instance();
        ContentMap.Clear();
        CBehaviors::ClearReservations();
        ASSERT_TRUE(CVillagerAnims::LoadFiles(KH_BUNDLE_DIR "/anims.dat", KH_BUNDLE_DIR "/animpts.dat"));
        m_v.m_iId = 4;
        m_v.m_bInUse = true;
        m_v.m_sIdentity.m_iSex = 0; // a man: the second voice of each pair
    }
    void TearDown() override
    {
        CVillagerAnims::Reset();
        ContentMap.Clear();
        CBehaviors::ClearReservations();
        theGameState::Destroy();
    }
    // One free cell of object iObject at (row, column): world (8 c, 8 r).
    static void Object(i32 iObject, i32 iRow, i32 iColumn)
    {
        ContentCell cell;
        cell.object = iObject;
        ContentMap.SetCellInfo(iRow, iColumn, cell);
    }
    // Each area n as one cell at row and column n, world (8 n, 8 n).
    static void Areas(std::initializer_list<i32> areas)
    {
        for (i32 iArea : areas)
            Object(iArea, iArea, iArea);
    }

    TempFolders m_folders;
    FakeTime m_time;
    CVillager m_v;
};

namespace ScriptDumps {

// A started walk goes at the pace the villager can keep, whatever its
// list asked: a golden's first line is compared without its speed.
inline std::string WithoutFirstSpeed(const std::string& steps)
{
    const size_t end = steps.find('\n');
    const size_t at = steps.rfind(" speed ", end);
    if (steps.rfind("FollowPath", 0) != 0 || at == std::string::npos)
        return steps;
    return steps.substr(0, at) + steps.substr(end);
}

} // namespace ScriptDumps
