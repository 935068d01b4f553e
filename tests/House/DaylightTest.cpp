/*
 * Checks the sun times, the darkness and the parts of the day that CDaylight derives from the
 * clock, and the table of light sources drawn over the night mask. CDaylight keeps its state in
 * the class itself, so the fixtures put it back: DaylightTest picks a time zone and an instant and
 * clears the hour offset afterwards, and LightSourceTest adds graphics, mask images and the
 * camera. A test moves the fake clock with At, may shift the hour with SetHourOffset, and then
 * asks CDaylight, so nothing depends on the real date.
 */
#include "House/Daylight.h"
#include "Game/GameClock.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "Utils/ImageManager.h"
#include "graphics/vyoGraphics.h"
#include "support/FakeTime.h"
#include "support/ScopedEnv.h"
#include "support/TempFolders.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"
#include <gtest/gtest.h>
#include <optional>
#include <time.h>

namespace {

constexpr i64 c_iHour = 3600;
constexpr i64 c_iDay = 24 * c_iHour;
constexpr i64 c_i2025 = 1735689600; // 2025-01-01 00:00 UTC
// 171 is the day of the year counted from 0, as in tm_yday: the months before June have 31 + 28 +
// 31 + 30 + 31 = 151 days, and 20 more give the 21st.
constexpr i64 c_iJun21 = c_i2025 + 171 * c_iDay;
// Local midnight of 1 January 2025 on the Pacific coast (UTC-8).
constexpr i64 c_iPacificNewYear = c_i2025 + 8 * c_iHour;
// Expected hours are written with two decimals, so a right value may lie up to half of the last
// digit away.
constexpr f32 c_fHoursNear = 0.005f; // two decimals

// The injected clock with the C library's own calendar for the zone in TZ.
class ZoneTime : public FakeTime {
public:
    bool ToLocal(i64 t, std::tm& out) override
    {
        std::time_t tt = (std::time_t)t;
        // localtime_r takes the zone from the C library's own state, which is why UseZone calls
        // tzset after changing TZ.
        return localtime_r(&tt, &out) != nullptr;
    }
};

class DaylightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseZone("PST8");
        At(c_iPacificNewYear);
    }
    void TearDown() override
    {
        // The hour offset belongs to the class and not to the fixture, so it would otherwise carry
        // over into the next test.
        CDaylight::SetHourOffset(0.0f);
        CDaylight::Reset();
        m_zone.reset();
        tzset();
    }
    // Can also switch the zone in the middle of a test. TZ is set first, tzset then makes the C
    // library read it, and CDaylight::Reset comes last so that sun times worked out for the former
    // zone are not used again.
    void UseZone(const char* szZone)
    {
        m_zone.reset();
        m_zone.emplace("TZ", szZone);
        tzset();
        CDaylight::Reset();
    }
    void At(i64 iUnix) { m_time.SetUnix(iUnix); }

    ZoneTime m_time;
    std::optional<ScopedEnv> m_zone;
};

