/*
 * Takes a game through saving, loading, starting afresh and time away, and checks what survives.
 * Most tests set up a game in slot 1, write it with SaveAll, change memory or patch the file, then
 * load and compare. Slot 0 holds the settings and slot 21 the backup of slot 1. The bank, food,
 * family tree and statistics are reached through static calls beside the game state, so a test
 * sets up those it depends on. ScriptedRandom fixes the draws a load or a start makes.
 */
#include "GameStateFixture.h"
#include "Utils/PlayClock.h"
#include "Utils/StatusLine.h"
#include "Game/Bank.h"
#include "Game/FoodSupply.h"
#include "Game/GameClock.h"
#include "Game/RecordBlocks.h"
#include "Inventory/FurnitureManager.h"
#include "support/ScriptedRandom.h"
#include "core/vyoString.h"

// The payload offset of the first byte that differs, -1 when none does.
static long FirstDifference(const std::string& a, const std::string& b)
{
    // The loop below indexes both files by the length of the first, so unequal lengths have to end
    // here.
    if (a.size() != b.size())
        return (long)std::min(a.size(), b.size());
    // Starts after the 16-byte header, whose differences are not reported. A first difference at
    // file byte 20 gives 4.
    for (size_t i = 16; i < a.size(); ++i)
        if (a[i] != b[i])
            return (long)(i - 16);
    return -1;
}

TEST_F(GameStateTest, SaveLoadRoundTripIsByteExact)
{
    StartGameInProgress();
    m_pState->Flag(21).a = 5;
    StrCopy(m_pState->Wide().familyName, "Hollis");
    CBank::SetBalance(321);
    ASSERT_TRUE(m_pState->SaveAll());
    std::string first = m_folders.ReadFile(SlotFile(1));
    ASSERT_EQ(first.size(), 16u + GameRecord_c_uSize + c_uSaveTrailerSize);

    ASSERT_TRUE(m_pState->Load(1));
    ASSERT_TRUE(m_pState->SaveAll());
    std::string second = m_folders.ReadFile(SlotFile(1));
    EXPECT_EQ(FirstDifference(first, second), -1);
    // After two saves the backup, slot 1 + 20, holds the same payload as slot 1 did after the
    // first.
    EXPECT_EQ(FirstDifference(m_folders.ReadFile(SlotFile(21)), first), -1);
}

TEST_F(GameStateTest, AFullSaveWritesThePlayTimeUpToThatSave)
{
    // The play clock is static: a mark left by an earlier test would count into the 300 seconds.
    CPlayClock::Reset();
    ASSERT_TRUE(m_pState->SaveAll()); // the run's first update sets the mark
    m_time.AdvanceSeconds(300);
    m_pState->SaveAll();
    // Cleared in memory, so the 300 below can only come from the file in slot 0.
    m_pState->Settings().playTimeTotal = 0;
    ASSERT_TRUE(m_pState->Load(0));
    EXPECT_EQ(m_pState->Settings().playTimeTotal, 300u);
    EXPECT_EQ(m_pState->Settings().wallClockTotal, 300u);
    CPlayClock::Reset();
}

TEST_F(GameStateTest, NoGameInProgressWritesNoGameRecordButKeepsSettings)
{
    m_pState->NewGame();
    m_pState->Settings().currentSlot = 1;
    EXPECT_FALSE(m_pState->SaveAll());
    EXPECT_FALSE(m_pState->WroteGameRecord());
    EXPECT_TRUE(m_folders.ReadFile(SlotFile(1)).empty());
    // The false answer concerns the game record alone: the settings are still written, with header
    // and trailer.
    EXPECT_EQ(m_folders.ReadFile(SlotFile(0)).size(), 16u + SettingsRecord_c_uSize + c_uSaveTrailerSize);
}

TEST_F(GameStateTest, BackupStandsInForAGameFileWithoutAGame)
{
    StartGameInProgress();
    CBank::SetBalance(500);
    ASSERT_TRUE(m_pState->SaveAll()); // slot 1 holds the game
    ASSERT_TRUE(m_pState->SaveAll()); // slot 21 too
    // Slot 1 loses its game-in-progress mark.
    for (u32 i = 0; i < 4; ++i)
        PatchPayload(1, eRecord_Statistics + i, 0);
    CBank::SetBalance(0);
    ScriptedRandom rnd;
    rnd.SetFallback(0);
    // The four patched bytes are the game-start word. With that at 0 slot 1 holds no game in
    // progress, so the load takes slot 21, where the word is still set.
    EXPECT_TRUE(m_pState->Load(1));
    EXPECT_TRUE(CGameStats::IsGameInProgress());
    // Above slot 19 there is no backup to fall back on.
    m_folders.WriteFile(SlotFile(25), m_folders.ReadFile(SlotFile(1)));
    EXPECT_FALSE(m_pState->Load(25));
}

