// Things appearing on the floor, with scripted draws: a collectable in a
// spawn area and its rarity, its expiry, the mess pass and its rolls, and
// the clean-house goals.
#include "Collectables/CollectableFixture.h"
#include "Inventory/ItemIds.h"
#include "support/ScriptedRandom.h"
#include <vector>

namespace {

class CollectableSpawnTest : public CollectableItemTest {
protected:
    void SetUp() override
    {
        CollectableItemTest::SetUp();
        // A load lays out the spawn areas and draws nothing.
        const std::vector<u8> block(CollectableItem_c_uBlockSize, 0);
        ASSERT_TRUE(CCollectableItem::Load(block.data()));
        OpenGround(1588, 180, 1600, 190);
    }
    // The mess pass is due n periods after the timer (300 game minutes
    // for a family of fewer than four).
    void MessPassDue(u32 n)
    {
        SetElapsed(c_uNow + n * 300 * 60);
        S().uMessTimer = 0;
    }
};

} // namespace

// Area 0 (leaves and nuts) at its top-left corner, kind position 1.
TEST_F(CollectableSpawnTest, ARandomSpawnTakesAreaPointAndRarityFromItsDraws)
{
    struct Case {
        i32 iRoll;
        bool bForced;
        i32 iKind;
    };
    const Case cases[] = {{7, false, 100}, {8, false, 96}, {33, false, 96}, {34, false, 92}, {50, true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iRoll);
        S().slots[30] = S().slots[31] = CollectableSlot();
        S().slots[31] = {true, 80, 0, vyoPoint(5, 5), -1, 0};
        ScriptedRandom random;
        random.Push(0, 20);
        random.Push(0, 304);
        random.Push(0, 590);
        random.Push(1, 4);
        random.Push(c.iRoll, 100);
        CCollectableItem::SpawnItem(-1, vyoPoint(), c.bForced);
        EXPECT_EQ(random.Remaining(), 0u);
        const CollectableSlot& slot = S().slots[30];
        ASSERT_TRUE(slot.bActive);
        EXPECT_EQ(slot.iKind, c.iKind);
        EXPECT_EQ(slot.pt, vyoPoint(1588, 180));
        EXPECT_EQ(slot.uExpiry, c_uNow + 120);
        EXPECT_EQ(slot.iClaimant, -1);
    }
    // Both slots taken: a random spawn does nothing, a forced one replaces
    // slot 30.
    ScriptedRandom none;
    CCollectableItem::SpawnItem(-1, vyoPoint(), false);
    EXPECT_EQ(S().slots[30].iKind, 100);
}

