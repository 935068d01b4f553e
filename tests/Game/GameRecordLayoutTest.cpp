/*
 * Pins the saved layout of the game record and the settings record to literal offsets and sizes,
 * so that a field or block that moves, grows or shrinks fails here. The expected numbers are
 * written out rather than taken from the tables under test. The last test feeds raw bytes to
 * ReadSettings to fix which payload lengths it takes and which values it repairs.
 */
#include "Game/GameRecord.h"
#include "Game/RecordBlocks.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Looks a field up by name and gives its offset from the start of its own table. ADD_FAILURE does
// not end the test, so after an unknown name the 0 only lets the caller go on to its other fields.
u32 OffsetOf(const vyoRecordField* pFields, size_t n, const std::string& name)
{
    for (size_t i = 0; i < n; ++i)
        if (name == pFields[i].szName)
            return RecordFileOffset(pFields, n, i);
    ADD_FAILURE() << "no field " << name;
    return 0;
}

} // namespace

TEST(GameRecordLayout, BlocksTileTheRecordAtTheirOffsets)
{
    struct Block { eRecordBlock e; u32 uOffset, uSize; } expected[] = {
        {eBlock_Achievements, 352, 3516}, {eBlock_Collectables, 3868, 2152}, {eBlock_FamilyNews, 6020, 180},
        {eBlock_FamilyTree, 6200, 52084}, {eBlock_Food, 58284, 16}, {eBlock_Furniture, 58300, 32772},
        {eBlock_Statistics, 91072, 52}, {eBlock_Clock, 91124, 20}, {eBlock_Inventory, 91144, 1192},
        {eBlock_Bank, 92336, 12}, {eBlock_RoomUpgrades, 92348, 12}, {eBlock_ItemBar, 92360, 64},
        {eBlock_TutorialTips, 92424, 1732}, {eBlock_Pets, 94156, 720}, {eBlock_Villagers, 94876, 59400},
        {eBlock_Daylight, 154276, 0}, {eBlock_Weather, 154276, 0},
    };
    // The flags come first at 16 bytes each, so the first block's offset of 352 means 22 flags.
    u32 uNext = GameRecord_c_iNumFlags * 16;
    for (const Block& b : expected) {
        const RecordBlock& rb = GetRecordBlock(b.e);
        EXPECT_EQ(rb.uOffset, b.uOffset) << rb.szName;
        EXPECT_EQ(rb.uSize, b.uSize) << rb.szName;
        EXPECT_EQ(rb.uOffset, uNext) << rb.szName << " does not follow the block before it";
        // Each block must start where the last one ended, as 352 + 3516 = 3868. The daylight and
        // weather blocks hold no bytes, so both sit at 154276, where the game-wide fields begin.
        uNext = rb.uOffset + rb.uSize;
    }
    EXPECT_EQ(uNext, (u32)eRecord_GameWide);
    EXPECT_EQ(RecordFileSize(GameWide_c_fields, GameWide_c_uNumFields) + eRecord_GameWide, GameRecord_c_uSize);
    EXPECT_EQ(RecordFileSize(GameFlag_c_fields, GameFlag_c_uNumFields), 16u);
    EXPECT_EQ(RecordFileSize(Settings_c_fields, Settings_c_uNumFields), SettingsRecord_c_uSize);
}

TEST(GameRecordLayout, GameWideAndSettingsFieldsSitAtTheirOffsets)
{
    struct Field { const char* szName; u32 uOffset; } wide[] = {
        {"babyIds", 154276}, {"familyName", 154288}, {"recordMark", 154316}, {"nextIslandEvent", 154320},
        {"nextFamilyEmail", 154336}, {"lastCatchUp", 154344}, {"routineStreakStart", 154356},
        {"routineStreakReached", 154360}, {"firstEmailShown", 154361}, {"musicSwitches", 154362},
        {"effectsVolume", 154368}, {"musicVolume", 154372}, {"storyVolume", 154376}, {"gameSpeed", 154380},
        {"dayNightSwap", 154384}, {"reserved", 154385}, {"pad1", 154386},
    };
    // Table offsets count from the start of the game-wide part, so its place in the record is
    // added; the settings are a record of their own and need nothing added.
    for (const Field& f : wide)
        EXPECT_EQ(OffsetOf(GameWide_c_fields, GameWide_c_uNumFields, f.szName) + eRecord_GameWide, f.uOffset) << f.szName;
    Field settings[] = {
        {"currentSlot", 0}, {"initialised", 8}, {"fullScreen", 9}, {"minutesPlayed", 16}, {"nextPromptMinute", 20},
        {"playerNames", 24}, {"savedGameFound", 129}, {"zero133", 133}, {"mark", 136}, {"freshGame", 140},
        {"createdTime", 144}, {"createdTimeAgain", 148}, {"rewardConfirmed", 152},
        {"playTimeTotal", 160}, {"lastRewardedVideo", 164}, {"lastInterstitial", 168}, {"firstPlayTime", 172},
        {"interstitialDay", 180}, {"interstitialsToday", 184}, {"wallClockTotal", 188}, {"pad192", 192},
        {"lastWallClockMark", 196}, {"rewardLimitDay", 204}, {"rewardLimitCount", 208},
        {"rewardLimitSessionCount", 212}, {"reserved", 216},
    };
    for (const Field& f : settings)
        EXPECT_EQ(OffsetOf(Settings_c_fields, Settings_c_uNumFields, f.szName), f.uOffset) << f.szName;
}

TEST(GameRecordLayout, SettingsPayloadLengthsAndRepairs)
{
    // One byte more than the record, leaving room for a payload that is too long.
    u8 bytes[SettingsRecord_c_uSize + 1] = {};
    bytes[0] = 7; // a slot that does not exist
    // These 105 bytes end just before savedGameFound at 129: five names of 21 bytes each.
    for (int i = 24; i < 129; ++i)
        bytes[i] = 'x'; // names without terminators
    // The top byte of createdTimeAgain, which starts at 148, and the last byte of a 152-byte
    // payload.
    bytes[151] = 9;
    SettingsRecord s{};
    EXPECT_FALSE(ReadSettings(s, bytes, 151));
    EXPECT_FALSE(ReadSettings(s, bytes, 273));
    ASSERT_TRUE(ReadSettings(s, bytes, 152));
    // The slot 7 in the payload is out of range and falls back to 0.
    EXPECT_EQ(s.currentSlot, 0);
    EXPECT_EQ(s.createdTimeAgain, 9u << 24);
    EXPECT_EQ(s.rewardConfirmed, 0); // beyond the payload reads as zero
    // The last byte of each name gives way to a terminator, leaving 20 letters and keeping one
    // name from running into the next.
    for (auto& name : s.playerNames)
        EXPECT_EQ(std::string(name), std::string(20, 'x'));
}