// A family name without its end is refused, no longer cut to 20 characters
// (DamagedSaveTest); the volumes are still repaired.
TEST_F(GameStateTest, LoadKeepsTheLastTwoBytesAndRepairsVolumes)
{
    StartGameInProgress();
    m_pState->Wide().pad1[0] = 0x5A;
    ASSERT_TRUE(m_pState->SaveAll());
    // Fills characters 0 to 19 and leaves the end after them alone, so this is the longest name a
    // load accepts.
    for (u32 i = 0; i < 20; ++i)
        PatchPayload(1, eRecord_GameWide + 12 + i, 'N');
    PatchPayload(1, GameRecord_c_uSize - 2, 0x11);
    // Low byte first this is 0x7FC00000, a quiet NaN. The story volume's bytes make 0x42000000,
    // which is 32.0.
    const u8 nan[4] = {0x00, 0x00, 0xC0, 0x7F};
    for (u32 i = 0; i < 4; ++i) {
        PatchPayload(1, eRecord_GameWide + 92 + i, nan[i]); // effects volume
        PatchPayload(1, eRecord_GameWide + 100 + i, i == 3 ? 0x42 : 0); // story volume 32
    }
    m_pState->Wide().pad1[0] = 0x33;
    ScriptedRandom rnd;
    rnd.SetFallback(0);
    ASSERT_TRUE(m_pState->Load(1));
    // Neither the saved 0x5A nor the patched 0x11 arrives: the load leaves these bytes as they
    // were in memory.
    EXPECT_EQ(m_pState->Wide().pad1[0], 0x33);
    EXPECT_EQ(std::string(m_pState->Wide().familyName), std::string(20, 'N'));
    // A NaN compares false with both ends of a range, so it has no nearest limit and becomes 0.5.
    // The story volume's 32 is merely too large and is cut to 1.
    EXPECT_EQ(m_pState->Wide().effectsVolume, 0.5f);
    EXPECT_EQ(m_pState->Wide().storyVolume, 1.0f);
}

TEST_F(GameStateTest, OldRecordMarkClearsTheFamilyNews)
{
    // The two marks lie on either side of the limit: 998 counts as old, 999 does not.
    for (i32 iMark : {998, 999}) {
        StartGameInProgress();
        ASSERT_TRUE(m_pState->SaveAll());
        // Writes the mark low byte first: 998 is 0x3E6, so the bytes are E6, 03, 00, 00.
        for (u32 i = 0; i < 4; ++i)
            PatchPayload(1, eRecord_GameWide + 40 + i, (u8)((u32)iMark >> (8 * i)));
        // Zeroed after the setup, so that only resets made by the load are counted.
        EmailNewsStandin::Reset();
        ScriptedRandom rnd;
        rnd.SetFallback(0);
        ASSERT_TRUE(m_pState->Load(1));
        EXPECT_EQ(EmailNewsStandin::State().iResets, iMark == 998 ? 1 : 0) << iMark;
    }
}

TEST_F(GameStateTest, FamilyWithoutTreeGetsStartingCoins)
{
    StartGameInProgress();
    CBank::SetBalance(5000);
    // Removes the generation StartGameInProgress added, so the saved game is in progress but has
    // no tree.
    CFamilyTree::Clear();
    ASSERT_TRUE(m_pState->SaveAll());
    // The load draws for every villager slot first; every draw answers 139
    // (cut to its range), so the coins come from a draw of 140.
    ScriptedRandom rnd;
    rnd.SetFallback(139);
    ASSERT_TRUE(m_pState->Load(1));
    // 139 is the highest answer to a draw of 140, and 50 on top make 189. The saved 5000 is
    // replaced, not added to.
    EXPECT_EQ(CBank::GetBalance(), 189.0);
    EXPECT_NE(std::find(rnd.Asked().begin(), rnd.Asked().end(), 140), rnd.Asked().end());
    EXPECT_EQ(m_pState->Wide().nextDateTime, CGameClock::Now() + 180);
}

