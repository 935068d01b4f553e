#pragma once
// The weather on an injected clock and scripted draws: the game clock at
// normal speed from game second 0, the device at local midnight, an empty
// content map and a camera at rest. Draws that a test does not script
// answer 3 (a storm where a kind is drawn). Every test starts from a reset
// at game second 0.
#include "Game/GameClock.h"
#include "House/Camera.h"
#include "House/Daylight.h"
#include "House/Weather.h"
#include "House/WeatherEffects.h"
#include "HouseTestState.h"
#include "Utils/EnvironmentalSound.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>
#include <optional>

class WeatherTest : public ::testing::Test {
protected:
    static constexpr i64 c_iMidnight = 1781827200; // 2026-06-19 00:00 on a device on UTC
    static constexpr i64 c_iNoon = c_iMidnight + 12 * 3600;

    void SetUp() override
    {
        m_viewOffset = ViewOffset;
        m_viewSize = ViewSize;
        m_origin = Camera.GetOrigin();
        Camera.Init(true);
        Camera.SetOrigin(vyoPoint(1200, 1200));
        Script({});
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        CDaylight::Reset();
        CEnvironmentalSound::Clear();
        // Clear sky, a spell begun at 0: a roll below 20 presets sunbeams
        // (minute 0, clear avoided) for game second 30.
        CWeather::Reset();
    }
    void TearDown() override
    {
        CWeather::SetKind(eWeather_Clear);
        CRain::StopSound();
        CEnvironmentalSound::Clear();
        m_random.reset();
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        ViewOffset = m_viewOffset;
        ViewSize = m_viewSize;
        Camera.Init(false);
        Camera.SetOrigin(m_origin);
        CDaylight::Reset();
    }

    // A fresh script: these values first, then every draw answers 3.
    ScriptedRandom& Script(std::initializer_list<int> values)
    {
        m_random.reset();
        m_random.emplace(values);
        m_random->SetFallback(3);
        return *m_random;
    }
    // The game clock stands at game second u (from the last Init).
    void At(u32 u) { m_time.SetUnix(c_iMidnight + (i64)u + m_iDayShift); }
    void ByDay() { m_iDayShift = 12 * 3600; At(0); CGameClock::Init(CGameClock::c_iNormalSpeed); CDaylight::Reset(); }
    // Updates once a second from game second uFrom to uTo.
    void UpdateSeconds(u32 uFrom, u32 uTo)
    {
        for (u32 u = uFrom; u <= uTo; ++u) {
            At(u);
            CWeather::Update();
        }
    }
    static const WeatherState& W() { return CWeather::GetState(); }

    FakeTime m_time{c_iMidnight};
    HouseTestState m_house;
    std::optional<ScriptedRandom> m_random;
    i64 m_iDayShift = 0;
    vyoPoint m_viewOffset, m_viewSize, m_origin;
};
