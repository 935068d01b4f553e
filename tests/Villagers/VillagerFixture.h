#pragma once
// A game state of its own, a fake clock and an empty household for the
// villager tests; randomness is scripted by each test.
#include "Game/theGameState.h"
#include "Villagers/StartJournal.h"
#include "support/FakeTime.h"
#include "support/Household.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>

class VillagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theGameState::Destroy();
        m_pState = theGameState::Instance();
        for (i32& id : m_pState->Wide().babyIds)
            id = -1;
        Household::Clear();
        StartJournal::Clear();
    }
    void TearDown() override
    {
        Household::Clear();
        theGameState::Destroy();
        StartJournal::Clear();
    }

    TempFolders m_folders;
    FakeTime m_time;
    theGameState* m_pState = nullptr;
};
