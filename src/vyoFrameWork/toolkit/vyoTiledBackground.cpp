/*
 * Covers a requested size with whole tiles and works out where each is drawn and from which frame.
 * The constructor takes the tile size from the grid's first cell, and SetSize turns a size into
 * tile counts that the reported size, the positions and Draw all use. The margins are shared by
 * every panel and read afresh on each call, so they should be set before a panel is sized.
 */
#include "toolkit/vyoTiledBackground.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"

vyoRect vyoTiledBackground::sm_margins = {0, 0, 0, 0};

vyoTiledBackground::vyoTiledBackground(vyoImageGrid* pGrid, i32 iWidth, i32 iHeight)
    : m_pGrid(pGrid), m_pGraphics(vyoGraphics::Instance())
{
    if (pGrid) {
        vyoRect cell = {0, 0, 0, 0};
        pGrid->GetCellRect(0, 0, &cell, false);
        m_iTileWidth = cell.Width();
        m_iTileHeight = cell.Height();
    }
    SetSize(iWidth, iHeight);
}

// Rounds up, so the panel covers the size plus its margins. Size 310, margins 20 and tile 64 give
// 393 / 64 = 6 tiles, which GetWidth reports as 384 - 20 = 364.
i32 vyoTiledBackground::TilesFor(i32 iSize, i32 iMargins, i32 iTile)
{
    // A grid without a picture has no tile size; it keeps the smallest panel.
    if (iTile <= 0)
        return c_iMinTiles;
    const i32 iTiles = (iSize + iMargins + iTile - 1) / iTile;
    return iTiles < c_iMinTiles ? c_iMinTiles : iTiles;
}

void vyoTiledBackground::SetSize(i32 iWidth, i32 iHeight)
{
    m_iTilesAcross = TilesFor(iWidth, sm_margins.x1 + sm_margins.x2, m_iTileWidth);
    m_iTilesDown = TilesFor(iHeight, sm_margins.y1 + sm_margins.y2, m_iTileHeight);
}

i32 vyoTiledBackground::GetWidth() const
{
    return m_iTilesAcross * m_iTileWidth - sm_margins.x1 - sm_margins.x2;
}

i32 vyoTiledBackground::GetHeight() const
{
    return m_iTilesDown * m_iTileHeight - sm_margins.y1 - sm_margins.y2;
}

// Tile (0, 0) starts left of and above topLeft by the margins, so the inner area begins at topLeft
// itself.
vyoPoint vyoTiledBackground::GetTilePosition(vyoPoint topLeft, i32 iColumn, i32 iRow) const
{
    return vyoPoint(topLeft.x - sm_margins.x1 + iColumn * m_iTileWidth,
                    topLeft.y - sm_margins.y1 + iRow * m_iTileHeight);
}

i32 vyoTiledBackground::GetTileFrame(i32 iColumn, i32 iRow, i32 iAcross, i32 iDown)
{
    // Frames by row (top, middle, bottom) and column (left, middle, right).
    static const i32 s_frames[3][3] = {
        {8, 1, 0},
        {3, 7, 2},
        {5, 4, 6},
    };
    // The minimum of two tiles keeps first and last apart, so all four corners appear: a 2 × 2
    // panel uses frames 8, 0, 5 and 6.
    const i32 iCol = iColumn == 0 ? 0 : (iColumn == iAcross - 1 ? 2 : 1);
    const i32 iRowKind = iRow == 0 ? 0 : (iRow == iDown - 1 ? 2 : 1);
    return s_frames[iRowKind][iCol];
}

void vyoTiledBackground::Draw(vyoPoint topLeft, f32 fAlpha)
{
    if (!m_pGraphics || !m_pGrid)
        return;
    for (i32 r = 0; r < m_iTilesDown; ++r) {
        for (i32 c = 0; c < m_iTilesAcross; ++c) {
            const vyoPoint at = GetTilePosition(topLeft, c, r);
            m_pGraphics->DrawFrameAlpha(m_pGrid, at.x, at.y, GetTileFrame(c, r, m_iTilesAcross, m_iTilesDown), fAlpha);
        }
    }
}

// Existing panels shift and report a new size at once, but keep their tile counts until SetSize
// runs again.
void vyoTiledBackground::SetFrameMargins(i32 iLeft, i32 iTop, i32 iRight, i32 iBottom)
{
    sm_margins = vyoRect{iLeft, iTop, iRight, iBottom};
}

vyoRect vyoTiledBackground::GetFrameMargins()
{
    return sm_margins;
}
