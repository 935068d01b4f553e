// The path search must keep finding exactly the paths it found when the
// rows of RecordedPaths.inc were written: walkers, the tests of the plans
// and every recorded game depend on which cells a walk passes. The trips
// run over the generated house, bare and with pieces of furniture standing
// in it, between points anywhere on or just off the world (blocked cells
// and water included), dry and wet. A row keeps what the search answered,
// the path's length, its read index (a refused search leaves the path as it
// was) and a hash of all its points.
//
// The rows are remade, only when the house plan itself changes, with
//   test_House --gtest_also_run_disabled_tests --gtest_filter='*PrintRows*'
// whose output between the marker lines is the new file; a change of the
// search that alters a row is a change of behaviour, not of speed.
#include "House/ContentMap.h"
#include "House/PathFinder.h"
#include "House/WalkPath.h"
#include "HouseTestState.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <vector>

namespace {

struct Trip {
    i32 iMap; // 0 the bare house, 1 the furnished one
    vyoPoint from, to;
    bool bWater;
};

struct Answer {
    bool bFound = false;
    i32 iCount = 0;
    i32 iReadIndex = 0;
    u64 uHash = 0;
    bool operator==(const Answer&) const = default;
};

struct Row {
    Trip trip;
    Answer answer;
};

const Row c_aRows[] = {
#define RECORDED_PATH(map, fx, fy, tx, ty, water, found, count, read, hash) \
    {{map, vyoPoint(fx, fy), vyoPoint(tx, ty), water != 0}, {found != 0, count, read, hash##ull}},
#include "RecordedPaths.inc"
#undef RECORDED_PATH
};

// A small generator of our own, so the trips do not depend on the game's
// randomness.
struct Lcg {
    u32 u = 12345u;
    i32 Next(i32 n)
    {
        u = u * 1103515245u + 12345u;
        return (i32)((u >> 8) % (u32)n);
    }
};

u64 HashPath(const CWalkPath& path)
{
    u64 h = 1469598103934665603ull;
    for (i32 i = 0; i < path.GetCount(); ++i) {
        const vyoPoint pt = path.GetPoint(i);
        const u32 aWords[2] = {(u32)pt.x, (u32)pt.y};
        for (u32 w : aWords)
            for (i32 b = 0; b < 4; ++b) {
                h ^= (w >> (8 * b)) & 0xFFu;
                h *= 1099511628211ull;
            }
    }
    return h;
}

bool LoadHouse() { return ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat"); }

// Pieces of furniture: blocking blocks of 2-7 by 2-5 cells, some carrying
// a hot spot, stamped the way placed furniture is.
void FurnishHouse()
{
    Lcg lcg;
    lcg.u = 777u;
    static u32 s_aCells[7 * 5];
    for (i32 k = 0; k < 60; ++k) {
        const i32 iWidth = 2 + lcg.Next(6), iHeight = 2 + lcg.Next(4);
        const i32 iObject = lcg.Next(3) == 0 ? 19 : 0;
        for (i32 i = 0; i < iWidth * iHeight; ++i)
            s_aCells[i] = CContentMap::EncodeCell(MakeCell(true, 0, iObject));
        const FootprintView view{0, 0, iWidth, iHeight, s_aCells};
        const vyoPoint ptAt(40 * 8 + lcg.Next(170) * 8, 100 * 8 + lcg.Next(140) * 8);
        ContentMap.StampFootprint(view, ptAt, false);
    }
}

// Anywhere on the world, now and then just off it.
vyoPoint AnyPoint(Lcg& lcg)
{
    const i32 aEdges[] = {-8, -7, -1, 0, 7, 2040, 2047, 2048, 2100};
    auto coordinate = [&] { return lcg.Next(12) == 0 ? aEdges[lcg.Next(9)] : lcg.Next(2048); };
    const i32 x = coordinate();
    return vyoPoint(x, coordinate());
}

// The reachable cell farthest in wave steps from pt.
vyoPoint FarthestFrom(vyoPoint pt)
{
    CPathFinder::BuildDistanceField(pt, vyoPoint(-100000, -100000), false);
    i32 iBest = -1, iBestValue = 0;
    for (i32 i = 0; i < ContentMap_c_iCells; ++i) {
        const i32 v = PathField.aDistance[i];
        if (v < PathField_c_uBlocked && v > iBestValue) {
            iBestValue = v;
            iBest = i;
        }
    }
    return iBest < 0 ? pt : vyoPoint((iBest % 256) * 8 + 4, (iBest / 256) * 8 + 4);
}

// The trips of one map: far and near ones from random points, and the
// longest trip the map has, both ways.
void AddTrips(i32 iMap, std::vector<Trip>& trips)
{
    Lcg lcg;
    lcg.u = 1000u + (u32)iMap;
    for (i32 k = 0; k < 160; ++k) {
        const vyoPoint from = AnyPoint(lcg);
        vyoPoint to = AnyPoint(lcg);
        if (k % 3 == 1)
            to = vyoPoint(from.x + lcg.Next(161) - 80, from.y + lcg.Next(161) - 80);
        trips.push_back({iMap, from, to, k % 4 == 3});
    }
    const vyoPoint a = FarthestFrom(ContentMap_c_ptHouseCentre);
    const vyoPoint b = FarthestFrom(a);
    trips.push_back({iMap, a, b, false});
    trips.push_back({iMap, b, a, true});
}

void LoadMap(i32 iMap)
{
    ASSERT_TRUE(LoadHouse()) << "the generated house " KH_BUNDLE_DIR "/cmap.dat";
    if (iMap == 1)
        FurnishHouse();
}

Answer Search(const Trip& trip)
{
    CWalkPath path;
    path.Clear();
    Answer a;
    a.bFound = path.FindPath(trip.from, trip.to, trip.bWater);
    a.iCount = path.GetCount();
    a.iReadIndex = path.GetReadIndex();
    a.uHash = HashPath(path);
    return a;
}

TEST(RecordedPaths, TheSearchFindsTheRecordedPaths)
{
    HouseTestState state;
    ASSERT_GT(std::size(c_aRows), 300u);
    i32 iMap = -1, iFound = 0, iLong = 0;
    for (const Row& row : c_aRows) {
        if (row.trip.iMap != iMap) {
            iMap = row.trip.iMap;
            LoadMap(iMap);
        }
        const Answer a = Search(row.trip);
        EXPECT_EQ(a, row.answer) << "map " << iMap << " from (" << row.trip.from.x << "," << row.trip.from.y
                                 << ") to (" << row.trip.to.x << "," << row.trip.to.y << ") water " << row.trip.bWater
                                 << ": found " << a.bFound << " count " << a.iCount;
        iFound += a.bFound;
        iLong += a.iCount > 200;
    }
    // The table is worth something only if it holds real walks.
    EXPECT_GT(iFound, 150);
    EXPECT_GT(iLong, 20);
}

TEST(RecordedPaths, DISABLED_PrintRows)
{
    HouseTestState state;
    std::vector<Trip> trips;
    std::printf("---- rows ----\n");
    std::printf("// Paths found by the search over the generated house, bare (map 0) and\n"
                "// furnished (map 1); written by RecordedPathsTest's PrintRows, see there.\n"
                "// RECORDED_PATH(map, from x, from y, to x, to y, water, found, count, read index, hash)\n");
    for (i32 iMap = 0; iMap < 2; ++iMap) {
        LoadMap(iMap);
        trips.clear();
        AddTrips(iMap, trips);
        for (const Trip& t : trips) {
            const Answer a = Search(t);
            std::printf("RECORDED_PATH(%d, %d, %d, %d, %d, %d, %d, %d, %d, 0x%016llx)\n", t.iMap, t.from.x, t.from.y,
                        t.to.x, t.to.y, t.bWater ? 1 : 0, a.bFound ? 1 : 0, a.iCount, a.iReadIndex,
                        (unsigned long long)a.uHash);
        }
    }
    std::printf("---- end ----\n");
}

} // namespace
