// The night mask of the generated bundle drawn over the house through the
// real renderer and read back.
#include "House/Camera.h"
#include "House/Daylight.h"
#include "House/WorldMap.h"
#include "graphics/vyoRenderer.h"
#include "support/FakeTime.h"
#include "support/DrawingSetup.h"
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
    for (int i = 0; i < 3; ++i) {
        const double dExpected = 0.15 * Channel(uHouse, i) + 0.85 * Channel(uMask, i);
        EXPECT_NEAR(Channel(uLateEvening, i), dExpected, 3.0) << "channel " << i;
    }
}

} // namespace