// Insects only in rain or storm; a forced spawn never digs up a bone
// without the certificate; the redraws and the point tries both end.
TEST_F(CollectableSpawnTest, AnAreaThatMayNotSpawnIsDrawnAgainAndTheTriesEnd)
{
    struct Case {
        i32 iWeather;
        bool bForced;
        bool bCertificate;
        std::vector<i32> areas; // drawn in turn; the last is taken
    };
    const Case cases[] = {
        {eWeather_Clear, false, false, {4, 0}},
        {eWeather_Sunbeams, false, false, {5, 4, 0}},
        {eWeather_Rain, false, false, {4}},
        {eWeather_Storm, false, false, {4}},
        {eWeather_Clear, true, false, {8, 10, 4}},
        {eWeather_Clear, true, true, {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areas.size() * 10 + c.bForced);
        CInventory::Reset();
        if (c.bCertificate)
            CInventory::MarkBought(eItem_RockHoundCertificate);
        CWeather::SetKind(c.iWeather);
        S().slots[30] = CollectableSlot();
        ScriptedRandom random;
        for (i32 iArea : c.areas)
            random.Push(iArea, 20);
        random.SetFallback(0);
        OpenGround(800, 1800, 810, 1810);
        CCollectableItem::SpawnItem(-1, vyoPoint(), c.bForced);
        ASSERT_TRUE(S().slots[30].bActive);
        EXPECT_EQ(S().slots[30].iKind - (S().slots[30].iKind - S().areas[c.areas.back()].iFirstKind) % 12,
                  S().areas[c.areas.back()].iFirstKind);
    }
    CWeather::SetKind(eWeather_Clear);
    // Only insect areas on a dry day: 1000 draws, then nothing.
    S().slots[30] = CollectableSlot();
    S().iNumAreas = 1;
    S().areas[0].iFirstKind = 79;
    {
        ScriptedRandom random;
        random.SetFallback(0);
        CCollectableItem::SpawnItem(-1, vyoPoint(), false);
        EXPECT_EQ(random.Asked().size(), 1000u);
        EXPECT_FALSE(S().slots[30].bActive);
    }
    // No open ground in the area: 1000 points, then nothing.
    S().areas[0].iFirstKind = 91;
    ContentMap.Clear();
    ScriptedRandom random;
    random.SetFallback(0);
    CCollectableItem::SpawnItem(-1, vyoPoint(), false);
    EXPECT_EQ(random.Asked().size(), 1u + 2000u);
    EXPECT_FALSE(S().slots[30].bActive);
}

// Never two of a kind at once, nor one a villager holds; a forced or given
// spawn takes it anyway.
TEST_F(CollectableSpawnTest, AKindAlreadyOutIsNotSpawnedAgain)
{
    CVillager& v = Member(2, vyoPoint(900, 900));
    for (bool bHand : {false, true}) {
        SCOPED_TRACE(bHand);
        S().slots[30] = S().slots[31] = CollectableSlot();
        if (bHand)
            v.m_eCarrying = 91;
        else
            S().slots[31] = {true, 91, 0, vyoPoint(5, 5), -1, 0};
        for (bool bForced : {false, true}) {
            ScriptedRandom random({0, 0, 0, 0, 99});
            CCollectableItem::SpawnItem(-1, vyoPoint(), bForced);
            EXPECT_EQ(S().slots[30].bActive, bForced);
            S().slots[30] = CollectableSlot();
        }
        CCollectableItem::SpawnItem(91, vyoPoint(40, 50), false);
        EXPECT_EQ(S().slots[30].iKind, 91);
    }
    v.m_eCarrying = eCarrying_Nothing;
}

// Elapsed seconds, which run on while the game is closed, end a
// collectable 120 seconds after it appeared.
TEST_F(CollectableSpawnTest, ACollectableVanishesAfter120Seconds)
{
    CCollectableItem::SpawnItem(90, vyoPoint(400, 400), false);
    ScriptedRandom random;
    random.SetFallback(99); // no sparkle, no spawn
    SetElapsed(c_uNow + 120);
    CCollectableItem::Update();
    EXPECT_TRUE(S().slots[30].bActive);
    SetElapsed(c_uNow + 121);
    CCollectableItem::Update();
    EXPECT_FALSE(S().slots[30].bActive);
}

// One roll r in the first free slot, with and without a cobweb lying, and
// with each service owned.
TEST_F(CollectableSpawnTest, AMessRollPlacesTheGroupOfItsRange)
{
    struct Case {
        i32 r;
        i32 iNoCobweb; // first kind placed without a cobweb, -1 none
        i32 iCobweb;   // with one
    };
    const Case cases[] = {{19, -1, 125}, {20, 125, 125}, {29, 125, 125}, {30, 115, 115},
                          {54, 115, 115}, {55, 121, 121}, {79, 121, 121}, {80, 131, 131}};
    struct Service {
        bool bMaid, bGardener;
    };
    for (Service svc : {Service{false, false}, Service{true, false}, Service{false, true}})
        for (bool bCobweb : {false, true})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::to_string(c.r) + (bCobweb ? " cobweb" : "") + (svc.bMaid ? " maid" : "") +
                             (svc.bGardener ? " gardener" : ""));
                for (CollectableSlot& slot : S().slots)
                    slot = CollectableSlot();
                if (bCobweb)
                    S().slots[0] = Mess(129, vyoPoint(300, 300));
                CInventory::Reset();
                if (svc.bMaid)
                    CInventory::MarkBought(eItem_MaidService);
                if (svc.bGardener)
                    CInventory::MarkBought(eItem_GardeningService);
                MessPassDue(1);
                ScriptedRandom random;
                random.Push(3299, 3300);
                random.Push(c.r, 100);
                random.SetFallback(0);
                CCollectableItem::Update();
                i32 iExpected = bCobweb ? c.iCobweb : c.iNoCobweb;
                if ((iExpected == 125 && svc.bGardener) || (iExpected != 125 && svc.bMaid))
                    iExpected = -1;
                const CollectableSlot& placed = S().slots[bCobweb ? 1 : 0];
                EXPECT_EQ(placed.bActive ? placed.iKind : -1, iExpected);
                EXPECT_EQ(Lying(), (bCobweb ? 1 : 0) + (iExpected >= 0 ? 1 : 0));
                EXPECT_EQ(S().uMessTimer, CGameClock::Now());
            }
}

