// Checks the generated house map against the places the game relies on
// (data/house/fixed-points.txt): rooms, objects, terrain, locked areas and
// walkable, connected ground, in the house as it starts and fully built.
#include "House/ContentMap.h"
#include "House/PathFinder.h"
#include "HouseTestState.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Requirement {
    i32 line = 0;
    std::string kind;
    std::vector<i32> args;
    std::string text;
};

std::string FixedPointsPath()
{
    std::string here = __FILE__;
    return here.substr(0, here.rfind('/')) + "/../../data/house/fixed-points.txt";
}

std::vector<Requirement> ReadRequirements()
{
    std::vector<Requirement> list;
    std::ifstream in(FixedPointsPath());
    std::string line;
    for (i32 n = 1; std::getline(in, line); ++n) {
        std::string body = line.substr(0, line.find('#'));
        std::istringstream words(body);
        Requirement req;
        if (!(words >> req.kind))
            continue;
        for (i32 v; words >> v;)
            req.args.push_back(v);
        req.line = n;
        req.text = line;
        list.push_back(req);
    }
    return list;
}

bool Walkable(const ContentCell& cell) { return !cell.blocking && cell.terrain != ContentMap_c_iTerrainWater; }

class HousePlanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat")) << "the bundle's cmap.dat";
        m_requirements = ReadRequirements();
        ASSERT_GT(m_requirements.size(), 100u) << FixedPointsPath();
        m_random.SetFallback(0);
    }

    // Floods the walkable ground from the house centre with the pathfinder's
    // own wave: a start on the blocked border is never reached, so the wave
    // covers everything connected to the centre.
    void FloodFromCentre() { ASSERT_TRUE(CPathFinder::BuildDistanceField(ContentMap_c_ptHouseCentre, vyoPoint(0, 0), false)); }
    static bool Reached(vyoPoint pt)
    {
        i32 r = pt.y / 8, c = pt.x / 8;
        return r >= 0 && r < 256 && c >= 0 && c < 256 && PathField.aDistance[r * 256 + c] < PathField_c_uBlocked;
    }
    bool Reachable(vyoPoint pt) { return Walkable(ContentMap.GetInfoAt(pt)) && Reached(pt); }
    bool BoxReachable(const std::vector<i32>& a)
    {
        for (i32 y = a[1]; y <= a[3]; y += 8)
            for (i32 x = a[0]; x <= a[2]; x += 8)
                if (!Reachable(vyoPoint(std::min(x, a[2]), std::min(y, a[3]))) || !Reachable(vyoPoint(a[2], a[3])))
                    return false;
        return true;
    }
    bool ObjectReachable(i32 id)
    {
        vyoPoint pt = ContentMap.FindObject(id);
        return ContentMap.GetSearchStatus() == eSearchStatus_Found && Reachable(pt);
    }

    void BuildEveryArea()
    {
        for (const Requirement& req : m_requirements)
            if (req.kind == "locked")
                ContentMap.ReplaceTerrain(req.args[0], req.args[1], false, true, req.args[2], req.args[3]);
    }

    void Fail(const Requirement& req, const char* why) { ADD_FAILURE() << "line " << req.line << ": " << req.text << "  -- " << why; }

    HouseTestState m_state;
    ScriptedRandom m_random;
    std::vector<Requirement> m_requirements;
};

TEST_F(HousePlanTest, StartingHouseOffersItsFixedPlaces)
{
    FloodFromCentre();
    for (const Requirement& req : m_requirements) {
        const auto& a = req.args;
        if (req.kind == "base" && !Reachable(vyoPoint(a[0], a[1])))
            Fail(req, "not walkable or not connected");
        else if (req.kind == "basebox" && !BoxReachable(a))
            Fail(req, "part of the box is not walkable or not connected");
        else if (req.kind == "baseobject") {
            for (i32 id : a)
                if (!ObjectReachable(id))
                    Fail(req, ("object " + std::to_string(id) + " not found or out of reach").c_str());
        } else if (req.kind == "room" && ContentMap.GetRoom(vyoPoint(a[1], a[2])) != a[0])
            Fail(req, "wrong room");
        else if (req.kind == "trigger" && ContentMap.GetExtra(vyoPoint(a[1], a[2])) != a[0])
            Fail(req, "no trigger there");
        else if (req.kind == "ground") {
            bool bFound = false;
            for (i32 y = a[2]; y <= a[4] && !bFound; y += 8)
                for (i32 x = a[1]; x <= a[3] && !bFound; x += 8)
                    bFound = ContentMap.GetTerrain(vyoPoint(x, y)) == a[0] && ContentMap.IsOpenGround(vyoPoint(x, y));
            if (!bFound)
                Fail(req, "no free ground of that kind in the box");
        }
    }
}

