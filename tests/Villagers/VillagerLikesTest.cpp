// Likes and dislikes: how many a new villager gets, that a dislike never
// repeats a like, the places' rules, and the texts shown for them.
#include "Villagers/VillagerLikes.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

void ExpectPlaces(const i32 (&places)[VillagerLikes_c_iNumPlaces], std::vector<i32> expected)
{
    expected.resize(VillagerLikes_c_iNumPlaces, -1);
    for (i32 i = 0; i < VillagerLikes_c_iNumPlaces; ++i)
        EXPECT_EQ(places[i], expected[(size_t)i]) << "place " << i;
}

} // namespace

TEST(VillagerLikes, TwoQuarterChancesGiveNoneOneOrTwoThingsNeverTwiceTheSame)
{
    struct Case {
        i32 first, second; // the two count draws, of 100
        std::vector<i32> things; // the thing draws, of 121
        std::vector<i32> likes;
    } cases[] = {
        {25, 99, {}, {}},
        {24, 25, {120}, {120}},
        {99, 0, {56}, {56}},
        {0, 24, {5, 7}, {5, 7}},
        {0, 0, {5, 5, 5, 7}, {5, 7}}, // a thing already liked is drawn again
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        random.Push(c.first, 100);
        random.Push(c.second, 100);
        for (i32 iThing : c.things)
            random.Push(iThing, VillagerLikes_c_iNumThings);
        CVillagerLikes likes;
        likes.m_iThings[2] = 99; // whatever was there goes
        likes.Randomize();
        ExpectPlaces(likes.m_iThings, c.likes);
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST(VillagerLikes, ADislikeIsDrawnAgainWhileItIsLikedOrAlreadyDisliked)
{
    CVillagerLikes likes;
    ASSERT_TRUE(likes.Add(5));
    ASSERT_TRUE(likes.Add(7));
    ScriptedRandom random;
    for (i32 iDraw : {10, 3}) // both counts hit
        random.Push(iDraw, 100);
    for (i32 iThing : {5, 7, 9, 9, 5, 3})
        random.Push(iThing, VillagerLikes_c_iNumThings);
    CVillagerDislikes dislikes;
    dislikes.Randomize(likes);
    ExpectPlaces(dislikes.m_iThings, {9, 3});
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(dislikes.First(), 9);
}

TEST(VillagerLikes, PlacesTakeEachThingOnceUpToThree)
{
    CVillagerLikes likes;
    EXPECT_TRUE(likes.Has(-1)); // a place is empty
    EXPECT_TRUE(likes.Add(31));
    EXPECT_FALSE(likes.Add(31));
    for (i32 iBad : {-1, VillagerLikes_c_iNumThings, 5000})
        EXPECT_FALSE(likes.Add(iBad)) << iBad;
    EXPECT_TRUE(likes.Add(38));
    {
        ScriptedRandom random;
        random.Push(31, VillagerLikes_c_iNumThings); // liked already: drawn again
        random.Push(0, VillagerLikes_c_iNumThings);
        EXPECT_EQ(likes.AddRandom(), 0);
    }
    ExpectPlaces(likes.m_iThings, {31, 38, 0});
    EXPECT_FALSE(likes.Has(-1));
    EXPECT_FALSE(likes.Add(75));
    ScriptedRandom noDraws;
    EXPECT_EQ(likes.AddRandom(), -1); // full: nothing is drawn

    CVillagerDislikes dislikes;
    dislikes.m_iThings[0] = 38;
    dislikes.m_iThings[2] = 75;
    EXPECT_FALSE(dislikes.Remove(-1));
    EXPECT_FALSE(dislikes.Remove(31));
    EXPECT_TRUE(dislikes.Remove(38));
    ExpectPlaces(dislikes.m_iThings, {-1, -1, 75});
    EXPECT_EQ(dislikes.First(), -1);
    EXPECT_TRUE(dislikes.Has(75));
    dislikes.Clear();
    ExpectPlaces(dislikes.m_iThings, {});
}

TEST(VillagerLikes, TextsJoinTheNamesEachAfterItsSpace)
{
    struct Case {
        std::vector<i32> things;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{0, 5}, " ants, turnips"},
        {{120}, " billiards"}, // the list's closing full stop stays out
        {{56}, " water"},
        {{-1, 67, 120}, " combing hair, billiards"},
        {{VillagerLikes_c_iNumThings, 75}, " TV"}, // beyond the list: nothing
        {{VillagerLikes_c_iNumThings + 40}, ""},
    };
    for (const Case& c : cases) {
        CVillagerLikes likes;
        CVillagerDislikes dislikes;
        for (size_t i = 0; i < c.things.size(); ++i)
            likes.m_iThings[i] = dislikes.m_iThings[i] = c.things[i];
        EXPECT_STREQ(likes.Text(), c.text);
        EXPECT_STREQ(dislikes.Text(), c.text);
    }
    // Each set has a text of its own.
    CVillagerLikes likes;
    CVillagerDislikes dislikes;
    likes.m_iThings[0] = 75;
    dislikes.m_iThings[0] = 77;
    const char* szLikes = likes.Text();
    const char* szDislikes = dislikes.Text();
    EXPECT_STREQ(szLikes, " TV");
    EXPECT_STREQ(szDislikes, " spam");
}
