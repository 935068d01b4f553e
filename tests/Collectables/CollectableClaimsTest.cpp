// Villagers and the lying items: what a point or a cleaner claims, when a
// claim is let go, what a dropped villager starts, the carrying calls'
// range, and what putting a collectable down adds or sells.
#include "Collectables/Collectable.h"
#include "Collectables/CollectableFixture.h"
#include "Game/Bank.h"
#include "Inventory/ItemIds.h"
#include "support/RecordingClients.h"
#include "support/ScriptedRandom.h"
#include <cstring>
#include <string>

namespace {

using CollectableClaimsTest = CollectableItemTest;

} // namespace

// Under 30 pixels, first unclaimed in walk order (the collectables first).
TEST_F(CollectableClaimsTest, APointClaimsTheFirstFreeItemWithin30Pixels)
{
    CVillager& v = Member(4, vyoPoint(0, 0));
    SetElapsed(c_uNow + 7);
    S().slots[0] = Mess(117, vyoPoint(500, 500));
    EXPECT_EQ(CCollectableItem::Instance().FindItemAt(v, vyoPoint(530, 500)), -1);
    EXPECT_EQ(CCollectableItem::Instance().FindItemAt(v, vyoPoint(529, 500)), 117);
    EXPECT_EQ(S().slots[0].iClaimant, 4);
    EXPECT_EQ(S().slots[0].uClaimTime, c_uNow + 7);
    EXPECT_EQ(CCollectableItem::Instance().FindItemAt(v, vyoPoint(529, 500)), -1) << "already claimed";
    S().slots[1] = Mess(121, vyoPoint(510, 500));
    S().slots[31] = {true, 95, 0, vyoPoint(520, 500), -1, 0};
    EXPECT_EQ(CCollectableItem::Instance().FindItemAt(v, vyoPoint(510, 500)), 95);
}

// The nearest of the kind, or of the group for a group's first kind,
// claimed or not; a tie goes to the earlier slot in walk order; nothing
// from about 3162 pixels on.
TEST_F(CollectableClaimsTest, ACleanerClaimsTheNearestMessOfItsGroup)
{
    CVillager& v = Member(1, vyoPoint(1000, 1000));
    S().slots[5] = Mess(118, vyoPoint(1100, 1000));
    S().slots[2] = Mess(117, vyoPoint(900, 1000), 3);
    S().slots[7] = Mess(121, vyoPoint(1001, 1000));
    vyoPoint pt;
    ASSERT_TRUE(CCollectableItem::ClaimNearestMess(v, 115, pt));
    EXPECT_EQ(pt, vyoPoint(900, 1000));
    EXPECT_EQ(S().slots[2].iClaimant, 1);
    ASSERT_TRUE(CCollectableItem::ClaimNearestMess(v, 118, pt));
    EXPECT_EQ(pt, vyoPoint(1100, 1000));
    EXPECT_FALSE(CCollectableItem::ClaimNearestMess(v, 119, pt));
    EXPECT_FALSE(CCollectableItem::ClaimNearestMess(v, 125, pt));

    for (CollectableSlot& slot : S().slots)
        slot = CollectableSlot();
    S().slots[0] = Mess(125, vyoPoint(1000 + 3163, 1000));
    EXPECT_FALSE(CCollectableItem::ClaimNearestMess(v, 125, pt));
    S().slots[1] = Mess(126, vyoPoint(1000 - 3162, 1000));
    ASSERT_TRUE(CCollectableItem::ClaimNearestMess(v, 125, pt));
    EXPECT_EQ(pt, vyoPoint(1000 - 3162, 1000));

    // The cleaning done, only a claimed mess of the group goes.
    CCollectableItem::RemoveClaimedMess(115, 1);
    EXPECT_TRUE(S().slots[1].bActive);
    CCollectableItem::RemoveClaimedMess(125, 1);
    EXPECT_FALSE(S().slots[1].bActive);
    EXPECT_EQ(CCollectableItem::GetWeedCount(), 1);
}

