#pragma once
// The household and the house as the player's hand meets them: free draws
// (99, which lets no house problem take over a start), behaviour scripts
// off so that the journal shows what the hand started, an empty map, no
// house states, no pets, an empty status line and a camera at rest at
// the origin.
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "NPC/PetManager.h"
#include "Utils/StatusLine.h"
#include "Villagers/Behaviors.h"
#include "Villagers/StartJournal.h"
#include "Villagers/VillagerFixture.h"
#include "support/ScriptedRandom.h"

class HouseHandTest : public VillagerTest {
protected:
    void SetUp() override
    {
        m_random.SetFallback(99);
        VillagerTest::SetUp();
        StartJournal::SetScriptsOn(false);
        CBehaviors::ClearReservations();
        ContentMap.Clear();
        CEnvironment::Reset();
        CPetManager::Reset();
        CStatusLine::Clear();
        Camera.Init(true);
        Camera.SetOrigin(vyoPoint(0, 0));
    }
    void TearDown() override
    {
        StartJournal::SetScriptsOn(true);
        CPetManager::Reset();
        ContentMap.Clear();
        VillagerTest::TearDown();
    }
    // The behaviour started last, -1 for none.
    static i32 Started() { return StartJournal::GetCount() > 0 ? StartJournal::Latest().iBehavior : -1; }

    ScriptedRandom m_random;
};
