// Saved games that are damaged: every part of the record is checked before
// anything is restored, a refused file gives way to its backup, and the save
// after such a fall-back keeps the backup that saved the game.
#include "GameStateFixture.h"
#include "Achievements/Achievement.h"
#include "Game/Bank.h"
#include "Game/RecordBlocks.h"
#include "core/vyoLog.h"
#include "support/ScriptedRandom.h"
#include <filesystem>
#include <sys/stat.h>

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
    static void WriteBytes(const std::string& path, const std::string& bytes)
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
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
    {"collectables", eRecord_Collectables + 2140, 31, 4},                 // spawn areas beyond the 30
    {"family news", eRecord_FamilyNews + 36, 9, 4},                       // no such kind of news
    {"family tree", eRecord_FamilyTree, 5, 4},                            // evict mark
    {"food", eRecord_Food + 4, 2, 4},                                     // delivery switch
    {"furniture", eRecord_Furniture, 513, 4},                             // more records than the block holds
    {"statistics", eRecord_Statistics, 0x892C0352u, 4},                   // game start -1993604270
    {"clock", eRecord_Clock, 999, 4},                                     // a speed SetSpeed never keeps
    {"inventory", eRecord_Inventory + 900, 7, 1},                         // owned flag
    {"bank", eRecord_Bank + 4, 0x7F810003u, 4},                           // packed rate with a stray bit
    {"bank", eRecord_Bank + 4, 0x7F000003u, 4},                           // packed rate, one mark bit lost
    {"bank", eRecord_Bank + 4, 0x7E800003u, 4},                           // packed rate, another mark bit lost
    {"flags", eRecord_Flags + 16 * 3 + 4, 2, 1},                          // the ball's "set"
    {"flags", eRecord_Flags + 16 * eGameFlag_Trash, (u32)-3, 4},          // bags of trash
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

namespace {

// Where a block of the record begins, and its size; the flags and the
// game-wide bytes belong to no block row.
struct BlockSpan {
    const char* szName;
    u32 uOffset, uSize;
};

std::vector<BlockSpan> SavedBlocks()
{
    std::vector<BlockSpan> spans = {{"flags", eRecord_Flags, eRecord_Achievements}, {"game-wide", eRecord_GameWide, GameRecord_c_uSize - eRecord_GameWide}};
    for (i32 i = 0; i < eBlock_NumberOf; ++i) {
        const RecordBlock& b = GetRecordBlock((eRecordBlock)i);
        if (b.uSize > 0)
            spans.push_back({b.szName, b.uOffset, b.uSize});
    }
    return spans;
}

} // namespace

// The game's own files carry a checksum: any damage to any block, the kind
// that used to load as it was, is refused before a block is read.
TEST_F(DamagedSaveTest, EveryDamageToEveryBlockFallsBackToTheBackupAndSaysSoOnce)
{
    const struct {
        const char* what;
        void (*damage)(std::string& payload, u32 uAt);
    } damages[] = {
        {"one bit flipped", [](std::string& p, u32 uAt) { p[uAt] ^= 0x10; }},
        {"16 bits overwritten", [](std::string& p, u32 uAt) { p[uAt] ^= (char)0xEF, p[uAt + 1] ^= (char)0xBE; }},
    };
    for (const BlockSpan& block : SavedBlocks()) {
        for (const auto& d : damages) {
            SCOPED_TRACE(std::string(block.szName) + ", " + d.what);
            theGameState::Destroy();
            m_pState = theGameState::Instance();
            SaveTwoGames();
            std::string bytes = m_folders.ReadFile(SlotFile(1));
            d.damage(bytes, c_uSaveHeaderSize + block.uOffset + block.uSize / 2);
            m_folders.WriteFile(SlotFile(1), bytes);
            vyoLog::Destroy();
            std::filesystem::remove(m_folders.Documents() + "/vyoLog.txt");

            CBank::SetBalance(7);
            EXPECT_FALSE(m_pState->Load(1));
            EXPECT_EQ(CBank::GetBalance(), 7.0);
            EXPECT_FALSE(m_pState->LoadStartupGame());
            EXPECT_EQ(CBank::GetBalance(), 100.0) << "the backup's game";
            const std::string log = Log();
            EXPECT_EQ(Count(log, "Save slot 1 holds no game that can be loaded: it is damaged (its checksum does not match)"), 1u) << log;
            EXPECT_EQ(Count(log, "The game was loaded from the backup, save slot 21: save slot 1 is damaged (its checksum does not match)"), 1u)
                << log;
        }
    }
}

