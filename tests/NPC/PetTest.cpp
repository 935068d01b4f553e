#include "CreatureFixture.h"
#include "House/Daylight.h"
#include "Inventory/Inventory.h"
#include "NPC/Pet.h"
#include "NPC/PetAnims.h"
#include "NPC/PetBehaviors.h"
#include "NPC/PetManager.h"
#include "Villagers/FloatingAnim.h"
#include "core/vyoGameState.h"
#include <cmath>
#include <cstring>
#include <vector>

namespace {

class PetTest : public CreatureTest {
protected:
    void SetUp() override
    {
        CreatureTest::SetUp();
        m_random.SetFallback(0);
        CPetManager::Reset();
        CPetAnims::ResetToBuiltins();
    }
    void TearDown() override
    {
        CPetManager::Reset();
        CDaylight::SetHourOffset(0.0f);
        CreatureTest::TearDown();
    }
    // A dog alone in the house at (900, 900), its queue empty.
    static CPet& LoneDog()
    {
        CPetManager::Reset();
        EXPECT_EQ(CPetManager::AddPet(577, 900, 900), 0);
        CPet& dog = CPetManager::GetPet(0);
        dog.GetActions().Clear(dog);
        return dog;
    }
    // The run has lasted iSeconds.
    void SetElapsed(i64 iSeconds)
    {
        vyoGameState::ShiftStartTime((i32)(m_time.UnixTime() - iSeconds - vyoGameState::GetTimeOrigin()));
    }

    ScriptedRandom m_random;
};

TEST_F(PetTest, EveryBadIndexReachesTheSpare)
{
    CPet& spare = CPetManager::GetPet(-1);
    for (i32 iIndex : {CPetManager::c_iMaxPets, 1000, -7}) {
        EXPECT_EQ(&CPetManager::GetPet(iIndex), &spare) << iIndex;
        EXPECT_FALSE(CPetManager::IsValidPet(iIndex)) << iIndex;
    }
    EXPECT_NE(&CPetManager::GetPet(0), &spare);
}

TEST_F(PetTest, OnlyPetKindsAreTakenInAndThirtyAtMost)
{
    EXPECT_EQ(CPetManager::AddPet(571, 0, 0), -1);
    EXPECT_EQ(CPetManager::AddPet(586, 0, 0), -1);
    EXPECT_EQ(CPetManager::CountPets(), 0);
    for (i32 i = 0; i < CPetManager::c_iMaxPets; ++i)
        ASSERT_EQ(CPetManager::AddPet(572 + i % 14, 0, 0), i);
    EXPECT_EQ(CPetManager::AddPet(572, 0, 0), -1);
    EXPECT_EQ(CPetManager::CountPets(), 30);
    // Each has its kind's type; the turtle is slow.
    EXPECT_EQ(CPetManager::GetPet(10).m_iType, ePetType_Turtle);
    EXPECT_FLOAT_EQ(CPetManager::GetPet(10).m_fSpeedScale, 0.12f);
    EXPECT_EQ(CPetManager::GetPet(13).m_iType, ePetType_Tarantula);
    EXPECT_EQ(CPetManager::GetPet(12).m_iType, ePetType_Hamster);
}

TEST_F(PetTest, ASaveKeepsKindTypeAndSpeedAndPutsThePetsBackInTheGarden)
{
    ASSERT_EQ(CPetManager::AddPet(582, 900, 900), 0); // a turtle
    ASSERT_EQ(CPetManager::AddPet(577, 900, 900), 1); // a beagle
    std::vector<u8> block(CPetManager::c_uBlockSize, 0xAA);
    ASSERT_TRUE(CPetManager::Save(block.data()));
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[1], 0) << "the bytes no field fills are written as 0";
    EXPECT_EQ(block[6], 0);
    EXPECT_EQ(block[7], 0);
    EXPECT_EQ(block[4] | (block[5] << 8), 582);
    EXPECT_EQ(block[24 * 2], 0) << "an empty slot";
    CPetManager::Reset();
    ASSERT_TRUE(CPetManager::Check(block.data()));
    m_random.SetFallback(99);
    ASSERT_TRUE(CPetManager::Load(block.data()));
    EXPECT_EQ(CPetManager::CountPets(), 2);
    for (i32 i = 0; i < 2; ++i) {
        const CPet& pet = CPetManager::GetPet(i);
        EXPECT_GE(pet.m_iX, 234);
        EXPECT_LE(pet.m_iX, 333);
        EXPECT_GE(pet.m_iY, 1700);
        EXPECT_LE(pet.m_iY, 1849);
    }
    EXPECT_EQ(CPetManager::GetPet(0).m_iKind, 582);
    EXPECT_EQ(CPetManager::GetPet(0).m_iType, ePetType_Turtle);
    EXPECT_FLOAT_EQ(CPetManager::GetPet(0).m_fSpeedScale, 0.12f);
    EXPECT_FLOAT_EQ(CPetManager::GetPet(0).m_clock.minSpeed, 0.12f);
    EXPECT_EQ(CPetManager::GetPet(1).m_iType, ePetType_Dog);
}

