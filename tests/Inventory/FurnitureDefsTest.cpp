// The furniture table and the lookups on it: the column totals the game's
// balance rests on, the rows that are fixed, the texts and strips every row
// names, and the answers for names, levels and file names.
#include "Inventory/FurnitureDefs.h"
#include "Inventory/FurnitureManager.h"
#include "Utils/ImageTable.h"
#include "Utils/SoundIds.h"
#include "support/FamilyTreeSetup.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Pairs a text id with the spelling of its key. The text itself is left out, since only the naming
// is compared.
struct KeyRow {
    i32 id;
    const char* key;
};

// The include expands to one pair per KH_STRING row, with #key turning the key into a string
// literal. KH_STRING_AGAIN expands to nothing, so those rows add no entry here.
const KeyRow kStringKeys[] = {
#define KH_STRING(id, key, text) {id, #key},
#define KH_STRING_AGAIN(id, key, text)
#include "Utils/StringTable.inc"
#undef KH_STRING
#undef KH_STRING_AGAIN
};

// The table's key for a text: the name, or, when an item took that name
// first (the turtle), the name and "_<id>".
bool IsKeyOf(const std::string& key, const std::string& name, i32 id)
{
    // For the name eString_KittenShortDesc and id 1552, both that name and
    // eString_KittenShortDesc_1552 pass; a suffix with a different id does not.
    return key == name || key == name + "_" + std::to_string(id);
}

// Rows stand in table order, not in id order: row 0 is id 501 although the lowest id is 430. An
// index can't be worked out from an id.
const FurnitureDefinition* Rows() { return CFurnitureDefs::GetRows(); }

// Takes a pointer to a member, so the same loop serves each i32 column. The result maps a value
// found in the column to the number of rows holding it.
std::map<i32, i32> Count(i32 FurnitureDefinition::*column)
{
    // A value met for the first time starts at zero through operator[], so values that no row
    // holds are absent from the map, and the comparisons below also fail on an unexpected value.
    std::map<i32, i32> counts;
    for (i32 i = 0; i < CFurnitureDefs::GetRowCount(); ++i)
        ++counts[Rows()[i].*column];
    return counts;
}

} // namespace

// The ids fill their range without a gap: 745 - 430 + 1 = 316, which is both the row count and the
// number of distinct ids. Adding a piece means changing these figures and the totals below.
TEST(FurnitureTable, OneRowPerIdWithUniqueNames)
{
    ASSERT_EQ(CFurnitureDefs::GetRowCount(), 316);
    std::set<i32> ids;
    std::set<std::string> names;
    for (i32 i = 0; i < CFurnitureDefs::GetRowCount(); ++i) {
        ids.insert(Rows()[i].id);
        // This has to stop the test, because building a std::string from a null pointer is
        // undefined.
        ASSERT_NE(Rows()[i].szName, nullptr);
        names.insert(Rows()[i].szName);
    }
    EXPECT_EQ(ids.size(), 316u);
    EXPECT_EQ(*ids.begin(), 430);
    EXPECT_EQ(*ids.rbegin(), 745);
    EXPECT_EQ(names.size(), 316u);
}