// Each way slot 1 fails gives one line for the slot and one for the
// fall-back, however often the start-up tries the slot.
TEST_F(DamagedSaveTest, EachFallBackToTheBackupIsToldInOneLine)
{
    const std::string slot = "Kinhollow 21.vyo";
    const struct {
        const char* what;
        void (*make)(const std::string& path, std::string bytes);
        const char* why;      // after "save slot 1 "
        bool bSlotLine;       // a line of its own for the slot: what is there is kept from becoming the backup
    } cases[] = {
        {"missing", [](const std::string& p, std::string) { std::filesystem::remove(p); }, "is missing", false},
        {"a folder", [](const std::string& p, std::string) { std::filesystem::remove(p), std::filesystem::create_directory(p); },
         "is no file (a folder, a fifo or a device is in its place)", true},
        {"a fifo", [](const std::string& p, std::string) { std::filesystem::remove(p), mkfifo(p.c_str(), 0644); },
         "is no file (a folder, a fifo or a device is in its place)", true},
        {"a link to /dev/zero", [](const std::string& p, std::string) { std::filesystem::remove(p), std::filesystem::create_symlink("/dev/zero", p); },
         "is no file (a folder, a fifo or a device is in its place)", true},
        {"empty", [](const std::string& p, std::string) { std::filesystem::resize_file(p, 0); },
         "is damaged (its header, length, time origin or trailer is wrong)", true},
        {"time origin 0", [](const std::string& p, std::string b) { std::fill(b.begin() + 4, b.begin() + 12, '\0'), WriteBytes(p, b); },
         "is damaged (its header, length, time origin or trailer is wrong)", true},
        {"time origin 2^62", [](const std::string& p, std::string b) { b[11] = 0x40, WriteBytes(p, b); },
         "is damaged (its header, length, time origin or trailer is wrong)", true},
        {"no game in progress", [](const std::string& p, std::string b) { std::fill_n(b.begin() + 16 + eRecord_Statistics, 4, '\0'), WriteBytes(p, WithoutTrailer(b)); },
         "holds no game in progress", false},
        {"a damaged block", [](const std::string& p, std::string b) { b[16 + eRecord_Food + 4] = 2, WriteBytes(p, WithoutTrailer(b)); },
         "has a damaged food block", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(m_folders.Documents() + "/" + slot);
        theGameState::Destroy();
        m_pState = theGameState::Instance();
        SaveTwoGames();
        c.make(m_folders.Documents() + "/" + slot, m_folders.ReadFile(slot));
        vyoLog::Destroy();
        std::filesystem::remove(m_folders.Documents() + "/vyoLog.txt");
        theGameState::Destroy();
        m_pState = theGameState::Instance();

        EXPECT_FALSE(m_pState->LoadStartupGame());
        EXPECT_EQ(CBank::GetBalance(), 100.0) << "the backup's game";
        const std::string log = Log();
        EXPECT_EQ(Count(log, std::string("The game was loaded from the backup, save slot 21: save slot 1 ") + c.why), 1u) << log;
        EXPECT_EQ(Count(log, "The game was loaded from the backup"), 1u) << log;
        EXPECT_EQ(Count(log, "Save slot 1"), c.bSlotLine ? 1u : 0u) << log;
    }
}

// The goals' block has nothing to refuse: what no game writes there is
// repaired as the game loads (a done byte beyond 1 is done, a negative
// progress none) and the rest of the record comes back.
TEST_F(DamagedSaveTest, DamagedGoalsAreRepairedAndTheGameLoads)
{
    SaveTwoGames();
    PatchPayload(1, eRecord_Achievements + 12 * 7, 2);
    PatchU32(1, eRecord_Achievements + 12 * 8 + 4, (u32)-5);
    CBank::SetBalance(7);
    ASSERT_TRUE(m_pState->Load(1));
    EXPECT_EQ(CBank::GetBalance(), 200.0);
    EXPECT_TRUE(CAchievement::IsComplete(eAchievement_MarriedForLove));
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_MarriedSameCareer), 0);
    ASSERT_TRUE(m_pState->SaveAll());
    ASSERT_TRUE(m_pState->Load(1));
    EXPECT_TRUE(CAchievement::IsComplete(eAchievement_MarriedForLove));
}