TEST_F(PetTest, ASavedRecordThatNamesNoPetIsDroppedAndAWrongTypeRepaired)
{
    const struct {
        u8 uActive;
        u16 uType, uKind;
        f32 fSpeed;
        bool bChecks, bActive;
        i32 iType;
    } cases[] = {
        {1, 0, 572, 1.0f, true, true, ePetType_Cat},
        {1, 0, 578, 1.0f, true, true, ePetType_Dog}, // a beagle saved as a cat
        {1, 0, 571, 1.0f, true, false, 0},
        {1, 4, 586, 1.0f, true, false, 0},
        {0, 77, 9999, 1.0f, true, false, 0}, // an empty slot is not read
        {3, 0, 572, 1.0f, false, false, 0},  // no game writes this flag
        {1, 2, 582, NAN, true, true, ePetType_Turtle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.uKind << " of type " << c.uType);
        std::vector<u8> block(CPetManager::c_uBlockSize, 0);
        u8* p = &block[24 * 17];
        p[0] = c.uActive;
        p[2] = (u8)c.uType;
        p[3] = (u8)(c.uType >> 8);
        p[4] = (u8)c.uKind;
        p[5] = (u8)(c.uKind >> 8);
        std::memcpy(p + 8, &c.fSpeed, 4);
        EXPECT_EQ(CPetManager::Check(block.data()), c.bChecks);
        if (!c.bChecks)
            continue;
        ASSERT_TRUE(CPetManager::Load(block.data()));
        EXPECT_EQ(CPetManager::IsValidPet(17), c.bActive);
        if (c.bActive) {
            EXPECT_EQ(CPetManager::GetPet(17).m_iType, c.iType);
            EXPECT_TRUE(std::isfinite(CPetManager::GetPet(17).m_fSpeedScale));
        }
    }
}

TEST_F(PetTest, TapsInQuickSuccessionSendThePetToHide)
{
    ASSERT_EQ(CPetManager::AddPet(577, 900, 900), 0);
    CPet& dog = CPetManager::GetPet(0);
    // A tap: it holds a pose for two seconds; it sat, so it lies down.
    dog.OnTapped();
    EXPECT_EQ(dog.GetActions().Head().iKind, ePetStep_Pose);
    EXPECT_EQ(dog.GetActions().Head().iDuration, 2);
    EXPECT_EQ(dog.m_iPose, 9);
    // Lying, the second tap sits it up again.
    dog.OnTapped();
    EXPECT_EQ(dog.m_iTapHeat, 60);
    EXPECT_EQ(dog.GetActions().Head().iKind, ePetStep_Pose);
    EXPECT_EQ(dog.m_iPose, 2);
    dog.OnTapped();
    EXPECT_EQ(dog.m_iBehavior, 3);
    EXPECT_EQ(dog.GetActions().Head().iKind, ePetStep_GoTo);
    EXPECT_EQ(dog.GetActions().Head().iP1, 350);
    EXPECT_EQ(dog.GetActions().Step(1).iP1, Pet_c_iPoseHidden);
}

