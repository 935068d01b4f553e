#pragma once
// Game time for economy tests: a fake wall clock drives the elapsed seconds,
// and the clock starts at normal speed.
#include "Game/Standins.h"
#include "Game/GameClock.h"
#include "core/vyoGameState.h"
#include "support/FakeTime.h"
#include <gtest/gtest.h>

class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Standins::Reset();
        vyoGameState::ShiftStartTime((i32)(m_time.UnixTime() - vyoGameState::GetTimeOrigin()));
        CGameClock::Init(CGameClock::c_iNormalSpeed);
    }
    void TearDown() override { Standins::Reset(); }
    // Real seconds pass; at normal speed game seconds pass alike.
    void Pass(i64 iSeconds) { m_time.AdvanceSeconds(iSeconds); }

    FakeTime m_time;
};
