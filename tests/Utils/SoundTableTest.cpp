/*
 * Checks the static lookups of CSoundTable against literal values: the table row by row, then
 * chosen ids with those just outside the range, then the music file names. The tests only read the
 * table and share no other state, so their order does not matter.
 */
#include "Utils/SoundTable.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(SoundTable, RowsAreInIdOrderWithTheirVoices)
{
    // eSound_NumberOf has a row of its own, so there is one row more than its value: 310 is the
    // last id with a row and 311 the first without.
    ASSERT_EQ(CSoundTable::GetRowCount(), 311);
    ASSERT_EQ(eSound_NumberOf, 310);
    for (i32 i = 0; i < CSoundTable::GetRowCount(); ++i) {
        const SoundTableRow& row = CSoundTable::GetRows()[i];
        EXPECT_EQ(row.id, i);
        ASSERT_NE(row.file, nullptr) << i;
        EXPECT_EQ(std::strncmp(row.key, "eSound_", 7), 0) << i;
        EXPECT_EQ(row.loadOnDemand, 0) << row.key;
        EXPECT_EQ(CSoundTable::FindRow(i), &row);
    }
    // extraVoices leaves out the first voice: 7 here goes with the 8 that GetVoices must give for
    // the same id in the next test, and 2 goes with 3.
    EXPECT_EQ(CSoundTable::GetRows()[86].extraVoices, 7);  // eSound_Splash1
    EXPECT_EQ(CSoundTable::GetRows()[176].extraVoices, 2); // eSound_GroceriesDown
}

TEST(SoundTable, LookupsByIdAndTheirEdges)
{
    struct Case {
        i32 id;
        const char* key; // null: no row
        i32 voices;
    } cases[] = {
        {eSound_Babygurgle2, "eSound_Babygurgle2", 2},
        {eSound_Coin, "eSound_Coin", 2},
        {eSound_Splash1, "eSound_Splash1", 8},
        {eSound_GroceriesDown, "eSound_GroceriesDown", 3},
        {eSound_NumberOf, "eSound_NumberOf", 2},
        {-1, nullptr, 0},
        {311, nullptr, 0},
    };
    for (const Case& c : cases) {
        const SoundTableRow* pRow = CSoundTable::FindRow(c.id);
        if (!c.key) {
            EXPECT_EQ(pRow, nullptr) << c.id;
            EXPECT_EQ(CSoundTable::GetFileName(c.id), nullptr) << c.id;
        } else {
            ASSERT_NE(pRow, nullptr) << c.id;
            EXPECT_STREQ(pRow->key, c.key);
            EXPECT_EQ(CSoundTable::GetFileName(c.id), pRow->file);
        }
        // An id without a row has 0 voices, not 1.
        EXPECT_EQ(CSoundTable::GetVoices(c.id), c.voices) << c.id;
        EXPECT_FALSE(CSoundTable::IsLoadOnDemand(c.id)) << c.id;
    }
    // Rows that share a file.
    EXPECT_STREQ(CSoundTable::GetFileName(eSound_Creek), CSoundTable::GetFileName(eSound_Rain));
    EXPECT_STREQ(CSoundTable::GetFileName(eSound_BirdsLoop), CSoundTable::GetFileName(eSound_NumberOf));
}

TEST(SoundTable, MusicTracksByIndex)
{
    const char* const files[] = {"menu.ogg", "song1.ogg", "song2.ogg", "song3.ogg", "song4.ogg"};
    ASSERT_EQ(eMusicTrack_NumberOf, 5);
    for (i32 i = 0; i < eMusicTrack_NumberOf; ++i)
        EXPECT_STREQ(CSoundTable::GetMusicFile(i), files[i]);
    EXPECT_EQ(CSoundTable::GetMusicFile(-1), nullptr);
    EXPECT_EQ(CSoundTable::GetMusicFile(eMusicTrack_NumberOf), nullptr);
}
