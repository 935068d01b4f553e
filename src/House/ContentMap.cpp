/*
 * Keeps the house as a grid of 256 by 256 cells, 8 pixels each and packed into one 32-bit word,
 * and answers where objects, terrain and free ground are. Furniture footprints are tested against
 * the grid, merged into it and taken out again. Two derived indexes speed up the searches: object
 * counts with row spans, kept in step by StoreCell or rebuilt by CountFreeObjects, and terrain
 * counts, rebuilt on demand when the revision has moved. Code that writes cells directly must
 * therefore raise the revision and call CountFreeObjects.
 */
#include "House/ContentMap.h"
#include "Utils/BundleNotes.h"
#include "core/vyoString.h"
#include "House/FootprintFile.h"
#include "House/HouseFile.h"
#include "House/HouseGameState.h"
#include "core/vyoRecord.h"
#include "core/vyoLog.h"
#include "core/vyoRandom.h"
#include <algorithm>

CContentMap ContentMap;

namespace {

// Bit 0 is blocking, 1-3 the low terrain bits, 11-17 the low object bits, 18-24 the room, 25-28
// the extra value, 29 the high object bit and 30-31 the high terrain bits. Bits 4-10 belong to no
// field, and encoding leaves them 0.
constexpr u32 c_uBlockingMask = 1u;
constexpr i32 c_iTerrainLowShift = 1;
constexpr i32 c_iObjectLowShift = 11;
constexpr i32 c_iRoomShift = 18;
constexpr i32 c_iExtraShift = 25;
constexpr i32 c_iObjectHighShift = 29;
constexpr i32 c_iTerrainHighShift = 30;

// FindObject collects at most this many free cells (2 while silent) and
// this many blocked ones.
constexpr i32 c_iMaxFreeHits = 1024;
constexpr i32 c_iMaxFreeHitsSilent = 2;
constexpr i32 c_iMaxBlockedHits = 10;

// Free neighbours tried around a blocked hit, as (row, column) offsets.
constexpr i32 c_aNeighbourOffsets[12][2] = {
    {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {1, 1},
    {-1, -1}, {-1, 1}, {0, 2}, {0, -2}, {2, 0}, {-2, 0},
};

// A walk of FindOpenPosition crosses the world at most twice; anything
// longer circles a centre that is not usable.
constexpr i32 c_iMaxOpenPositionSteps = 4096;

struct CellPos {
    i32 row;
    i32 column;
};

i32 ClampCoord(i32 v, i32 lo, i32 hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Counts the cells of rows [r0, r1] x columns [c0, c1] that pass the test,
// draws one of them and returns its row and column; false when none passes.
template <typename Test>
bool PickCandidate(i32 r0, i32 r1, i32 c0, i32 c1, Test test, i32& iRowOut, i32& iColumnOut)
{
    // The test runs twice over the same cells and must answer the same both times, as the draw is
    // an index into the first pass's count. No random number is used when nothing passes.
    i32 iCount = 0;
    for (i32 r = r0; r <= r1; ++r)
        for (i32 c = c0; c <= c1; ++c)
            if (test(r, c))
                ++iCount;
    if (iCount == 0)
        return false;
    i32 k = RandomInt(iCount);
    for (i32 r = r0; r <= r1; ++r)
        for (i32 c = c0; c <= c1; ++c)
            if (test(r, c) && k-- == 0) {
                iRowOut = r;
                iColumnOut = c;
                return true;
            }
    return false;
}

} // namespace

// Values too large for their field lose their high bits: a room of 128 is stored as 0. Object 200
// is split into 72 in the low field and 1 in the high bit; terrain 13 into 5 and 1.
u32 CContentMap::EncodeCell(const ContentCell& cell)
{
    u32 t = (u32)cell.terrain & 0x1Fu;
    u32 o = (u32)cell.object & 0xFFu;
    return (cell.blocking ? c_uBlockingMask : 0u)
        | ((t & 7u) << c_iTerrainLowShift)
        | ((o & 0x7Fu) << c_iObjectLowShift)
        | (((u32)cell.room & 0x7Fu) << c_iRoomShift)
        | (((u32)cell.extra & 0xFu) << c_iExtraShift)
        | ((o >> 7) << c_iObjectHighShift)
        | ((t >> 3) << c_iTerrainHighShift);
}

// The widths bound the results, object to 0-255 and terrain to 0-31, so callers may use them as
// table indexes without a check.
ContentCell CContentMap::DecodeWord(u32 w)
{
    ContentCell cell;
    cell.blocking = (w & c_uBlockingMask) != 0;
    cell.terrain = (i32)(((w >> c_iTerrainLowShift) & 7u) | ((w >> c_iTerrainHighShift) << 3));
    cell.object = (i32)(((w >> c_iObjectLowShift) & 0x7Fu) | (((w >> c_iObjectHighShift) & 1u) << 7));
    cell.room = (i32)((w >> c_iRoomShift) & 0x7Fu);
    cell.extra = (i32)((w >> c_iExtraShift) & 0xFu);
    return cell;
}

bool CContentMap::ReadCmap()
{
    return ReadCmapFile(HouseGameState()->GetDataPath("cmap.dat"));
}

// Fills the grid with as many whole cells as the file holds, up to the full
// grid; bytes beyond the grid are ignored. A missing file keeps the grid.
bool CContentMap::ReadCmapFile(const char* szPath)
{
    static u8 s_aBytes[ContentMap_c_uFileBytes];
    HouseFileRead read = ReadHouseFile(szPath, s_aBytes, sizeof(s_aBytes));
    if (!read.bOpened) {
        NoteBundleFile("cmap.dat", "is missing", "the house map keeps what it held");
        return false;
    }
    vyoByteReader reader(s_aBytes, read.uBytes);
    // The loop below writes the words directly, past StoreCell, so the revision is raised here and
    // the object index rebuilt after it.
    ++m_uRevision;
    for (u32& uCell : m_aCells)
        if (!reader.ReadU32(uCell))
            break;
    CountFreeObjects();
    bool bExact = read.uBytes == sizeof(s_aBytes) && !read.bLonger;
    if (!bExact) {
        char szProblem[96];
        StrFormat(szProblem, sizeof szProblem, "holds %zu bytes%s, expected %u", read.uBytes, read.bLonger ? " and more" : "",
                  ContentMap_c_uFileBytes);
        NoteBundleFile("cmap.dat", szProblem, read.bLonger ? "the bytes after the map are ignored" : "the cells it lacks keep what they held");
    }
    // False does not mean nothing was loaded: a file that is too short or too long has still
    // filled the cells it could.
    return bExact;
}

std::unique_ptr<FootprintFile> CContentMap::LoadFootprint(const char* szName)
{
    // One byte more than the largest file, to tell a file that is too long.
    static u8 s_aBytes[FootprintFile_c_uMaxBytes + 1];
    // A null name is taken quietly as no footprint, while a named file that is missing is noted.
    if (!szName)
        return nullptr;
    HouseFileRead read = ReadHouseFile(HouseGameState()->GetDataPath(szName), s_aBytes, sizeof(s_aBytes));
    if (!read.bOpened) {
        NoteBundleFile(szName, "is missing", "the piece has no footprint");
        return nullptr;
    }
    return FootprintFile::FromBytes(s_aBytes, read.uBytes, szName);
}

void CContentMap::Clear()
{
    // A zero word is a free cell without terrain, object or room, so afterwards every counted cell
    // is a free cell of object 0.
    std::fill(m_aCells, m_aCells + ContentMap_c_iCells, 0u);
    CountFreeObjects();
    ++m_uRevision;
    m_iSearchStatus = eSearchStatus_Found;
    m_iSearchX = m_iSearchY = 0;
}

// Coordinates outside the grid read the nearest border cell. Callers for whom that would be a
// wrong answer must test the range themselves.
void CContentMap::LoadCell(i32 iRow, i32 iColumn)
{
    iRow = ClampCoord(iRow, 0, 255);
    iColumn = ClampCoord(iColumn, 0, 255);
    m_uScratch = m_aCells[iRow * 256 + iColumn];
}

ContentCell CContentMap::GetCellInfo(i32 iRow, i32 iColumn)
{
    LoadCell(iRow, iColumn);
    return DecodeCell();
}

// Unlike a read, a write outside the grid is dropped, not moved to the border.
void CContentMap::SetCellInfo(i32 iRow, i32 iColumn, const ContentCell& cell)
{
    if (InGrid(iRow, iColumn))
        StoreCell(iRow * 256 + iColumn, EncodeCell(cell));
}

// Pixels become cells by division: the point (100, 20) lies in row 2, column 12.
ContentCell CContentMap::GetInfoAt(vyoPoint pt)
{
    return GetCellInfo(pt.y / 8, pt.x / 8);
}

bool CContentMap::IsOpenGround(vyoPoint pt)
{
    ContentCell cell = GetInfoAt(pt);
    return cell.terrain == ContentMap_c_iTerrainOpenGround && !cell.blocking && cell.object == 0;
}

namespace {

// The blocked hits come in the order the scan found them.
vyoPoint FreeNeighbourOfBlocked(CContentMap& map, const CellPos* pBlocked, i32 iBlocked)
{
    // All twelve neighbours of one hit are tried before the next hit, the directly adjacent ones
    // first. The range test is needed because GetCellInfo would answer for a border cell instead.
    // (0, 0) means that no neighbour is free.
    for (i32 i = 0; i < iBlocked; ++i) {
        for (const auto& offset : c_aNeighbourOffsets) {
            i32 r = pBlocked[i].row + offset[0];
            i32 c = pBlocked[i].column + offset[1];
            if (r >= 0 && r < 256 && c >= 0 && c < 256 && !map.GetCellInfo(r, c).blocking)
                return CContentMap::CellToWorld(r, c);
        }
    }
    return vyoPoint(0, 0);
}

} // namespace

// Draws among the object's free cells, or else settles for a free cell beside a blocked one; both
// leave the status at Found. A result of (0, 0) is explained by the status: NoCell when the object
// is nowhere, OnlyBlocked when it is walled in.
vyoPoint CContentMap::FindObject(i32 iObject)
{
    m_iSearchStatus = eSearchStatus_Found;
    // The limit cuts the sweep short, so only the hits nearest the bottom of the map take part in
    // the draw: the first two found while silent.
    const i32 iFreeLimit = HouseGameState()->IsSilent() ? c_iMaxFreeHitsSilent : c_iMaxFreeHits;
    CellPos aFree[c_iMaxFreeHits];
    CellPos aBlocked[c_iMaxBlockedHits];
    i32 iFree = 0, iBlocked = 0;
    // The sweep runs from the last row and column to the first; the index
    // skips the rows and columns where the object is not.
    const bool bIndexed = iObject >= 0 && iObject < 256;
    // Row 0 is left out here, and column 0 through the index, which never holds border cells. An
    // object number outside 0-255 skips the sweep and ends as NoCell.
    for (i32 r = 255; bIndexed && r >= 1 && iFree < iFreeLimit; --r) {
        if (m_aObjectRowCount[iObject][r] == 0)
            continue;
        const i32 iFirst = m_aObjectRowFirst[iObject][r];
        // The span may hold cells of other objects: with the object in columns 10, 12 and 40, all
        // 31 cells are looked at, so each one is tested.
        for (i32 c = m_aObjectRowLast[iObject][r]; c >= iFirst && iFree < iFreeLimit; --c) {
            ContentCell cell = GetCellInfo(r, c);
            if (cell.object != iObject)
                continue;
            if (!cell.blocking)
                aFree[iFree++] = CellPos{r, c};
            else if (iBlocked < c_iMaxBlockedHits)
                aBlocked[iBlocked++] = CellPos{r, c};
        }
    }
    if (iFree > 0) {
        CellPos hit = aFree[RandomInt(iFree)];
        return CellToWorld(hit.row, hit.column);
    }
    if (iBlocked == 0) {
        m_iSearchStatus = eSearchStatus_NoCell;
        return vyoPoint(0, 0);
    }
    vyoPoint ptNeighbour = FreeNeighbourOfBlocked(*this, aBlocked, iBlocked);
    if (ptNeighbour != vyoPoint(0, 0))
        return ptNeighbour;
    m_iSearchStatus = eSearchStatus_OnlyBlocked;
    // The search position is set for this outcome alone; after any other result it keeps an older
    // value and must not be read.
    vyoPoint ptFirst = CellToWorld(aBlocked[0].row, aBlocked[0].column);
    m_iSearchX = ptFirst.x;
    m_iSearchY = ptFirst.y;
    return vyoPoint(0, 0);
}


bool CContentMap::GetObjectPosition(i32 iObject, vyoPoint& ptOut)
{
    ptOut = FindObject(iObject);
    return ptOut != vyoPoint(0, 0);
}

// Only free cells count. An object whose cells are all blocked gives false here, although
// FindObject may still find a place beside it.
bool CContentMap::ContainsObject(i32 iObject)
{
    return iObject >= 0 && iObject < 256 && m_aFreeObjectCells[iObject] > 0;
}

// The first row and column are the map's border and never count.
bool CContentMap::IsCountedCell(i32 iIndex) { return iIndex / 256 != 0 && iIndex % 256 != 0; }

// Writes one cell and adjusts the object index by the difference between the old and the new word,
// so the old one has to be decoded before it is overwritten.
void CContentMap::StoreCell(i32 iIndex, u32 uWord)
{
    const ContentCell old = DecodeWord(m_aCells[iIndex]);
    m_aCells[iIndex] = uWord;
    // Raised before the border test, because the terrain index counts border cells too.
    ++m_uRevision;
    if (!IsCountedCell(iIndex))
        return;
    const ContentCell cell = DecodeWord(uWord);
    // Each flag counts as 0 or 1: a free cell that becomes blocked under the same object takes 1
    // off and adds nothing.
    m_aFreeObjectCells[old.object] -= !old.blocking;
    m_aFreeObjectCells[cell.object] += !cell.blocking;
    // The cell is written first, so that a row looked at again sees it.
    if (old.object != cell.object) {
        RemoveFromObjectRow(old.object, iIndex / 256, iIndex % 256);
        AddToObjectRow(cell.object, iIndex / 256, iIndex % 256);
    }
}

// StoreCell only adjusts the index by differences, so it needs a correct count to start from.
CContentMap::CContentMap() { CountFreeObjects(); }

// Free and blocked cells both widen the span. At a count of 0 the old ends are stale, and the new
// column replaces both.
void CContentMap::AddToObjectRow(i32 iObject, i32 iRow, i32 iColumn)
{
    u16& uCount = m_aObjectRowCount[iObject][iRow];
    u8& uFirst = m_aObjectRowFirst[iObject][iRow];
    u8& uLast = m_aObjectRowLast[iObject][iRow];
    if (uCount == 0 || iColumn < uFirst)
        uFirst = (u8)iColumn;
    if (uCount == 0 || iColumn > uLast)
        uLast = (u8)iColumn;
    ++uCount;
}

void CContentMap::RemoveFromObjectRow(i32 iObject, i32 iRow, i32 iColumn)
{
    u16& uCount = m_aObjectRowCount[iObject][iRow];
    if (uCount == 0)
        return;
    // Taking an inner cell away leaves the span valid. With columns 10, 12 and 40, losing 12 keeps
    // 10 to 40, while losing 40 calls for a rescan that gives 10 to 12.
    --uCount;
    // An end of the row's span went: the row is short, look again.
    if (uCount > 0 && (iColumn == m_aObjectRowFirst[iObject][iRow] || iColumn == m_aObjectRowLast[iObject][iRow]))
        RescanObjectRow(iObject, iRow);
}

void CContentMap::RescanObjectRow(i32 iObject, i32 iRow)
{
    // Column 0 is never counted, so 0 can stand for no cell found yet.
    i32 iFirst = 0, iLast = 0;
    for (i32 c = 1; c < ContentMap_c_iSize; ++c)
        if (DecodeWord(m_aCells[iRow * 256 + c]).object == iObject) {
            iFirst = iFirst == 0 ? c : iFirst;
            iLast = c;
        }
    m_aObjectRowFirst[iObject][iRow] = (u8)iFirst;
    m_aObjectRowLast[iObject][iRow] = (u8)iLast;
}

void CContentMap::CountFreeObjects()
{
    // The first and last columns need no reset, as AddToObjectRow ignores them while a row's count
    // is 0.
    std::fill(std::begin(m_aFreeObjectCells), std::end(m_aFreeObjectCells), 0);
    std::fill(&m_aObjectRowCount[0][0], &m_aObjectRowCount[0][0] + 256 * ContentMap_c_iSize, (u16)0);
    for (i32 i = 0; i < ContentMap_c_iCells; ++i) {
        if (!IsCountedCell(i))
            continue;
        const ContentCell cell = DecodeWord(m_aCells[i]);
        m_aFreeObjectCells[cell.object] += !cell.blocking;
        AddToObjectRow(cell.object, i / 256, i % 256);
    }
}

vyoPoint CContentMap::RandomOpenPointInRect(vyoPoint ptCentre, i32 iWidth, i32 iHeight, bool bAllowWater, bool bAllowObjects, i32 iTerrain)
{
    // The rectangle is given by its centre, and both edges belong to it: centre 100 and width 40
    // span pixels 80 to 120, which are columns 10 to 15.
    const i32 iLeft = ptCentre.x - iWidth / 2, iRight = ptCentre.x + iWidth / 2;
    const i32 iTop = ptCentre.y - iHeight / 2, iBottom = ptCentre.y + iHeight / 2;
    if (iLeft >= 2048 || iTop >= 2048)
        return vyoPoint(0, 0);
    const i32 c0 = iLeft <= -8 ? 0 : iLeft / 8, c1 = iRight >= 2048 ? 255 : iRight / 8;
    const i32 r0 = iTop <= -8 ? 0 : iTop / 8, r1 = iBottom >= 2048 ? 255 : iBottom / 8;
    // A blocking cell never qualifies; the flags relax only the water and object tests, and
    // terrain 0 asks for no particular kind.
    auto isCandidate = [&](i32 r, i32 c) {
        ContentCell cell = GetCellInfo(r, c);
        return !cell.blocking
            && (bAllowWater || cell.terrain != ContentMap_c_iTerrainWater)
            && (bAllowObjects || cell.object == 0)
            && (iTerrain == 0 || cell.terrain == iTerrain);
    };
    i32 iRow = 0, iColumn = 0;
    if (!PickCandidate(r0, r1, c0, c1, isCandidate, iRow, iColumn))
        return vyoPoint(0, 0);
    i32 dx = RandomInt(8);
    i32 dy = RandomInt(8);
    // An edge cell may reach past the rectangle: column 15 covers pixels 120 to 127, and the clamp
    // brings them back to 120.
    return vyoPoint(ClampCoord(iColumn * 8 + dx, iLeft, iRight), ClampCoord(iRow * 8 + dy, iTop, iBottom));
}

bool CContentMap::IsUsableOpenCell(i32 iRow, i32 iColumn, bool bAllowWater)
{
    ContentCell cell = GetCellInfo(iRow, iColumn);
    return !cell.blocking && (bAllowWater || cell.terrain != ContentMap_c_iTerrainWater);
}

// Walks from the point in the given direction (4 up, 5 right, 6 down,
// 7 left, anything else toward the house centre) until the ground is usable.
// A walk that leaves the world starts again toward the centre; a walk that
// finds nothing there ends on the usable cell nearest the centre.
vyoPoint CContentMap::FindOpenPosition(vyoPoint pt, i32 iDirection, bool bAllowWater)
{
    // The start is brought into the world first, because a walk that runs off the map comes back
    // to this point.
    const vyoPoint ptStart(ClampCoord(pt.x, 0, 2047), ClampCoord(pt.y, 0, 2047));
    vyoPoint p = ptStart;
    for (i32 iStep = 0; iStep < c_iMaxOpenPositionSteps; ++iStep) {
        if (IsUsableOpenCell(p.y / 8, p.x / 8, bAllowWater))
            return p;
        switch (iDirection) {
        case 4: p.y -= 2; break;
        case 5: p.x += 2; break;
        case 6: p.y += 2; break;
        case 7: p.x -= 2; break;
        default:
            // Each axis moves by itself and never rests: at the centre it keeps stepping 2 away
            // and 2 back, so only the step limit ends a walk that finds nothing.
            p.x += p.x < ContentMap_c_ptHouseCentre.x ? 2 : -2;
            p.y += p.y < ContentMap_c_ptHouseCentre.y ? 2 : -2;
            break;
        }
        // From (500, 10) going up, the sixth step reaches y -2; the walk then restarts at (500,
        // 10), and -1 selects the default case.
        if (p.x < 0 || p.x > 2047 || p.y < 0 || p.y > 2047) {
            p = ptStart;
            iDirection = -1;
        }
    }
    return NearestUsableCell(ptStart, bAllowWater);
}

// The centre of the usable cell nearest the house centre, in growing square
// rings; the given point when the whole map is unusable.
vyoPoint CContentMap::NearestUsableCell(vyoPoint ptFrom, bool bAllowWater)
{
    const i32 r0 = ContentMap_c_ptHouseCentre.y / 8, c0 = ContentMap_c_ptHouseCentre.x / 8;
    // Ring 0 is the centre cell itself. Rings may cross the map's edge, where the InGrid test
    // keeps a clamped border cell from being taken for one outside. Adding 4 gives the middle of
    // the cell.
    for (i32 d = 0; d < 256; ++d) {
        for (i32 r = r0 - d; r <= r0 + d; ++r) {
            for (i32 c = c0 - d; c <= c0 + d; ++c) {
                bool bOnRing = r == r0 - d || r == r0 + d || c == c0 - d || c == c0 + d;
                if (bOnRing && InGrid(r, c) && IsUsableOpenCell(r, c, bAllowWater))
                    return vyoPoint(c * 8 + 4, r * 8 + 4);
            }
        }
    }
    return ptFrom;
}

void CContentMap::RefreshTerrainIndex()
{
    // Any number of writes between two draws costs a single rebuild, made at the next draw.
    if (m_uTerrainIndexRevision == m_uRevision)
        return;
    m_uTerrainIndexRevision = m_uRevision;
    std::fill(&m_aTerrainRowCells[0][0], &m_aTerrainRowCells[0][0] + 32 * ContentMap_c_iSize, (u16)0);
    std::fill(std::begin(m_aTerrainCells), std::end(m_aTerrainCells), 0);
    for (i32 i = 0; i < ContentMap_c_iCells; ++i) {
        const ContentCell cell = DecodeWord(m_aCells[i]);
        if (cell.blocking)
            continue;
        // Entry 0 is the total over all terrains, so a cell of terrain 0 is counted there alone
        // and not a second time below.
        ++m_aTerrainRowCells[0][i / 256];
        ++m_aTerrainCells[0];
        if (cell.terrain != 0) {
            ++m_aTerrainRowCells[cell.terrain][i / 256];
            ++m_aTerrainCells[cell.terrain];
        }
    }
}

// Draws one of the terrain's free cells, counted in row-major order (terrain
// 0: any free cell); false, without a draw, when it has none.
bool CContentMap::PickTerrainCell(i32 iTerrain, i32& iRowOut, i32& iColumnOut)
{
    // The tables have 32 entries, and this test keeps a wrong terrain number from reading past
    // them.
    if (iTerrain < 0 || iTerrain >= 32)
        return false;
    RefreshTerrainIndex();
    if (m_aTerrainCells[iTerrain] == 0)
        return false;
    i32 k = RandomInt(m_aTerrainCells[iTerrain]);
    i32 r = 0;
    // Skips whole rows until the draw falls inside one: with 3, 0 and 5 cells in the first rows, a
    // draw of 4 ends in row 2 with 1 left, its second cell. The loop stops within the grid because
    // the row counts add up to the total.
    while (k >= m_aTerrainRowCells[iTerrain][r])
        k -= m_aTerrainRowCells[iTerrain][r++];
    for (i32 c = 0; c < 256; ++c) {
        const ContentCell cell = DecodeWord(m_aCells[r * 256 + c]);
        // This test must match the one RefreshTerrainIndex counts with, or the remaining number
        // would point at the wrong cell.
        if (!cell.blocking && (iTerrain == 0 || cell.terrain == iTerrain) && k-- == 0) {
            iRowOut = r;
            iColumnOut = c;
            return true;
        }
    }
    return false;
}

vyoPoint CContentMap::RandomPointInTerrain(i32 iTerrain)
{
    i32 iRow = 0, iColumn = 0;
    // A terrain without free cells falls back to any free cell, and a map without any to the
    // middle of the world.
    if (!PickTerrainCell(iTerrain, iRow, iColumn))
        return iTerrain != 0 ? RandomPointInTerrain(0) : vyoPoint(1024, 1024);
    i32 dx = RandomInt(8);
    i32 dy = RandomInt(8);
    return vyoPoint(iColumn * 8 + dx, iRow * 8 + dy);
}

// The methods that read a footprint's cells call this first; it covers the pointer and the size,
// not the origin.
bool CContentMap::IsUsableView(const FootprintView& view)
{
    return view.cells && view.width > 0 && view.height > 0
        && view.width <= FootprintView_c_iMaxSide && view.height <= FootprintView_c_iMaxSide;
}

void CContentMap::MergeFootprintCell(i32 iIndex, u32 uViewCell)
{
    ContentCell grid = DecodeWord(m_aCells[iIndex]);
    ContentCell piece = DecodeWord(uViewCell);
    ContentCell merged = grid;
    // A piece can add blocking but never lift it. Its terrain and object replace the grid's when
    // they are not 0, its room only fills an empty one, and the grid's extra value stays.
    merged.blocking = piece.blocking || grid.blocking;
    if (piece.terrain != 0)
        merged.terrain = piece.terrain;
    if (piece.object != 0)
        merged.object = piece.object;
    if (grid.room == 0 && piece.room != 0)
        merged.room = piece.room;
    StoreCell(iIndex, EncodeCell(merged));
}

// Null comes back both for an unusable view and when no copy was asked for. A copy belongs to the
// caller and serves to undo this stamp through RestoreFootprint, with the same view and position.
std::unique_ptr<CoveredCells> CContentMap::StampFootprint(const FootprintView& view, vyoPoint ptTopLeft, bool bKeepCovered)
{
    if (!IsUsableView(view))
        return nullptr;
    // The point is the footprint's top left corner; the view's origin is not applied here, as it
    // is in CanPlaceFootprint.
    const i32 r0 = ptTopLeft.y / 8, c0 = ptTopLeft.x / 8;
    std::unique_ptr<CoveredCells> pCovered;
    if (bKeepCovered) {
        pCovered = std::make_unique<CoveredCells>();
        pCovered->cells = std::make_unique<u32[]>((size_t)view.width * view.height);
        pCovered->view = view;
        // The copied view still points at the piece's own cells, so it is redirected to the saved
        // ones.
        pCovered->view.cells = pCovered->cells.get();
        // The copy is made before any merging and takes the whole rectangle. Cells off the map
        // stay 0, and RestoreFootprint passes over them.
        for (i32 r = 0; r < view.height; ++r)
            for (i32 c = 0; c < view.width; ++c)
                if (InGrid(r0 + r, c0 + c))
                    pCovered->cells[r * view.width + c] = m_aCells[(r0 + r) * 256 + c0 + c];
    }
    for (i32 r = 0; r < view.height; ++r)
        for (i32 c = 0; c < view.width; ++c) {
            u32 uCell = view.cells[r * view.width + c];
            // A zero word is a gap in the footprint, and the grid under it is left alone.
            if (uCell != 0 && InGrid(r0 + r, c0 + c))
                MergeFootprintCell((r0 + r) * 256 + c0 + c, uCell);
        }
    return pCovered;
}

// Puts whole saved words back, but only under the piece's own cells, so changes made since in its
// gaps survive. Where pieces overlap, the last one stamped has to be restored first; otherwise an
// older copy wipes out the newer piece's marks.
void CContentMap::RestoreFootprint(const FootprintView& view, vyoPoint ptTopLeft, const CoveredCells& covered)
{
    // One index serves both arrays, so their width and height must agree.
    if (!IsUsableView(view) || !covered.cells || covered.view.width != view.width || covered.view.height != view.height)
        return;
    const i32 r0 = ptTopLeft.y / 8, c0 = ptTopLeft.x / 8;
    ++m_uRevision;
    for (i32 r = 0; r < view.height; ++r)
        for (i32 c = 0; c < view.width; ++c) {
            i32 i = r * view.width + c;
            if (view.cells[i] != 0 && InGrid(r0 + r, c0 + c))
                StoreCell((r0 + r) * 256 + c0 + c, covered.cells[i]);
        }
}

bool CContentMap::CanPlaceFootprint(vyoPoint pt, const FootprintView& view)
{
    // A footprint with an empty side fits anywhere; one without cells or with too long a side fits
    // nowhere.
    if (view.width == 0 || view.height == 0)
        return true;
    if (!IsUsableView(view))
        return false;
    // In 64 bits: a point and an origin from anywhere in i32 may lie more
    // than 2^31 apart.
    const i64 r0 = ((i64)pt.y - view.originY) / 8, c0 = ((i64)pt.x - view.originX) / 8;
    for (i32 r = 0; r < view.height; ++r)
        for (i32 c = 0; c < view.width; ++c) {
            u32 uCell = view.cells[r * view.width + c];
            if (uCell == 0)
                continue;
            const i64 iRow = r0 + r, iColumn = c0 + c;
            // Only the piece's own cells have to be on the map; its gaps may hang over the edge.
            if (!InGrid(iRow, iColumn))
                return false;
            ContentCell grid = GetCellInfo((i32)iRow, (i32)iColumn);
            ContentCell piece = DecodeWord(uCell);
            bool bRuleHolds = true;
            // The piece's extra value says what the ground must already match: 1 blocking, 2
            // terrain, 3 object, 4 blocking and terrain. Other values ask nothing.
            switch (piece.extra) {
            case 1: bRuleHolds = grid.blocking == piece.blocking; break;
            case 2: bRuleHolds = grid.terrain == piece.terrain; break;
            case 3: bRuleHolds = grid.object == piece.object; break;
            case 4: bRuleHolds = grid.blocking == piece.blocking && grid.terrain == piece.terrain; break;
            default: break;
            }
            // Water refuses the piece under any rule, even rule 2 with water as the piece's own
            // terrain.
            if (!bRuleHolds || grid.terrain == ContentMap_c_iTerrainWater)
                return false;
            // Two different objects may not share a cell; the same object, or none on either side,
            // is accepted.
            if (grid.object != 0 && piece.object != 0 && grid.object != piece.object)
                return false;
        }
    return true;
}

bool CContentMap::FootprintHasObject(const FootprintView& view, i32 iObject)
{
    if (!IsUsableView(view))
        return false;
    for (i32 i = 0; i < view.width * view.height; ++i)
        if (DecodeWord(view.cells[i]).object == iObject)
            return true;
    return false;
}

vyoPoint CContentMap::RandomFootprintCell(const FootprintView& view, i32 iObject)
{
    constexpr i32 c_iMaxHits = 200;
    if (!IsUsableView(view))
        return vyoPoint(-1, -1);
    i32 aHits[c_iMaxHits];
    i32 iHits = 0;
    // Hits are gathered in row order and stop at 200, so later cells of a larger footprint are
    // never drawn.
    for (i32 i = 0; i < view.width * view.height && iHits < c_iMaxHits; ++i)
        if (DecodeWord(view.cells[i]).object == iObject)
            aHits[iHits++] = i;
    if (iHits == 0)
        return vyoPoint(-1, -1);
    i32 iIndex = aHits[RandomInt(iHits)];
    // The point is relative to the footprint's top left corner. In a piece 3 cells wide, index 7
    // is column 1, row 2, which gives (12, 20).
    return vyoPoint((iIndex % view.width) * 8 + 4, (iIndex / view.width) * 8 + 4);
}

void CContentMap::ReplaceTerrain(i32 iFrom, i32 iTo, bool bBlocking, bool bClearRoom, i32 iRoomToClear, i32 iObjectToClear)
{
    ++m_uRevision;
    for (u32& uWord : m_aCells) {
        ContentCell cell = DecodeWord(uWord);
        if (cell.terrain != iFrom)
            continue;
        cell.terrain = iTo;
        // Set outright in both directions, so a blocked cell can become free here.
        cell.blocking = bBlocking;
        // Zero means opposite things in the two filters: room 0 clears any room, provided
        // bClearRoom is set, while object 0 clears no object.
        if (bClearRoom && (iRoomToClear == 0 || iRoomToClear == cell.room))
            cell.room = 0;
        if (iObjectToClear != 0 && iObjectToClear == cell.object)
            cell.object = 0;
        uWord = EncodeCell(cell);
    }
    // The words were changed in place, so the object index is rebuilt once here instead of being
    // adjusted cell by cell.
    CountFreeObjects();
}
