// The collectables' saved block: what is written, and what a load drops or
// mends.
#include "Collectables/CollectableFixture.h"
#include "Collectables/CollectableItem.h"
#include "Collectables/CollectableItemState.h"
#include "Game/Bank.h"
#include "Game/GameClock.h"
#include "House/ContentMap.h"
#include "House/Weather.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Utils/StatusLine.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/StartJournal.h"
#include "Villagers/VillagerFixture.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"
#include "core/vyoSaveFile.h"
#include "support/RecordingClients.h"
#include "support/ScriptedRandom.h"
#include <cstring>
#include <vector>

namespace {

i32 I32At(const u8* p, u32 uAt)
{
    i32 v = 0;
    std::memcpy(&v, p + uAt, 4);
    return v;
}

void PutI32(u8* p, u32 uAt, i32 v) { std::memcpy(p + uAt, &v, 4); }

} // namespace

// Free slots are zeros, the spawn areas are written after the found counts,
// the word at 2148 is 1, and collectables are not saved.
TEST_F(CollectableItemTest, TheBlockIsWrittenByteForByte)
{
    ScriptedRandom random;
    random.SetFallback(0);
    CCollectableItem::Reset();
    S().slots[3] = Mess(129, vyoPoint(300, 400), 2);
    S().slots[3].uClaimTime = 77;
    S().slots[30] = {true, 90, 555, vyoPoint(10, 20), -1, 0};
    S().found[91 - 79] = 3;
    S().uMessTimer = 0x01020304;
    std::vector<u8> block(CollectableItem_c_uBlockSize + 8, 0xAA);
    ASSERT_TRUE(CCollectableItem::Save(block.data()));
    const u8 slot3[28] = {1, 0, 0, 0, 129, 0, 0, 0, 0, 0, 0, 0, 0x2C, 1, 0, 0, 0x90, 1, 0, 0, 2, 0, 0, 0, 77, 0, 0, 0};
    EXPECT_EQ(std::memcmp(block.data() + 3 * 28, slot3, 28), 0);
    for (u32 i = 14 * 28; i < 30 * 28; ++i)
        ASSERT_EQ(block[i], 0) << i;
    EXPECT_EQ(I32At(block.data(), 840 + (91 - 79) * 4), 3);
    EXPECT_EQ(I32At(block.data(), 1540), 1588);
    EXPECT_EQ(I32At(block.data(), 1540 + 16), 91);
    EXPECT_EQ(I32At(block.data(), 1540 + 19 * 20 + 16), 158);
    for (u32 i = 1540 + 20 * 20; i < 2140; ++i)
        ASSERT_EQ(block[i], 0) << i;
    EXPECT_EQ(I32At(block.data(), 2140), 20);
    EXPECT_EQ(I32At(block.data(), 2144), 0x01020304);
    EXPECT_EQ(I32At(block.data(), 2148), 1);
    EXPECT_EQ(block[CollectableItem_c_uBlockSize], 0xAA);

    // Messes, found counts and the timer come back; the collectable does not.
    S() = CollectableItemState();
    SetElapsed(c_uNow + 0x02000000); // the game clock has passed the timer
    ASSERT_TRUE(CCollectableItem::Load(block.data()));
    EXPECT_TRUE(S().slots[3].bActive);
    EXPECT_EQ(S().slots[3].pt, vyoPoint(300, 400));
    EXPECT_EQ(S().slots[3].iClaimant, -1);
    EXPECT_FALSE(S().slots[30].bActive);
    EXPECT_EQ(CCollectableItem::GetCount(91), 3);
    EXPECT_EQ(S().uMessTimer, 0x01020304u);
    EXPECT_EQ(S().iNumAreas, 20);
    EXPECT_EQ(CCollectableItem::GetCobwebCount(), 1);
}

// Each owned service drops its groups; kind 130 and kinds outside the
// messes never lie; points off the map are dropped; a negative found count
// is a found kind; a timer ahead of the clock is now.
TEST_F(CollectableItemTest, ALoadDropsWhatCannotLieInThisGame)
{
    struct Service {
        bool bMaid, bGardener;
    };
    for (Service svc : {Service{false, false}, Service{true, false}, Service{false, true}}) {
        SCOPED_TRACE(svc.bMaid * 2 + svc.bGardener);
        CInventory::Reset();
        if (svc.bMaid)
            CInventory::MarkBought(eItem_MaidService);
        if (svc.bGardener)
            CInventory::MarkBought(eItem_GardeningService);
        std::vector<u8> block(CollectableItem_c_uBlockSize, 0);
        for (i32 i = 0; i < 19; ++i) {
            block[i * 28] = 1;
            PutI32(block.data(), i * 28 + 4, 115 + i);
            PutI32(block.data(), i * 28 + 12, 100 + i);
            PutI32(block.data(), i * 28 + 16, 200);
            PutI32(block.data(), i * 28 + 20, 9999); // a claimant no game has
        }
        const i32 aBad[][3] = {{79, 10, 10}, {250, 10, 10}, {115, -1, 10}, {115, 10, 2048}};
        for (i32 i = 0; i < 4; ++i) {
            block[(19 + i) * 28] = 1;
            PutI32(block.data(), (19 + i) * 28 + 4, aBad[i][0]);
            PutI32(block.data(), (19 + i) * 28 + 12, aBad[i][1]);
            PutI32(block.data(), (19 + i) * 28 + 16, aBad[i][2]);
        }
        PutI32(block.data(), 840, -5);
        PutI32(block.data(), 2140, 999);
        PutI32(block.data(), 2144, c_uNow + 50000); // ahead of the clock
        ASSERT_TRUE(CCollectableItem::Load(block.data()));
        for (i32 i = 0; i < 19; ++i) {
            const i32 iKind = 115 + i;
            const bool bWeed = iKind >= 125 && iKind <= 128;
            const bool bKept = iKind != 130 && (bWeed ? !svc.bGardener : !svc.bMaid);
            EXPECT_EQ(S().slots[i].bActive, bKept) << iKind;
            if (bKept) {
                EXPECT_EQ(S().slots[i].iClaimant, -1);
            }
        }
        for (i32 i = 19; i < 30; ++i)
            EXPECT_FALSE(S().slots[i].bActive) << i;
        EXPECT_EQ(CCollectableItem::GetCount(79), 1);
        EXPECT_EQ(S().iNumAreas, 20);
        EXPECT_EQ(S().uMessTimer, CGameClock::Now());
        EXPECT_EQ(CCollectableItem::GetWeedCount(), svc.bGardener ? 0 : 4);
        EXPECT_EQ(CCollectableItem::GetSockCount(), svc.bMaid ? 0 : 6);
        EXPECT_EQ(CCollectableItem::GetCobwebCount(), svc.bMaid ? 0 : 1);
    }
}
