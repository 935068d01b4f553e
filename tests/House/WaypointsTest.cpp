#include "House/Waypoints.h"
#include "HouseTestState.h"
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Le32(i32 v)
{
    u32 u = (u32)v;
    return std::string{(char)u, (char)(u >> 8), (char)(u >> 16), (char)(u >> 24)};
}

TEST(Waypoints, HitTestUsesStrictDistances)
{
    CWaypoints table;
    EXPECT_EQ(table.HitTest(vyoPoint(1063, 1024)), 0);
    EXPECT_EQ(table.HitTest(vyoPoint(1064, 1024)), -1);
    EXPECT_EQ(table.HitTest(vyoPoint(1024, 1043)), 0);
    EXPECT_EQ(table.HitTest(vyoPoint(1024, 1044)), -1);
    table.Set(0, vyoPoint(0, 0));
    table.Set(2, vyoPoint(1024, 1024));
    EXPECT_EQ(table.HitTest(vyoPoint(1000, 1024)), 1) << "the first of the matching points";
    table.Set(1, vyoPoint(INT32_MIN, INT32_MAX));
    EXPECT_EQ(table.HitTest(vyoPoint(INT32_MAX, INT32_MIN)), -1);
}

TEST(Waypoints, SaveAndLoadRoundTripLittleEndian)
{
    HouseTestState state;
    CWaypoints table;
    for (i32 i = 0; i < Waypoints_c_iCount; ++i)
        table.Set(i, vyoPoint(100 * i - 7, 70000 + i));
    ASSERT_TRUE(table.Save());
    std::string bytes = state.ReadData("wpts.dat");
    ASSERT_EQ(bytes.size(), 40u);
    EXPECT_EQ(bytes.substr(8, 4), Le32(93));
    EXPECT_EQ(bytes.substr(12, 4), Le32(70001));
    CWaypoints loaded;
    ASSERT_TRUE(loaded.Load());
    for (i32 i = 0; i < Waypoints_c_iCount; ++i)
        EXPECT_EQ(loaded.Get(i), table.Get(i));
}

TEST(Waypoints, ShortOrMissingFilesKeepTheTable)
{
    HouseTestState state;
    CWaypoints table;
    EXPECT_FALSE(table.Load());
    const std::string files[] = {"", std::string(39, '\x11'), Le32(5) + Le32(6)};
    for (const std::string& content : files) {
        state.WriteData("wpts.dat", content);
        EXPECT_FALSE(table.Load());
        for (i32 i = 0; i < Waypoints_c_iCount; ++i)
            EXPECT_EQ(table.Get(i), vyoPoint(1024, 1024));
    }
    // A longer file gives its first 40 bytes.
    std::string longer;
    for (i32 i = 0; i < 12; ++i)
        longer += Le32(i);
    state.WriteData("wpts.dat", longer);
    EXPECT_TRUE(table.Load());
    EXPECT_EQ(table.Get(4), vyoPoint(8, 9));
}

} // namespace