TEST(FurnitureTable, ColumnTotals)
{
    // The level counts add up to 316, as do the layer counts, so a row moved from one value to
    // another changes two entries.
    EXPECT_EQ(Count(&FurnitureDefinition::level),
              (std::map<i32, i32>{{0, 80}, {2, 53}, {3, 50}, {4, 41}, {5, 27}, {6, 2}, {7, 53}, {9, 10}}));
    EXPECT_EQ(Count(&FurnitureDefinition::layer), (std::map<i32, i32>{{0, 2}, {1, 2}, {3, 19}, {5, 227}, {6, 66}}));
    std::map<i32, i32> sounds = Count(&FurnitureDefinition::switchOnSound);
    // The rows with 0 or -1 are taken out before comparing, so their numbers are not pinned. The
    // sounds left cover 14 rows.
    sounds.erase(0);
    sounds.erase(-1);
    EXPECT_EQ(sounds, (std::map<i32, i32>{{eSound_FireWhoosh, 3}, {eSound_OnOffSwitch, 2}, {eSound_Pinball, 3},
                                          {eSound_Radio, 1}, {eSound_ClockChime01, 1}, {eSound_Guitar01, 1},
                                          {eSound_MusicBox01, 1}, {eSound_Piano01, 2}}));

    std::set<i32> kinds;
    i32 iEffectRows = 0;
    std::map<i32, i32> repeats;
    for (i32 i = 0; i < CFurnitureDefs::GetRowCount(); ++i) {
        const FurnitureDefinition& row = Rows()[i];
        SCOPED_TRACE(row.szName);
        EXPECT_EQ(row.reserved, 0);
        // The bitwise OR is zero only when all three values are zero, so one check covers the
        // effect and both its offsets. Only the first two rotations may carry an effect.
        for (i32 r = 2; r < Furniture_c_iRotations; ++r)
            EXPECT_EQ(row.useEffect[r] | row.useEffectX[r] | row.useEffectY[r], 0) << "rotation " << r;
        // A row counts once here, even when both of its rotations have an effect.
        if (row.useEffect[0] || row.useEffect[1])
            ++iEffectRows;
        // Zero is skipped so that it does not enter the set as a kind of its own.
        for (i32 r = 0; r < 2; ++r)
            if (row.useEffect[r])
                kinds.insert(row.useEffect[r]);
        if (row.effectRepeat)
            repeats[row.id] = row.effectRepeat;
    }
    EXPECT_EQ(iEffectRows, 21);
    // Eleven single kinds plus the unbroken run from 45 to 56 make 23 in all.
    std::set<i32> want = {10, 19, 25, 26, 41, 42, 62, 63, 64, 65, 66};
    for (i32 k = 45; k <= 56; ++k)
        want.insert(k);
    EXPECT_EQ(kinds, want);
    EXPECT_EQ(repeats, (std::map<i32, i32>{{480, 3}, {499, 35}, {500, 35}}));
}

