#pragma once
// The house's background: 4 x 4 tiles of 512 pixels covering the
// 2048 x 2048 world, atlas entries "MapX0Y0.jpg" ... "MapX3Y3.jpg" (X the
// column, Y the row), drawn under everything else.
#include "core/vyoTypes.h"

class vyoImage;

constexpr i32 WorldMap_c_iTilesPerSide = 4;
constexpr i32 WorldMap_c_iTiles = 16;
constexpr i32 WorldMap_c_iTilePixels = 512;

struct WorldMapTile {
    vyoImage* pImage = nullptr;
    i32 x = 0;
    i32 y = 0;
};

class CWorldMap {
public:
    ~CWorldMap() { Free(); }
    void Load();
    void Free();
    void Draw(vyoPoint ptOrigin, vyoPoint ptClipTopLeft, vyoPoint ptClipBottomRight);
    static bool IsInside(vyoPoint pt) { return pt.x >= 0 && pt.x <= 2047 && pt.y >= 0 && pt.y <= 2047; }
    static vyoPoint RandomPoint();

    // The entry name of tile k (column k / 4, row k % 4).
    static void TileName(i32 k, char* szOut, i32 iSize);
    static vyoPoint TilePosition(i32 k);
    // Whether a tile's 512 x 512 square at its screen position meets the clip.
    static bool TileMeetsClip(vyoPoint ptScreen, vyoPoint ptClipTopLeft, vyoPoint ptClipBottomRight);
    const WorldMapTile& GetTile(i32 k) const { return m_aTiles[k]; }

private:
    WorldMapTile m_aTiles[WorldMap_c_iTiles];
};

extern CWorldMap WorldMap;

// The image side of the tiles (one small file, since it depends on the image
// handles): create a tile image by entry name (none when it cannot be made),
// release it, draw it at a screen position.
vyoImage* WorldMapCreateTileImage(const char* szName);
void WorldMapReleaseTileImage(vyoImage* pImage);
void WorldMapDrawTileImage(vyoImage* pImage, i32 x, i32 y);
