// The weather's timers and kinds on an injected clock with scripted draws.
#include "WeatherFixture.h"
#include "House/Snow.h"
#include "Scenes/HouseSceneWeather.h"
#include "Utils/SceneManager.h"
#include "Villagers/Behaviors.h"
#include "Villagers/StartJournal.h"
#include "support/Household.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "core/vyoTime.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

bool IsValid(const WeatherState& w, u32 uNow)
{
    return w.kind >= eWeather_Clear && w.kind <= eWeather_Snow && w.nextKind >= -1 && w.nextKind <= eWeather_Snow &&
           w.wetness >= 0 && w.wetness <= 100 && w.amount >= 0.0f && w.amount <= 1.0f && w.veil >= 0.0f &&
           w.veil <= 0.3f && w.start <= uNow && w.end >= uNow && w.end - uNow <= 900 + 1500;
}

} // namespace

// The first change comes at the first update after the reset time + 30:
// with a roll of 20 or more a fresh clear spell, below 20 the kind of the
// clock's minute (never clear).
TEST_F(WeatherTest, TheFirstChangeComesThirtySecondsAfterAReset)
{
    struct Case {
        const char* szName;
        i32 iRoll;
        i32 iMinute;
        i32 iKindAfter;
    } cases[] = {
        {"roll 20: a fresh clear spell", 20, 0, eWeather_Clear},
        {"roll 19 at minute 2: rain", 19, 2, eWeather_Rain},
        {"roll 19 at minute 6: clear is avoided", 19, 6, eWeather_Sunbeams},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        m_iDayShift = c.iMinute * 60;
        At(0);
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        Script({c.iRoll});
        CWeather::Reset();
        EXPECT_EQ(W().kind, eWeather_Clear);
        EXPECT_EQ(W().end, 30u);
        UpdateSeconds(1, 30);
        EXPECT_EQ(W().kind, eWeather_Clear);
        EXPECT_EQ(W().end, 30u) << "no change at the reset time + 30";
        Script({500}); // the spell's length, if it is clear
        At(31);
        CWeather::Update();
        EXPECT_EQ(W().kind, c.iKindAfter);
        EXPECT_EQ(W().nextKind, -1);
        EXPECT_EQ(W().start, 31u);
        if (c.iKindAfter == eWeather_Clear)
            EXPECT_EQ(W().end, 31u + 900 + 500);
        else
            EXPECT_EQ(W().end, 31u + 360 + 3);
        EXPECT_EQ(W().amount, 0.0f) << "eases in from nothing";
    }
}

// Bottled rain: a storm at once, and 30 s later the storm again with a full
// spell, its sound and thunder started afresh and the effect easing in
// again from 0.
TEST_F(WeatherTest, BottledRainGivesAStormNowAndAFullSpellThirtySecondsLater)
{
    UpdateSeconds(1, 20);
    CWeather::SetKind(eWeather_Storm);
    CWeather::SetNextKind(eWeather_Storm);
    EXPECT_EQ(W().kind, eWeather_Storm);
    EXPECT_EQ(W().end, 50u);
    // The first storm fades out again at once, its end so near.
    UpdateSeconds(21, 50);
    EXPECT_EQ(W().amountTarget, 0.0f);
    CSoundBank::ClearPlayRecord();
    At(51);
    CWeather::Update();
    EXPECT_EQ(W().kind, eWeather_Storm);
    EXPECT_EQ(W().end, 51u + 360 + 3);
    EXPECT_EQ(W().amount, 0.0f);
    EXPECT_EQ(W().amountTarget, 1.0f);
    EXPECT_EQ(W().nextKind, -1);
    // The thunder and then the rain, looped.
    EXPECT_EQ(CSoundBank::GetPlayCount(), 2);
    EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_Rain);
    UpdateSeconds(52, 66);
    EXPECT_NEAR(W().amount, 0.5f, 0.001f);
}

