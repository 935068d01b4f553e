/*
 * Checks the waypoint table in memory and through its file, wpts.dat. Hit tests run on fresh
 * tables with at most one waypoint moved. The file tests save or write raw bytes, load them into a
 * table and compare points, with a house state alive throughout to supply the folders. The last
 * test gives the bundle a folder of its own, to tell which of two files a load takes and which one
 * a save writes.
 */
#include "House/Waypoints.h"
#include "HouseTestState.h"
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Le32(i32 v)
{
    // Shifting the unsigned value keeps negative numbers well defined; 93 becomes the bytes 5D 00
    // 00 00.
    u32 u = (u32)v;
    return std::string{(char)u, (char)(u >> 8), (char)(u >> 16), (char)(u >> 24)};
}

TEST(Waypoints, HitTestUsesStrictDistances)
{
    constexpr i32 c_iNone = -1;
    // A hit needs less than 40 across and less than 20 down. In the last case the true distances
    // are 4294967295, which in 32 bits would wrap to 1 or -1 and count as a hit on waypoint 1.
    const struct {
        const char* what;
        i32 iMoved; // a waypoint set elsewhere first, or c_iNone
        vyoPoint moveTo;
        vyoPoint probe;
        i32 iExpected;
    } cases[] = {
        // Every waypoint starts at the world centre (1024, 1024).
        {"39 right", c_iNone, {}, vyoPoint(1063, 1024), 0},
        {"40 right", c_iNone, {}, vyoPoint(1064, 1024), -1},
        {"39 left", c_iNone, {}, vyoPoint(985, 1024), 0},
        {"40 left", c_iNone, {}, vyoPoint(984, 1024), -1},
        {"19 down", c_iNone, {}, vyoPoint(1024, 1043), 0},
        {"20 down", c_iNone, {}, vyoPoint(1024, 1044), -1},
        {"19 up", c_iNone, {}, vyoPoint(1024, 1005), 0},
        {"20 up", c_iNone, {}, vyoPoint(1024, 1004), -1},
        {"the first of the matching points", 0, vyoPoint(0, 0), vyoPoint(1000, 1024), 1},
        {"distances beyond 32 bits", 1, vyoPoint(INT32_MIN, INT32_MAX), vyoPoint(INT32_MAX, INT32_MIN), -1},
    };
    for (const auto& c : cases) {
        CWaypoints table;
        if (c.iMoved != c_iNone)
            table.Set(c.iMoved, c.moveTo);
        EXPECT_EQ(table.HitTest(c.probe), c.iExpected) << c.what;
    }
}

TEST(Waypoints, SaveAndLoadRoundTripLittleEndian)
{
    HouseTestState state;
    CWaypoints table;
    // Waypoint 0 gets a negative x, and every y is too large for 16 bits, so a lost sign or a
    // narrow field would show.
    for (i32 i = 0; i < Waypoints_c_iCount; ++i)
        table.Set(i, vyoPoint(100 * i - 7, 70000 + i));
    ASSERT_TRUE(table.Save());
    std::string bytes = state.ReadData("wpts.dat");
    ASSERT_EQ(bytes.size(), 40u);
    // A waypoint takes 8 bytes, x before y, so waypoint 1 starts at byte 8 with 100 - 7 = 93.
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
    // Empty, one byte short, and a single whole waypoint: a short file is refused outright,
    // without taking the points it does hold.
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
    // Waypoint 4 takes values 8 and 9; values 10 and 11 lie past byte 40.
    EXPECT_EQ(table.Get(4), vyoPoint(8, 9));
}

// The bundle is read-only data: the editor's table goes to the documents
// folder, and a later load prefers it to the bundle's.
TEST(Waypoints, SavedTablesGoToTheDocumentsFolderAndWinOnLoad)
{
    TempFolders bundle;
    class BundleState : public HouseTestState {
    public:
        explicit BundleState(const std::string& folder) : m_folder(folder) {}
        const char* GetDataPath(const char* szName) override
        {
            // The string is a member so that the returned pointer stays valid after the call,
            // until the next one changes it.
            m_path = m_folder + "/" + szName;
            return m_path.c_str();
        }
        std::string m_folder, m_path;
    } state(bundle.Documents() + "/../bundle");
    // The fixture's own documents folder (its TempFolders) is the user's.
    std::string original;
    for (i32 i = 0; i < 10; ++i)
        original += Le32(7);
    std::filesystem::create_directories(state.m_folder);
    {
        // The unnamed stream closes at the end of this statement, so the bytes are on file before
        // the load.
        std::ofstream(state.m_folder + "/wpts.dat", std::ios::binary) << original;
    }
    CWaypoints table;
    ASSERT_TRUE(table.Load());
    // Nothing has been saved yet, so the load falls back to the bundle's table.
    EXPECT_EQ(table.Get(0), vyoPoint(7, 7));
    table.Set(0, vyoPoint(11, 12));
    ASSERT_TRUE(table.Save());
    std::ifstream in(state.m_folder + "/wpts.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);
    EXPECT_EQ(state.ReadData("wpts.dat").size(), 40u);
    CWaypoints loaded;
    ASSERT_TRUE(loaded.Load());
    // The bundle still says (7, 7), so this point can only come from the saved file.
    EXPECT_EQ(loaded.Get(0), vyoPoint(11, 12));
}

} // namespace
