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

// Keeps the scripts off so that a start is journalled without planning or drawing anything, which
// leaves the scripted draws to the takeover alone.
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
        // The switch is shared by the whole test program, so it must be turned on again for the
        // tests that follow.
        StartJournal::SetScriptsOn(true);
        VillagerTest::TearDown();
    }
};

TEST_F(BehaviorOverrideTest, StatesChosenAndDrawsGiveTheBehaviourStarted)
{
    constexpr HouseStateId Oven = eHouseState_OvenFire, Sink = eHouseState_KitchenSinkLeak,
                           Toilet = eHouseState_ToiletClogged, Insects = eHouseState_Insects,
                           NoInternet = eHouseState_NoInternet;
    // The pairs mark the limits: 80 lets a problem take over, while 81 keeps Celebrate and draws
    // no more; 29 starts StompAnts and 30 does not; a last draw of 19 keeps WorkOnCareer and 20
    // raises the alarm.
    const struct {
        std::initializer_list<HouseStateId> states;
        eBehavior eChosen;
        std::initializer_list<int> draws; // takeover roll, bird roll, insect roll
        eBehavior eStarted;
    } cases[] = {
        {{Oven, Sink}, eBehavior_Celebrate, {80, 50}, eBehavior_AlarmKitchenSink},
        {{Oven, Sink}, eBehavior_PutOutStoveFire, {80, 50}, eBehavior_AlarmKitchenSink},
        {{Oven}, eBehavior_Celebrate, {81}, eBehavior_Celebrate},
        {{Toilet}, eBehavior_AnswerNatureCall, {0, 50}, eBehavior_AlarmToilet},
        {{Toilet}, eBehavior_PlayInRain, {0, 50}, eBehavior_PlayInRain},
        {{Insects}, eBehavior_Celebrate, {0, 29}, eBehavior_StompAnts},
        {{Insects}, eBehavior_Celebrate, {0, 30}, eBehavior_Celebrate},
        {{NoInternet}, eBehavior_WorkOnCareer, {0, 50, 19}, eBehavior_WorkOnCareer},
        {{NoInternet}, eBehavior_WorkOnCareer, {0, 50, 20}, eBehavior_AlarmNoInternet},
        {{Oven, Insects, NoInternet}, eBehavior_SellCollectibleOnline, {0}, eBehavior_SellCollectibleOnline},
        {{Oven, Insects, NoInternet}, eBehavior_CollectItemForScientists, {0}, eBehavior_CollectItemForScientists},
    };
    for (const auto& c : cases) {
        // Clears the states of the case before, which could otherwise take over this one.
        CEnvironment::Reset();
        for (HouseStateId s : c.states)
            CEnvironment::StartState(s);
        CVillager& v = Household::Put(2, 500, 1);
        v.m_sStats.m_iHunger = 20;
        // A new source for each case, filled after the villager is placed, so its draws are there
        // for SetBehavior alone.
        ScriptedRandom random;
        for (int d : c.draws)
            random.Push(d, 100);
        v.SetBehavior(c.eChosen, nullptr);
        EXPECT_EQ(v.m_eBehavior, c.eStarted) << "chose " << c.eChosen;
        // The journal must agree with the villager's own field, which shows that the replacement
        // was really started and not just stored.
        EXPECT_EQ(StartJournal::Latest().iBehavior, c.eStarted) << "chose " << c.eChosen;
        // A draw left over means the takeover stopped too early, which is how the last two cases
        // prove that nothing is rolled after the first draw.
        EXPECT_EQ(random.Remaining(), 0u) << "chose " << c.eChosen;
    }
}

} // namespace