// The rows the rest of the game was balanced against, whole.
TEST(FurnitureTable, FixedRows)
{
    // The two-element arrays hold the values of rotations 0 and 1, the only ones that ColumnTotals
    // lets be non-zero.
    const struct Row {
        i32 id;
        const char* name;
        i32 image, price, level, layer, nameText, descText, sound;
        i32 effect[2], x[2], y[2];
        i32 repeat;
    } rows[] = {
        {430, "BBQPair", 26, 650, 2, 5, 1280, 1281, 103, {19, 19}, {0, 0}, {-20, -40}, 0},
        {439, "BedAdultOrangeStd", 34, 850, 0, 5, 1298, 1299, -1, {10, 10}, {50, 0}, {10, 0}, 0},
        {451, "CouchTrashedBeigeStd", 57, 45, 0, 5, 1322, 1323, 0, {0, 0}, {0, 0}, {0, 0}, 0},
        {460, "DryerStd", 65, 650, 3, 5, 1340, 1341, -1, {19, 19}, {36, 24}, {1, -28}, 0},
        {480, "WasherStd", 137, 950, 3, 5, 1376, 1377, -1, {45, 46}, {48, 19}, {44, 46}, 3},
        {486, "PoolLargeStd", 88, 14150, 4, 1, 1388, 1389, 0, {0, 0}, {0, 0}, {0, 0}, 0},
        {499, "TVOldStyleStd", 131, 150, 0, 5, 1418, 1419, 226, {41, 26}, {36, 24}, {40, 38}, 35},
        {500, "TVFlatScreenStd", 130, 5000, 3, 5, 1420, 1421, 226, {42, 25}, {19, 12}, {12, 13}, 35},
        {502, "AquariumStd", 25, 850, 2, 6, 1424, 1425, -1, {47, 48}, {9, 10}, {20, 21}, 0},
        {514, "FirePlaceRusticStd", 68, 9150, 5, 5, 1448, 1449, 103, {49, 50}, {0, 0}, {0, 0}, 0},
        {522, "PianoGrandStd", 81, 19590, 5, 5, 1464, 1465, 280, {0, 0}, {0, 0}, {0, 0}, 0},
        {572, "Kitten", 7, 350, 0, 5, 1552, 1553, 0, {0, 0}, {0, 0}, {0, 0}, 0},
        {585, "Tarantula", 7, 15000, 7, 5, 1578, 1579, 0, {0, 0}, {0, 0}, {0, 0}, 0},
        {622, "PetBowls", 204, 35, 0, 5, 1650, 1651, -1, {62, 63}, {0, 0}, {0, 0}, 0},
        {740, "Patio_brick", 324, 4500, 4, 0, 1886, 1887, 0, {0, 0}, {0, 0}, {0, 0}, 0},
        {744, "Picnic_table", 328, 450, 4, 5, 1894, 1895, -1, {64, 65}, {35, 29}, {1, 2}, 0},
    };
    for (const Row& want : rows) {
        const FurnitureDefinition& d = CFurnitureManager::GetDefinition(want.id);
        SCOPED_TRACE(want.name);
        // An id that is not found is answered with row 501, so this check tells a missing row from
        // one with wrong values.
        EXPECT_EQ(d.id, want.id);
        EXPECT_STREQ(d.szName, want.name);
        EXPECT_EQ(d.image, want.image);
        EXPECT_EQ(d.price, want.price);
        EXPECT_EQ(d.level, want.level);
        EXPECT_EQ(d.layer, want.layer);
        EXPECT_EQ(d.nameText, want.nameText);
        EXPECT_EQ(d.descText, want.descText);
        EXPECT_EQ(d.switchOnSound, want.sound);
        for (i32 r = 0; r < 2; ++r) {
            EXPECT_EQ(d.useEffect[r], want.effect[r]) << "rotation " << r;
            EXPECT_EQ(d.useEffectX[r], want.x[r]) << "rotation " << r;
            EXPECT_EQ(d.useEffectY[r], want.y[r]) << "rotation " << r;
        }
        EXPECT_EQ(d.effectRepeat, want.repeat);
    }
    // The order of the table matters at this one place: moving another row to the front would
    // change the answer for each unknown id.
    EXPECT_EQ(Rows()[0].id, 501) << "the first row answers for other ids";
}

// Every row's texts are the string-table rows named after it, and its image
// is a furniture strip of 2 or 4 frames (the pets share the pet grid); no
// two pieces share a strip.
TEST(FurnitureTable, TextsAndStripsResolve)
{
    std::map<i32, std::string> keyOf;
    // A text id without a key later yields an empty string from operator[], which IsKeyOf rejects,
    // so a missing text fails the test without a separate check.
    for (const KeyRow& row : kStringKeys)
        keyOf[row.id] = row.key;
    std::set<i32> strips;
    for (i32 i = 0; i < CFurnitureDefs::GetRowCount(); ++i) {
        const FurnitureDefinition& row = Rows()[i];
        SCOPED_TRACE(row.szName);
        EXPECT_TRUE(IsKeyOf(keyOf[row.nameText], std::string("eString_") + row.szName + "ShortDesc", row.nameText))
            << keyOf[row.nameText];
        // Name and description ids come in pairs: Kitten has 1552 for the short text and 1553 for
        // the long one.
        EXPECT_EQ(row.descText, row.nameText + 1);
        EXPECT_TRUE(IsKeyOf(keyOf[row.descText], std::string("eString_") + row.szName + "LongDesc", row.descText))
            << keyOf[row.descText];
        const ImageTableRow* pImage = CImageTable::FindRow(row.image);
        ASSERT_NE(pImage, nullptr);
        // Pets leave the loop before the strip checks; sharing image 7, they would be reported as
        // duplicates from the second pet on.
        if (CFurnitureManager::IsPet(row.id)) {
            EXPECT_EQ(row.image, 7);
            continue;
        }
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(std::string(pImage->file).rfind("Furniture/", 0), 0u) << pImage->file;
        EXPECT_EQ(CImageTable::KindOf(*pImage), eImageKind_Strip);
        EXPECT_TRUE(pImage->columns == 2 || pImage->columns == 4) << pImage->columns;
        // insert reports false in second when the image is already in the set, which means an
        // earlier row uses the same strip.
        EXPECT_TRUE(strips.insert(row.image).second) << "strip " << row.image << " twice";
    }
}