TEST_F(GameStateTest, NewGameClearsFlagsButKeepsRecord21AndMusic)
{
    m_pState->Flag(3).set = 1;
    m_pState->Flag(20).value = 9;
    m_pState->Flag(21).value = 4;
    m_pState->Wide().musicVolume = 0.25f;
    m_pState->Wide().musicSwitches[2] = 0;
    m_pState->NewGame();
    // Flags 0 to 20 belong to the game and are cleared; 21 is checked apart because it outlives a
    // new game.
    for (i32 i = 0; i <= 20; ++i)
        EXPECT_TRUE(m_pState->Flag(i).value == 0 && m_pState->Flag(i).set == 0) << i;
    EXPECT_EQ(m_pState->Flag(21).value, 4);
    EXPECT_EQ(m_pState->Wide().musicVolume, 0.25f);
    EXPECT_EQ(m_pState->Wide().musicSwitches[2], 0);
    EXPECT_EQ(m_pState->Wide().babyIds[0], -1);
    EXPECT_FALSE(CGameStats::IsGameInProgress());
    // An assertion that stops the test, since the next line reads the first record.
    ASSERT_EQ(CFurnitureManager::GetRecordCount(), 1);
    EXPECT_EQ(FurnitureState::Get().aRecords[0].mId, 451);
}

TEST_F(GameStateTest, TimeAwayIsCaughtUpOnTheNextStart)
{
    StartGameInProgress();
    CBank::Reset();
    CBank::SetBalance(1000);
    // Empties the store, so the count after the load consists of deliveries alone.
    CFoodSupply::Add(-CFoodSupply::GetFoodCount());
    ASSERT_TRUE(m_pState->SaveAll());
    u32 uGameBefore = CGameClock::Now();

    // Destroying the state and creating it again stands for closing and reopening the program; the
    // clock moves on in between.
    theGameState::Destroy();
    m_time.AdvanceSeconds(5 * 86400 + 10);
    m_pState = theGameState::Instance();
    ScriptedRandom rnd;
    rnd.SetFallback(0);
    EXPECT_FALSE(m_pState->LoadStartupGame()); // a saved game, not a fresh one
    EXPECT_EQ(CGameClock::Now() - uGameBefore, 5u * 86400 + 10);
    // One delivery for each whole day away; the 10 seconds left over bring none.
    EXPECT_EQ(CFoodSupply::GetFoodCount(), 5 * CFoodSupply::c_iDailyDelivery);
    CBank::PayInterest();
    // Five days away still pay only two portions of 30 on the 1000. The 0.005 is larger than the
    // tolerance of 0.001, so it is part of the expected balance.
    EXPECT_NEAR(CBank::GetBalance(), 1000 + 2 * 30 + 0.005, 1e-3);
}

TEST_F(GameStateTest, AutosaveRunsOnTheTickAndAnnouncesOnlyWrittenGames)
{
    CStatusLine::Clear();
    StartGameInProgress();
    m_pState->SaveAll();
    // One tick short of the 120000 that must pass since the last save.
    m_time.AdvanceTick(119999);
    m_time.AdvanceSeconds(-3600); // a wall clock set back does not stop it
    m_pState->CheckAutoSave();
    EXPECT_STREQ(CStatusLine::GetText(), "");
    m_time.AdvanceTick(1);
    m_pState->CheckAutoSave();
    EXPECT_STREQ(CStatusLine::GetText(), "Game auto saved.");
    CStatusLine::Clear();

    CGameStats::Set(CGameStats::eWord_GameStart, 0); // nothing to write
    // A full interval passes again, so the silence comes from the missing game and not from the
    // timing.
    m_time.AdvanceTick(120000);
    m_pState->CheckAutoSave();
    EXPECT_STREQ(CStatusLine::GetText(), "");
}

TEST_F(GameStateTest, StartupWithoutFilesBeginsAFreshGame)
{
    ScriptedRandom rnd;
    rnd.SetFallback(0);
    EXPECT_TRUE(m_pState->LoadStartupGame());
    EXPECT_STREQ(m_pState->Settings().playerNames[0], "NEW PLAYER");
    EXPECT_STREQ(m_pState->Settings().playerNames[4], "NEW PLAYER");
    EXPECT_EQ(m_pState->Settings().currentSlot, 0);
    // The test never saves, so the start itself must have written the settings file.
    EXPECT_FALSE(m_folders.ReadFile(SlotFile(0)).empty());
}