// A member's claim stays while it cleans the group (or, but for weeds, does
// the maid's round); anyone else's claim stays. A collectable's claim stays
// while the claimant holds it or within the second it was made.
TEST_F(CollectableClaimsTest, AClaimIsLetGoWhenTheClaimantTurnsToSomethingElse)
{
    struct Case {
        i32 iKind;
        i32 iBehavior;
        i32 iHeld;
        u32 uClaimedAgo;
        bool bReleased;
    };
    const Case cases[] = {
        {116, eBehavior_PickUpSock, -1, 0, false},
        {116, eBehavior_DoMaidServices, -1, 0, false},
        {116, eBehavior_PullWeed, -1, 0, true},
        {122, eBehavior_ThrowAwayWrapper, -1, 0, false},
        {126, eBehavior_PullWeed, -1, 0, false},
        {126, eBehavior_DoMaidServices, -1, 0, true},
        {129, eBehavior_CleanCobwebs, -1, 0, false},
        {129, eBehavior_DoMaidServices, -1, 0, false},
        {132, eBehavior_CleanDirtSmudge, -1, 0, false},
        {132, eBehavior_PickUpSock, -1, 0, true},
        {90, eBehavior_PickUpSock, 90, 5, false},
        {90, eBehavior_PickUpSock, -1, 5, true},
        {90, eBehavior_PickUpSock, -1, 0, false},
    };
    CVillager& v = Member(6, vyoPoint(0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.iKind) + " " + std::to_string(c.iBehavior));
        v.m_eBehavior = c.iBehavior;
        v.m_eCarrying = c.iHeld;
        const i32 iSlot = c.iKind < 115 ? 30 : 0;
        S().slots[iSlot] = {true, c.iKind, c_uNow + 1000, vyoPoint(50, 50), 6, c_uNow - c.uClaimedAgo};
        S().slots[3] = Mess(c.iKind < 115 ? 117 : c.iKind, vyoPoint(60, 60), VillagerManager_c_iMaid); // not a member
        ScriptedRandom random;
        random.SetFallback(99);
        CCollectableItem::Update();
        EXPECT_EQ(S().slots[iSlot].iClaimant, c.bReleased ? -1 : 6);
        EXPECT_EQ(S().slots[3].iClaimant, VillagerManager_c_iMaid);
    }
    v.m_eCarrying = eCarrying_Nothing;
}

// An interrupted cleaning leaves the mess where the cleaner stood, free.
TEST_F(CollectableClaimsTest, PuttingAMessDownLeavesItAtTheFeet)
{
    CVillager& v = Member(3, vyoPoint(700, 720));
    S().slots[4] = Mess(119, vyoPoint(500, 500), 3);
    S().slots[2] = Mess(119, vyoPoint(400, 400), 2);
    CCollectable::StopCarrying(v, 119);
    EXPECT_EQ(S().slots[4].pt, v.FeetPos());
    EXPECT_EQ(S().slots[4].iClaimant, -1);
    EXPECT_EQ(S().slots[2].pt, vyoPoint(400, 400));
}

// Only kinds 0-253 may be held or put down; a kind without observers always
// may; a collectable taken into the hand leaves the floor.
TEST_F(CollectableClaimsTest, TheCarryingCallsRefuseKindsOutsideTheIndex)
{
    CVillager& v = Member(0, vyoPoint(300, 300));
    EXPECT_FALSE(CCollectable::StartCarrying(v, -1));
    EXPECT_TRUE(CCollectable::StartCarrying(v, 253));
    EXPECT_FALSE(CCollectable::StartCarrying(v, 254));
    const i32 iFound = S().found[0];
    for (i32 iKind : {-1, 253, 254})
        CCollectable::StopCarrying(v, iKind);
    EXPECT_EQ(S().found[0], iFound);
    S().slots[31] = {true, 88, c_uNow + 120, vyoPoint(310, 300), v.m_iId, c_uNow};
    EXPECT_TRUE(CCollectable::StartCarrying(v, 88));
    EXPECT_FALSE(S().slots[31].bActive);
}

