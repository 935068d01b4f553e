#pragma once
// Game time for economy tests: a fake wall clock drives the elapsed seconds,
// and the clock starts at normal speed.
#include "Achievements/Achievement.h"
#include "Game/GameClock.h"
#include "Utils/SoundBank.h"
#include "support/Household.h"
#include "core/vyoGameState.h"
#include "support/FakeTime.h"
#include "support/RecordingClients.h"
#include <gtest/gtest.h>

class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStandins();
        vyoGameState::ShiftStartTime((i32)(m_time.UnixTime() - vyoGameState::GetTimeOrigin()));
        CGameClock::Init(CGameClock::c_iNormalSpeed);
    }
    void TearDown() override { ResetStandins(); }
    // What the economy tells the parts that are not built yet, and what it
    // sent to the analytics client.
    void ResetStandins()
    {
        CAchievement::Reset();
        m_clients.analytics.events.clear();
        CSoundBank::ClearPlayRecord();
        Household::Clear();
    }
    // Real seconds pass; at normal speed game seconds pass alike.
    void Pass(i64 iSeconds) { m_time.AdvanceSeconds(iSeconds); }

    FakeTime m_time;
    RecordingClients m_clients;
};