// After a long absence one pass rolls once per free slot, the free slots
// only; with both services owned nothing is rolled; a timer ahead of the
// clock is set to now and places nothing.
TEST_F(CollectableSpawnTest, TheMessPassRollsOncePerFreeSlotAtMost)
{
    for (i32 i = 0; i < 10; ++i)
        S().slots[i * 3] = Mess(129, vyoPoint(300, 300));
    MessPassDue(100);
    {
        ScriptedRandom random;
        random.SetFallback(50); // a sock per roll
        CCollectableItem::Update();
    }
    EXPECT_EQ(CCollectableItem::GetSockCount(), 20);
    EXPECT_EQ(CCollectableItem::GetCobwebCount(), 10);

    for (CollectableSlot& slot : S().slots)
        slot = CollectableSlot();
    MessPassDue(3);
    {
        ScriptedRandom random;
        random.SetFallback(50);
        CCollectableItem::Update();
    }
    EXPECT_EQ(CCollectableItem::GetSockCount(), 3);

    CInventory::MarkBought(eItem_MaidService);
    CInventory::MarkBought(eItem_GardeningService);
    MessPassDue(100);
    {
        ScriptedRandom random;
        random.Push(3299, 3300); // the spawn roll, and no other draw
        CCollectableItem::Update();
        EXPECT_EQ(random.Remaining(), 0u);
    }
    EXPECT_EQ(S().uMessTimer, CGameClock::Now());
    EXPECT_EQ(Lying(), 3);

    CInventory::Reset();
    S().uMessTimer = CGameClock::Now() + 100000;
    ScriptedRandom random;
    random.Push(3299, 3300);
    CCollectableItem::Update();
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(S().uMessTimer, CGameClock::Now());
    EXPECT_EQ(Lying(), 3);
}

// Goal 71 wants no socks, wrappers or smudges, 72 no weeds, 73 neither.
TEST_F(CollectableSpawnTest, ACleanHouseAdvancesTheCleanHouseGoals)
{
    struct Case {
        i32 iMess; // -1 none
        i32 progress[3];
    };
    const Case cases[] = {{-1, {1, 1, 1}}, {125, {1, 0, 0}}, {115, {0, 1, 0}}, {129, {1, 1, 1}}, {131, {0, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iMess);
        CAchievement::Reset();
        S().slots[0] = c.iMess < 0 ? CollectableSlot() : Mess(c.iMess, vyoPoint(300, 300));
        ScriptedRandom random;
        random.SetFallback(99);
        CCollectableItem::Update();
        for (i32 i = 0; i < 3; ++i)
            EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(71 + i)), c.progress[i]) << 71 + i;
    }
}