// Tap heat cools by one every update, so only taps in quick succession
// (above 60 together) frighten a pet; spaced taps never do.
TEST_F(PetTest, TapHeatCoolsOneAnUpdateSoOnlyQuickTapsSendThePetToHide)
{
    const struct {
        i32 iUpdatesBefore[3]; // before each of the three taps
        i32 iHeat;             // after the third
        bool bHides;
    } cases[] = {
        {{0, 0, 0}, 90, true},
        {{0, 0, 29}, 61, true},
        {{0, 0, 30}, 60, false},
        {{0, 15, 15}, 60, false},
        {{0, 40, 40}, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.iUpdatesBefore[1]) + ", " + std::to_string(c.iUpdatesBefore[2]));
        CPetManager::Reset();
        ASSERT_EQ(CPetManager::AddPet(577, 900, 900), 0);
        CPet& dog = CPetManager::GetPet(0);
        for (i32 iUpdates : c.iUpdatesBefore) {
            for (i32 i = 0; i < iUpdates; ++i)
                dog.Think();
            dog.OnTapped();
        }
        EXPECT_EQ(dog.m_iTapHeat, c.iHeat);
        // Hiding walks off to the hiding place; otherwise the pet holds a pose.
        EXPECT_EQ(dog.GetActions().Head().iKind, c.bHides ? ePetStep_GoTo : ePetStep_Pose);
        EXPECT_EQ(dog.GetActions().Step(1).iP1 == Pet_c_iPoseHidden, c.bHides);
    }
    // It cools down to nothing and no further.
    CPet& dog = CPetManager::GetPet(0);
    for (i32 i = 0; i < 100; ++i)
        dog.Think();
    EXPECT_EQ(dog.m_iTapHeat, 0);
}

// A pet walking toward a point beyond the world's edge stops at the edge:
// its walk ends and it is put back inside 2 to 1999.
TEST_F(PetTest, APetWalkingOffTheWorldsEdgeIsPutBack)
{
    const struct {
        vyoPoint origin, target; // the pet's origin and the feet's target
        bool bLow;               // which edge it crosses: the low one (x or y below the range)
        bool bX;
    } cases[] = {
        {{1990, 900}, {2600, 950}, false, true},
        {{5, 900}, {-600, 950}, true, true},
        {{900, 1990}, {950, 2600}, false, false},
        {{900, 4}, {950, -600}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.target.x) + "," + std::to_string(c.target.y));
        CPet& dog = LoneDog();
        CPetActionQueue& q = dog.GetActions();
        dog.m_iX = c.origin.x;
        dog.m_iY = c.origin.y;
        q.PushGoTo(c.target, 400, false);
        q.StartStep(dog);
        bool bCleared = false;
        for (i32 i = 0; i < 200 && !bCleared; ++i) {
            q.RunStep(dog);
            bCleared = q.IsEmpty();
        }
        EXPECT_TRUE(bCleared) << "the walk ends at the edge";
        const i32 iCoord = c.bX ? dog.m_iX : dog.m_iY;
        EXPECT_EQ(iCoord, c.bLow ? 2 : 1999);
        EXPECT_GE(dog.m_iX, 2);
        EXPECT_LE(dog.m_iX, 1999);
        EXPECT_GE(dog.m_iY, 2);
        EXPECT_LE(dog.m_iY, 1999);
    }
}

// Where a pet is dropped decides what it does: at the bowls (room 92) it
// eats, on the couch, the armchair or by the television (34, 35, 66) it
// wanders off; anywhere else without a villager at hand it stays put.
TEST_F(PetTest, APetDroppedAtTheBowlsEatsAndOnTheSeatsWandersOff)
{
    const struct {
        i32 iRoom, iBehavior; // -1: nothing is started
    } cases[] = {{92, 13}, {34, 1}, {35, 1}, {66, 1}, {0, -1}, {33, -1}, {91, -1}, {93, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.iRoom));
        CPetManager::Reset();
        FillCells(0, 0, ContentMap_c_iSize - 1, ContentMap_c_iSize - 1,
                  MakeCell(false, ContentMap_c_iTerrainOpenGround, 0, c.iRoom));
        ASSERT_EQ(CPetManager::AddPet(577, 900, 900), 0);
        CPet& dog = CPetManager::GetPet(0);
        dog.OnPickedUp();
        dog.m_iBehavior = -1;
        dog.OnDropped();
        EXPECT_EQ(dog.m_iBehavior, c.iBehavior);
        EXPECT_EQ(dog.m_bCarried, 0);
    }
}

