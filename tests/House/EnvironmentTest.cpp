/*
 * Checks the house states of CEnvironment: how long they last, which sound they start and which
 * floating effects they show, and how the groceries, the kitchen flies and the trash flies behave.
 * A state is switched on with StartState, ends by StopState or when ExpireStates finds its time
 * reached, and shows its effects from Update. Time is moved by SetGameSeconds and random draws are
 * fed through ScriptedRandom, so that a chance can be tested on both sides of its limit. States,
 * effects, sounds and the inventory are shared, so the tests clear what they use.
 */
#include "Game/GameClock.h"
#include "Game/LifeEventQueue.h"
#include "Game/theGameState.h"
#include "House/Environment.h"
#include "Inventory/Inventory.h"
#include "Villagers/FloatingAnim.h"
#include "Utils/EnvironmentalSound.h"
#include "Utils/SoundFolder.h"
#include "Utils/SoundIds.h"
#include "Villagers/FloatingAnim.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include "core/vyoGameState.h"
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>
#include <string>

namespace {

// The house states on the game clock, with the generated bundle's sounds
// mixed by hand.
class EnvironmentTest : public SoundFolderTest {
protected:
    // The bundle is taken in the constructor so that it is in place before SetUp loads the sounds.
    EnvironmentTest() : m_realBundle(KH_BUNDLE_DIR) {}
    void SetUp() override
    {
        SoundFolderTest::SetUp();
        theGameState::Destroy();
        theGameState::Instance();
        CSoundBank::LoadAll();
        SetGameSeconds(0);
        CEnvironment::Reset();
    }
    void TearDown() override
    {
        CEnvironment::Reset();
        theGameState::Destroy();
        SoundFolderTest::TearDown();
    }
    // Sets the game clock to a given second, backwards as well as forwards. The first shift moves
    // the time origin to now, so the clock is initialised with nothing elapsed; the second moves
    // the origin iSeconds into the past. With the time at 5000 and iSeconds 1000, the origin goes
    // to 5000 and then to 4000, which leaves 1000 seconds elapsed.
    void SetGameSeconds(i64 iSeconds)
    {
        vyoGameState::ShiftStartTime((i32)(m_time.UnixTime() - vyoGameState::GetTimeOrigin()));
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        vyoGameState::ShiftStartTime((i32)(m_time.UnixTime() - iSeconds - vyoGameState::GetTimeOrigin()));
    }
    // Walks the whole queue and counts the messages of type 6, the type that the finished
    // expansions post.
    static i32 LifeEvents()
    {
        i32 n = 0;
        for (i32 i = 0; i < LifeEventQueue_c_iMaxMessages; ++i)
            n += CLifeEventQueue::Get(i).type == 6;
        return n;
    }

