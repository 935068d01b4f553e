#pragma once
// The analytics manager over a fresh game state in its own documents
// folder, on a fake clock, bound to recording clients; the play clock, the
// ad state and the tips start as at program start.
#include "Game/theGameState.h"
#include "Platform/AdState.h"
#include "support/TipsOnScreen.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/PlayClock.h"
#include "core/vyoGameState.h"
#include "support/FakeTime.h"
#include "support/RecordingClients.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>

class AnalyticsTest : public ::testing::Test {
public:
    static constexpr i64 c_iNoon = 1781870400; // 2026-06-19 12:00 UTC

protected:
    void SetUp() override
    {
        theGameState::Destroy();
        CPlayClock::Reset();
        ResetAdState();
        TipsForTests::OnlyShown(-1);
        theGameState::Instance();
    }
    void TearDown() override
    {
        m_tip.Set(false);
        theGameState::Destroy();
        CPlayClock::Reset();
        ResetAdState();
        TipsForTests::OnlyShown(-1);
    }
    SettingsRecord& Settings() { return theGameState::Instance()->Settings(); }
    // The run has lasted iSeconds of real time.
    void SetElapsed(i64 iSeconds)
    {
        vyoGameState::ShiftStartTime((i32)(m_time.UnixTime() - iSeconds - vyoGameState::GetTimeOrigin()));
    }

    TempFolders m_folders;
    FakeTime m_time{c_iNoon};
    RecordingClients m_clients;
    // A tip dialog on the screen when a test asks for one.
    TipOnScreen m_tip;
};
