#include "Game/GameClock.h"
#include "Game/GameSpeed.h"
#include "GameStateFixture.h"

namespace {

class GameSpeedTest : public GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        m_pState->NewGame();
    }
    i32& Stored() { return m_pState->Wide().gameSpeed; }
    // The game record's value and the clock's speed start alike.
    void StartAt(i32 iStored)
    {
        Stored() = iStored;
        CGameClock::Init(iStored);
    }
};

// A second pause changes nothing, so one resume always goes back to the
// speed before the first; the clock stands still in between.
TEST_F(GameSpeedTest, PausingTwiceAndResumingOnceGivesTheSpeedBefore)
{
    const struct {
        i32 iStored, iPaused, iResumed;
    } cases[] = {{10, 1009, 10}, {20, 1019, 20}, {5, 1004, 5}, {998, 1997, 998}, {0, 999, 10}};
    for (const auto& c : cases) {
        StartAt(c.iStored);
        CGameSpeed::PauseGame();
        CGameSpeed::PauseGame();
        EXPECT_EQ(Stored(), c.iPaused) << c.iStored;
        EXPECT_TRUE(CGameSpeed::IsPaused()) << c.iStored;
        EXPECT_TRUE(CGameClock::IsFrozen()) << c.iStored;
        EXPECT_EQ(CGameSpeed::GetRunningSpeed(), c.iPaused - 999) << c.iStored;
        const u32 uFrozenAt = CGameClock::Now();
        m_time.AdvanceSeconds(600);
        EXPECT_EQ(CGameClock::Now(), uFrozenAt) << c.iStored;

        CGameSpeed::ResumeGame();
        EXPECT_EQ(Stored(), c.iResumed) << c.iStored;
        EXPECT_EQ(CGameClock::GetSpeed(), c.iResumed) << c.iStored;
        EXPECT_FALSE(CGameSpeed::IsPaused()) << c.iStored;
        CGameSpeed::ResumeGame(); // running: stays as it is
        EXPECT_EQ(Stored(), c.iResumed) << c.iStored;
        EXPECT_EQ(CGameClock::GetSpeed(), c.iResumed) << c.iStored;
    }
}

// A resume goes back to the stored value less the pause, or to normal when
// that is no speed (a bare 999, a damaged record's 999 + 0).
TEST_F(GameSpeedTest, AResumeFromAStoredValueGoesToItsSpeedOrNormal)
{
    const struct {
        i32 iStored, iResumed;
    } cases[] = {{999, 10}, {1000, 1}, {1009, 10}, {1019, 20}, {1997, 998}};
    for (const auto& c : cases) {
        StartAt(c.iStored);
        EXPECT_TRUE(CGameClock::IsFrozen()) << c.iStored;
        CGameSpeed::ResumeGame();
        EXPECT_EQ(Stored(), c.iResumed) << c.iStored;
        EXPECT_EQ(CGameClock::GetSpeed(), c.iResumed) << c.iStored;
    }
}

TEST_F(GameSpeedTest, APauseIsSavedAndTheLoadedGameResumesAtTheSpeedBefore)
{
    StartGameInProgress();
    ASSERT_TRUE(CGameSpeed::SetSpeed(20));
    CGameSpeed::PauseGame();
    ASSERT_TRUE(m_pState->SaveAll());
    CGameSpeed::ResumeGame();
    m_time.AdvanceSeconds(100);

    ASSERT_TRUE(m_pState->Load(1));
    EXPECT_EQ(Stored(), 1019);
    EXPECT_TRUE(CGameSpeed::IsPaused());
    EXPECT_TRUE(CGameClock::IsFrozen());
    const u32 uLoaded = CGameClock::Now();
    m_time.AdvanceSeconds(3000);
    EXPECT_EQ(CGameClock::Now(), uLoaded);
    CGameSpeed::ResumeGame();
    EXPECT_EQ(Stored(), 20);
    EXPECT_EQ(CGameClock::GetSpeed(), 20);
    m_time.AdvanceSeconds(200);
    EXPECT_EQ(CGameClock::Now(), uLoaded + 100);
}

// While paused a new speed is what the resume goes back to; a value that is
// no speed is refused.
TEST_F(GameSpeedTest, SettingASpeedKeepsAPause)
{
    StartAt(10);
    CGameSpeed::PauseGame();
    EXPECT_TRUE(CGameSpeed::SetSpeed(20));
    EXPECT_EQ(Stored(), 1019);
    EXPECT_TRUE(CGameClock::IsFrozen());
    for (i32 iBad : {0, -1, 999, 1009}) {
        EXPECT_FALSE(CGameSpeed::SetSpeed(iBad)) << iBad;
        EXPECT_EQ(Stored(), 1019) << iBad;
    }
    CGameSpeed::ResumeGame();
    EXPECT_EQ(CGameClock::GetSpeed(), 20);
    EXPECT_TRUE(CGameSpeed::SetSpeed(10));
    EXPECT_EQ(Stored(), 10);
    EXPECT_EQ(CGameClock::GetSpeed(), 10);
}

} // namespace