    ScopedBundle m_realBundle;
    FakeTime m_time;
};

TEST_F(EnvironmentTest, TheLaundryEndsByItsTimeWithoutASound)
{
    SetGameSeconds(1000);
    CEnvironment::StartState(eHouseState_LaundryRunning);
    EXPECT_TRUE(CEnvironment::IsStateOn(eHouseState_LaundryRunning));
    // 22 is the laundry's number in the state table: started at 1000, it lasts 3600 seconds.
    EXPECT_EQ(CEnvironment::GetExpiry(22), 4600u);
    // Starting the laundry plays a sound of its own, which must not be counted below.
    CSoundBank::ClearPlayRecord();
    SetGameSeconds(4599);
    CEnvironment::ExpireStates();
    EXPECT_TRUE(CEnvironment::IsStateActive(eHouseState_LaundryRunning));
    SetGameSeconds(4600);
    CEnvironment::ExpireStates();
    EXPECT_FALSE(CEnvironment::IsStateOn(eHouseState_LaundryRunning));
    EXPECT_EQ(CSoundBank::GetPlayCount(), 0);
}

TEST_F(EnvironmentTest, TheShowerStartsOnceStopsWithItsStateAndWhenItRunsOut)
{
    // Both showers share one sound, so each pass has to leave it stopped for the next.
    for (HouseStateId iState : {eHouseState_ShowerRunning, eHouseState_Shower2Running}) {
        SCOPED_TRACE(iState);
        CSoundBank::ClearPlayRecord();
        CEnvironment::StartState(iState);
        EXPECT_TRUE(CSoundBank::IsPlaying(eSound_Shower));
        CEnvironment::StartState(iState);
        EXPECT_EQ(CSoundBank::GetPlayCount(), 1) << "a running shower is not started again";
        CEnvironment::StopState(iState);
        EXPECT_FALSE(CSoundBank::IsPlaying(eSound_Shower));
        // Run out: a looped sound left playing would never end.
        CEnvironment::StartState(iState);
        // Goes straight to the second at which the state ends, whatever its duration is.
        SetGameSeconds(CEnvironment::GetExpiry(iState));
        CEnvironment::ExpireStates();
        EXPECT_FALSE(CEnvironment::IsStateOn(iState));
        EXPECT_FALSE(CSoundBank::IsPlaying(eSound_Shower));
        // Back to the start, so that the second shower begins at the same time as the first.
        SetGameSeconds(0);
    }
}

TEST_F(EnvironmentTest, FinishedBuildingIsToldForTheExpansionsThatSayIt)
{
    // The rows differ in whether the state was on when it was stopped. The second living room
    // tells of its completion even if it was never started, the deck only if it was on, and the
    // second bathroom not even then.
    const struct {
        HouseStateId iState;
        bool bStartFirst;
        i32 iMessages;
    } cases[] = {{eHouseState_BuildingLivingroom2, false, 1},
                 {eHouseState_BuildingDeck, true, 1},
                 {eHouseState_BuildingDeck, false, 0},
                 {eHouseState_BuildingBathroom2, true, 0},
                 {eHouseState_BuildingReardeck, true, 1}};
    for (const auto& c : cases) {
        // A new game state for each row, so that messages from the row before are not counted.
        theGameState::Destroy();
        theGameState::Instance();
        if (c.bStartFirst)
            CEnvironment::StartState(c.iState);
        CEnvironment::StopState(c.iState);
        EXPECT_EQ(LifeEvents(), c.iMessages) << c.iState << (c.bStartFirst ? " on" : " off");
    }
}

// How long each state lasts by itself, in game seconds (0: until stopped).
// A state without a duration that ended at the next round would never run
// its stop action: an expansion would never say it is built.
TEST_F(EnvironmentTest, EveryStateLastsItsDurationAndThoseWithoutOneStayOn)
{
    // Holds the expected duration for each state number from 0 to 88. eHouseState_None is an entry
    // like the others here: it can be started and lasts 180 seconds.
    std::map<HouseStateId, u32> durations;
    auto set = [&](std::initializer_list<HouseStateId> states, u32 uSeconds) {
        for (HouseStateId s : states)
            durations[s] = uSeconds;
    };
    set({eHouseState_None, eHouseState_RecipeOnCounter, eHouseState_ShowerRunning, eHouseState_Shower2Running}, 180);
    set({eHouseState_BathroomSinkRunning, eHouseState_BathroomSink2Running, eHouseState_GopherHoleSmall, eHouseState_GopherHole2Small, eHouseState_GopherHole3Small, eHouseState_RosePetalsOnBed, eHouseState_Bathroom2SinkRunning, eHouseState_Bathroom2Sink2Running}, 20);
    set({eHouseState_FridgeOpen}, 5);
    set({eHouseState_GopherHoleLarge, eHouseState_GopherHole2Large}, 60);
    set({eHouseState_GopherInHole, eHouseState_GopherInHole2}, 30);
    set({eHouseState_KitchenSinkRunning, eHouseState_PanFrying}, 15);
    set({eHouseState_StudyBookOnKitchenTable, eHouseState_ToiletDoorOpen, eHouseState_Toilet2DoorOpen}, 50);
    set({eHouseState_LaundryRunning}, 3600);
    set({eHouseState_NoInternet, eHouseState_ToiletClogged, eHouseState_DryerLintFire, eHouseState_Toilet2Clogged, eHouseState_Bathroom2SinkLeak}, 300);
    set({eHouseState_BoardGameSetOut}, 90);
    set({eHouseState_StovePotBoiling, eHouseState_StovePanFrying}, 200);
    set({eHouseState_Unnamed49}, 28);
    set({eHouseState_Unnamed58}, 600);
    set({eHouseState_BuildingDeck, eHouseState_BuildingLivingroom1, eHouseState_BuildingDiningroom, eHouseState_BuildingBedroom1, eHouseState_BuildingBedroom2, eHouseState_BuildingBathroom2, eHouseState_BuildingLaundry, eHouseState_BuildingAux1, eHouseState_BuildingReardeck}, 900);
    set({eHouseState_Insects, eHouseState_Ants, eHouseState_Ants2, eHouseState_AntCureOrangePeel, eHouseState_AntCureNeedsCinnamon, eHouseState_AntTrapBeingLaid, eHouseState_AntTrapLaid, eHouseState_AntSprayMixing, eHouseState_HotSpot151On, eHouseState_HotSpot152On, eHouseState_HotSpot151OnWithEffect, eHouseState_HotSpot152OnWithEffect}, 240);
    // emplace leaves a key that is already there alone, so the durations listed above stay and
    // only the states not named get 0.
    for (i32 s = 0; s <= 88; ++s)
        durations.emplace(static_cast<HouseStateId>(s), 0u); // the rest: none
    // The numbers 0 to 88 make 89 keys; a listed state outside that range would make the map
    // larger.
    ASSERT_EQ(durations.size(), 89u);

    ScriptedRandom random;
    // Draws made on the way are answered with 99, which a chance in per cent below 100 does not
    // take.
    random.SetFallback(99);
    for (const auto& [iState, uDuration] : durations) {
        SCOPED_TRACE("state " + std::to_string(iState));
        CEnvironment::Reset();
        SetGameSeconds(1000);
        CEnvironment::StartState(iState);
        ASSERT_TRUE(CEnvironment::IsStateOn(iState));
        if (uDuration == 0) {
            // An expiry of 0 means that no end is set, not that the state ended at second 0.
            EXPECT_EQ(CEnvironment::GetExpiry(iState), 0u);
            // A full day later is far beyond the longest duration in the table, 3600 seconds.
            SetGameSeconds(1000 + 86400);
            CEnvironment::ExpireStates();
            EXPECT_TRUE(CEnvironment::IsStateOn(iState)) << "a state without a duration stays on until stopped";
            continue;
        }
        // For a duration of 20 the end is 1020: the state is still on at 1019 and goes off at 1020
        // itself.
        EXPECT_EQ(CEnvironment::GetExpiry(iState), 1000 + uDuration);
        SetGameSeconds(1000 + uDuration - 1);
        CEnvironment::ExpireStates();
        EXPECT_TRUE(CEnvironment::IsStateOn(iState));
        SetGameSeconds(1000 + uDuration);
        CEnvironment::ExpireStates();
        EXPECT_FALSE(CEnvironment::IsStateOn(iState));
    }
}

// The house's six ambient sounds: four birds along the top at 0.8, two
// chimes to the east at 0.1, each starting by chance, once each however
// often the house scene starts them.
TEST_F(EnvironmentTest, TheHousesAmbientSoundsStandWhereTheyAreHeard)
{
    struct Emitter {
        i32 iSound;
        vyoPoint pt;
        f32 fVolume;
    };
    const Emitter expected[] = {
        {eSound_Bird2b, {20, 20}, 0.8f},       {eSound_Bird3, {500, 20}, 0.8f},
        {eSound_Bird5b, {1200, 20}, 0.8f},     {eSound_Bird7, {700, 20}, 0.8f},
        {eSound_TinyChime, {1600, 1200}, 0.1f}, {eSound_Chimes1, {1600, 300}, 0.1f},
    };
    // Emitters are shared, so leftovers from elsewhere would spoil the count of six.
    CEnvironmentalSound::Clear();
    CEnvironment::StartAmbientSounds();
    CEnvironment::StartAmbientSounds();
    i32 iInUse = 0;
    // Counts over the whole table, so an extra emitter shows up even if the six expected ones are
    // right.
    for (i32 i = 0; i < 100; ++i)
        iInUse += CEnvironmentalSound::GetEmitter(i).inUse;
    EXPECT_EQ(iInUse, 6);
    for (const Emitter& e : expected) {
        SCOPED_TRACE(e.iSound);
        bool bFound = false;
        for (i32 i = 0; i < 100 && !bFound; ++i) {
            const SoundEmitter& s = CEnvironmentalSound::GetEmitter(i);
            // Sound and place together identify an emitter; the remaining fields are then checked
            // one by one, which names the wrong one when the test fails.
            if (!s.inUse || s.sound != e.iSound || s.pos != e.pt)
                continue;
            bFound = true;
            EXPECT_FLOAT_EQ(s.volume, e.fVolume);
            EXPECT_FLOAT_EQ(s.chance, 1.0f);
            EXPECT_EQ(s.mode, eEmitter_Random);
            EXPECT_EQ(s.owner, -1);
        }
        EXPECT_TRUE(bFound);
    }
    CEnvironmentalSound::Clear();
}

// The sound each state starts with, at its volume; the other states start
// silently.
TEST_F(EnvironmentTest, EachStateStartsWithItsOwnSound)
{
    struct Start {
        i32 iSound;
        f32 fVolume;
    };
    // The states that start with a sound. One that is missing from this map is expected to be
    // silent, so a new sound has to be entered here.
    std::map<HouseStateId, Start> sounds;
    auto set = [&](std::initializer_list<HouseStateId> states, i32 iSound, f32 fVolume) {
        for (HouseStateId st : states)
            sounds[st] = Start{iSound, fVolume};
    };
    set({eHouseState_BathroomSinkRunning, eHouseState_BathroomSink2Running, eHouseState_KitchenSinkRunning, eHouseState_ToiletClogged, eHouseState_Toilet2Clogged, eHouseState_Bathroom2SinkLeak, eHouseState_Bathroom2SinkRunning, eHouseState_Bathroom2Sink2Running}, eSound_Sink, 1.0f);
    set({eHouseState_FridgeOpen}, eSound_DoorClose, 0.4f);
    set({eHouseState_Unnamed49}, eSound_DoorClose, 0.5f);
    set({eHouseState_ToiletDoorOpen, eHouseState_Toilet2DoorOpen}, eSound_DoorClose, 1.0f);
    set({eHouseState_LaundryRunning}, eSound_Laundry, 1.0f);
    set({eHouseState_PotBoiling, eHouseState_Boiling, eHouseState_PotBoiling2, eHouseState_StovePotBoiling}, eSound_Boiling, 1.0f);
    set({eHouseState_PanFrying, eHouseState_StovePanFrying}, eSound_Frying, 1.0f);
    set({eHouseState_ShowerRunning, eHouseState_Shower2Running}, eSound_Shower, 0.4f);
    // Each sound that the map above uses, for stopping them between states.
    const i32 c_aSounds[] = {eSound_Sink, eSound_DoorClose, eSound_Laundry, eSound_Boiling, eSound_Frying,
                             eSound_Shower};
    ScriptedRandom random;
    random.SetFallback(99);
    for (i32 i = 0; i <= 88; ++i) {
        const HouseStateId iState = static_cast<HouseStateId>(i);
        SCOPED_TRACE("state " + std::to_string(iState));
        CEnvironment::Reset();
        // A sound that is still playing may not be started again, as the shower shows. Without
        // this, a second state with the same sound could be counted as silent.
        for (i32 iSound : c_aSounds)
            CSoundBank::Stop(iSound);
        CSoundBank::ClearPlayRecord();
        CEnvironment::StartState(iState);
        const auto it = sounds.find(iState);
        if (it == sounds.end()) {
            EXPECT_EQ(CSoundBank::GetPlayCount(), 0);
            continue;
        }
        EXPECT_EQ(CSoundBank::GetPlayCount(), 1);
        EXPECT_EQ(CSoundBank::GetLastPlayed(), it->second.iSound);
        EXPECT_FLOAT_EQ(CSoundBank::GetVolume(it->second.iSound), it->second.fVolume);
    }
    // Looped sounds would otherwise play on into the next test.
    for (i32 iSound : c_aSounds)
        CSoundBank::Stop(iSound);
    CEnvironment::Reset();
}

// What each state shows while it is on, on the ticks that show anything:
// every effect at its place (the spreads drawn 0), kind, steps, motion and
// layer; and the chance of its first group, in per cent.
TEST_F(EnvironmentTest, EachStateShowsItsEffectsWhileItIsOn)
{
    struct Effect {
        i32 iKind;
        vyoPoint pt;
        i32 iSteps, iMotion, iLayer;
    };
    // A simple effect: one step, no motion, layer 7.
    auto simple = [](i32 iKind, vyoPoint pt) { return Effect{iKind, pt, 1, eEffectMotion_None, 7}; };
    // The general form, for effects on another layer or with steps or a motion; what is left out
    // falls back to one step and no motion.
    auto fx = [](i32 iKind, vyoPoint pt, i32 iLayer, i32 iSteps = 1, i32 iMotion = eEffectMotion_None) {
        return Effect{iKind, pt, iSteps, iMotion, iLayer};
    };
    // States in one row show the same effects at the same chance. Where a row lists several
    // effects, the chance belongs to the first group only.
    const struct {
        std::vector<HouseStateId> states;
        i32 iChance;
        std::vector<Effect> effects;
    } rows[] = {
        {{eHouseState_BathroomSinkRunning, eHouseState_BathroomSink2Running}, 90, {fx(32, {784, 1337}, 3)}},
        {{eHouseState_FridgeOpen}, 25, {fx(37, {1113, 1140}, 3, 2, 1)}},
        {{eHouseState_KitchenSinkRunning}, 90, {fx(32, {1166, 1111}, 3)}},
        {{eHouseState_ToiletClogged}, 60, {fx(11, {561, 1411}, 8)}},
        {{eHouseState_ShowerClogged}, 60, {fx(11, {871, 1500}, 8)}},
        {{eHouseState_BathroomSinkLeak}, 90, {simple(31, {746, 1300})}},
        {{eHouseState_BathroomSink2Leak}, 70, {simple(31, {746, 1300})}},
        {{eHouseState_KitchenSinkLeak}, 60, {simple(31, {1135, 1077})}},
        {{eHouseState_OvenFire}, 60, {simple(19, {1050, 1135})}},
        {{eHouseState_MealServed},
         20,
         {fx(37, {1202, 1168}, 8, 5, 0), fx(37, {1232, 1190}, 6, 5, 0), fx(37, {1282, 1170}, 6, 5, 0)}},
        {{eHouseState_PotBoiling, eHouseState_PanFrying, eHouseState_PotBoiling2}, 20, {fx(37, {1073, 1120}, 3, 2)}},
        {{eHouseState_ShowerRunning}, 80, {fx(36, {848, 1545}, 8, 2), fx(36, {848, 1546}, 8, 2), fx(37, {794, 1498}, 8, 5)}},
        {{eHouseState_Shower2Running}, 80, {fx(36, {1116, 219}, 8, 2), fx(36, {1114, 218}, 8, 2), fx(37, {1060, 150}, 8, 5)}},
        {{eHouseState_Toilet2Clogged}, 60, {fx(11, {1259, 226}, 8)}},
        {{eHouseState_Shower2Clogged}, 60, {fx(11, {1099, 210}, 8)}},
        {{eHouseState_Bathroom2SinkLeak}, 70, {simple(31, {936, 260})}},
        {{eHouseState_Bathroom2SinkRunning, eHouseState_Bathroom2Sink2Running}, 90, {fx(32, {971, 293}, 3)}},
        {{eHouseState_Insects}, 95, {fx(59, {1168, 1183}, 3, 3)}},
        {{eHouseState_Ants}, 80, {fx(60, {1048, 1227}, 3, 3)}},
        {{eHouseState_Ants2}, 80, {fx(61, {1191, 1134}, 3, 3)}},
        {{eHouseState_AntCureOrangePeel}, 30, {fx(3, {1472, 1884}, 3, 1, 0), fx(3, {1472, 1884}, 3, 1, 0), fx(3, {1472, 1884}, 3, 1, 0)}},
        {{eHouseState_AntTrapLaid}, 30, {fx(3, {1123, 1552}, 3, 1, 0), fx(3, {1123, 1552}, 3, 1, 0), fx(3, {1123, 1552}, 3, 1, 0)}},
    };
    // Turns an effect into a tuple, so that expected and found effects can be sorted and compared
    // as whole lists.
    auto key = [](const Effect& e) { return std::make_tuple(e.iKind, e.pt.x, e.pt.y, e.iSteps, e.iMotion, e.iLayer); };
    // The kitchen's flies keep away once the kitchen is built.
    CInventory::Reset();
    CInventory::MarkBought(227);
    // Remembers the states covered by the rows; the loop at the end expects nothing from the
    // others.
    std::set<HouseStateId> shown;
    for (const auto& r : rows) {
        for (HouseStateId iState : r.states) {
            SCOPED_TRACE("state " + std::to_string(iState));
            shown.insert(iState);
            // Every chance taken, every spread drawn 0.
            CFloatingAnim::Reset();
            CEnvironment::Reset();
            CEnvironment::StartState(iState);
            {
                ScriptedRandom random;
                // The first draw, out of 1000, decides whether this tick shows anything; 0 lets it
                // through.
                random.Push(0, 1000);
                random.SetFallback(0);
                CEnvironment::Update();
            }
            std::vector<std::tuple<i32, i32, i32, i32, i32, i32>> got, want;
            for (i32 i = 0; i < FloatingAnim_c_iNumSlots; ++i) {
                const CFloatingEffect& e = CFloatingAnim::GetEffect(i);
                // A negative kind marks a free slot.
                if (e.kind >= 0)
                    got.push_back({e.kind, e.pt.x, e.pt.y, e.stepsPerFrame, e.motion, e.layer});
            }
            for (const Effect& e : r.effects)
                want.push_back(key(e));
            // The order of the slots is not part of what is tested, so both lists are sorted.
            // Equal effects stay in the list, so three at one place must be found three times.
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
            EXPECT_EQ(got, want);
            // The first group's chance: a draw just below it shows, at it nothing.
            for (i32 iDraw : {r.iChance - 1, r.iChance}) {
                // The state is still on from above; only its effects are cleared. With a chance of
                // 90, a draw of 89 must show something and a draw of 90 nothing.
                CFloatingAnim::Reset();
                ScriptedRandom random;
                random.Push(0, 1000);
                random.Push(iDraw, 100);
                // At the limit nothing at all may show, so later groups have to be refused too,
                // which 99 does.
                random.SetFallback(99);
                CEnvironment::Update();
                i32 n = 0;
                for (i32 i = 0; i < FloatingAnim_c_iNumSlots; ++i)
                    n += CFloatingAnim::GetEffect(i).kind >= 0;
                EXPECT_EQ(n > 0, iDraw < r.iChance) << "drawn " << iDraw;
            }
        }
    }
    // Every other state shows nothing of its own (33, 36, 37 and 85-88 work
    // on furniture pieces, and there are none here).
    for (i32 i = 0; i <= 88; ++i) {
        const HouseStateId iState = static_cast<HouseStateId>(i);
        if (shown.count(iState))
            continue;
        SCOPED_TRACE("state " + std::to_string(iState));
        CFloatingAnim::Reset();
        CEnvironment::Reset();
        CEnvironment::StartState(iState);
        CFloatingAnim::Reset(); // what a start spawns is not what shows while on
        ScriptedRandom random;
        // The tick is let through and the draws that follow give 0, so an effect that depended on
        // chance alone would appear.
        random.Push(0, 1000);
        random.SetFallback(0);
        CEnvironment::Update();
        for (i32 i = 0; i < FloatingAnim_c_iNumSlots; ++i)
            EXPECT_LT(CFloatingAnim::GetEffect(i).kind, 0);
    }
    CFloatingAnim::Reset();
    CInventory::Reset();
}

// Groceries dropped on the counter lie there for 300 game seconds.
TEST_F(EnvironmentTest, GroceriesLieOnTheCounterForFiveMinutes)
{
    SetGameSeconds(1000);
    // The second argument is what is put down; it goes into the first free slot, here slot 0.
    CEnvironment::StartGroceryState(CEnvironment::c_iGroceries, 7);
    EXPECT_TRUE(CEnvironment::IsStateOn(CEnvironment::c_iGroceries));
    EXPECT_EQ(CEnvironment::GetExpiry(CEnvironment::c_iGroceries), 1300u);
    EXPECT_EQ(CEnvironment::GetGrocerySlot(0), 7);
    SetGameSeconds(1299);
    CEnvironment::ExpireStates();
    EXPECT_TRUE(CEnvironment::IsStateOn(CEnvironment::c_iGroceries));
    SetGameSeconds(1300);
    CEnvironment::ExpireStates();
    EXPECT_FALSE(CEnvironment::IsStateOn(CEnvironment::c_iGroceries));
}

// Until the kitchen (expansion 227) is built, flies buzz by its window on
// the ticks that show anything (50 in 1000), and one time in four a second
// effect by the door.
TEST_F(EnvironmentTest, TheKitchenFliesBuzzUntilTheKitchenIsBuilt)
{
    // The rows follow the draws in order. The first opens the tick: 49 is below 50, and 50 is not.
    // The next two move the flies from (311, 1175), so 2 and 1 give (313, 1176). Then comes the
    // starting frame, and last the second effect, which 24 out of 100 brings and 25 does not. With
    // the kitchen built, the tick is open but no further draw is made.
    const struct {
        bool bBuilt;
        std::vector<std::pair<int, int>> draws; // value, from
        std::vector<std::tuple<i32, i32, i32, i32, i32>> effects; // kind, x, y, steps, layer
    } cases[] = {
        // The flies start at a frame of their own (from their 28).
        {false, {{49, 1000}, {2, 3}, {1, 3}, {0, 28}, {24, 100}}, {{23, 313, 1176, 1, 6}, {44, 557, 1309, 0, 6}}},
        {false, {{0, 1000}, {0, 3}, {0, 3}, {0, 28}, {25, 100}}, {{23, 311, 1175, 1, 6}}},
        {false, {{50, 1000}}, {}},
        {true, {{0, 1000}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draws.front().first);
        CFloatingAnim::Reset();
        CEnvironment::Reset();
        CInventory::Reset();
        if (c.bBuilt)
            CInventory::MarkBought(227);
        {
            ScriptedRandom random;
            // No fallback is set, so a draw beyond the listed ones fails the test.
            for (const auto& [iValue, iFrom] : c.draws)
                random.Push(iValue, iFrom);
            CEnvironment::Update();
            // The other direction: a listed draw that was not taken is a failure as well.
            EXPECT_EQ(random.Remaining(), 0u);
        }
        // Not sorted, so the flies have to sit in an earlier slot than the effect by the door.
        std::vector<std::tuple<i32, i32, i32, i32, i32>> got;
        for (i32 i = 0; i < FloatingAnim_c_iNumSlots; ++i) {
            const CFloatingEffect& e = CFloatingAnim::GetEffect(i);
            if (e.kind >= 0)
                got.push_back({e.kind, e.pt.x, e.pt.y, e.stepsPerFrame, e.layer});
        }
        EXPECT_EQ(got, c.effects);
    }
    CFloatingAnim::Reset();
    CInventory::Reset();
}

TEST_F(EnvironmentTest, TheFridgeClosesWhenItsTimeIsUpAndAStoppedStateNeverEndsAgain)
{
    CEnvironment::StartState(eHouseState_FridgeOpen);
    // Leaves out the sound of opening, so that the last one played can only come from the closing.
    CSoundBank::ClearPlayRecord();
    // The fridge was opened at second 0 and lasts 5 seconds.
    SetGameSeconds(5);
    CEnvironment::ExpireStates();
    EXPECT_FALSE(CEnvironment::IsStateOn(eHouseState_FridgeOpen));
    EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_FridgeClose);

    // Closed by hand, the fridge must not close a second time later.
    SetGameSeconds(100);
    CEnvironment::StartState(eHouseState_FridgeOpen);
    CEnvironment::StopState(eHouseState_FridgeOpen);
    CSoundBank::ClearPlayRecord();
    // The end set at opening would have been 105. Stopping by hand must clear it, or the closing
    // sound would be played again here.
    SetGameSeconds(200);
    CEnvironment::ExpireStates();
    EXPECT_EQ(CSoundBank::GetPlayCount(), 0);
    // 3 is the fridge's number in the state table.
    EXPECT_EQ(CEnvironment::GetExpiry(3), 0u);
}

TEST_F(EnvironmentTest, GroceriesFillTheFourSlotsAndLeaveTheLastFirst)
{
    // Five arrivals for four slots: 19 finds no room and is dropped, without pushing out an
    // earlier one.
    for (i32 v : {11, 13, 15, 17, 19})
        CEnvironment::StartGroceryState(CEnvironment::c_iGroceries, v);
    const i32 full[] = {11, 13, 15, 17};
    for (i32 i = 0; i < 4; ++i)
        EXPECT_EQ(CEnvironment::GetGrocerySlot(i), full[i]);
    // Each stop takes one thing away and not the whole state's contents, from slot 3 down to slot
    // 0.
    for (i32 iLeft = 3; iLeft >= 0; --iLeft) {
        CEnvironment::StopState(CEnvironment::c_iGroceries);
        EXPECT_EQ(CEnvironment::GetGrocerySlot(iLeft), -1) << iLeft;
        // The slot below must still hold its value, so a stop that emptied more than one would be
        // noticed.
        if (iLeft > 0) {
            EXPECT_EQ(CEnvironment::GetGrocerySlot(iLeft - 1), full[iLeft - 1]);
        }
    }
    CEnvironment::StopState(CEnvironment::c_iGroceries); // nothing left: nothing happens
}

TEST_F(EnvironmentTest, AFrozenClockDrawsNothingAndAStateOutsideTheTableIsIgnored)
{
    // A running shower would draw for its effects, so the absence of draws below comes from the
    // frozen clock and not from an empty house.
    CEnvironment::StartState(eHouseState_ShowerRunning);
    CGameClock::SetSpeed(CGameClock::c_iFreezeRequest);
    {
        ScriptedRandom none; // any draw fails the test
        for (i32 i = 0; i < 100; ++i)
            CEnvironment::Update();
    }
    // The speed is shared, and the rest of the test runs on a normal clock.
    CGameClock::SetSpeed(CGameClock::c_iNormalSpeed);
    // Just below the table, just past its end, and far outside. Starting, stopping and setting a
    // value have no effect, and reading a value gives -1.
    for (i32 iState : {-1, CEnvironment::c_iNumStates, 1000}) {
        CEnvironment::StartState(static_cast<HouseStateId>(iState));
        CEnvironment::StopState(static_cast<HouseStateId>(iState));
        CEnvironment::SetStateValue(iState, 5);
        EXPECT_FALSE(CEnvironment::IsStateOn(static_cast<HouseStateId>(iState)));
        EXPECT_EQ(CEnvironment::GetStateValue(iState), -1);
    }
    // A state's value has 64 bits, here 700 in the lower half and 900 in the upper. Cut down to 32
    // bits, it would lose the 900.
    CEnvironment::SetStateValue(13, (i64)700 | ((i64)900 << 32));
    EXPECT_EQ(CEnvironment::GetStateValue(13) >> 32, 900);
}

} // namespace

