// What the log tells of a run's game: which saved game a start loaded, or
// that a new one began, and one line for every autosave.
#include "GameStateFixture.h"
#include "Game/GameRecord.h"
#include "core/vyoLog.h"
#include "support/ScriptedRandom.h"
#include <filesystem>

namespace {

class StartLogTest : public GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        vyoLog::Destroy();
        m_random.SetFallback(0);
    }
    void TearDown() override
    {
        vyoLog::Destroy();
        GameStateTest::TearDown();
    }
    // The log of the start that follows, alone.
    void FreshLog()
    {
        vyoLog::Destroy();
        std::filesystem::remove(m_folders.Documents() + "/vyoLog.txt");
    }
    void SaveGameInProgress()
    {
        StartGameInProgress();
        ASSERT_TRUE(m_pState->SaveAll());
        ASSERT_TRUE(m_pState->SaveAll()); // the first one is now the backup
    }

    ScriptedRandom m_random;
};

} // namespace

TEST_F(StartLogTest, TheStartSaysWhichSavedGameItLoadedOrThatANewOneBegan)
{
    struct Case {
        const char* szWhat;
        bool bSaved;
        bool bEndSlotOne; // slot 1 holds no game in progress: the backup is taken
        const char* szLine;
    };
    const Case cases[] = {
        {"no saved game", false, false, "No saved game: a new game begins"},
        {"a saved game", true, false, "Saved game loaded from slot 1"},
        {"a saved game only in the backup", true, true, "Saved game loaded from slot 21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szWhat);
        theGameState::Destroy();
        std::filesystem::remove_all(m_folders.Documents());
        std::filesystem::create_directories(m_folders.Documents());
        m_pState = theGameState::Instance();
        if (c.bSaved)
            SaveGameInProgress();
        if (c.bEndSlotOne)
            for (u32 i = 0; i < 4; ++i)
                PatchPayload(1, eRecord_Statistics + i, 0);
        theGameState::Destroy();
        m_pState = theGameState::Instance();
        FreshLog();
        m_pState->LoadStartupGame();
        const std::string log = Log();
        EXPECT_EQ(Count(log, c.szLine), 1u) << log;
        // One line says it: no other start line beside it.
        EXPECT_EQ(Count(log, "Saved game loaded") + Count(log, "a new game begins"), 1u) << log;
    }
}

TEST_F(StartLogTest, EachAutosaveWritesOneLine)
{
    SaveGameInProgress();
    FreshLog();
    m_pState->CheckAutoSave(); // just saved: not due
    EXPECT_EQ(Count(Log(), "Autosave"), 0u);
    for (int i = 1; i <= 3; ++i) {
        m_time.AdvanceTick(120000);
        m_pState->CheckAutoSave();
        m_pState->CheckAutoSave(); // the next is two minutes away again
    }
    const std::string log = Log();
    EXPECT_EQ(Count(log, "Autosave: game written to slot 1"), 3u) << log;
    EXPECT_EQ(Count(log, "Autosave"), 3u) << log;

    // Without a game in progress only the settings are written, and said so.
    m_pState->Settings().currentSlot = 0;
    FreshLog();
    m_time.AdvanceTick(120000);
    m_pState->CheckAutoSave();
    EXPECT_EQ(Count(Log(), "Autosave: settings written, no game in progress"), 1u);
}