// After a clear spell with no preset kind a new kind is drawn until it is
// not clear, and sunbeams only by day.
TEST_F(WeatherTest, NoSunbeamsAreChosenAtNight)
{
    for (bool bDay : {false, true}) {
        SCOPED_TRACE(bDay ? "day" : "night");
        if (bDay)
            ByDay();
        Script({});
        CWeather::Reset();
        At(31);
        CWeather::Update(); // the preset kind of the reset is taken
        ASSERT_EQ(W().nextKind, -1);
        Script({0}); // the clear spell's length
        CWeather::SetKind(eWeather_Clear);
        ASSERT_EQ(W().end, 931u);
        ASSERT_EQ(CDaylight::IsDay(), bDay);
        Script({0, 1, 1, 4}).SetFallback(0);
        At(932);
        CWeather::Update();
        EXPECT_EQ(W().kind, bDay ? eWeather_Sunbeams : eWeather_Fog);
    }
}

// Wetness rises by 100 in 120 s of rain, sends villagers in above 30, and
// falls by 100 in 240 s of dry weather.
TEST_F(WeatherTest, WetnessRisesInTheRainAndDriesAfterwards)
{
    At(0);
    CWeather::SetKind(eWeather_Rain);
    struct Point {
        u32 u;
        i32 iWetness;
    } rain[] = {{37, 30}, {38, 31}, {119, 99}, {120, 100}, {300, 100}};
    for (const Point& p : rain) {
        At(p.u);
        CWeather::Update();
        EXPECT_EQ(W().wetness, p.iWetness) << "rain, " << p.u << " s";
    }
    CWeather::SetKind(eWeather_Clear);
    Point dry[] = {{300, 100}, {420, 50}, {539, 1}, {540, 0}, {4000, 0}};
    for (const Point& p : dry) {
        At(p.u);
        CWeather::Update();
        EXPECT_EQ(W().wetness, p.iWetness) << "dry, " << p.u << " s";
    }
}

// No lightning while the storm eases in or out; at full amount the flash
// lasts one update and the next comes after the drawn delay.
TEST_F(WeatherTest, NoFlashBelowTheFullAmount)
{
    At(0);
    Script({}).SetFallback(0);
    CWeather::SetKind(eWeather_Storm); // a spell of 360 s
    for (u32 u = 1; u < 30; ++u) {
        At(u);
        m_time.AdvanceTick(30000);
        CWeather::Update();
        ASSERT_LT(W().amount, 1.0f);
        EXPECT_FALSE(CLightning::GetState().flash) << u << " s";
    }
    At(30);
    CWeather::Update();
    ASSERT_EQ(W().amount, 1.0f);
    m_time.AdvanceTick(1);
    CWeather::Update();
    EXPECT_TRUE(CLightning::GetState().flash);
    CWeather::Update();
    EXPECT_FALSE(CLightning::GetState().flash) << "one frame";
    // Into the fade-out, which begins at 331 s (its first update still
    // runs the lightning at the full amount): however long the wait, no
    // flash.
    for (u32 u = 31; u <= 360; ++u) {
        At(u);
        m_time.AdvanceTick(60000);
        CWeather::Update();
        if (u > 331) {
            EXPECT_FALSE(CLightning::GetState().flash) << u << " s";
        }
    }
}

// The tick wraps after about 49.7 days; a next flash due past the wrap is
// still in the future until the tick gets there.
TEST_F(WeatherTest, LightningWaitsAcrossTheTickWrap)
{
    m_time.SetTick(0xFFFFF000u);
    At(0);
    Script({}).SetFallback(0);
    CWeather::SetKind(eWeather_Storm);
    At(30);
    CWeather::Update(); // full amount
    m_time.AdvanceTick(1);
    CWeather::Update(); // the first flash
    ASSERT_TRUE(CLightning::GetState().flash);
    ScriptedRandom& r = Script({});
    r.Push(50, 100); // no burst
    r.Push(10000, 25000); // a delay of 25000 ms
    m_time.AdvanceTick(30);
    CWeather::Update();
    ASSERT_FALSE(CLightning::GetState().flash);
    const u32 uDue = CLightning::GetState().nextEvent;
    ASSERT_LT(uDue, 0x10000u) << "the next flash is due past the wrap";
    Script({}).SetFallback(0);
    for (i32 i = 0; i < 24; ++i) {
        m_time.AdvanceTick(1000);
        CWeather::Update();
        EXPECT_FALSE(CLightning::GetState().flash) << "tick " << m_time.TickMs();
    }
    m_time.SetTick(uDue + 1);
    CWeather::Update();
    EXPECT_TRUE(CLightning::GetState().flash);
}

