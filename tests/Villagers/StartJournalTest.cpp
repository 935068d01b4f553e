#include "Villagers/StartJournal.h"
#include "Villagers/Villager.h"
#include <gtest/gtest.h>
#include <memory>

// A full journal keeps the newest starts, newest first, and counts the ones
// it dropped; a clear forgets them all but leaves the scripts' switch alone.
TEST(StartJournal, AFullJournalKeepsTheNewestAndCountsWhatItDropped)
{
    auto pVillager = std::make_unique<CVillager>();
    const i32 block[8] = {};
    StartJournal::Clear();
    StartJournal::SetScriptsOn(false);
    const i32 n = StartJournal::c_iCapacity + 5;
    for (i32 i = 0; i < n; ++i) {
        StartJournal::Record(100 + i, *pVillager, i % 2 ? block : nullptr, i % 2 ? eStart_WithBlock : eStart_Plain);
        EXPECT_EQ(StartJournal::Latest().iBehavior, 100 + i);
    }
    EXPECT_EQ(StartJournal::GetCount(), n);
    EXPECT_EQ(StartJournal::GetKept(), StartJournal::c_iCapacity);
    EXPECT_EQ(StartJournal::GetDropped(), 5);
    for (i32 k = 0; k < StartJournal::c_iCapacity; ++k) {
        const StartEntry& e = StartJournal::Latest(k);
        const i32 i = n - 1 - k;
        EXPECT_EQ(e.iBehavior, 100 + i) << k;
        EXPECT_EQ(e.pVillager, pVillager.get()) << k;
        EXPECT_EQ(e.pBlock, i % 2 ? block : nullptr) << k;
        EXPECT_EQ(e.eKind, i % 2 ? eStart_WithBlock : eStart_Plain) << k;
    }
    for (i32 k : {-1, (i32)StartJournal::c_iCapacity, n})
        EXPECT_EQ(StartJournal::Latest(k).iBehavior, -1) << k;

    StartJournal::Clear();
    EXPECT_EQ(StartJournal::GetCount(), 0);
    EXPECT_EQ(StartJournal::GetDropped(), 0);
    EXPECT_EQ(StartJournal::Latest().iBehavior, -1);
    EXPECT_FALSE(StartJournal::ScriptsOn());
    StartJournal::SetScriptsOn(true);
    // A journal not yet full drops nothing and keeps the first start too.
    for (i32 i = 0; i < 3; ++i)
        StartJournal::Record(i, *pVillager, nullptr, eStart_EmptySlot);
    EXPECT_EQ(StartJournal::GetKept(), 3);
    EXPECT_EQ(StartJournal::GetDropped(), 0);
    EXPECT_EQ(StartJournal::Latest(2).iBehavior, 0);
    EXPECT_EQ(StartJournal::Latest(3).iBehavior, -1);
    StartJournal::Clear();
}