TEST_F(DaylightTest, SunTimesOfTheFixedPlaceOnTheDevicesClock)
{
    // A POSIX zone rule: 8 hours behind UTC, with summer time from the second Sunday in March to
    // the first Sunday in November.
    const char* const c_szPacific = "PST8PDT,M3.2.0,M11.1.0";
    // Each instant is noon on the local clock, for example 11:00 UTC with CET-1 and 03:00 UTC with
    // JST-9. Under summer time the June sunrise moves from 4.82 to 5.82 and the sunset from 19.61
    // to 20.61, while the day length stays 15.67. That length takes in the twilight on both sides:
    // 19.61 - 4.82 + 2 * 0.44 = 15.67.
    struct Case {
        const char* szZone;
        i64 iUnix;
        i32 iDay;
        f32 fSunrise, fSunset, fTwilight, fDayLength;
    } cases[] = {
        {"PST8", c_i2025 + 20 * c_iHour, 0, 7.44f, 17.05f, 0.42f, 10.44f},
        {"PST8", c_iJun21 + 20 * c_iHour, 171, 4.82f, 19.61f, 0.44f, 15.67f},
        // Daylight-saving time moves the clock, and the sun with it.
        {c_szPacific, c_i2025 + 20 * c_iHour, 0, 7.44f, 17.05f, 0.42f, 10.44f},
        {c_szPacific, c_iJun21 + 19 * c_iHour, 171, 5.82f, 20.61f, 0.44f, 15.67f},
        // Any whole-hour zone sees the place's own hours.
        {"UTC0", c_i2025 + 12 * c_iHour, 0, 7.44f, 17.05f, 0.42f, 10.44f},
        {"CET-1", c_i2025 + 11 * c_iHour, 0, 7.44f, 17.05f, 0.42f, 10.44f},
        {"JST-9", c_iJun21 + 3 * c_iHour, 171, 4.82f, 19.61f, 0.44f, 15.67f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.szZone) + " day " + std::to_string(c.iDay));
        UseZone(c.szZone);
        At(c.iUnix);
        EXPECT_NEAR(CDaylight::GetSunrise(), c.fSunrise, c_fHoursNear);
        EXPECT_NEAR(CDaylight::GetSunset(), c.fSunset, c_fHoursNear);
        EXPECT_NEAR(CDaylight::GetTwilight(), c.fTwilight, c_fHoursNear);
        EXPECT_NEAR(CDaylight::DayLengthHours(c.iDay, CDaylight::c_fLatitude), c.fDayLength, c_fHoursNear);
    }
}

// The zone's offset is taken from two clock hours that each carry the
// rounding of minutes / 60; at some minutes their difference fell just
// short of a whole hour and the sun came an hour early.
TEST_F(DaylightTest, SunTimesDoNotDependOnTheMinuteTheyAreComputedAt)
{
    // Walks a whole local day from 00:00 to 23:59. The day number stays 0 throughout, so the
    // minute is the one thing that changes between the calls.
    for (i64 iMinute = 0; iMinute < 24 * 60; ++iMinute) {
        At(c_iPacificNewYear + iMinute * 60);
        const f32 fSunrise = CDaylight::SunEventHour(0, true, CDaylight::c_fLatitude, CDaylight::c_fLongitude);
        ASSERT_NEAR(fSunrise, 7.44f, c_fHoursNear) << "computed at minute " << iMinute;
    }
}

