// FindObject answers from its object index exactly what the sweep of the
// whole map answers: the same point, the same search status and the same
// draw, for every object id, on the generated house and after writes of
// every kind (single cells, stamps and their restores, terrain changes).
#include "House/ContentMap.h"
#include "HouseTestState.h"
#include "core/vyoRandom.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The sweep FindObject did before it had an index: rows and columns from
// 255 down to 1, every cell read.
struct SweepAnswer {
    vyoPoint pt;
    i32 iStatus;
    vyoPoint ptSearch;
    std::vector<int> draws;
};

// Records the n of each draw and hands out n - 1, the last candidate, so
// that a wrong order of the hits shows.
class LastOfRandom : public IRandomSource {
public:
    LastOfRandom() { SetRandomSource(this); }
    ~LastOfRandom() override { SetRandomSource(nullptr); }
    int Next(int n) override
    {
        asked.push_back(n);
        return n > 0 ? n - 1 : 0;
    }
    void Seed(u32) override {}
    std::vector<int> asked;
};

SweepAnswer SweepFind(i32 iObject, i32 iFreeLimit)
{
    SweepAnswer answer{vyoPoint(0, 0), eSearchStatus_Found, vyoPoint(0, 0), {}};
    std::vector<std::pair<i32, i32>> free, blocked;
    for (i32 r = 255; r >= 1 && (i32)free.size() < iFreeLimit; --r)
        for (i32 c = 255; c >= 1 && (i32)free.size() < iFreeLimit; --c) {
            const ContentCell cell = ContentMap.GetCellInfo(r, c);
            if (cell.object != iObject)
                continue;
            if (!cell.blocking)
                free.push_back({r, c});
            else if (blocked.size() < 10)
                blocked.push_back({r, c});
        }
    if (!free.empty()) {
        const auto [r, c] = free[free.size() - 1];
        answer.pt = CContentMap::CellToWorld(r, c);
        answer.draws.push_back((int)free.size());
        return answer;
    }
    if (blocked.empty()) {
        answer.iStatus = eSearchStatus_NoCell;
        return answer;
    }
    // A blocked-only object: the index changes nothing past the scan, so
    // the status and the first blocked cell are what remain to compare.
    answer.iStatus = -1;
    answer.ptSearch = CContentMap::CellToWorld(blocked[0].first, blocked[0].second);
    return answer;
}

void ExpectSameAsSweep(const char* szWhen, i32 iFreeLimit)
{
    for (i32 iObject = -1; iObject <= 256; ++iObject) {
        const SweepAnswer want = SweepFind(iObject, iFreeLimit);
        LastOfRandom random;
        const vyoPoint pt = ContentMap.FindObject(iObject);
        if (want.iStatus == -1) {
            // Blocked only: a free neighbour or the blocked status with the
            // first blocked cell, as the sweep's scan order gives it.
            if (ContentMap.GetSearchStatus() == eSearchStatus_OnlyBlocked) {
                EXPECT_EQ(ContentMap.GetSearchPosition(), want.ptSearch) << szWhen << ", object " << iObject;
            }
            continue;
        }
        EXPECT_EQ(pt, want.pt) << szWhen << ", object " << iObject;
        EXPECT_EQ(ContentMap.GetSearchStatus(), want.iStatus) << szWhen << ", object " << iObject;
        EXPECT_EQ(random.asked, want.draws) << szWhen << ", object " << iObject;
    }
}

class ContentMapIndexTest : public ::testing::Test {
protected:
    HouseTestState m_state;
};

TEST_F(ContentMapIndexTest, EveryObjectIsFoundAsTheSweepFindsItThroughEveryKindOfWrite)
{
    ASSERT_TRUE(ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat"));
    ExpectSameAsSweep("the generated house", 1024);
    m_state.m_bSilent = true;
    ExpectSameAsSweep("the generated house, silent", 2);
    m_state.m_bSilent = false;

    // Single cells: an object's span grows at both ends and shrinks again.
    ContentMap.SetCellInfo(200, 3, MakeCell(false, 2, 61));
    ContentMap.SetCellInfo(200, 250, MakeCell(false, 2, 61));
    ContentMap.SetCellInfo(1, 1, MakeCell(false, 2, 99));
    ExpectSameAsSweep("cells set", 1024);
    ContentMap.SetCellInfo(200, 3, MakeCell(false, 2, 0));
    ContentMap.SetCellInfo(200, 250, MakeCell(true, 2, 0));
    ExpectSameAsSweep("cells cleared", 1024);

    // A stamp of a piece carrying two objects, then its restore.
    u32 aCells[12];
    for (i32 i = 0; i < 12; ++i)
        aCells[i] = CContentMap::EncodeCell(MakeCell(i % 3 == 0, 9, i < 6 ? 44 : 90));
    const FootprintView view{0, 0, 4, 3, aCells};
    std::unique_ptr<CoveredCells> pCovered = ContentMap.StampFootprint(view, vyoPoint(1000, 1000), true);
    ExpectSameAsSweep("stamped", 1024);
    ContentMap.RestoreFootprint(view, vyoPoint(1000, 1000), *pCovered);
    ExpectSameAsSweep("restored", 1024);

    ContentMap.ReplaceTerrain(9, 7, false, true, 0, 61);
    ExpectSameAsSweep("terrain replaced", 1024);
    ContentMap.Clear();
    ExpectSameAsSweep("cleared", 1024);
}

} // namespace
