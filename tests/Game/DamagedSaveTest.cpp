// Saved games that are damaged: every part of the record is checked before
// anything is restored, a refused file gives way to its backup, and the save
// after such a fall-back keeps the backup that saved the game.
#include "GameStateFixture.h"
#include "Game/Bank.h"
#include "Game/RecordBlocks.h"
#include "core/vyoLog.h"
#include "support/ScriptedRandom.h"
#include <filesystem>

namespace {

class DamagedSaveTest : public GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        vyoLog::Destroy(); // a log of this test's own
        m_random.SetFallback(0);
    }
    void TearDown() override
    {
        vyoLog::Destroy();
        GameStateTest::TearDown();
    }

    // Slot 21 holds a game with 100 coins, slot 1 a later one with 200.
    void SaveTwoGames()
    {
        StartGameInProgress();
        CBank::SetBalance(100);
        ASSERT_TRUE(m_pState->SaveAll());
        CBank::SetBalance(200);
        ASSERT_TRUE(m_pState->SaveAll());
    }
    void PatchU32(i32 iSlot, u32 uOffset, u32 uValue)
    {
        for (u32 i = 0; i < 4; ++i)
            PatchPayload(iSlot, uOffset + i, (u8)(uValue >> (8 * i)));
    }
public:
    // The three ways slot 1 stops being usable.
    void CutSlotOne()
    {
        const std::string bytes = m_folders.ReadFile(SlotFile(1));
        m_folders.WriteFile(SlotFile(1), bytes.substr(0, bytes.size() / 2));
    }
    void RefuseSlotOne() { PatchPayload(1, eRecord_Food + 4, 2); }
    void EndGameInSlotOne() { PatchU32(1, eRecord_Statistics, 0); }

protected:
    std::string Log()
    {
        vyoLog::Destroy(); // flushes it
        return m_folders.ReadFile("vyoLog.txt");
    }
    static size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    ScriptedRandom m_random;
};

// One damage per part of the record: a value that no version of the game
// writes there.
struct Damage {
    const char* szPart; // as the log names it
    u32 uOffset;        // in the game record
    u32 uValue;
    u32 uBytes;         // 4: one word; otherwise that many bytes of the value
};

const Damage c_damages[] = {
    {"achievements", eRecord_Achievements + 12 * 7, 2, 1},                // done flag
    {"collectables", eRecord_Collectables + 2140, 31, 4},                 // spawn areas beyond the 30
    {"family news", eRecord_FamilyNews + 36, 9, 4},                       // no such kind of news
    {"family tree", eRecord_FamilyTree, 5, 4},                            // evict mark
    {"food", eRecord_Food + 4, 2, 4},                                     // delivery switch
    {"furniture", eRecord_Furniture, 513, 4},                             // more records than the block holds
    {"statistics", eRecord_Statistics, 0x892C0352u, 4},                   // game start -1993604270
    {"clock", eRecord_Clock, 999, 4},                                     // a speed SetSpeed never keeps
    {"inventory", eRecord_Inventory + 900, 7, 1},                         // owned flag
    {"bank", eRecord_Bank + 4, 0x7F810003u, 4},                           // packed rate with a stray bit
    {"item bar", eRecord_ItemBar + 4, 0xFFFFFFF0u, 4},                    // count below "unlimited"
    {"tutorial tips", eRecord_TutorialTips + 32 * 3, 2, 1},               // shown flag
    {"pets", eRecord_Pets, 3, 1},                                         // active flag
    {"villagers", eRecord_Villagers + 1980, 2, 1},                        // in-use flag
    {"game-wide", eRecord_GameWide + 12, 'N', 21},                        // a family name of 21 characters
    {"game-wide", eRecord_GameWide, (u32)-2, 4},                          // baby id
    {"game-wide", eRecord_GameWide + 104, (u32)-1, 4},                    // game speed
};

} // namespace

TEST_F(DamagedSaveTest, EachRefusedPartIsNamedOnceAndTheBackupIsLoaded)
{
    for (const Damage& d : c_damages) {
        SCOPED_TRACE(std::string(d.szPart) + " at " + std::to_string(d.uOffset));
        theGameState::Destroy();
        m_pState = theGameState::Instance();
        SaveTwoGames();
        if (d.uBytes == 4)
            PatchU32(1, d.uOffset, d.uValue);
        for (u32 i = 0; d.uBytes != 4 && i < d.uBytes; ++i)
            PatchPayload(1, d.uOffset + i, (u8)d.uValue);
        vyoLog::Destroy();
        std::filesystem::remove(m_folders.Documents() + "/vyoLog.txt");

        CBank::SetBalance(7);
        EXPECT_FALSE(m_pState->Load(1));
        EXPECT_EQ(CBank::GetBalance(), 7.0) << "nothing of the refused record is restored";
        // The start-up tries slot 1 three times before it takes the backup.
        EXPECT_FALSE(m_pState->LoadStartupGame());
        EXPECT_EQ(CBank::GetBalance(), 100.0);
        const std::string log = Log();
        EXPECT_EQ(Count(log, "Save slot 1: the " + std::string(d.szPart) + " block is damaged"), 1u) << log;
    }
}

TEST_F(DamagedSaveTest, RandomBytesBehindAValidHeaderAreRefused)
{
    SaveTwoGames();
    std::string bytes = m_folders.ReadFile(SlotFile(1));
    u32 uSeed = 12345;
    for (size_t i = 16; i < bytes.size(); ++i) {
        uSeed = uSeed * 1103515245u + 12345u;
        bytes[i] = (char)(uSeed >> 16);
    }
    m_folders.WriteFile(SlotFile(1), bytes);
    EXPECT_FALSE(m_pState->Load(1));
    ASSERT_TRUE(m_pState->Load(21));
    EXPECT_EQ(CBank::GetBalance(), 100.0);
}

TEST_F(DamagedSaveTest, TheSaveAfterAFallBackKeepsTheBackupAndMovesTheDamagedFileAside)
{
    const struct {
        const char* what;
        void (DamagedSaveTest::*damage)();
    } cases[] = {
        {"cut short", &DamagedSaveTest::CutSlotOne},
        {"a refused block", &DamagedSaveTest::RefuseSlotOne},
        {"no game in progress", &DamagedSaveTest::EndGameInSlotOne},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* szName : {"Kinhollow 21.vyo", "Kinhollow 221.vyo", "Kinhollow 21.vyo.bad"})
            std::filesystem::remove(m_folders.Documents() + "/" + szName);
        theGameState::Destroy();
        m_pState = theGameState::Instance();
        SaveTwoGames();
        const std::string backup = m_folders.ReadFile(SlotFile(21));
        (this->*c.damage)();
        const std::string damaged = m_folders.ReadFile(SlotFile(1));

        EXPECT_FALSE(m_pState->LoadStartupGame());
        ASSERT_EQ(CBank::GetBalance(), 100.0);
        CBank::SetBalance(300);
        ASSERT_TRUE(m_pState->SaveAll());
        // Two good copies: the new save and the backup it came from.
        EXPECT_EQ(m_folders.ReadFile(SlotFile(21)), backup);
        EXPECT_EQ(m_folders.ReadFile("Kinhollow 21.vyo.bad"), damaged);
        ASSERT_TRUE(m_pState->Load(1));
        EXPECT_EQ(CBank::GetBalance(), 300.0);
        // From then on the saves take turns as usual.
        ASSERT_TRUE(m_pState->SaveAll());
        ASSERT_TRUE(m_pState->Load(21));
        EXPECT_EQ(CBank::GetBalance(), 300.0);
    }
}
