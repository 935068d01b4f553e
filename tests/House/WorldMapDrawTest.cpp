// The background tiles of the generated bundle drawn through the real
// renderer and read back.
#include "House/ContentMap.h"
#include "House/WorldMap.h"
#include "graphics/vyoRenderer.h"
#include "support/DrawingSetup.h"
#include "support/StagedArt.h"
#include <cstdlib>
#include <string>


namespace {

// The kinds of ground, as 0xAABBGGRR: floor boards, grass, deep water.
constexpr u32 c_uBoards = 0xFF5A8CB4u;
constexpr u32 c_uGrass = 0xFF4C9E60u;
constexpr u32 c_uWater = 0xFFAA6028u;

class WorldMapDraw : public GLDrawTest {
protected:
    void TearDown() override
    {
        m_map.Free();
        GLDrawTest::TearDown();
    }

    static bool Near(u32 a, u32 b, int tolerance = 12)
    {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs((int)((a >> shift) & 0xFF) - (int)((b >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    }

    void ExpectPixel(vyoPoint origin, vyoPoint world, u32 uColour)
    {
        u32 uPixel = ReadPixel(world.x - origin.x, world.y - origin.y);
        EXPECT_TRUE(Near(uPixel, uColour, 16)) << world.x << "," << world.y << " " << std::hex << uPixel;
    }
    // The colour the staged tile holds around a world point (the mean of the
    // 5 x 5 pixels there: a tile may be stored compressed, which blurs its
    // fine detail).
    static u32 StagedColour(vyoPoint world)
    {
        const auto tile = ReadStagedArt("MapX" + std::to_string(world.x / 512) + "Y" + std::to_string(world.y / 512) + ".jpg");
        if (!tile)
            return 0;
        int sum[3] = {};
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += (int)((tile->At((u32)(world.x % 512 + dx), (u32)(world.y % 512 + dy)) >> (8 * ch)) & 0xFF);
        return 0xFF000000u | (u32)(sum[0] / 25) | (u32)(sum[1] / 25) << 8 | (u32)(sum[2] / 25) << 16;
    }
    // The read-back colour is the tile's, and it is the kind of ground the
    // reference names (floor boards, grass, water) within a wide margin.
    void ExpectGround(vyoPoint origin, vyoPoint world, u32 uKind)
    {
        const u32 uStaged = StagedColour(world);
        ASSERT_NE(uStaged, 0u) << "the tile is staged";
        ExpectPixel(origin, world, uStaged);
        EXPECT_TRUE(Near(uStaged, uKind, 48)) << world.x << "," << world.y << " " << std::hex << uStaged;
    }

    CWorldMap m_map;
};

TEST_F(WorldMapDraw, FloorAndYardShowWhereTheMapHasThem)
{
    m_map.Load();
    for (i32 k = 0; k < WorldMap_c_iTiles; ++k)
        ASSERT_NE(m_map.GetTile(k).pImage, nullptr) << k;
    vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
    const vyoPoint origin(1200, 1450);
    m_map.Draw(origin, vyoPoint(64, 0), vyoPoint(800, 562));
    vyoRenderer::EndFrame();
    ExpectGround(origin, vyoPoint(1250, 1460), c_uBoards); // indoor floor
    ExpectGround(origin, vyoPoint(1700, 1780), c_uGrass);  // yard
}

// The pond lies in the lower half of its tile: a tile drawn upside down
// within itself would show yard there.
TEST_F(WorldMapDraw, PondShowsWhereTheMapHasIt)
{
    m_map.Load();
    vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
    const vyoPoint origin(1200, 1450);
    m_map.Draw(origin, vyoPoint(64, 0), vyoPoint(800, 562));
    vyoRenderer::EndFrame();
    ExpectGround(origin, vyoPoint(1900, 1940), c_uWater);
    ExpectGround(origin, vyoPoint(1900, 1650), c_uGrass);
}

} // namespace