// A spell that is already at its end when the fade-out would begin has a
// fade of no length: the effect is gone at once, never undefined.
TEST_F(WeatherTest, AFadeOfNoLengthEndsTheEffectAtOnce)
{
    At(0);
    CWeather::SetKind(eWeather_Fog);
    UpdateSeconds(1, 40);
    const u32 uEnd = W().end;
    At(uEnd);
    CWeather::Update();
    EXPECT_EQ(W().easeSpan, 0);
    EXPECT_EQ(W().amountTarget, 0.0f);
    EXPECT_EQ(W().amount, 0.0f);
    EXPECT_FALSE(std::isnan(W().veil));
}

// A frozen game stands still: the weather neither updates nor changes.
TEST_F(WeatherTest, AFrozenGameChangesNothing)
{
    At(0);
    CWeather::SetKind(eWeather_Rain);
    UpdateSeconds(1, 10);
    CGameClock::SetSpeed(CGameClock::c_iFreezeRequest);
    const WeatherState before = W();
    const RainDrop drop = CRain::GetDrop(0);
    for (u32 u = 11; u < 5000; u += 7) {
        At(u);
        HouseSceneWeather::Update();
    }
    EXPECT_EQ(std::memcmp(&before, &W(), sizeof before), 0);
    EXPECT_EQ(CRain::GetDrop(0).y, drop.y) << "the drops hang still";
    CGameClock::SetSpeed(CGameClock::c_iNormalSpeed);
    HouseSceneWeather::Update();
    EXPECT_NE(CRain::GetDrop(0).y, drop.y);
}

