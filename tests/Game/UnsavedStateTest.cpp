// What the game state keeps without saving it: the spot reservations, the
// scene ids, the selection, the new-game flag and the layout.
#include "GameStateFixture.h"
#include "SettingsBytes.h"
#include <climits>

TEST_F(GameStateTest, ReservationsHoldOneVillagerPerSpot)
{
    m_pState->NewGame();
    m_pState->SetReservation(0, 5);
    m_pState->SetReservation(GameState_c_iNumReservations - 1, 0);
    EXPECT_EQ(m_pState->GetReservation(0), 5);
    EXPECT_TRUE(m_pState->IsReservedBy(0, 5));
    EXPECT_FALSE(m_pState->IsReservedBy(0, 6));
    EXPECT_EQ(m_pState->GetReservation(1), -1);
    EXPECT_TRUE(m_pState->IsReservedBy(GameState_c_iNumReservations - 1, 0));
    // The last spot lies below the scene ids and leaves them alone.
    EXPECT_EQ(m_pState->GetSceneId(), eScene_Loading);
    m_pState->SetReservation(0, -1);
    EXPECT_EQ(m_pState->GetReservation(0), -1);
}

TEST_F(GameStateTest, SpotsOutsideTheReservationsAreRefused)
{
    m_pState->NewGame();
    m_pState->SwitchScene(eScene_Main);
    m_pState->SetSelectedVillager(4);
    m_pState->SetLastSelectedVillager(3);
    // The named ints behind the reservations are bad spots too: a script
    // must not be able to write a scene id or the selection.
    const i32 bad[] = {-1, GameState_c_iNumReservations, 53, 54, 56, 57, 58, 59, INT_MAX, INT_MIN};
    for (i32 iSpot : bad) {
#ifdef NDEBUG
        m_pState->SetReservation(iSpot, 7);
        EXPECT_EQ(m_pState->GetReservation(iSpot), -1) << iSpot;
        EXPECT_FALSE(m_pState->IsReservedBy(iSpot, -1)) << iSpot;
        EXPECT_FALSE(m_pState->IsReservedBy(iSpot, 7)) << iSpot;
#else
        EXPECT_DEATH(m_pState->SetReservation(iSpot, 7), "Assertion failed in SetReservation .*theGameState.cpp.*IsSpot") << iSpot;
        EXPECT_DEATH((void)m_pState->GetReservation(iSpot), "Assertion failed in GetReservation") << iSpot;
        EXPECT_DEATH((void)m_pState->IsReservedBy(iSpot, -1), "Assertion failed in IsReservedBy") << iSpot;
#endif
    }
    EXPECT_EQ(m_pState->GetSceneId(), eScene_Main);
    EXPECT_EQ(m_pState->GetPreviousSceneId(), eScene_Loading);
    EXPECT_EQ(m_pState->GetSelectedVillager(), 4);
    EXPECT_EQ(m_pState->GetLastSelectedVillager(), 3);
    EXPECT_TRUE(m_pState->IsNewGameFlagSet());
    for (i32 i = 0; i < GameState_c_iNumReservations; ++i)
        EXPECT_EQ(m_pState->GetReservation(i), -1) << i;
}

TEST_F(GameStateTest, SceneSwitchKeepsThePreviousId)
{
    EXPECT_EQ(m_pState->GetSceneId(), eScene_Loading);
    struct Switch {
        i32 iTo, iPrevious;
    } switches[] = {
        {eScene_Menu, eScene_Loading},
        {eScene_Main, eScene_Menu},
        {eScene_Main, eScene_Main}, // the same scene again
        {eScene_Store, eScene_Main},
    };
    for (const Switch& s : switches) {
        m_pState->SwitchScene(static_cast<eScene>(s.iTo));
        EXPECT_EQ(m_pState->GetSceneId(), s.iTo);
        EXPECT_EQ(m_pState->GetCurrentScreen(), s.iTo);
        EXPECT_EQ(m_pState->GetPreviousSceneId(), s.iPrevious) << "switch to " << s.iTo;
    }
    EXPECT_EQ(m_pState->GetSelectedVillager(), -1);
}

TEST_F(GameStateTest, NewGameFreesEveryReservationAndSetsTheNewGameFlag)
{
    EXPECT_FALSE(m_pState->IsNewGameFlagSet());
    for (i32 i = 0; i < GameState_c_iNumReservations; ++i)
        m_pState->SetReservation(i, i % 5);
    SettingsRecord& settings = m_pState->Settings();
    FillSettingsBytes(settings, 160, SettingsRecord_c_uSize, 0xAB);
    m_pState->NewGame();
    for (i32 i = 0; i < GameState_c_iNumReservations; ++i)
        EXPECT_EQ(m_pState->GetReservation(i), -1) << i;
    EXPECT_TRUE(m_pState->IsNewGameFlagSet());
    // The count and session count of the reward limit (208-215) and the
    // reserved bytes clear; the play clock and the pacing keep theirs.
    const SettingsBytes bytes = BytesOf(settings);
    for (u32 i = 160; i < SettingsRecord_c_uSize; ++i)
        EXPECT_EQ(bytes[i], i >= 208 ? 0 : 0xAB) << "settings byte " << i;
}

TEST_F(GameStateTest, WideScreenCentresTheDesign)
{
    EXPECT_FALSE(m_pState->IsWideLayout());
    EXPECT_EQ(m_pState->GetCentringOffset(), 0);
    m_pState->SetWideScreen();
    EXPECT_TRUE(m_pState->IsWideLayout());
    EXPECT_EQ(m_pState->GetScreenWidth(), 1066);
    EXPECT_EQ(m_pState->GetCentringOffset(), 133);
}
