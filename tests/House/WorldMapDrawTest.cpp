// The background tiles of the generated bundle drawn through the real
// renderer and read back.
#include "House/ContentMap.h"
#include "House/WorldMap.h"
#include "graphics/vyoRenderer.h"
#include "support/DrawingSetup.h"
#include <cstdlib>
#include <string>


namespace {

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
    ExpectPixel(origin, vyoPoint(1250, 1460), 0xFFAACCDEu);   // indoor floor
    ExpectPixel(origin, vyoPoint(1700, 1780), 0xFF4A9A6Au);   // yard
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
    ExpectPixel(origin, vyoPoint(1900, 1940), 0xFFBE7038u);
    ExpectPixel(origin, vyoPoint(1900, 1650), 0xFF4A9A6Au);
}

} // namespace
