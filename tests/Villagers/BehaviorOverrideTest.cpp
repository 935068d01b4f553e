// The household's problems taking over a start, through SetBehavior as
// every starter calls it: the takeover roll (at most 80), the rules in their
// order (a later problem wins), the birds and insects with their own draws,
// and the two behaviours that are never replaced.
#include "House/Environment.h"
#include "Villagers/StartJournal.h"
#include "VillagerFixture.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>

namespace {

class BehaviorOverrideTest : public VillagerTest {
protected:
    void SetUp() override
    {
        VillagerTest::SetUp();
        StartJournal::SetScriptsOn(false);
        CEnvironment::Reset();
    }
    void TearDown() override
    {
        CEnvironment::Reset();
        StartJournal::SetScriptsOn(true);
        VillagerTest::TearDown();
    }
};

TEST_F(BehaviorOverrideTest, StatesChosenAndDrawsGiveTheBehaviourStarted)
{
    const struct {
        std::initializer_list<i32> states;
        i32 iChosen;
        std::initializer_list<int> draws; // takeover roll, bird roll, insect roll
        i32 iStarted;
    } cases[] = {
        {{32, 31}, 100, {80, 50}, 306},
        {{32, 31}, 315, {80, 50}, 306},
        {{32}, 100, {81}, 100},
        {{26}, 98, {0, 50}, 310},
        {{26}, 97, {0, 50}, 97},
        {{77}, 100, {0, 29}, 379},
        {{77}, 100, {0, 30}, 100},
        {{23}, 44, {0, 50, 19}, 44},
        {{23}, 44, {0, 50, 20}, 313},
        {{32, 77, 23}, 189, {0}, 189},
        {{32, 77, 23}, 372, {0}, 372},
    };
    for (const auto& c : cases) {
        CEnvironment::Reset();
        for (i32 s : c.states)
            CEnvironment::StartState(s);
        CVillager& v = Household::Put(2, 500, 1);
        v.m_sStats.m_iHunger = 20;
        ScriptedRandom random;
        for (int d : c.draws)
            random.Push(d, 100);
        v.SetBehavior(c.iChosen, nullptr);
        EXPECT_EQ(v.m_eBehavior, c.iStarted) << "chose " << c.iChosen;
        EXPECT_EQ(StartJournal::Latest().iBehavior, c.iStarted) << "chose " << c.iChosen;
        EXPECT_EQ(random.Remaining(), 0u) << "chose " << c.iChosen;
    }
}

} // namespace