TEST_F(PetTest, AHiddenPetIsNotDrawnAndACarriedOneHangsOverItsShadow)
{
    ASSERT_EQ(CPetManager::AddPet(572, 900, 900), 0);
    CPet& cat = CPetManager::GetPet(0);
    Camera.SetOrigin(vyoPoint(cat.m_iX - 300, cat.m_iY - 200));
    CSceneManager::Begin(vyoPoint(0, 0), 1.0f);
    CPetManager::QueueDrawElements();
    EXPECT_EQ(CSceneManager::GetElementCount(), 1);
    cat.m_iPose = Pet_c_iPoseHidden;
    CSceneManager::Begin(vyoPoint(0, 0), 1.0f);
    CPetManager::QueueDrawElements();
    EXPECT_EQ(CSceneManager::GetElementCount(), 0);

    cat.m_iPose = 2;
    cat.OnPickedUp();
    cat.SetFeetPosition(vyoPoint(700, 500));
    m_sink.Clear();
    CPetManager::DrawElement(0);
    ASSERT_EQ(m_sink.quads.size(), 2u);
    EXPECT_EQ(m_sink.quads[0].dest.x1, 700 - 27);
    EXPECT_EQ(m_sink.quads[0].dest.y1, 500 - 1);
}

// A step that starts again ends its own duration after the new start: a pet
// that follows a villager lets go about a second after its last path.
TEST_F(PetTest, ARestartedStepGetsItsDurationFromTheNewStart)
{
    ASSERT_EQ(CPetManager::AddPet(572, 900, 900), 0);
    CPet& cat = CPetManager::GetPet(0);
    CPetActionQueue& q = cat.GetActions();
    q.Clear(cat);
    q.PushWander(10, 200);
    SetElapsed(100);
    q.StartStep(cat);
    EXPECT_EQ(q.Head().uDeadline, 110u);
    SetElapsed(120);
    q.StartStep(cat);
    EXPECT_EQ(q.Head().uDeadline, 130u);
    EXPECT_FALSE(q.IsStepExpired(130));
    EXPECT_TRUE(q.IsStepExpired(131));

    // Following a villager: each start gives it about a second, however
    // often a path step in front of it has ended.
    q.Clear(cat);
    q.PushGoToVillager(3, 200, false);
    SetElapsed(100);
    q.StartStep(cat);
    EXPECT_EQ(q.Head().uDeadline, 100u);
    SetElapsed(105);
    q.StartStep(cat);
    EXPECT_EQ(q.Head().uDeadline, 105u);
    EXPECT_TRUE(q.IsStepExpired(106));

    // A step started at second 0 has a deadline too.
    q.Clear(cat);
    q.PushAnim(0, 2);
    SetElapsed(0);
    q.StartStep(cat);
    EXPECT_TRUE(q.IsStepExpired(1));
}

TEST_F(PetTest, AClearOnABlockedCellWithNowhereToGoKeepsThePlace)
{
    ASSERT_EQ(CPetManager::AddPet(572, 900, 900), 0);
    CPet& cat = CPetManager::GetPet(0);
    FillCells(0, 0, ContentMap_c_iSize - 1, ContentMap_c_iSize - 1, MakeCell(true, 0));
    cat.SetFeetPosition(vyoPoint(640, 480));
    cat.GetActions().Clear(cat);
    EXPECT_EQ(cat.GetFeetPosition(), vyoPoint(640, 480));
}

TEST_F(PetTest, ACatAtNightInTheRainRestsNearby)
{
    const struct {
        i32 iType;
        bool bDay, bWet;
        i32 iChance, iEntry;
        i32 iExpected;
    } cases[] = {
        {ePetType_Cat, true, false, 90, 2, 8},   // a list draw by day
        {ePetType_Cat, false, true, 90, 2, 2},   // 8 turns to 2 in the rain
        {ePetType_Cat, false, true, 10, -1, 2},  // 1 turns to 2 in the rain
        {ePetType_Cat, false, false, 10, -1, 1}, // below the threshold: rest
        {ePetType_Dog, false, true, 90, 2, 8},   // dogs do not mind the rain
        {ePetType_Hamster, true, true, 90, 2, 2},
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        random.Push(c.iChance, 100);
        if (c.iEntry >= 0)
            random.Push(c.iEntry, c.bDay ? -1 : 3);
        EXPECT_EQ(CPetBehaviors::ChooseFor(c.iType, 0, c.bDay, c.bWet), c.iExpected)
            << c.iType << " day " << c.bDay << " wet " << c.bWet;
    }
}

