/*
 * Checks a list of written requirements against the house map in each state of building that
 * matters. Parse turns text lines into Requirement records or error strings, HousesToCheck picks
 * the sets of built expansions, and Check loads the map for each set, opens the built areas,
 * floods from the centre and runs the check belonging to each line. The check functions read both
 * the BuiltHouse tables and the global ContentMap, so they are valid only between one Build and
 * the next load. They index the arguments without testing the count, relying on Parse to have
 * rejected short lines.
 */
#include "FixedPoints.h"
#include "House/ContentMap.h"
#include "House/PathFinder.h"
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace FixedPoints {
namespace {

// The whole word must be consumed, so "12x" and an empty word fail. iOut is written even then, so
// use it only after a true result.
bool ReadInt(const std::string& word, i32& iOut)
{
    char* pEnd = nullptr;
    long n = std::strtol(word.c_str(), &pEnd, 10);
    iOut = (i32)n;
    return !word.empty() && *pEnd == 0;
}

bool IsExpansion(i32 iItem) { return iItem >= c_iFirstExpansion && iItem < c_iFirstExpansion + c_iExpansionCount; }

// Call this only for an item that passed IsExpansion, as others would shift by a negative or too
// large amount. The first expansion gets bit 0.
u16 ExpansionBit(i32 iItem) { return (u16)(1u << (iItem - c_iFirstExpansion)); }

// "all", or alternatives separated by ',' of items joined by '+'.
bool ReadHouses(const std::string& spec, std::vector<u16>& out)
{
    // "all" means the house with everything built, not every house: Applies wants all bits of a
    // mask present.
    if (spec == "all") {
        out.push_back(c_uEveryExpansion);
        return true;
    }
    std::istringstream alternatives(spec);
    for (std::string alternative; std::getline(alternatives, alternative, ',');) {
        u16 uMask = 0;
        std::istringstream items(alternative);
        for (std::string word; std::getline(items, word, '+');) {
            i32 iItem = 0;
            if (!ReadInt(word, iItem) || !IsExpansion(iItem))
                return false;
            uMask |= ExpansionBit(iItem);
        }
        // An empty alternative, as in "a,,b", is refused here, because a zero mask would match
        // every house.
        if (uMask == 0)
            return false;
        out.push_back(uMask);
    }
    return !out.empty();
}

std::string HouseName(u16 uBuilt)
{
    if (uBuilt == 0)
        return "in the house as it starts";
    if (uBuilt == c_uEveryExpansion)
        return "with every expansion built";
    std::string name;
    for (i32 i = 0; i < c_iExpansionCount; ++i)
        if (uBuilt & (1u << i))
            name += (name.empty() ? "" : "+") + std::to_string(c_iFirstExpansion + i);
    return "with " + name + " built";
}

// A mask names the expansions that must be there, and others may be built as well. Mask 1 applies
// to a house of 5 (1 & 5 = 1), mask 3 does not (3 & 5 = 1), and mask 0 applies everywhere.
bool Applies(const Requirement& req, u16 uBuilt)
{
    return std::any_of(req.houses.begin(), req.houses.end(), [&](u16 m) { return (m & uBuilt) == m; });
}

// A cell is 8 units wide and a row has 256 cells, so (20, 17) gives 2 * 256 + 2 = 514. Division
// rounds towards zero, which would put -3 in cell 0, so callers test the range first.
i32 CellOf(vyoPoint pt) { return (pt.y / 8) * 256 + pt.x / 8; }

// Turns a cell index back into the map position of its top left corner: 514 becomes (16, 16).
std::string At(i32 iCell) { return "(" + std::to_string(iCell % 256 * 8) + ", " + std::to_string(iCell / 256 * 8) + ")"; }

bool Walkable(const ContentCell& cell) { return !cell.blocking && cell.terrain != ContentMap_c_iTerrainWater; }

// The map of one house: opened, flooded from the house centre and indexed.
struct BuiltHouse {
    u16 uBuilt = 0;
    std::vector<bool> reached;                 // walkable and connected to the centre
    std::vector<std::vector<i32>> freeCells;   // by object id: cells that do not block
    std::vector<bool> walkableRoom;            // by room id
    // Not owned. It points at the map held by Check, which outlives each BuiltHouse.
    const std::map<i32, std::vector<i32>>* pAreaCells = nullptr; // by line of a locked area

    bool Reached(i32 iCell) const { return iCell >= 0 && iCell < ContentMap_c_iCells && reached[iCell]; }
    bool Reached(vyoPoint pt) const { return pt.x >= 0 && pt.x < 2048 && pt.y >= 0 && pt.y < 2048 && reached[CellOf(pt)]; }
};

// Expects a freshly loaded, unbuilt map and changes it. On false the tables below are still empty,
// and the checks must not run.
bool Build(BuiltHouse& house, u16 uBuilt, const std::vector<Requirement>& requirements)
{
    house.uBuilt = uBuilt;
    // The areas are opened before the flood, otherwise the distances would still treat them as
    // closed.
    for (const Requirement& req : requirements)
        if (req.kind == "locked" && (uBuilt & ExpansionBit(req.args[0])))
            ContentMap.ReplaceTerrain(req.args[1], req.args[2], false, true, req.args[3], req.args[4]);
    // A start on the blocked border is never reached, so the wave covers
    // everything connected to the centre.
    if (!CPathFinder::BuildDistanceField(ContentMap_c_ptHouseCentre, vyoPoint(0, 0), false))
        return false;
    house.reached.assign(ContentMap_c_iCells, false);
    // Object and room numbers of the cells are used directly as indexes, so they must stay below
    // 256 and 128.
    house.freeCells.assign(256, {});
    house.walkableRoom.assign(128, false);
    for (i32 i = 0; i < ContentMap_c_iCells; ++i) {
        ContentCell cell = ContentMap.GetCellInfo(i / 256, i % 256);
        // A distance alone is not enough: the cell must also count as walkable here, which
        // excludes water.
        house.reached[i] = Walkable(cell) && PathField.aDistance[i] < PathField_c_uBlocked;
        // Row 0 and column 0 are left out. Water that does not block is kept, and since it is
        // never marked reached, an object with such a cell fails CheckObject.
        if (!cell.blocking && i / 256 > 0 && i % 256 > 0)
            house.freeCells[cell.object].push_back(i);
        if (Walkable(cell))
            house.walkableRoom[cell.room] = true;
    }
    return true;
}

// Cell rows or columns that a box edge from v1 to v2 touches.
void CellRange(i32 v1, i32 v2, i32& i0, i32& i1)
{
    // Both ends are included, so 10 to 30 covers cells 1 to 3. Values off the map are pulled to
    // the border cells: -20 gives 0 and 2100 gives 255.
    i0 = std::clamp(v1 / 8, 0, 255);
    i1 = std::clamp(v2 / 8, 0, 255);
}

std::string CheckBox(const BuiltHouse& house, const Requirement& req)
{
    const auto& a = req.args;
    i32 r0, r1, c0, c1;
    CellRange(a[1], a[3], r0, r1);
    CellRange(a[0], a[2], c0, c1);
    for (i32 r = r0; r <= r1; ++r)
        for (i32 c = c0; c <= c1; ++c)
            if (!house.Reached(r * 256 + c))
                return "the cell at " + At(r * 256 + c) + " is not walkable or not connected";
    return "";
}

// The arguments are a centre and a full width and height: x 100 with width 40 spans 80 to 120,
// columns 10 to 15. Unlike CheckBox this tolerates blocked cells and water, but each walkable cell
// must be connected and there must be at least one.
std::string CheckNear(const BuiltHouse& house, const Requirement& req)
{
    const auto& a = req.args;
    i32 r0, r1, c0, c1;
    CellRange(a[1] - a[3] / 2, a[1] + a[3] / 2, r0, r1);
    CellRange(a[0] - a[2] / 2, a[0] + a[2] / 2, c0, c1);
    i32 iFree = 0;
    for (i32 r = r0; r <= r1; ++r)
        for (i32 c = c0; c <= c1; ++c) {
            if (!Walkable(ContentMap.GetCellInfo(r, c)))
                continue;
            ++iFree;
            if (!house.Reached(r * 256 + c))
                return "the free cell at " + At(r * 256 + c) + " is cut off";
        }
    return iFree == 0 ? "no free cell in the box" : "";
}

std::string CheckObject(const BuiltHouse& house, i32 iObject)
{
    const std::string name = "object " + std::to_string(iObject);
    if (iObject < 0 || iObject > 255)
        return name + " is not an object id";
    for (i32 iCell : house.freeCells[iObject])
        if (!house.Reached(iCell))
            return name + ": the cell at " + At(iCell) + " is out of reach";
    if (!house.freeCells[iObject].empty())
        return "";
    // Only blocked cells: the search returns a free cell beside one of them.
    vyoPoint pt = ContentMap.FindObject(iObject);
    // The status describes the latest search, so it is read before any other search is made.
    if (ContentMap.GetSearchStatus() != eSearchStatus_Found)
        return name + " is not found";
    return house.Reached(pt) ? "" : name + ": the search ends out of reach";
}

// Takes x from the columns of the first object and y from the rows of the second, each moved by
// its own offset, and wants every combination reachable. Columns 10 and 11 with offset 4 give x 84
// and 92.
std::string CheckOffset(const BuiltHouse& house, const Requirement& req)
{
    const auto& a = req.args;
    if (a[0] < 0 || a[0] > 255 || a[2] < 0 || a[2] > 255 || house.freeCells[a[0]].empty() || house.freeCells[a[2]].empty())
        return "an object without free cells";
    // Sets drop the repeats that come from many cells sharing a column or row, so each point is
    // tested once.
    std::set<i32> xs, ys;
    for (i32 iCell : house.freeCells[a[0]])
        xs.insert(iCell % 256 * 8 + a[1]);
    for (i32 iCell : house.freeCells[a[2]])
        ys.insert(iCell / 256 * 8 + a[3]);
    for (i32 x : xs)
        for (i32 y : ys)
            if (!house.Reached(vyoPoint(x, y)))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is not walkable or not connected";
    return "";
}

bool AnyCell(const std::function<bool(const ContentCell&)>& test)
{
    for (i32 i = 0; i < ContentMap_c_iCells; ++i)
        if (test(ContentMap.GetCellInfo(i / 256, i % 256)))
            return true;
    return false;
}

std::string CheckGround(const BuiltHouse&, const Requirement& req)
{
    const auto& a = req.args;
    // Samples points 8 units apart, starting at the box corner; one match is enough.
    for (i32 y = a[2]; y <= a[4]; y += 8)
        for (i32 x = a[1]; x <= a[3]; x += 8)
            if (ContentMap.GetTerrain(vyoPoint(x, y)) == a[0] && ContentMap.IsOpenGround(vyoPoint(x, y)))
                return "";
    return "no free ground of that kind in the box";
}

// Unbuilt, the area blocks and carries its marks, and the builders' walk to
// its object ends on reachable ground; built, all of it is reachable and
// nothing of it is left.
std::string CheckLocked(const BuiltHouse& house, const Requirement& req)
{
    const auto& a = req.args;
    // The cells were collected from the unbuilt map, since Build replaces the terrain that
    // identifies them. The lookup cannot miss, as FindAreaCells makes an entry for each locked
    // line, even an empty one.
    const std::vector<i32>& cells = house.pAreaCells->at(req.line);
    if (cells.empty())
        return "no such area";
    if (house.uBuilt & ExpansionBit(a[0])) {
        for (i32 iCell : cells)
            if (!house.Reached(iCell))
                return "the cell at " + At(iCell) + " is out of reach once built";
        // Searches the whole map, so a mark left outside the recorded cells is noticed too.
        if (AnyCell([&](const ContentCell& c) { return c.terrain == a[1] || c.room == a[3] || c.object == a[4]; }))
            return "left over after building";
        return "";
    }
    bool bObject = false;
    for (i32 iCell : cells) {
        ContentCell cell = ContentMap.GetCellInfo(iCell / 256, iCell % 256);
        if (!cell.blocking || cell.room == 0)
            return "the cell at " + At(iCell) + " is free or without a room mark";
        // One cell with the object is enough, but the loop goes on because the blocking and room
        // tests concern all cells.
        bObject = bObject || cell.object == a[4];
    }
    if (!bObject)
        return "no work-area object in it";
    vyoPoint pt = ContentMap.FindObject(a[4]);
    if (ContentMap.GetSearchStatus() != eSearchStatus_Found || !house.Reached(pt))
        return "the builders cannot reach the work area";
    return "";
}

std::string CheckPoint(const BuiltHouse& house, const Requirement& req)
{
    return house.Reached(vyoPoint(req.args[0], req.args[1])) ? "" : "not walkable or not connected";
}

std::string CheckObjects(const BuiltHouse& house, const Requirement& req)
{
    for (i32 id : req.args) {
        std::string why = CheckObject(house, id);
        if (!why.empty())
            return why;
    }
    return "";
}

std::string CheckRoom(const BuiltHouse&, const Requirement& req)
{
    return ContentMap.GetRoom(vyoPoint(req.args[1], req.args[2])) == req.args[0] ? "" : "wrong room";
}

std::string CheckHasRoom(const BuiltHouse& house, const Requirement& req)
{
    // The numbers come straight from the text, so the range is tested before the table is indexed.
    for (i32 id : req.args)
        if (id < 0 || id >= 128 || !house.walkableRoom[id])
            return "no walkable cell of room " + std::to_string(id);
    return "";
}

// Looks at blocking alone, so a cell of water terrain can satisfy it, and it does not ask whether
// the cell is connected.
std::string CheckTerrain(const BuiltHouse&, const Requirement& req)
{
    bool bFound = AnyCell([&](const ContentCell& c) { return c.terrain == req.args[0] && !c.blocking; });
    return bFound ? "" : "no free cell of that terrain";
}

std::string CheckTrigger(const BuiltHouse&, const Requirement& req)
{
    return ContentMap.GetExtra(vyoPoint(req.args[1], req.args[2])) == req.args[0] ? "" : "no trigger there";
}

std::string CheckHasTrigger(const BuiltHouse&, const Requirement& req)
{
    return AnyCell([&](const ContentCell& c) { return c.extra == req.args[0]; }) ? "" : "no cell with that trigger";
}

// The kinds of line: how many numbers each takes (bOrMore: at least that
// many) and its check.
struct Kind {
    const char* szName;
    // Must cover the highest argument index the check uses, because ReadLine's count test is what
    // makes that indexing valid.
    size_t uArgs;
    bool bOrMore;
    std::string (*pCheck)(const BuiltHouse&, const Requirement&);
};
constexpr Kind c_aKinds[] = {
    {"point",      2, false, CheckPoint},
    {"box",        4, false, CheckBox},
    {"near",       4, false, CheckNear},
    {"area",       1, true,  CheckObjects},
    {"offset",     4, false, CheckOffset},
    {"room",       3, false, CheckRoom},
    {"hasroom",    1, true,  CheckHasRoom},
    {"ground",     5, false, CheckGround},
    {"terrain",    1, false, CheckTerrain},
    {"trigger",    3, false, CheckTrigger},
    {"hastrigger", 1, false, CheckHasTrigger},
    {"locked",     5, false, CheckLocked},
};

// Gives nullptr for an unknown name. ReadLine rejects such lines, which lets Check use the result
// without a test.
const Kind* FindKind(const std::string& name)
{
    for (const Kind& kind : c_aKinds)
        if (name == kind.szName)
            return &kind;
    return nullptr;
}

// Reads one line into req; an empty string means it read (or held nothing).
std::string ReadLine(const std::string& line, Requirement& req)
{
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string head;
    // A blank or comment line leaves req.kind empty, which is how Parse knows to skip it.
    if (!(words >> head))
        return "";
    size_t uAt = head.find('@');
    req.kind = head.substr(0, uAt);
    const Kind* pKind = FindKind(req.kind);
    if (!pKind)
        return "unknown kind '" + req.kind + "'";
    // No '@' stores mask 0, so the line applies to every house. A locked line may not name houses,
    // because its check handles both the built and the unbuilt state.
    if (uAt == std::string::npos)
        req.houses.push_back(0);
    else if (req.kind == "locked" || !ReadHouses(head.substr(uAt + 1), req.houses))
        return "bad house '" + head.substr(uAt + 1) + "'";
    for (std::string word; words >> word;) {
        i32 v = 0;
        if (!ReadInt(word, v))
            return "not a number: '" + word + "'";
        req.args.push_back(v);
    }
    if (req.args.size() < pKind->uArgs || (!pKind->bOrMore && req.args.size() != pKind->uArgs))
        return "wrong number of values";
    // Comes after the count test, so args[0] exists. Build and CheckLocked later pass it to
    // ExpansionBit unchecked.
    if (req.kind == "locked" && !IsExpansion(req.args[0]))
        return "not an expansion item";
    return "";
}

// The cells of each locked area in the map as it starts, by the line that names it.
std::map<i32, std::vector<i32>> FindAreaCells(const std::vector<Requirement>& requirements)
{
    std::map<i32, std::vector<i32>> areas;
    for (const Requirement& req : requirements) {
        if (req.kind != "locked")
            continue;
        // The subscript creates the entry even if no cell matches, so CheckLocked can report a
        // missing area.
        std::vector<i32>& cells = areas[req.line];
        for (i32 i = 0; i < ContentMap_c_iCells; ++i)
            if (ContentMap.GetCellInfo(i / 256, i % 256).terrain == req.args[1])
                cells.push_back(i);
    }
    return areas;
}

} // namespace

File Parse(std::istream& in)
{
    File file;
    std::string line;
    for (i32 n = 1; std::getline(in, line); ++n) {
        Requirement req;
        req.line = n;
        req.text = line.substr(0, line.find('#'));
        // Cuts trailing spaces. For a text of spaces only, the search gives npos, npos + 1 wraps
        // to 0 and everything is erased.
        req.text.erase(req.text.find_last_not_of(' ') + 1);
        std::string why = ReadLine(line, req);
        // A bad line is recorded and reading goes on, so one pass reports all of them.
        if (!why.empty())
            file.errors.push_back("line " + std::to_string(n) + ": " + line + "  -- " + why);
        else if (!req.kind.empty())
            file.requirements.push_back(req);
    }
    return file;
}

std::vector<House> HousesToCheck(const std::vector<Requirement>& requirements)
{
    std::vector<u16> masks = {0};
    for (i32 i = 0; i < c_iExpansionCount; ++i)
        masks.push_back((u16)(1u << i));
    // Single expansions are in the list already and the full house is added last, so only other
    // combinations named by a line are added, each once. A line with "@a+b" thus adds one house.
    for (const Requirement& req : requirements)
        for (u16 m : req.houses)
            if (std::popcount(m) > 1 && m != c_uEveryExpansion && std::find(masks.begin(), masks.end(), m) == masks.end())
                masks.push_back(m);
    masks.push_back(c_uEveryExpansion);
    std::vector<House> houses;
    for (u16 m : masks)
        houses.push_back(House{m, HouseName(m)});
    return houses;
}

// loadUnbuilt must bring the map back to its starting state on each call, since Build alters the
// shared map for the house before.
std::vector<std::string> Check(const std::vector<Requirement>& requirements, const std::function<bool()>& loadUnbuilt)
{
    if (!loadUnbuilt())
        return {"the map does not load"};
    // Taken right after the first load, while the locked areas still have their own terrain.
    const std::map<i32, std::vector<i32>> areaCells = FindAreaCells(requirements);
    std::vector<std::string> failures;
    for (const House& house : HousesToCheck(requirements)) {
        BuiltHouse built;
        built.pAreaCells = &areaCells;
        if (!loadUnbuilt() || !Build(built, house.built, requirements)) {
            failures.push_back("the house centre is blocked " + house.name);
            // The checks are skipped because the reach and cell tables were not filled.
            continue;
        }
        // A line is tested in each house it applies to, so the same line can fail several times,
        // told apart by the house name at the end.
        for (const Requirement& req : requirements) {
            if (!Applies(req, house.built))
                continue;
            std::string why = FindKind(req.kind)->pCheck(built, req);
            if (!why.empty())
                failures.push_back("line " + std::to_string(req.line) + ": " + req.text + "  -- " + why + ", " + house.name);
        }
    }
    return failures;
}

} // namespace FixedPoints