TEST(FurnitureLookups, IdsOutsideTheTableAnswerWithTheFirstRow)
{
    // 429 and 746 lie directly outside the id range; the others are far off, zero or negative.
    for (i32 id : {12, 0, -1, 429, 746, 100000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CFurnitureManager::GetDefinition(id).id, 501);
        EXPECT_STREQ(CFurnitureManager::GetName(id), "AntiqueRadioStd");
    }
    EXPECT_EQ(CFurnitureManager::GetDefinition(745).id, 745);
    // Equal addresses show that the lookup hands out the table's own row and not a fresh copy.
    EXPECT_EQ(&CFurnitureManager::GetDefinition(744), &CFurnitureManager::GetDefinition(744));
    EXPECT_EQ(CFurnitureManager::GetPrice(486), 14150);
    EXPECT_EQ(CFurnitureManager::GetNameTextId(744), 1894);
    EXPECT_EQ(CFurnitureManager::GetDescTextId(744), 1895);
    EXPECT_EQ(CFurnitureManager::GetUnlockGeneration(585), 7);
}

// The trailing space and the cut-off name rule out matching by prefix. Zero means no match, which
// is unambiguous because the ids start at 430; null and empty names get it too.
TEST(FurnitureLookups, IdByNameIsExactAndCaseSensitive)
{
    const struct {
        const char* name;
        i32 id;
    } cases[] = {
        {"Kitten", 572}, {"kitten", 0}, {"KITTEN", 0}, {"Kitten ", 0}, {"Kitte", 0},
        {"AntiqueRadioStd", 501}, {"RugOvalPinkStd", 745}, {"BBQPair", 430}, {"", 0}, {nullptr, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFurnitureManager::GetIdByName(c.name), c.id) << (c.name ? c.name : "(null)");
}

TEST(FurnitureLookups, GenerationLockAndPets)
{
    // The family tree is shared state, so it is cleared before the cases and again after them, to
    // keep these generations out of other tests.
    CFamilyTree::Clear();
    const struct {
        i32 id, generations;
        bool locked;
    } cases[] = {
        {486, 3, true}, {486, 4, false}, {486, 9, false}, {585, 6, true}, {585, 7, false},
        {451, 0, false}, {595, 8, true}, {595, 9, false},
    };
    // A piece is locked while the family has fewer generations than its level. The large pool has
    // level 4, so it is locked at 3 and open at 4; level 0 is open from the start.
    for (const auto& c : cases) {
        FamilyTreeSetup::Make(c.generations, 0);
        EXPECT_EQ(CFurnitureManager::IsLockedByGeneration(c.id), c.locked) << c.id << " at " << c.generations;
    }
    CFamilyTree::Clear();
    // The pets are the 14 ids from 572 to 585, tested at both ends and one step beyond each.
    for (i32 id : {571, 572, 578, 585, 586, 12})
        EXPECT_EQ(CFurnitureManager::IsPet(id), id >= 572 && id <= 585) << id;
}

// The name comes from the image's file, not from the row's name: row 499 is TVOldStyleStd, yet its
// footprint is named after OldStyleTV. Pets get the name of their shared grid.
TEST(FurnitureLookups, FootprintFileNameDropsTheFolder)
{
    EXPECT_STREQ(CFurnitureManager::GetFootprintFileName(430), "bbq pair.png.fmap");
    EXPECT_STREQ(CFurnitureManager::GetFootprintFileName(451), "CouchTrashedBeigeStd.png.fmap");
    EXPECT_STREQ(CFurnitureManager::GetFootprintFileName(499), "OldStyleTV.png.fmap");
    EXPECT_STREQ(CFurnitureManager::GetFootprintFileName(572), "pet_grid.fmap");
}