// A clock set back or jumping ahead leaves a valid weather: the spell
// follows a clock set back instead of stalling for the lost time, and a
// jump ahead ends the spell at the next update.
TEST_F(WeatherTest, AClockSetBackOrJumpingAheadLeavesAValidWeather)
{
    struct Case {
        const char* szName;
        i64 iShift;
    } cases[] = {
        {"back a minute", -60}, {"back a day", -86400}, {"ahead three days", 3 * 86400},
        {"ahead four hundred days", 400 * 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        At(0);
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        At(200);
        CWeather::SetKind(eWeather_Storm);
        UpdateSeconds(201, 300);
        const u32 uLeft = W().end - 300;
        m_time.AdvanceSeconds(c.iShift);
        const u32 uNow = CGameClock::Now();
        for (i32 i = 0; i < 3; ++i)
            CWeather::Update();
        EXPECT_TRUE(IsValid(W(), uNow)) << "kind " << W().kind << " end " << W().end << " now " << uNow;
        if (c.iShift < 0) {
            EXPECT_EQ(W().kind, eWeather_Storm);
            EXPECT_EQ(W().end - uNow, uLeft) << "the spell goes on where it was";
        } else {
            EXPECT_EQ(W().start, uNow) << "the storm has ended at the jump";
        }
    }
}

// Kinds outside the table are refused.
TEST_F(WeatherTest, AnUnknownKindIsRefused)
{
    At(0);
    CWeather::SetKind(eWeather_Snow);
    const WeatherState before = W();
    for (i32 k : {-1, 6, 1000}) {
        CWeather::SetKind(k);
        CWeather::SetNextKind(k);
        EXPECT_EQ(std::memcmp(&before, &W(), sizeof before), 0) << k;
    }
}

// Drops that a moved view pushes off the screen come back anywhere across
// the screen's width, the wide layout's 1066 pixels included.
TEST_F(WeatherTest, RainDropsComeBackAcrossTheWholeScreenWidth)
{
    for (i32 iWidth : {800, 1066}) {
        SCOPED_TRACE(iWidth);
        m_house.m_iScreenWidth = iWidth;
        Camera.Init(true);
        Camera.SetOrigin(vyoPoint(200, 200));
        CWeather::SetKind(eWeather_Rain);
        ScriptedRandom& r = Script({});
        Camera.SetOrigin(vyoPoint(1200, 1200)); // every drop is pushed off
        CRain::Draw(1.0f);
        const std::vector<int>& asked = r.Asked();
        ASSERT_EQ(asked.size(), 2u * Weather_c_iNumDrops);
        for (size_t i = 0; i < asked.size(); i += 2) {
            EXPECT_EQ(asked[i], iWidth) << "x of drop " << i / 2;
            EXPECT_EQ(asked[i + 1], 562) << "y of drop " << i / 2;
        }
    }
}

// Flakes that reach open ground settle there in the world draw list, beneath
// everything that stands in the house, and fade out as they are drawn;
// elsewhere they fall on.
TEST_F(WeatherTest, SnowSettlesOnOpenGroundAndFades)
{
    for (bool bOpen : {false, true}) {
        SCOPED_TRACE(bOpen ? "open ground" : "indoors");
        ContentMap.Clear();
        FillCells(0, 0, 2047, 2047, MakeCell(false, bOpen ? 2 : 7));
        CSnow::Start();
        Script({}).SetFallback(1);
        for (i32 i = 0; i < 400; ++i)
            CSnow::Update(1.0f);
        if (!bOpen) {
            EXPECT_EQ(CSnow::GetSettledCount(), 0);
            continue;
        }
        ASSERT_EQ(CSnow::GetSettledCount(), Snow_c_iNumSettled);
        CSceneManager::Begin(vyoPoint(), 1.0f);
        CSnow::QueueSettledFlakes();
        ASSERT_EQ(CSceneManager::GetElementCount(), Snow_c_iNumSettled);
        EXPECT_EQ(CSceneManager::GetElement(0).ownerType, eSceneElement_Weather);
        EXPECT_EQ(CSceneManager::GetElement(0).key, 3 << 16);
        // Each draw takes (10 + 1) / 1600 of its alpha: 146 draws to go.
        for (i32 k = 0; k < 145; ++k)
            CSnow::DrawSettledFlake(0);
        EXPECT_FALSE(CSnow::GetSettled(0).free);
        CSnow::DrawSettledFlake(0);
        EXPECT_TRUE(CSnow::GetSettled(0).free);
        EXPECT_EQ(CSnow::GetSettledCount(), Snow_c_iNumSettled - 1);
    }
}

// Once the rain has wet the ground past 30, the bored, the unwell and the
// idle go in out of the rain; others carry on.
TEST_F(WeatherTest, WetnessAboveThirtySendsVillagersInOutOfTheRain)
{
    Household::Clear();
    struct Member {
        i32 iBehavior, iAfter;
    } members[] = {{390, 391}, {43, 391}, {0, 391}, {100, 100}};
    for (i32 i = 0; i < 4; ++i)
        Household::Put(i, 400, i % 2).m_eBehavior = (eBehavior)members[i].iBehavior;
    StartJournal::Clear();
    At(0);
    CWeather::SetKind(eWeather_Rain);
    UpdateSeconds(1, 37);
    EXPECT_EQ(W().wetness, 30);
    EXPECT_EQ(StartJournal::GetCount(), 0);
    UpdateSeconds(38, 38);
    for (i32 i = 0; i < 4; ++i)
        EXPECT_EQ((i32)CVillagerManager::GetVillager(i).m_eBehavior, members[i].iAfter) << "member " << i;
    EXPECT_EQ(StartJournal::GetCount(), 3);
    EXPECT_EQ(StartJournal::Latest().iBehavior, 391);
    Household::Clear();
}
