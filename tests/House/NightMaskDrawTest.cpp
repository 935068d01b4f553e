// The night mask of the generated bundle drawn over the house through the
// real renderer and read back.
#include "House/Camera.h"
#include "House/Daylight.h"
#include "House/WorldMap.h"
#include "graphics/vyoRenderer.h"
#include "support/FakeTime.h"
#include "support/DrawingSetup.h"
#include "support/StagedArt.h"
#include "Utils/ImageIds.h"
#include <algorithm>
#include <string>
#include <cmath>

namespace {

class NightMaskDraw : public GLDrawTest {
protected:
    void SetUp() override
    {
        GLDrawTest::SetUp();
        m_origin = Camera.GetOrigin();
        CDaylight::Reset();
    }
    void TearDown() override
    {
        CDaylight::SetHourOffset(0.0f);
        CDaylight::Reset();
        Camera.SetOrigin(m_origin);
        m_map.Free();
        GLDrawTest::TearDown();
    }
    // One frame at fHour (the clock stands at midnight), read back at pt.
    u32 Frame(f32 fHour, bool bHouse, bool bNight, vyoPoint pt)
    {
        CDaylight::SetHourOffset(fHour);
        vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
        if (bHouse)
            m_map.Draw(Camera.GetOrigin(), vyoPoint(64, 0), vyoPoint(800, 562));
        if (bNight)
            CDaylight::DrawNightMask();
        vyoRenderer::EndFrame();
        return ReadPixel(pt.x, pt.y);
    }
    static int Channel(u32 c, int i) { return (int)((c >> (8 * i)) & 0xFF); }

    FakeTime m_time; // 2026-06-19 00:00 on a device on UTC
    CWorldMap m_map;
    vyoPoint m_origin;
};

TEST_F(NightMaskDraw, TheNightDarkensTheHouseByTheMasksOpacity)
{
    m_map.Load();
    Camera.SetOrigin(vyoPoint(1200, 1450));
    const vyoPoint pt(50 + 64, 10); // indoor floor
    const u32 uHouse = Frame(12.0f, true, false, pt);
    const u32 uMask = Frame(0.0f, false, true, pt); // full night over nothing
    ASSERT_NE(uHouse, uMask);
    const u32 uLateEvening = Frame(23.9f, true, true, pt);
    // The mask's own opacity at the point, from its staged picture (drawn
    // over the whole world, one stored pixel per 16 world pixels).
    const std::optional<StagedPicture> mask = ReadStagedArt("img" + std::to_string(eImage_NightMask));
    ASSERT_TRUE(mask);
    const vyoPoint o = Camera.GetOrigin();
    const double dOpacity = mask->Alpha((u32)(o.x + pt.x) * mask->width / 2048, (u32)(o.y + pt.y) * mask->height / 2048) / 255.0;
    for (int i = 0; i < 3; ++i) {
        const double dExpected = (1.0 - 0.85 * dOpacity) * Channel(uHouse, i) + 0.85 * Channel(uMask, i);
        EXPECT_NEAR(Channel(uLateEvening, i), dExpected, 3.0) << "channel " << i;
    }
}

// At midnight the house is dark but readable: its brightness spreads over a
// range rather than one flat colour, and a lit light source is brighter than
// the veil around it and than the same spot unlit.
TEST_F(NightMaskDraw, AtMidnightTheHouseIsDarkButNotFlatAndALightShines)
{
    m_map.Load();
    Camera.SetOrigin(vyoPoint(1200, 1450));
    auto luma = [](u32 c) { return (299 * Channel(c, 0) + 587 * Channel(c, 1) + 114 * Channel(c, 2)) / 1000; };
    const vyoPoint middle(400, 300), aside(400 + 160, 300);
    const u32 uUnlit = Frame(0.0f, true, true, middle);
    int iLow = 255, iHigh = 0, iSum = 0, iCount = 0;
    for (int y = 20; y < 560; y += 40)
        for (int x = 84; x < m_iWidth; x += 40) {
            const int l = luma(ReadPixel(x, y));
            iLow = std::min(iLow, l), iHigh = std::max(iHigh, l), iSum += l, ++iCount;
        }
    EXPECT_GE(iHigh - iLow, 10) << "the night is not one flat colour";
    EXPECT_LT(iSum / iCount, 90) << "but it is night";
    const vyoPoint o = Camera.GetOrigin();
    CDaylight::AddLightSource(3, vyoPoint(o.x + middle.x, o.y + middle.y));
    const u32 uLit = Frame(0.0f, true, true, middle);
    const u32 uAside = ReadPixel(aside.x, aside.y);
    EXPECT_GT(luma(uLit), luma(uAside) + 20) << "the light is brighter than the veil around it";
    EXPECT_GT(luma(uLit), luma(uUnlit) + 20) << "and than the same spot unlit";
}

} // namespace