TEST_F(HousePlanTest, LockedAreasBlockUntilBuilt)
{
    for (const Requirement& req : m_requirements) {
        if (req.kind != "locked")
            continue;
        const auto& a = req.args;
        i32 iCells = 0, iWithObject = 0;
        for (i32 r = 0; r < 256; ++r)
            for (i32 c = 0; c < 256; ++c) {
                ContentCell cell = ContentMap.GetCellInfo(r, c);
                if (cell.terrain != a[0])
                    continue;
                ++iCells;
                iWithObject += cell.object == a[3];
                if (!cell.blocking || (cell.room != a[2] && cell.room == 0)) {
                    Fail(req, "a cell that is free or without its room mark");
                    r = c = 256;
                }
            }
        if (iCells == 0 || iWithObject == 0)
            Fail(req, "no such area, or no work-area object in it");
    }
    BuildEveryArea();
    FloodFromCentre();
    for (const Requirement& req : m_requirements) {
        if (req.kind != "locked")
            continue;
        for (i32 r = 0; r < 256; ++r)
            for (i32 c = 0; c < 256; ++c) {
                ContentCell cell = ContentMap.GetCellInfo(r, c);
                if (cell.terrain == req.args[0] || cell.room == req.args[2] || cell.object == req.args[3])
                    Fail(req, "left over after building");
            }
    }
}

TEST_F(HousePlanTest, BuiltHouseOffersEveryPlace)
{
    BuildEveryArea();
    FloodFromCentre();
    for (const Requirement& req : m_requirements) {
        const auto& a = req.args;
        if ((req.kind == "free" || req.kind == "base") && !Reachable(vyoPoint(a[0], a[1])))
            Fail(req, "not walkable or not connected");
        else if ((req.kind == "freebox" || req.kind == "basebox") && !BoxReachable(a))
            Fail(req, "part of the box is not walkable or not connected");
        else if (req.kind == "object" || req.kind == "baseobject") {
            for (i32 id : a)
                if (req.kind == "object" && !ObjectReachable(id))
                    Fail(req, ("object " + std::to_string(id) + " not found or out of reach").c_str());
        } else if (req.kind == "hasroom") {
            for (i32 id : a) {
                bool bFound = false;
                for (i32 i = 0; i < 256 * 256 && !bFound; ++i) {
                    ContentCell cell = ContentMap.GetCellInfo(i / 256, i % 256);
                    bFound = cell.room == id && Walkable(cell);
                }
                if (!bFound)
                    Fail(req, ("no walkable cell of room " + std::to_string(id)).c_str());
            }
        } else if (req.kind == "terrain") {
            bool bFound = false;
            for (i32 i = 0; i < 256 * 256 && !bFound; ++i) {
                ContentCell cell = ContentMap.GetCellInfo(i / 256, i % 256);
                bFound = cell.terrain == a[0] && !cell.blocking;
            }
            if (!bFound)
                Fail(req, "no free cell of that terrain");
        } else if (req.kind == "hastrigger") {
            bool bFound = false;
            for (i32 i = 0; i < 256 * 256 && !bFound; ++i)
                bFound = ContentMap.GetCellInfo(i / 256, i % 256).extra == a[0];
            if (!bFound)
                Fail(req, "no cell with that trigger");
        }
    }
}

TEST_F(HousePlanTest, HouseCentreIsOpenSoOpenPositionSearchesEnd)
{
    for (vyoPoint from : {vyoPoint(0, 0), vyoPoint(2047, 0), vyoPoint(0, 2047), vyoPoint(2047, 2047), vyoPoint(1000, 300)}) {
        vyoPoint pt = ContentMap.FindOpenPosition(from, -1, false);
        EXPECT_FALSE(ContentMap.IsBlocking(pt)) << from.x << "," << from.y;
    }
}

} // namespace