// A dropped villager starts what matches the item at its feet.
TEST_F(CollectableClaimsTest, ADroppedVillagerCollectsOrCleansWhatLiesAtItsFeet)
{
    struct Case {
        i32 iKind; // -1 nothing
        bool bCertificate;
        i32 iBehavior;
    };
    const Case cases[] = {
        {-1, false, -1},
        {117, false, eBehavior_PickUpSock},
        {122, false, eBehavior_ThrowAwayWrapper},
        {127, false, eBehavior_PullWeed},
        {129, false, eBehavior_CleanCobwebs},
        {133, false, eBehavior_CleanDirtSmudge},
        {105, false, eBehavior_BeConfused},
        {140, false, eBehavior_BeConfused},
        {105, true, eBehavior_CollectItemForScientists},
        {90, false, eBehavior_CollectItemForScientists},
    };
    CVillager& v = Member(2, vyoPoint(800, 800));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iKind);
        StartJournal::Clear();
        CStatusLine::Clear();
        CInventory::Reset();
        if (c.bCertificate)
            CInventory::MarkBought(eItem_RockHoundCertificate);
        for (CollectableSlot& slot : S().slots)
            slot = CollectableSlot();
        if (c.iKind >= 0)
            S().slots[c.iKind < 115 || c.iKind > 133 ? 30 : 0] = {true, c.iKind, c_uNow + 120, vyoPoint(810, 800), -1, 0};
        ScriptedRandom random;
        random.SetFallback(0);
        EXPECT_EQ(CCollectable::CollectAt(v), c.iKind >= 0);
        if (c.iKind < 0) {
            EXPECT_EQ(StartJournal::GetCount(), 0);
            continue;
        }
        ASSERT_EQ(StartJournal::GetCount(), 1);
        EXPECT_EQ(StartJournal::Latest().iBehavior, c.iBehavior);
        EXPECT_EQ(StartJournal::Latest().pVillager, &v);
        const bool bConfused = c.iBehavior == eBehavior_BeConfused;
        EXPECT_EQ(std::string(CStatusLine::GetText()), bConfused ? "Special training is needed to collect this" : "");
    }
}

// A kind found again is sold: 5, 15 or 50 coins and the sale goals; a new
// kind advances its collection's goal and tells analytics, the twelfth
// with "collection_complete" and the collectors' goal.
TEST_F(CollectableClaimsTest, PuttingACollectableDownAddsItOrSellsIt)
{
    CVillager& v = Member(0, vyoPoint(300, 300));
    struct Sale {
        i32 iKind;
        f64 fCoins;
        i32 iGoal;
    };
    for (const Sale& s : {Sale{79, 5, 78}, Sale{84, 15, 80}, Sale{90, 50, 82}}) {
        SCOPED_TRACE(s.iKind);
        CAchievement::Reset();
        CBank::SetBalance(100);
        S().found[s.iKind - 79] = 2;
        CCollectable::StopCarrying(v, s.iKind);
        EXPECT_EQ(CBank::GetBalance(), 100 + s.fCoins);
        EXPECT_EQ(S().found[s.iKind - 79], 3);
        EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(s.iGoal)), 1);
        EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(s.iGoal + 1)), 1);
    }
    S() = CollectableItemState();
    CAchievement::Reset();
    RecordingClients clients;
    CBank::SetBalance(100);
    for (i32 i = 0; i < 12; ++i)
        CCollectable::StopCarrying(v, 146 + i);
    EXPECT_EQ(CBank::GetBalance(), 100);
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_CollectedBottleCaps), 12);
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_CollectedAll), 1);
    EXPECT_TRUE(CCollectableItem::IsCollectionComplete(150));
    EXPECT_EQ(CCollectableItem::CountFoundAll(), 12);
    EXPECT_EQ(CCollectableItem::CountFound(146, false, false, true), 4);
    const auto& events = clients.analytics.events;
    ASSERT_EQ(events.size(), 12u);
    EXPECT_EQ(events[10].name, "collectable");
    EXPECT_EQ(events[10].params.at("collectable"), "Caps");
    EXPECT_EQ(events[10].params.at("count"), "11");
    EXPECT_EQ(events[11].name, "collection_complete");
    EXPECT_EQ(events[11].params.at("category"), "Caps");
}
