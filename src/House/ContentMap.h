#pragma once
// The house world's model of the ground: 256 x 256 cells of 32 bits, one
// per 8 x 8 pixels of the 2048 x 2048 world. A cell says whether it blocks
// walking, what kind of ground it is, which object or hot spot lies on it,
// which room it belongs to, and a small extra number (a walk-over trigger in
// the house map, a placement rule in a furniture footprint).
#include "core/vyoTypes.h"
#include <memory>

constexpr i32 ContentMap_c_iSize = 256;                  // cells per side
constexpr i32 ContentMap_c_iCells = 256 * 256;
constexpr i32 ContentMap_c_iCellPixels = 8;
constexpr i32 ContentMap_c_iWorldPixels = 2048;
constexpr u32 ContentMap_c_uFileBytes = 4 * 256 * 256;   // "cmap.dat"
constexpr i32 ContentMap_c_iTerrainWater = 5;
constexpr i32 ContentMap_c_iTerrainOpenGround = 2;
// Where the toward-the-centre walk of FindOpenPosition heads.
constexpr vyoPoint ContentMap_c_ptHouseCentre = vyoPoint(795, 1500);

struct ContentCell {
    bool blocking = false;
    i32 terrain = 0;   // 0-31
    i32 object = 0;    // 0-255
    i32 room = 0;      // 0-127
    i32 extra = 0;     // 0-15
    bool operator==(const ContentCell&) const = default;
};

// A furniture footprint view: cells row-major in the cell layout above; a
// cell of 0 does not belong to the footprint. The cells are owned elsewhere.
struct FootprintView {
    i32 originX = 0;
    i32 originY = 0;
    i32 width = 0;
    i32 height = 0;
    const u32* cells = nullptr;
};
constexpr i32 FootprintView_c_iMaxSide = 256;

// The grid cells a stamped footprint covered, shaped like its view.
struct CoveredCells {
    FootprintView view;
    std::unique_ptr<u32[]> cells;
};

struct FootprintFile;

enum eSearchStatus {
    eSearchStatus_Found = 0,
    eSearchStatus_NoCell = 1,
    eSearchStatus_OnlyBlocked = 2,
};

class CContentMap {
public:
    // The open map of a fresh program, its object index built.
    CContentMap();
    static u32 EncodeCell(const ContentCell& cell);
    static ContentCell DecodeWord(u32 uWord);
    // Whether a raw cell word blocks a walker (water too, unless allowed).
    static bool WordBlocksWalker(u32 uWord, bool bAllowWater)
    {
        constexpr u32 c_uTerrainBits = 0xC000000Eu;
        constexpr u32 c_uWaterBits = 5u << 1;
        return (uWord & 1u) != 0 || (!bAllowWater && (uWord & c_uTerrainBits) == c_uWaterBits);
    }
    // The grid, row-major, for code that sweeps all of it.
    const u32* GetCells() const { return m_aCells; }
    // Counts the changes of the grid, so that what is derived from all of
    // it (the path search's blocked cells) is derived again only after one.
    u32 GetRevision() const { return m_uRevision; }

    // Loading and cell access.
    bool ReadCmap();
    bool ReadCmapFile(const char* szPath);
    void Clear();
    ContentCell GetCellInfo(i32 iRow, i32 iColumn);
    void SetCellInfo(i32 iRow, i32 iColumn, const ContentCell& cell);
    ContentCell GetInfoAt(vyoPoint pt);
    bool IsBlocking(vyoPoint pt) { return GetInfoAt(pt).blocking; }
    i32 GetTerrain(vyoPoint pt) { return GetInfoAt(pt).terrain; }
    i32 GetRoom(vyoPoint pt) { return GetInfoAt(pt).room; }
    i32 GetExtra(vyoPoint pt) { return GetInfoAt(pt).extra; }
    bool IsOpenGround(vyoPoint pt);
    static vyoPoint CellToWorld(i32 iRow, i32 iColumn) { return vyoPoint(iColumn * 8, iRow * 8); }
    void LoadCell(i32 iRow, i32 iColumn);
    ContentCell DecodeCell() const { return DecodeWord(m_uScratch); }

