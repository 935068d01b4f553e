// Checks the generated house map against the places the game relies on
// (data/house/fixed-points.txt): every place in every house that needs it,
// from the house as it starts through each expansion built alone to all of
// them built, with the locked areas blocking until their expansion opens them.
#include "FixedPoints.h"
#include "House/ContentMap.h"
#include "HouseTestState.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string FixedPointsPath()
{
    return KH_SOURCE_DIR "/data/house/fixed-points.txt";
}

FixedPoints::File ReadFixedPoints()
{
    std::ifstream in(FixedPointsPath());
    return FixedPoints::Parse(in);
}

bool LoadBundleMap() { return ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat"); }

class HousePlanTest : public ::testing::Test {
protected:
    void SetUp() override { m_random.SetFallback(0); }

    HouseTestState m_state;
    ScriptedRandom m_random;
};

TEST_F(HousePlanTest, FixedPointsFileReadsAndNamesEachExpansionOnce)
{
    FixedPoints::File file = ReadFixedPoints();
    for (const std::string& error : file.errors)
        ADD_FAILURE() << error;
    EXPECT_GT(file.requirements.size(), 500u) << FixedPointsPath();
    std::vector<i32> locked;
    for (const FixedPoints::Requirement& req : file.requirements)
        if (req.kind == "locked")
            locked.push_back(req.args[0]);
    std::sort(locked.begin(), locked.end());
    std::vector<i32> expected;
    for (i32 i = 0; i < FixedPoints::c_iExpansionCount; ++i)
        expected.push_back(FixedPoints::c_iFirstExpansion + i);
    EXPECT_EQ(locked, expected) << "one locked area per expansion item";
}

TEST_F(HousePlanTest, EveryPlaceHoldsInEveryHouseThatNeedsIt)
{
    FixedPoints::File file = ReadFixedPoints();
    ASSERT_TRUE(file.errors.empty()) << file.errors.front();
    for (const std::string& failure : FixedPoints::Check(file.requirements, LoadBundleMap))
        ADD_FAILURE() << failure;
}

TEST_F(HousePlanTest, HouseCentreIsOpenSoOpenPositionSearchesEnd)
{
    ASSERT_TRUE(LoadBundleMap());
    for (vyoPoint from : {vyoPoint(0, 0), vyoPoint(2047, 0), vyoPoint(0, 2047), vyoPoint(2047, 2047), vyoPoint(1000, 300)}) {
        vyoPoint pt = ContentMap.FindOpenPosition(from, -1, false);
        EXPECT_FALSE(ContentMap.IsBlocking(pt)) << from.x << "," << from.y;
    }
}

// The check itself, on a small map: an open world with two locked areas
// (230 at cells 10-12, 229 at cells 20-22 of rows and columns) and one free
// cell (30, 30) walled in on all sides.
class FixedPointsCheckTest : public HousePlanTest {
protected:
    static bool LoadSmallMap()
    {
        ContentMap.Clear();
        FillCells(10, 10, 12, 12, MakeCell(true, 13, 106, 58));
        FillCells(20, 20, 22, 22, MakeCell(true, 14, 105, 59));
        FillCells(29, 29, 31, 31, MakeCell(true, 1));
        ContentMap.SetCellInfo(30, 30, MakeCell(false, 7));
        return true;
    }

    // How many houses report each line of text as failing.
    static std::vector<i32> FailuresPerLine(const std::string& text, size_t uLines)
    {
        std::istringstream in(text);
        FixedPoints::File file = FixedPoints::Parse(in);
        EXPECT_TRUE(file.errors.empty()) << (file.errors.empty() ? "" : file.errors.front());
        std::vector<i32> counts(uLines + 1, 0);
        for (const std::string& failure : FixedPoints::Check(file.requirements, LoadSmallMap)) {
            i32 iLine = std::stoi(failure.substr(5));
            if (iLine >= 1 && iLine <= (i32)uLines)
                ++counts[iLine];
        }
        return std::vector<i32>(counts.begin() + 1, counts.end());
    }
};

TEST_F(FixedPointsCheckTest, PlaceIsCheckedInExactlyTheHousesItNames)
{
    // Houses checked: the starting one, ten built alone, 229+230, all.
    // (90, 90) lies in 230's area, (170, 170) in 229's.
    const std::string text =
        "locked 230 13 7 58 106\n"
        "locked 229 14 7 59 105\n"
        "point 90 90\n"          // locked wherever 230 is not built: 10 houses
        "point@230 90 90\n"      // open in 230, 229+230 and all
        "point@229 90 90\n"      // with 229 alone it is still locked
        "point@229+230 90 90\n"  // both built
        "point@229,230 90 90\n"  // 229 alone fails, 230 alone passes
        "box@all 80 80 175 175\n" // every cell of both areas, once all is built
        "point@231 170 170\n";   // another expansion does not open 229's area
    EXPECT_EQ(FailuresPerLine(text, 9), (std::vector<i32>{0, 0, 10, 0, 1, 0, 1, 0, 1}));
}

TEST_F(FixedPointsCheckTest, WalksToBoxesAndObjectsNeedEveryCandidateReachable)
{
    // The walled cell (30, 30) is free but cut off: (244, 244) lies in it.
    const std::string text =
        "near 244 244 12 12\n"  // its 12 x 12 box reaches the walled cell: fails everywhere
        "near 300 300 12 12\n"  // open ground only
        "box 236 236 250 250\n" // the wall and the pocket
        "point 244 244\n"
        "area 106 105\n"        // blocked objects whose searches end beside them
        "area 77\n"             // on no cell at all
        "offset 106 0 105 0\n"; // an object without free cells
    EXPECT_EQ(FailuresPerLine(text, 7), (std::vector<i32>{12, 0, 12, 12, 0, 12, 12}));
}

TEST_F(FixedPointsCheckTest, LockedAreaMustOpenWholeAndLeaveNothingBehind)
{
    // Built alone, 230's area opens; a room mark placed outside its terrain
    // is left over, in the house with 230 built and in the fully built one.
    const std::string text =
        "locked 230 13 7 58 106\n"
        "room 58 400 400\n";
    auto load = [] {
        LoadSmallMap();
        ContentMap.SetCellInfo(50, 50, MakeCell(false, 7, 0, 58));
        return true;
    };
    std::istringstream in(text);
    FixedPoints::File file = FixedPoints::Parse(in);
    std::vector<std::string> failures = FixedPoints::Check(file.requirements, load);
    i32 iLeftOver = 0;
    for (const std::string& failure : failures)
        iLeftOver += failure.find("left over") != std::string::npos;
    EXPECT_EQ(iLeftOver, 2);
    EXPECT_EQ(failures.size(), 2u);
}

} // namespace
