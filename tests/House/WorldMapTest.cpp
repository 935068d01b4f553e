/*
 * Checks the world map's tile grid in three stages. The arithmetic comes first, with no images:
 * index to name and position, the clip test, the bounds and the random point. Loading and drawing
 * then run against a made-up atlas and a sink that records quads, so the result can be compared as
 * names and screen positions. Last, the generated bundle's real texture pages are searched for the
 * same tile names, which ties the naming rule to the packed art.
 */
#include "support/ScopedBundle.h"
#include "House/WorldMap.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>
#include <set>
#include <tuple>
#include <string>

namespace {

TEST(WorldMap, TilesAreNamedByColumnThenRow)
{
    // Indices run down a column before moving right, four rows to a column: 6 = 1 * 4 + 2 is
    // column 1, row 2, at (1 * 512, 2 * 512).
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
    // On each axis a 512 pixel tile at 0 covers -600 to -88 on screen and one at 1536 starts at
    // 936, both outside the clip. Those at 512 and 1024 start at -88 and 424 and reach into it,
    // which leaves four tiles.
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
    // Valid coordinates run from 0 to 2047, four tiles of 512 on each axis.
    EXPECT_TRUE(CWorldMap::IsInside(vyoPoint(0, 2047)));
    EXPECT_FALSE(CWorldMap::IsInside(vyoPoint(-1, 5)));
    EXPECT_FALSE(CWorldMap::IsInside(vyoPoint(5, 2048)));
    ScriptedRandom random;
    // The first value drawn becomes x and the second y, so swapping the draws would fail here.
    random.Push(2047, 2048);
    random.Push(3, 2048);
    EXPECT_EQ(CWorldMap::RandomPoint(), vyoPoint(2047, 3));
}

} // namespace

#include "graphics/vyoDrawSink.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImage.h"
#include "graphics/vyoTexturePages.h"
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Atlas entries for all but one tile, and a sink that keeps where quads land.
class TileAtlas {
public:
    TileAtlas()
    {
        for (i32 k = 0; k < WorldMap_c_iTiles; ++k) {
            if (k == 5)
                continue;   // "MapX1Y1.jpg" is missing
            auto pEntry = std::make_unique<vyoAtlasEntry>();
            CWorldMap::TileName(k, pEntry->name, sizeof(pEntry->name));
            pEntry->width = pEntry->height = pEntry->drawnWidth = pEntry->drawnHeight = 512;
            sm_entries.push_back(std::move(pEntry));
        }
        // The lookup is a plain function with no object to reach, which is why the entries are
        // static. Two of these atlases must not overlap, as the first destroyed would clear the
        // entries of both.
        vyoImageData::SetEntryLookup(&Find);
    }
    ~TileAtlas()
    {
        // The lookup is withdrawn before the entries it points into are freed.
        vyoImageData::SetEntryLookup(nullptr);
        sm_entries.clear();
    }

private:
    static vyoAtlasEntry* Find(const char* szName)
    {
        for (auto& pEntry : sm_entries)
            if (std::strcmp(pEntry->name, szName) == 0)
                return pEntry.get();
        return nullptr;
    }
    static inline std::vector<std::unique_ptr<vyoAtlasEntry>> sm_entries;
};

class QuadSink : public vyoDrawSink {
public:
    QuadSink() { vyoDrawSink::Install(this); }
    ~QuadSink() override { vyoDrawSink::Install(nullptr); }
    bool DrawQuad(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint, vyoPoint, vyoPoint, u8, f32, f32, f32, f32, f32) override
    {
        // Keeps just the name and top left corner. Being a set, it shows neither the order of the
        // draws nor a tile drawn twice.
        drawn.insert({pEntry->name, destTL.x, destTL.y});
        return true;
    }
    bool FillRect(vyoPoint, vyoPoint, f32, f32, f32, f32) override { return true; }
    bool DrawLine(f32, f32, f32, f32, f32, f32, f32, f32, f32, f32, f32, f32) override { return true; }
    bool IsClipEnabled() override { return false; }
    std::set<std::tuple<std::string, i32, i32>> drawn;
};

TEST(WorldMap, LoadsTilesByNameAndDrawsThoseInTheClip)
{
    TileAtlas atlas;
    QuadSink sink;
    vyoGraphics::Create(800, 600, "", true, 32);
    CWorldMap map;
    map.Load();
    EXPECT_EQ(map.GetTile(5).pImage, nullptr) << "a missing entry leaves the tile empty";
    EXPECT_NE(map.GetTile(6).pImage, nullptr);
    EXPECT_EQ(map.GetTile(6).x, 512);
    EXPECT_EQ(map.GetTile(6).y, 1024);

    map.Draw(vyoPoint(600, 600), vyoPoint(64, 0), vyoPoint(800, 562));
    using Quad = std::tuple<std::string, i32, i32>;
    // Tile 5 would have landed at (-88, -88), inside the clip, so its absence here shows that a
    // tile without an image is skipped.
    EXPECT_EQ(sink.drawn, (std::set<Quad>{{"MapX1Y2.jpg", -88, 424}, {"MapX2Y1.jpg", 424, -88}, {"MapX2Y2.jpg", 424, 424}}));

    map.Free();
    // Emptied first, so that a quad found below can only come from the draw after Free.
    sink.drawn.clear();
    map.Draw(vyoPoint(600, 600), vyoPoint(64, 0), vyoPoint(800, 562));
    EXPECT_TRUE(sink.drawn.empty());
    vyoGraphics::Destroy();
}

} // namespace

#include "Platform/PlatformPaths.h"
#include <cstdlib>

namespace {

// Points the bundle folder at the generated bundle and puts it back after.
class GeneratedBundle : public ScopedBundle {
public:
    GeneratedBundle() : ScopedBundle(KH_BUNDLE_DIR) {}
};

TEST(WorldMap, GeneratedAtlasHoldsEveryTile)
{
    // Must be in place before Init, and outlives the closing Shutdown.
    GeneratedBundle bundle;
    vyoTexturePages::Shutdown();
    vyoTexturePages::Init(80);
    for (i32 k = 0; k < WorldMap_c_iTiles; ++k) {
        char szName[32];
        CWorldMap::TileName(k, szName, sizeof(szName));
        vyoAtlasEntry* pEntry = vyoTexturePages::FindEntry(szName);
        ASSERT_NE(pEntry, nullptr) << szName;
        EXPECT_EQ(pEntry->drawnWidth, 512);
        EXPECT_EQ(pEntry->drawnHeight, 512);
    }
    vyoTexturePages::Shutdown();
}

} // namespace
