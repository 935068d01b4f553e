#include "House/WorldMap.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(WorldMap, TilesAreNamedByColumnThenRow)
{
    char szName[32];
    CWorldMap::TileName(0, szName, sizeof(szName));
    EXPECT_STREQ(szName, "MapX0Y0.jpg");
    CWorldMap::TileName(6, szName, sizeof(szName));
    EXPECT_STREQ(szName, "MapX1Y2.jpg");
    EXPECT_EQ(CWorldMap::TilePosition(6), vyoPoint(512, 1024));
    EXPECT_EQ(CWorldMap::TilePosition(15), vyoPoint(1536, 1536));
}

TEST(WorldMap, OnlyTilesMeetingTheClipAreDrawn)
{
    const vyoPoint origin(600, 600), clipTL(64, 0), clipBR(800, 562);
    std::set<std::pair<i32, i32>> drawn;
    for (i32 k = 0; k < WorldMap_c_iTiles; ++k) {
        vyoPoint pt = CWorldMap::TilePosition(k);
        vyoPoint s(pt.x - origin.x, pt.y - origin.y);
        if (CWorldMap::TileMeetsClip(s, clipTL, clipBR))
            drawn.insert({pt.x, pt.y});
    }
    EXPECT_EQ(drawn, (std::set<std::pair<i32, i32>>{{512, 512}, {512, 1024}, {1024, 512}, {1024, 1024}}));
}

TEST(WorldMap, InsideAndRandomPoints)
{
    EXPECT_TRUE(CWorldMap::IsInside(vyoPoint(0, 2047)));
    EXPECT_FALSE(CWorldMap::IsInside(vyoPoint(-1, 5)));
    EXPECT_FALSE(CWorldMap::IsInside(vyoPoint(5, 2048)));
    ScriptedRandom random;
    random.Push(2047, 2048);
    random.Push(3, 2048);
    EXPECT_EQ(CWorldMap::RandomPoint(), vyoPoint(2047, 3));
}

} // namespace