// Each kind of pet rests (behaviour 1) unless a draw above its threshold
// (by day, at night, halved after resting) picks from its list: any entry
// by day, the first three at night.
TEST_F(PetTest, EachKindOfPetChoosesByItsThresholdsFromItsOwnList)
{
    const struct {
        i32 iType, iDay, iNight;
        std::vector<i32> list;
    } kinds[] = {
        {ePetType_Cat, 50, 30, {15, 7, 8, 11, 13}},     {ePetType_Dog, 30, 60, {15, 16, 8, 11, 6, 13}},
        {ePetType_Turtle, 40, 70, {15, 5, 8, 11}},      {ePetType_Lizard, 40, 70, {15, 18, 8, 11}},
        {ePetType_Tarantula, 40, 70, {15, 17, 8, 11}},  {ePetType_Hamster, 40, 70, {15, 19, 8, 11, 13}},
    };
    for (const auto& k : kinds) {
        for (bool bDay : {true, false}) {
            for (i32 iLast : {0, 1, 2, 3}) {
                SCOPED_TRACE("type " + std::to_string(k.iType) + (bDay ? " by day" : " at night") + ", last " +
                             std::to_string(iLast));
                const i32 t = (bDay ? k.iDay : k.iNight) / (iLast == 1 || iLast == 2 ? 2 : 1);
                {
                    ScriptedRandom random;
                    random.Push(t, 100);
                    EXPECT_EQ(CPetBehaviors::ChooseFor(k.iType, iLast, bDay, false), 1);
                }
                const i32 iEntries = bDay ? (i32)k.list.size() : 3;
                for (i32 e = 0; e < iEntries; ++e) {
                    ScriptedRandom random;
                    random.Push(t + 1, 100);
                    random.Push(e, iEntries);
                    EXPECT_EQ(CPetBehaviors::ChooseFor(k.iType, iLast, bDay, false), k.list[e]) << "entry " << e;
                }
            }
        }
    }
}

TEST_F(PetTest, WithoutTheExpansionsTheTarantulaRestsAtTheSubstitutes)
{
    vyoPoint spots[8];
    ASSERT_EQ(CPetBehaviors::TarantulaSpots(false, spots, 8), 4);
    const vyoPoint expected[] = {{1260, 842}, {1260, 842}, {829, 1054}, {247, 964}};
    for (i32 i = 0; i < 4; ++i)
        EXPECT_EQ(spots[i], expected[i]);
}

// Each expansion the family lacks gives the tarantula a stand-in spot of
// its own; with all four built it uses the house's own spots.
TEST_F(PetTest, EachMissingExpansionGivesTheTarantulaItsOwnSubstituteSpot)
{
    const vyoPoint rest[] = {{1947, 652}, {1393, 1750}, {323, 128}, {1091, 1626}};
    const vyoPoint roam[] = {{1297, 1896}, {262, 1790}, {181, 1261}, {265, 371},
                             {865, 147},   {1703, 234}, {1867, 678}, {1881, 1590}};
    const struct {
        std::vector<i32> owned;
        std::vector<vyoPoint> spots; // for resting and roaming alike, unless all four are owned
    } cases[] = {
        {{228}, {{1260, 842}, {829, 1054}, {247, 964}}},
        {{229, 231}, {{1260, 842}, {247, 964}}},
        {{228, 229, 231}, {{247, 964}}},
        {{233}, {{1260, 842}, {1260, 842}, {829, 1054}}},
        {{228, 229, 231, 233}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned.size());
        CInventory::Reset();
        for (i32 iItem : c.owned)
            CInventory::MarkBought(iItem);
        for (bool bRoam : {false, true}) {
            std::vector<vyoPoint> expected = c.spots;
            if (expected.empty())
                expected = bRoam ? std::vector<vyoPoint>(std::begin(roam), std::end(roam))
                                 : std::vector<vyoPoint>(std::begin(rest), std::end(rest));
            vyoPoint spots[8];
            const i32 n = CPetBehaviors::TarantulaSpots(bRoam, spots, 8);
            EXPECT_EQ(std::vector<vyoPoint>(spots, spots + n), expected) << (bRoam ? "roaming" : "resting");
        }
    }
    CInventory::Reset();
}

