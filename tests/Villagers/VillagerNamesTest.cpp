// First names: the lists keep their places, and a new name comes from the
// draws in their order (index, voice, list or made up).
#include "Villagers/VillagerIdentity.h"
#include "support/ScriptedRandom.h"
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {
// Checks where a villager's first name comes from: the fixed list for each sex, read through
// ListedName, and RandomName, which either takes a listed name or joins a first piece and an
// ending. Sex 0 selects the male lists and 1 the female ones. RandomName stores the name together
// with its list index and voice seed, and the tests script its draws with their exact ranges, so a
// change in the order of the draws or in the length of a word list shows up here.
constexpr i32 c_iMale = 0;
constexpr i32 c_iFemale = 1;
}

TEST(VillagerNames, EachListHolds158NamesWithOursInTheReplacedPlaces)
{
    // The valid places run from 0 to 157. An index past either end, such as 158 or -1, gives an
    // empty string and not a null pointer.
    struct Case {
        i32 sex, index;
        const char* name;
    } cases[] = {
        {c_iFemale, 0, "Ada"},      {c_iFemale, 1, "Adware"},  {c_iFemale, 9, "Aprella"},
        {c_iFemale, 157, "Zodiac"}, {c_iMale, 0, "Ajax"},      {c_iMale, 1, "Alex"},
        {c_iMale, 13, "Boemar"},    {c_iMale, 15, "Bonrik"},   {c_iMale, 40, "Exlan"},
        {c_iMale, 95, "Linnor"},    {c_iMale, 134, "Uvro"},    {c_iMale, 157, "Zulu"},
        {c_iMale, 158, ""},         {c_iFemale, -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CVillagerIdentity::ListedName(c.sex, c.index), c.name) << c.sex << " " << c.index;

    // The names they replace belong to others.
    const std::set<std::string> replaced = {"Apple", "Boeing", "Bono", "Excel", "Linux", "Unix"};
    for (i32 iSex : {c_iMale, c_iFemale}) {
        for (i32 i = 0; i < VillagerIdentity_c_iNumNames; ++i) {
            const char* szName = CVillagerIdentity::ListedName(iSex, i);
            // Listed names have at least two letters and stay below the buffer size, which leaves
            // room for the closing zero.
            EXPECT_GT(std::strlen(szName), 1u) << iSex << " " << i;
            EXPECT_LT(std::strlen(szName), (size_t)VillagerIdentity_c_iNameSize);
            EXPECT_EQ(replaced.count(szName), 0u) << szName;
        }
    }
}

TEST(VillagerNames, RandomNameDrawsIndexVoiceAndSourceInThatOrder)
{
    // A draw picks a character position in the whole string, not the number of a word, so the
    // range is the string's length, spaces included. These strings must match the lists RandomName
    // uses.
    const i32 iFemaleFirstsLength = (i32)std::strlen("Soph Adr Mar Fab L Lil Br Kat Sandr Ak Fel Soon Br Fr Ros Krist "
                                                     "Bren Saph P Trish Penn Fran Jess Luc Car Marg");
    const i32 iFemaleEndingsLength = (i32)std::strlen("iana ia ania ella etta esse ette y ie ila ina ola a");
    const i32 iMaleFirstsLength =
        (i32)std::strlen("Ak Brun Bing Bur Bal Bo Log Farg Beng Art Steph Cris Franc Marc Greg D T Gep Pier Paul Kik");
    const i32 iMaleEndingsLength = (i32)std::strlen("o olo hi ozo ono etto ino ico one ur or u ory i");
    // The index is the draw plus one: 0 gives 1 and 156 gives 157, so place 0 is not reached. A
    // seed of -1 has the voice drawn, also plus one; any other seed here is kept as the voice. A
    // roll of 50 or more takes the listed name, 49 or less a made-up one. For "Brunolo", position
    // 3 of the first pieces is the B of "Brun", and position 3 of the endings is the l of "olo".
    struct Case {
        i32 sex, seed;
        i32 indexDraw, voiceDraw, roll; // voiceDraw -1: not drawn
        i32 firstDraw, endingDraw;      // -1: not drawn
        i32 index, voice;
        const char* name;
    } cases[] = {
        {c_iMale, -1, 0, 6, 50, -1, -1, 1, 7, "Alex"},
        {c_iFemale, -1, 0, 49, 99, -1, -1, 1, 50, "Adware"},
        {c_iFemale, 7, 156, -1, 50, -1, -1, 157, 7, "Zodiac"},
        {c_iMale, 3, 156, -1, 77, -1, -1, 157, 3, "Zulu"},
        {c_iFemale, 12, 8, -1, 80, -1, -1, 9, 12, "Aprella"},
        {c_iFemale, 2, 0, -1, 0, 0, 0, 1, 2, "Sophiana"},
        {c_iMale, -1, 20, 0, 49, 3, 3, 21, 1, "Brunolo"}, // mid-word draws take the whole word
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        random.Push(c.indexDraw, 157);
        // Just the draws a case really makes are pushed, since one left over would fail the
        // Remaining check.
        if (c.voiceDraw >= 0)
            random.Push(c.voiceDraw, 50);
        random.Push(c.roll, 100);
        const bool bFemale = c.sex == c_iFemale;
        if (c.firstDraw >= 0) {
            random.Push(c.firstDraw, bFemale ? iFemaleFirstsLength : iMaleFirstsLength);
            random.Push(c.endingDraw, bFemale ? iFemaleEndingsLength : iMaleEndingsLength);
        }
        CVillagerIdentity identity;
        identity.m_iSex = c.sex;
        // Filling the buffer with letters makes a missing terminator visible, as the name would
        // run on into them.
        std::memset(identity.m_szName, 'x', sizeof identity.m_szName);
        identity.RandomName(c.seed);
        EXPECT_EQ(identity.m_iNameIndex, c.index) << c.name;
        EXPECT_EQ(identity.m_iVoiceSeed, c.voice) << c.name;
        EXPECT_STREQ(identity.m_szName, c.name);
        EXPECT_EQ(random.Remaining(), 0u) << c.name;
    }
}