TEST_F(DaylightTest, ThePartsOfTheDayAndTheNightMask)
{
    // Markers and not hours: the loop puts the computed sunrise or sunset in their place. A
    // rounded 7.44 would fall to one side of the exact value, and these rows test the boundary
    // itself.
    const f32 c_fSunrise = -1.0f, c_fSunset = -2.0f;
    // Darkness fades over the twilight before sunrise and grows again from sunset: at 17.2 it is
    // about (17.2 - 17.05) / 0.42, which comes to 0.369 with unrounded times. At 17.4 the same sum
    // would pass 0.8 but is held at 0.65. Late evening has 0.85, and the hours after midnight have
    // 1. Day is open at both ends, so at the very sunset IsDay is already false while IsDayOrDusk
    // and IsEvening are true.
    struct Case {
        f32 fHour;
        f32 fDarkness;
        bool bDay, bDayOrDusk, bMorning, bMidday, bEvening;
    } cases[] = {
        {0.0f, 1.0f, false, false, false, false, false},
        {3.0f, 1.0f, false, false, false, false, false},
        {7.3f, 0.344f, false, false, false, false, false},   // dawn
        {c_fSunrise, 0.0f, false, false, false, false, false}, // strictly after sunrise
        {8.0f, 0.0f, true, true, true, false, false},
        {10.0f, 0.0f, true, true, false, false, false},
        {12.0f, 0.0f, true, true, false, true, false},
        {16.0f, 0.0f, true, true, false, false, false},
        {c_fSunset, 0.0f, false, true, false, false, true},
        {17.2f, 0.369f, false, true, false, false, true},    // dusk
        {17.4f, 0.65f, false, true, false, false, true},     // dusk, held at 0.65
        {19.0f, 0.65f, false, true, false, false, true},
        {20.0f, 0.85f, false, false, false, false, true},
        {23.9f, 0.85f, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // At local midnight the offset is the hour itself.
        const f32 fHour = c.fHour == c_fSunrise ? CDaylight::GetSunrise()
                          : c.fHour == c_fSunset ? CDaylight::GetSunset()
                                                 : c.fHour;
        CDaylight::SetHourOffset(fHour);
        SCOPED_TRACE(fHour);
        // Compared exactly, since a rounding error here would move the sunrise and sunset rows off
        // their boundary.
        ASSERT_EQ(CDaylight::GetHour(), fHour);
        EXPECT_NEAR(CDaylight::GetDarkness(), c.fDarkness, 0.005f);
        EXPECT_EQ(CDaylight::IsDay(), c.bDay);
        EXPECT_EQ(CDaylight::IsDayOrDusk(), c.bDayOrDusk);
        EXPECT_EQ(CDaylight::IsMorning(), c.bMorning);
        EXPECT_EQ(CDaylight::IsMidday(), c.bMidday);
        EXPECT_EQ(CDaylight::IsEvening(), c.bEvening);
    }
}

TEST_F(DaylightTest, TheHourFollowsTheSwapOptionAndTheOffsetAndStaysWithinTheDay)
{
    TempFolders folders;
    // Starts from a fresh game state, because the swap option is read from it.
    theGameState::Destroy();
    theGameState* pState = theGameState::Instance();
    // The swap adds 12 hours: 13.5 + 12 = 25.5 wraps to 1.5. Noon swapped gives 24.0 and not 0, so
    // the top of the range counts as within the day. Hours below 0 wrap too: 0.5 - 1 = -0.5
    // becomes 23.5, and 0.5 - 30 + 12 = -17.5 becomes 6.5.
    struct Case { i64 iLocalMinute; f32 fOffset; bool bSwap; f32 fHour; } cases[] = {
        {13 * 60 + 30, 0.0f, true, 1.5f}, {13 * 60 + 30, 0.0f, false, 13.5f}, {12 * 60, 0.0f, true, 24.0f},
        {23 * 60 + 30, 1.0f, false, 0.5f}, {30, -1.0f, false, 23.5f},       {30, -30.0f, true, 6.5f},
    };
    for (const Case& c : cases) {
        At(c_iPacificNewYear + c.iLocalMinute * 60);
        pState->Wide().dayNightSwap = c.bSwap ? 1 : 0;
        CDaylight::SetHourOffset(c.fOffset);
        EXPECT_FLOAT_EQ(CDaylight::GetHour(), c.fHour) << c.iLocalMinute << " + " << c.fOffset << " swap " << c.bSwap;
    }
    // Swapped, the afternoon is night.
    At(c_iPacificNewYear + 13 * c_iHour + 30 * 60);
    CDaylight::SetHourOffset(0.0f);
    pState->Wide().dayNightSwap = 1;
    EXPECT_FALSE(CDaylight::IsDay());
    pState->Wide().dayNightSwap = 0;
    EXPECT_TRUE(CDaylight::IsDay());
    theGameState::Destroy();
}

TEST_F(DaylightTest, ForcedDaysAddUpAndEndOnTheGameClock)
{
    At(c_iPacificNewYear + 20 * c_iHour); // evening
    CGameClock::Init(CGameClock::c_iNormalSpeed);
    ASSERT_TRUE(CDaylight::IsEvening());
    // The second call comes while the first forced day still runs, so its 180 seconds go on top.
    CDaylight::ForceDay(180);
    CDaylight::ForceDay(180);
    EXPECT_EQ(CDaylight::GetForcedDayEnd(), CGameClock::Now() + 360);
    // 200 lies past the first 180 seconds and is day only through the second call; 359 is the last
    // second of the forced day.
    for (i64 iSecond : {0, 200, 359}) {
        At(c_iPacificNewYear + 20 * c_iHour + iSecond);
        EXPECT_TRUE(CDaylight::IsDay()) << iSecond;
        EXPECT_TRUE(CDaylight::IsDayOrDusk()) << iSecond;
        EXPECT_FALSE(CDaylight::IsEvening()) << iSecond;
    }
    At(c_iPacificNewYear + 20 * c_iHour + 360);
    EXPECT_FALSE(CDaylight::IsDay());
    EXPECT_EQ(CDaylight::GetForcedDayEnd(), 0u);
    EXPECT_TRUE(CDaylight::IsEvening());

    // A forced day that ran out while nothing asked buys its full time.
    CDaylight::ForceDay(180);
    // The day forced at 20:06 ended at 20:09. Adding to that old end would give 20:12, already
    // past at 21:00, so the new one has to run from now until 21:03.
    At(c_iPacificNewYear + 21 * c_iHour);
    CDaylight::ForceDay(180);
    At(c_iPacificNewYear + 21 * c_iHour + 179);
    EXPECT_TRUE(CDaylight::IsDay());
}

TEST_F(DaylightTest, AClockSetBackOrJumpingAheadIsFollowed)
{
    At(c_iPacificNewYear + 12 * c_iHour + 5);
    // The hour is made of whole minutes: 12:00:05 gives 12.0, and ten seconds earlier, at
    // 11:59:55, it is 11 + 59/60.
    EXPECT_FLOAT_EQ(CDaylight::GetHour(), 12.0f);
    At(c_iPacificNewYear + 12 * c_iHour - 5); // back into the minute before
    EXPECT_NEAR(CDaylight::GetHour(), 11.0f + 59.0f / 60.0f, 1e-5f);
    At(c_iJun21 + 20 * c_iHour);
    EXPECT_NEAR(CDaylight::GetSunrise(), 4.82f, c_fHoursNear);
    At(c_iPacificNewYear + 12 * c_iHour);
    EXPECT_NEAR(CDaylight::GetSunrise(), 7.44f, c_fHoursNear);
    // A year on, the same day of the year has sun times of its own.
    const i64 c_iNextJun21 = c_iJun21 + 365 * c_iDay;
    // The first two instants share tm_yday 171, so sun times kept by the day number alone would
    // carry over from one year to the next. The last two lie past January 2038, beyond a signed
    // 32-bit count of seconds.
    for (i64 iUnix : {c_iJun21 + 20 * c_iHour, c_iNextJun21 + 20 * c_iHour, c_iNextJun21 + 20 * 365 * c_iDay,
                      (i64)4102444800 /* 2100 */}) {
        At(iUnix);
        std::time_t tt = (std::time_t)iUnix;
        std::tm local{};
        localtime_r(&tt, &local);
        // The day comes from the C library for the same instant, so the expected value does not
        // rest on GetSunrise's own idea of the day.
        EXPECT_FLOAT_EQ(CDaylight::GetSunrise(),
                        CDaylight::SunEventHour(local.tm_yday, true, CDaylight::c_fLatitude, CDaylight::c_fLongitude))
            << local.tm_year + 1900 << " day " << local.tm_yday;
        const f32 fHour = CDaylight::GetHour();
        // The upper end is included because the hour can be exactly 24.0, as noon is with the swap
        // on.
        EXPECT_TRUE(fHour >= 0.0f && fHour <= 24.0f) << fHour;
        const f32 fDarkness = CDaylight::GetDarkness();
        EXPECT_TRUE(fDarkness >= 0.0f && fDarkness <= 1.0f) << fDarkness;
    }
}

class LightSourceTest : public DaylightTest {
protected:
    void SetUp() override
    {
        DaylightTest::SetUp();
        m_pGraphics = vyoGraphics::Create(800, 600, "test", true, 32);
        // The strips hold their frames side by side: 3000 / 300 = 10 and 1440 / 180 = 8 square
        // frames.
        m_atlas.Add("LightSourceMask300x10.png", 3000, 300);
        m_atlas.Add("LightSourceMask180x8.png", 1440, 180);
        m_atlas.Add("LightSourceMask100.png", 100, 100);
        m_atlas.Add("NightMask.png", 2048, 2048);
        m_origin = Camera.GetOrigin();
    }
    void TearDown() override
    {
        Camera.SetOrigin(m_origin);
        // Runs before the image manager goes, because CDaylight::Reset lets go of the masks that
        // the lights hold.
        DaylightTest::TearDown();
        CImageManager::DestroyInstance();
        vyoGraphics::Destroy();
    }
    // Counts the entries taken; a kind of 0 marks a free one.
    static i32 Used()
    {
        i32 n = 0;
        for (i32 i = 0; i < Daylight_c_iNumLightSources; ++i)
            n += CDaylight::GetLightSource(i)->kind != 0;
        return n;
    }

    FakeAtlas m_atlas;
    RecordingSink m_sink;
    vyoGraphics* m_pGraphics = nullptr;
    vyoPoint m_origin;
};

TEST_F(LightSourceTest, TheTableTakesEachLightOnceAndTwentySixAtMost)
{
    CDaylight::AddLightSource(7, vyoPoint(100, 100));
    CDaylight::AddLightSource(7, vyoPoint(100, 100));
    EXPECT_EQ(Used(), 1);
    CDaylight::AddLightSource(3, vyoPoint(100, 100)); // another kind at the same point
    EXPECT_EQ(Used(), 2);
    for (i32 i = 0; i < 30; ++i)
        CDaylight::AddLightSource(3, vyoPoint(1000 + 10 * i, 500));
    EXPECT_EQ(Used(), Daylight_c_iNumLightSources);
    // Two lights came first: the 24th of the row takes the last entry.
    EXPECT_EQ(CDaylight::FindLightSourceAt(vyoPoint(1000 + 10 * 23, 500), 1), 25);
    EXPECT_EQ(CDaylight::FindLightSourceAt(vyoPoint(1000 + 10 * 24, 500), 1), -1);
    CDaylight::RemoveLightSource(1);
    // Indices just outside the table are ignored, so entry 1 is the only one that has become free.
    for (i32 i : {-1, Daylight_c_iNumLightSources})
        CDaylight::RemoveLightSource(i);
    EXPECT_EQ(Used(), Daylight_c_iNumLightSources - 1);
    EXPECT_EQ(CDaylight::GetLightSource(Daylight_c_iNumLightSources), nullptr);
    CDaylight::Reset();
    EXPECT_EQ(Used(), 0);
    // Reset has to release the masks as well, not just empty the table.
    EXPECT_EQ(CImageManager::Instance()->GetRefCount(eImage_LightSourceMask100), 0);
}

TEST_F(LightSourceTest, EachKindTakesItsMaskAndAKindChangeTakesAnother)
{
    // Kind 7 uses the 300-pixel strip as kind 1 does, but stays on a single frame. Kinds 0 and 12
    // have no mask: size 0, a null pMask, and a frame count of 1 rather than 0.
    struct Case { i32 iKind; i32 iWidth, iHeight, iFrames; bool bAnimated; } cases[] = {
        {1, 300, 300, 10, true}, {2, 180, 180, 8, true}, {3, 100, 100, 1, false},
        {7, 300, 300, 1, false}, {0, 0, 0, 1, false},    {12, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        CDaylight::Reset();
        CDaylight::AddLightSource(c.iKind, vyoPoint(500, 500));
        const LightSource& light = *CDaylight::GetLightSource(0);
        EXPECT_EQ(light.width, c.iWidth) << c.iKind;
        EXPECT_EQ(light.height, c.iHeight) << c.iKind;
        EXPECT_EQ(light.frameCount, c.iFrames) << c.iKind;
        EXPECT_EQ(light.animated != 0, c.bAnimated) << c.iKind;
        EXPECT_EQ(light.pMask != nullptr, c.iWidth != 0) << c.iKind;
    }
    // The editor's "-": the kind changes, then its mask is loaded again.
    CDaylight::Reset();
    CDaylight::AddLightSource(7, vyoPoint(500, 500));
    CImageManager* pImages = CImageManager::Instance();
    EXPECT_EQ(pImages->GetRefCount(eImage_LightSourceMask300x10), 1);
    CDaylight::GetLightSource(0)->kind = 3;
    // Changing the kind alone leaves the old mask in place; this call releases it and takes the
    // one for the new kind.
    CDaylight::LoadLightSourceImage(0);
    EXPECT_EQ(CDaylight::GetLightSource(0)->width, 100);
    EXPECT_EQ(pImages->GetRefCount(eImage_LightSourceMask300x10), 0);
    EXPECT_EQ(pImages->GetRefCount(eImage_LightSourceMask100), 1);
}

TEST_F(LightSourceTest, TheSquareAroundALightHasItsEdgesIncluded)
{
    CDaylight::AddLightSource(3, vyoPoint(100, 100));
    // With size 20 the square reaches from 90 to 110, so 89 and 111 miss. The odd pixel of size 21
    // goes to the right and the bottom, which brings 111 in.
    struct Case { vyoPoint pt; i32 iSize; i32 iFound; } cases[] = {
        {{90, 90}, 20, 0},  {{110, 110}, 20, 0}, {{111, 100}, 20, -1},
        {{89, 100}, 20, -1}, {{111, 100}, 21, 0}, {{100, 111}, 21, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDaylight::FindLightSourceAt(c.pt, c.iSize), c.iFound) << c.pt.x << "," << c.pt.y << " " << c.iSize;
}

TEST_F(LightSourceTest, TheNightMaskCoversTheWorldWithTheLightsOverIt)
{
    Camera.SetOrigin(vyoPoint(300, 400));
    CDaylight::AddLightSource(1, vyoPoint(1000, 900));
    CDaylight::SetHourOffset(23.9f);
    m_sink.Clear();
    CDaylight::DrawNightMask();
    // One quad for the mask and then one for the light; both are read by index below, so a wrong
    // count must stop the test.
    ASSERT_EQ(m_sink.quads.size(), 2u);
    EXPECT_EQ(m_sink.quads[0].dest.x1, -300);
    EXPECT_EQ(m_sink.quads[0].dest.y1, -400);
    EXPECT_EQ(m_sink.quads[0].dest.Width(), 2048);
    EXPECT_NEAR(m_sink.quads[0].a, 0.85f, 1e-6f);
    // World to screen, less half of the 300-pixel frame: 550 across and 350 down.
    EXPECT_EQ(m_sink.quads[1].dest.x1, 1000 - 300 - 150);
    EXPECT_EQ(m_sink.quads[1].dest.y1, 900 - 400 - 150);
    EXPECT_NEAR(m_sink.quads[1].a, 0.85f, 1e-6f);
    // The animated light moves on as it is drawn.
    const i32 iFirstFrame = m_sink.quads[1].src.x1;
    // The clock is not moved here, so it is the drawing that advances the frame: after three more
    // draws the source lies one 300-pixel frame further along.
    for (int i = 0; i < 3; ++i) {
        m_sink.Clear();
        CDaylight::DrawNightMask();
    }
    EXPECT_EQ(m_sink.quads[1].src.x1, iFirstFrame + 300);
}

} // namespace
