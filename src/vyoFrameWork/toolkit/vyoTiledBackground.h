#pragma once
// The nine-slice panel behind a framed dialog: a grid of equal tiles, the
// corners, edges and centre each taken from one frame of an image grid. The
// framework-wide frame margins let the panel's drawn frame reach past the
// size it reports.
#include "core/vyoTypes.h"

class vyoGraphics;
class vyoImageGrid;

class vyoBackground {
public:
    virtual ~vyoBackground() = default;
};

class vyoTiledBackground : public vyoBackground {
public:
    static constexpr i32 c_iMinTiles = 2;

    vyoTiledBackground(vyoImageGrid* pGrid, i32 iWidth, i32 iHeight);

    // Grows the size to whole tiles (at least 2 × 2).
    virtual void SetSize(i32 iWidth, i32 iHeight);
    virtual i32 GetWidth() const;
    virtual i32 GetHeight() const;
    virtual void Draw(vyoPoint topLeft, f32 fAlpha);

    i32 GetTilesAcross() const { return m_iTilesAcross; }
    i32 GetTilesDown() const { return m_iTilesDown; }
    // Where tile (column, row) is drawn for a panel at topLeft.
    vyoPoint GetTilePosition(vyoPoint topLeft, i32 iColumn, i32 iRow) const;
    // The grid frame of tile (column, row) in a panel of across × down tiles.
    static i32 GetTileFrame(i32 iColumn, i32 iRow, i32 iAcross, i32 iDown);

    static void SetFrameMargins(i32 iLeft, i32 iTop, i32 iRight, i32 iBottom);
    static vyoRect GetFrameMargins();

private:
    static i32 TilesFor(i32 iSize, i32 iMargins, i32 iTile);

    i32 m_iTileWidth = 0;
    i32 m_iTileHeight = 0;
    i32 m_iTilesAcross = c_iMinTiles;
    i32 m_iTilesDown = c_iMinTiles;
    vyoImageGrid* m_pGrid;
    vyoGraphics* m_pGraphics;

    static vyoRect sm_margins; // left, top, right, bottom
};