// The flies over the trash come with the saved game's trash: none without
// it, and with n units of it on a draw below 2n of 40.
TEST_F(EnvironmentTest, TrashFliesFollowTheSavedGamesTrash)
{
    // The rows stand on both sides of the limit: one unit of trash shows flies on a draw of 1 but
    // not 2, three units on 5 but not 6.
    const struct {
        i32 iTrash;
        i32 iDraw; // -1: none is drawn
        i32 iFlies;
    } cases[] = {{0, -1, 0}, {1, 1, 1}, {1, 2, 0}, {3, 5, 1}, {3, 6, 0}};
    for (const auto& c : cases) {
        CFloatingAnim::Reset();
        theGameState::Instance()->Flag(eGameFlag_Trash).value = c.iTrash;
        ScriptedRandom random;
        // Without trash there must be no draw at all, so none is scripted and one that was made
        // would fail the test.
        if (c.iDraw >= 0)
            random.Push(c.iDraw, 40);
        // Set only where flies are expected; in the other rows a draw for their place would itself
        // be an error.
        if (c.iFlies)
            random.SetFallback(0); // the flies' place near the trash
        CEnvironment::SpawnTrashBees();
        // 23 is the kind that the flies by the kitchen window have too, so the effects are cleared
        // before each row.
        EXPECT_EQ(CFloatingAnim::CountOfKind(23), c.iFlies) << c.iTrash << " " << c.iDraw;
        EXPECT_EQ(random.Remaining(), 0u);
    }
    CFloatingAnim::Reset();
}