// A walking pet snaps to its point once within 2 pixels of it in x and y;
// its speed is the length of its velocity in hundredths of a pixel.
TEST_F(PetTest, AWalkingPetArrivesWithinTwoPixelsAtTheSpeedItWasGiven)
{
    const struct {
        vyoPoint offset; // of the target from the feet
        bool bArrived;
    } cases[] = {{{2, 2}, true}, {{-2, -2}, true}, {{0, 0}, true}, {{3, 0}, false}, {{0, -3}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + "," + std::to_string(c.offset.y));
        CPet& dog = LoneDog();
        CPetActionQueue& q = dog.GetActions();
        const vyoPoint feet = dog.GetFeetPosition();
        const vyoPoint target(feet.x + c.offset.x, feet.y + c.offset.y);
        q.PushGoTo(target, 200, false);
        q.StartStep(dog);
        q.RunStep(dog);
        EXPECT_EQ(q.IsEmpty(), c.bArrived);
        if (c.bArrived) {
            EXPECT_EQ(dog.GetFeetPosition(), target);
        }
    }
    // Far off, the velocity's Manhattan length is the speed.
    for (i32 iSpeed : {200, 350}) {
        CPet& dog = LoneDog();
        dog.GetActions().PushGoTo(vyoPoint(dog.GetFeetPosition().x + 600, dog.GetFeetPosition().y + 200), iSpeed,
                                  false);
        dog.GetActions().StartStep(dog);
        EXPECT_NEAR(std::abs(dog.m_iVx) + std::abs(dog.m_iVy), iSpeed, 1) << iSpeed;
    }
}

// Walking north-east at its stepping frame (1), a pet leaves footprints in
// the mud at its origin + (5, 60), and a ripple in the shallows (six times
// in ten) 25 pixels up and left of that; other frames leave nothing.
TEST_F(PetTest, APetLeavesFootprintsInTheMudAndRipplesInTheShallows)
{
    const struct {
        i32 iTerrain, iFrame, iDraw; // -1: nothing drawn
        i32 iKind;                   // -1: no effect
        vyoPoint offset;
        i32 iLayer;
    } cases[] = {
        {3, 1, -1, 17, {5, 60}, 3},     {3, 2, -1, -1, {}, 0},        {4, 1, 59, 0, {5 - 25, 60 - 25}, 1},
        {4, 1, 60, -1, {}, 0},          {2, 1, -1, -1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("terrain " + std::to_string(c.iTerrain) + ", frame " + std::to_string(c.iFrame));
        CFloatingAnim::Reset();
        FillCells(0, 0, ContentMap_c_iSize - 1, ContentMap_c_iSize - 1, MakeCell(false, c.iTerrain));
        CPet& dog = LoneDog();
        CPetActionQueue& q = dog.GetActions();
        q.PushGoTo(vyoPoint(dog.GetFeetPosition().x + 500, dog.GetFeetPosition().y - 500), 141, false);
        q.StartStep(dog);
        ASSERT_EQ(dog.m_iDirection, ePetDir_NE);
        dog.m_iFrame = c.iFrame;
        {
            ScriptedRandom random;
            if (c.iDraw >= 0)
                random.Push(c.iDraw, 100);
            q.RunStep(dog);
            EXPECT_EQ(random.Remaining(), 0u);
        }
        i32 iEffects = 0;
        for (i32 i = 0; i < FloatingAnim_c_iNumSlots; ++i) {
            const CFloatingEffect& e = CFloatingAnim::GetEffect(i);
            if (e.kind < 0)
                continue;
            ++iEffects;
            EXPECT_EQ(e.kind, c.iKind);
            EXPECT_EQ(e.pt, vyoPoint(dog.m_iX + c.offset.x, dog.m_iY + c.offset.y));
            EXPECT_EQ(e.layer, c.iLayer);
        }
        EXPECT_EQ(iEffects, c.iKind >= 0 ? 1 : 0);
    }
    CFloatingAnim::Reset();
}

TEST_F(PetTest, PingPongRunsBackAndHoldsEachEnd)
{
    PetAnimation anim{};
    anim.frameCount = 4;
    anim.mode = ePetAnim_PingPong;
    const i32 expected[] = {0, 1, 2, 3, 3, 2, 1, 0, 0, 1};
    for (i32 n = 0; n < 10; ++n)
        EXPECT_EQ(CPetAnims::EntryIndex(anim, n, false), expected[n]) << n;
    anim.mode = ePetAnim_Once;
    EXPECT_EQ(CPetAnims::EntryIndex(anim, 9, false), 3);
    EXPECT_EQ(CPetAnims::EntryIndex(anim, 9, true), 0);
    anim.mode = ePetAnim_Loop;
    EXPECT_EQ(CPetAnims::EntryIndex(anim, 9, false), 1);
}

} // namespace
