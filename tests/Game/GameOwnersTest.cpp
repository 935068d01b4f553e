#include "Game/GameOwners.h"
#include "Game/LifecycleTrace.h"
#include "Game/theGame.h"
#include "support/RankColumn.h"
#include <cstring>

TEST(GameOwners, EveryRankedRowHasItsHookAndTheRanksRunFromOne)
{
    std::vector<i32> release, shutdown;
    for (i32 i = 0; i < GameOwners::GetRowCount(); ++i) {
        const GameOwner& row = GameOwners::GetRow(i);
        EXPECT_EQ(row.iReleaseRank != 0, row.Release != nullptr) << row.szName;
        EXPECT_EQ(row.iShutdownRank != 0, row.Shutdown != nullptr) << row.szName;
        release.push_back(row.iReleaseRank);
        shutdown.push_back(row.iShutdownRank);
    }
    ExpectRanksFromOne(release, "release");
    ExpectRanksFromOne(shutdown, "shutdown");
}

TEST(GameOwners, ARowLoadsInAStepThatLoadsOrNotAtAll)
{
    for (i32 i = 0; i < GameOwners::GetRowCount(); ++i) {
        const GameOwner& row = GameOwners::GetRow(i);
        if (row.iLoadStep == GameOwners_c_iNoStep) {
            EXPECT_EQ(row.Load, nullptr) << row.szName;
            continue;
        }
        // Step 0 only shows the bar.
        EXPECT_GE(row.iLoadStep, 1) << row.szName;
        EXPECT_LT(row.iLoadStep, theGame::c_iLoadingComplete) << row.szName;
        EXPECT_NE(row.Load, nullptr) << row.szName;
    }
}

TEST(LifecycleTrace, KeepsTheFirstEntriesAndCountsOnPastItsCapacity)
{
    LifecycleTrace::Clear();
    const i32 iMore = 5;
    for (i32 i = 0; i < LifecycleTrace::c_iCapacity + iMore; ++i)
        LifecycleTrace::Record(i == 1 ? "second" : "owner", i == 2 ? eHook_Release : eHook_Load);
    EXPECT_EQ(LifecycleTrace::GetCount(), LifecycleTrace::c_iCapacity + iMore);
    EXPECT_EQ(LifecycleTrace::GetKept(), LifecycleTrace::c_iCapacity);
    EXPECT_STREQ(LifecycleTrace::Get(1).szOwner, "second");
    EXPECT_EQ(LifecycleTrace::Find("owner", eHook_Release), 2);
    EXPECT_EQ(LifecycleTrace::Find("owner", eHook_Load, 2), 3);
    EXPECT_EQ(LifecycleTrace::Find("second", eHook_Release), -1);
    LifecycleTrace::Clear();
    EXPECT_EQ(LifecycleTrace::GetKept(), 0);
    EXPECT_EQ(LifecycleTrace::Find("owner", eHook_Load), -1);
}
