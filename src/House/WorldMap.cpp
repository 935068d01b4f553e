/*
 * Loads the background tiles into a fixed array, draws those that meet a clip rectangle and
 * releases them again. Name and position both follow from the tile index, and Load fills them in
 * together. A tile without an image stays null, and Draw and Free pass over it.
 */
#include "House/WorldMap.h"
#include "core/vyoRandom.h"
#include "core/vyoString.h"

CWorldMap WorldMap;

void CWorldMap::TileName(i32 k, char* szOut, i32 iSize)
{
    StrFormat(szOut, (size_t)iSize, "%sX%01dY%01d.jpg", "Map", k / 4, k % 4);
}

vyoPoint CWorldMap::TilePosition(i32 k)
{
    // Tile 6 is column 1, row 2, so it lies at (512, 1024).
    return vyoPoint(WorldMap_c_iTilePixels * (k / 4), WorldMap_c_iTilePixels * (k % 4));
}

void CWorldMap::Load()
{
    Free();
    for (i32 k = 0; k < WorldMap_c_iTiles; ++k) {
        char szName[32];
        TileName(k, szName, sizeof(szName));
        vyoPoint pt = TilePosition(k);
        m_aTiles[k].pImage = WorldMapCreateTileImage(szName);
        m_aTiles[k].x = pt.x;
        m_aTiles[k].y = pt.y;
    }
}

void CWorldMap::Free()
{
    for (WorldMapTile& tile : m_aTiles) {
        if (tile.pImage)
            WorldMapReleaseTileImage(tile.pImage);
        // Cleared so that a second Free, from Load or the destructor, releases nothing twice.
        tile.pImage = nullptr;
    }
}

bool CWorldMap::TileMeetsClip(vyoPoint s, vyoPoint ptClipTopLeft, vyoPoint ptClipBottomRight)
{
    // Touching edges count: a tile at s.x = -512 ends at 0 and still meets a clip that starts at
    // 0.
    return s.x <= ptClipBottomRight.x && s.x + WorldMap_c_iTilePixels >= ptClipTopLeft.x
        && s.y <= ptClipBottomRight.y && s.y + WorldMap_c_iTilePixels >= ptClipTopLeft.y;
}

void CWorldMap::Draw(vyoPoint ptOrigin, vyoPoint ptClipTopLeft, vyoPoint ptClipBottomRight)
{
    for (const WorldMapTile& tile : m_aTiles) {
        vyoPoint s(tile.x - ptOrigin.x, tile.y - ptOrigin.y);
        if (tile.pImage && TileMeetsClip(s, ptClipTopLeft, ptClipBottomRight))
            WorldMapDrawTileImage(tile.pImage, s.x, s.y);
    }
}

vyoPoint CWorldMap::RandomPoint()
{
    i32 x = RandomInt(2048);
    i32 y = RandomInt(2048);
    return vyoPoint(x < 0 ? 0 : (x > 2047 ? 2047 : x), y < 0 ? 0 : (y > 2047 ? 2047 : y));
}
