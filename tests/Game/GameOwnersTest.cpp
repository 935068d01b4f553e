/*
 * Checks the owner table against its own rules, the rank walk on small tables made up here, and
 * the lifecycle trace's bookkeeping. The table tests read the real rows, so a new row with a rank
 * but no hook, a shared rank or a load step out of range fails here. The trace is static and
 * outlives a test, so the tests that use it clear it before and after.
 */
#include "Game/GameOwners.h"
#include "Game/LifecycleTrace.h"
#include "Game/RankOrder.h"
#include "Game/theGame.h"
#include "support/RankColumn.h"
#include <cstring>
#include <string>

// Rank 0 means no rank, so it must go with a null hook, and a hook with a rank. Releases and
// shutdowns are checked apart: one row may use the same number in both.
TEST(GameOwners, EveryRankedRowHasItsHookAndNoTwoShareARank)
{
    std::vector<i32> release, shutdown;
    for (i32 i = 0; i < GameOwners::GetRowCount(); ++i) {
        const GameOwner& row = GameOwners::GetRow(i);
        EXPECT_EQ(row.iReleaseRank != 0, row.Release != nullptr) << row.szName;
        EXPECT_EQ(row.iShutdownRank != 0, row.Shutdown != nullptr) << row.szName;
        release.push_back(row.iReleaseRank);
        shutdown.push_back(row.iShutdownRank);
    }
    ExpectDistinctRanks(release, "release");
    ExpectDistinctRanks(shutdown, "shutdown");
}

TEST(RankOrder, WalksSparseRanksLowestFirstAndSkipsRowsWithoutOne)
{
    struct Row {
        const char* szName;
        i32 iRank;
    };
    struct Case {
        std::vector<Row> rows;
        std::string expected;
    } cases[] = {
        {{{"c", 30}, {"none", 0}, {"a", 10}, {"b", 20}}, "abc"},
        // A row that came later takes a free number between two others.
        {{{"a", 10}, {"c", 20}, {"b", 15}}, "abc"},
        {{{"b", 200}, {"a", 7}}, "ab"},
        {{{"none", 0}}, ""},
    };
    for (const Case& c : cases) {
        std::string walked;
        // The callback appends each name, so the string is the order of the visits: ranks 30, 0,
        // 10, 20 give a, b, c.
        ForEachByRank(c.rows.data(), (i32)c.rows.size(), &Row::iRank, [&](const Row& r) { walked += r.szName; });
        EXPECT_EQ(walked, c.expected);
    }
    constexpr Row c_distinct[] = {{"a", 10}, {"none", 0}, {"b", 20}, {"none", 0}};
    constexpr Row c_double[] = {{"a", 10}, {"b", 10}};
    // Settled at compile time: two rows without a rank are no clash, two tens are.
    static_assert(RanksAreDistinct(c_distinct, &Row::iRank));
    static_assert(!RanksAreDistinct(c_double, &Row::iRank));
}

TEST(GameOwners, StartHooksRunInRowOrderIntoTheTrace)
{
    LifecycleTrace::Clear();
    GameOwners::StartAll();
    i32 iStarted = 0;
    for (i32 i = 0; i < GameOwners::GetRowCount(); ++i) {
        const GameOwner& row = GameOwners::GetRow(i);
        if (!row.Start)
            continue;
        // Find gives an entry's index in the freshly cleared trace, which must equal the number of
        // start hooks in the rows above.
        EXPECT_EQ(LifecycleTrace::Find(row.szName, eHook_Start), iStarted) << row.szName;
        ++iStarted;
    }
    EXPECT_EQ(LifecycleTrace::GetCount(), iStarted);
    EXPECT_NE(LifecycleTrace::Find("CWebClient", eHook_Start), -1);
    LifecycleTrace::Clear();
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
        // Steps count from 0, so the last one is one below c_iLoadingComplete.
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
    // The search begins at entry 2, which is a release, so the first match is entry 3.
    EXPECT_EQ(LifecycleTrace::Find("owner", eHook_Load, 2), 3);
    EXPECT_EQ(LifecycleTrace::Find("second", eHook_Release), -1);
    LifecycleTrace::Clear();
    EXPECT_EQ(LifecycleTrace::GetKept(), 0);
    EXPECT_EQ(LifecycleTrace::Find("owner", eHook_Load), -1);
}