    // Searches.
    vyoPoint FindObject(i32 iObject);
    bool GetObjectPosition(i32 iObject, vyoPoint& ptOut);
    i32 GetSearchStatus() const { return m_iSearchStatus; }
    vyoPoint GetSearchPosition() const { return vyoPoint(m_iSearchX, m_iSearchY); }
    bool ContainsObject(i32 iObject);
    vyoPoint RandomOpenPointInRect(vyoPoint ptCentre, i32 iWidth, i32 iHeight, bool bAllowWater, bool bAllowObjects, i32 iTerrain);
    vyoPoint FindOpenPosition(vyoPoint pt, i32 iDirection, bool bAllowWater);
    vyoPoint RandomPointInTerrain(i32 iTerrain);

    // Footprints. LoadFootprint reads a footprint file of the bundle's data
    // folder whole; null when it is missing or refused (FootprintFile.h).
    static std::unique_ptr<FootprintFile> LoadFootprint(const char* szName);
    std::unique_ptr<CoveredCells> StampFootprint(const FootprintView& view, vyoPoint ptTopLeft, bool bKeepCovered);
    void RestoreFootprint(const FootprintView& view, vyoPoint ptTopLeft, const CoveredCells& covered);
    bool CanPlaceFootprint(vyoPoint pt, const FootprintView& view);
    static bool FootprintHasObject(const FootprintView& view, i32 iObject);
    static vyoPoint RandomFootprintCell(const FootprintView& view, i32 iObject);

    // Terrain relabelling (house expansions).
    void ReplaceTerrain(i32 iFrom, i32 iTo, bool bBlocking, bool bClearRoom, i32 iRoomToClear, i32 iObjectToClear);

private:
    static bool InGrid(i64 iRow, i64 iColumn) { return iRow >= 0 && iRow < 256 && iColumn >= 0 && iColumn < 256; }
    static bool IsUsableView(const FootprintView& view);
    bool IsUsableOpenCell(i32 iRow, i32 iColumn, bool bAllowWater);
    vyoPoint NearestUsableCell(vyoPoint ptFrom, bool bAllowWater);
    void MergeFootprintCell(i32 iIndex, u32 uViewCell);
    // Every write goes through StoreCell (or rebuilds through
    // CountFreeObjects), which keeps the free-cell counts that let
    // ContainsObject answer without a sweep of the map, and the object
    // index of FindObject.
    static bool IsCountedCell(i32 iIndex);
    void StoreCell(i32 iIndex, u32 uWord);
    void CountFreeObjects();
    // The terrain index: per terrain, the free cells of each row, so that a
    // random point is drawn without a sweep of the map. Built again from the
    // grid on the first draw after a change.
    void RefreshTerrainIndex();
    bool PickTerrainCell(i32 iTerrain, i32& iRowOut, i32& iColumnOut);
    // The object index, kept by the same writes: per object id and row,
    // how many counted cells carry the object and its first and last
    // column there, so that FindObject visits only those cells, in the
    // order of the whole sweep (same hits, same draws).
    void AddToObjectRow(i32 iObject, i32 iRow, i32 iColumn);
    void RemoveFromObjectRow(i32 iObject, i32 iRow, i32 iColumn);
    void RescanObjectRow(i32 iObject, i32 iRow);

    i32 m_iSearchStatus = eSearchStatus_Found;
    i32 m_iSearchX = 0;
    i32 m_iSearchY = 0;
    u32 m_aCells[ContentMap_c_iCells] = {};
    u32 m_uScratch = 0;
    // Per object id, the free cells of rows and columns 1-255 that carry it.
    i32 m_aFreeObjectCells[256] = {ContentMap_c_iCells - 2 * ContentMap_c_iSize + 1};
    u16 m_aObjectRowCount[256][ContentMap_c_iSize] = {};
    u8 m_aObjectRowFirst[256][ContentMap_c_iSize] = {};
    u8 m_aObjectRowLast[256][ContentMap_c_iSize] = {};
    u32 m_uRevision = 0;
    // Slot 0 counts the free cells of every terrain; slot t those of terrain t.
    u16 m_aTerrainRowCells[32][ContentMap_c_iSize] = {};
    i32 m_aTerrainCells[32] = {};
    u32 m_uTerrainIndexRevision = ~0u;
};

extern CContentMap ContentMap;
