// Image and shape drawing of the graphics facade: every draw becomes quads,
// filled rectangles and lines of the renderer, in game pixels.
#include "graphics/vyoDrawSink.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImage.h"
#include "graphics/vyoImageGrid.h"
#include "graphics/vyoTexturePages.h"

#include <algorithm>

namespace {

// The smallest colour with a non-zero alpha byte. A colour whose alpha byte is 0 therefore draws
// the image untinted instead of invisible.
constexpr vyoColor c_uTintThreshold = 0x1000000;

struct Colour {
    f32 r, g, b, a;
};

// Colour components reach the renderer as bytes, so anything outside 0..1
// (an alpha above 1 from a fade, say) would wrap around there.
f32 Clamp01(f32 v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

f32 ColourByte(vyoColor color, i32 iShift)
{
    // Red is at shift 0, green at 8, blue at 16 and alpha at 24; byte 255 becomes 1.0.
    return (f32)((color >> iShift) & 0xFF) / 255.0f;
}

Colour Plain(f32 fAlpha)
{
    return {1.0f, 1.0f, 1.0f, Clamp01(fAlpha)};
}

// Below 0x1000000 a colour means no tint; otherwise its bytes tint the
// image and its alpha byte scales the given alpha.
Colour Tint(vyoColor color, f32 fAlpha)
{
    if (color < c_uTintThreshold)
        return Plain(fAlpha);
    // The two alphas multiply: alpha byte 128 with fAlpha 0.5 gives 128 x 0.5 / 255, about 0.25.
    return {ColourByte(color, 0), ColourByte(color, 8), ColourByte(color, 16),
            Clamp01((f32)(color >> 24) * fAlpha / 255.0f)};
}

// How a frame is scaled: by a whole percentage, whose offset and centring
// are worked in integers, or by a zoom factor.
struct Scale {
    bool bPercent;
    i32 iPercent;
    // Set in both modes, because DrawCell sizes the quad with it even for a percentage.
    f32 fZoom;
};

Scale Percent(i32 iPercent)
{
    return {true, iPercent, (f32)iPercent / 100.0f};
}

Scale Zoom(f32 fZoom)
{
    return {false, 0, fZoom};
}

i32 ScaledOffset(i32 iOffset, const Scale& scale)
{
    // Both ways cut towards zero: an offset of 7 at 50 percent becomes 3, and -7 becomes -3.
    return scale.bPercent ? iOffset * scale.iPercent / 100 : (i32)((f32)iOffset * scale.fZoom);
}

i32 CentringShift(i32 iSize, const Scale& scale)
{
    // Half of what the size loses: 41 at 50 percent shrinks to 20, and (41 - 20) / 2 shifts by 10.
    // Above 100 percent the result is negative, so the frame grows to the left and upwards too.
    if (scale.bPercent)
        return (iSize - iSize * scale.iPercent / 100) / 2;
    return (i32)(((f32)iSize - scale.fZoom * (f32)iSize) * 0.5f);
}

bool Quad(vyoAtlasEntry* pEntry, vyoPoint tl, vyoPoint br, const vyoRect& src, const Colour& c, u8 uCentre = 0,
          f32 fScale = 1.0f)
{
    return vyoDrawSink::Current()->DrawQuad(pEntry, tl, br, vyoPoint(src.x1, src.y1), vyoPoint(src.x2, src.y2),
                                            uCentre, c.r, c.g, c.b, c.a, fScale);
}

vyoRect WholeEntry(const vyoAtlasEntry* pEntry)
{
    // The source spans the entry's stored size while the destination uses its drawn size; where
    // the two differ, the quad stretches the picture.
    return {0, 0, pEntry->width, pEntry->height};
}

// A whole image; bOffset adds the entry's draw offset. With centre the quad
// keeps its full size and the batcher scales it about its centre.
void DrawWhole(vyoImage* pImage, i32 x, i32 y, i32 iPercent, bool bCentre, bool bOffset, const Colour& c)
{
    vyoAtlasEntry* pEntry = pImage ? pImage->GetEntry() : nullptr;
    if (!pEntry)
        return;
    vyoPoint tl(x, y);
    if (bOffset) {
        // The draw offset is added at full size whatever the percentage, unlike in DrawCell, which
        // scales it.
        tl.x += pEntry->offsetX;
        tl.y += pEntry->offsetY;
    }
    if (bCentre) {
        vyoPoint br(tl.x + pEntry->drawnWidth, tl.y + pEntry->drawnHeight);
        Quad(pEntry, tl, br, WholeEntry(pEntry), c, 1, (f32)iPercent / 100.0f);
        return;
    }
    // Without centring the size is worked out here, so the top-left corner stays put: a drawn
    // width of 64 at 75 percent gives 48.
    vyoPoint br(tl.x + pEntry->drawnWidth * iPercent / 100, tl.y + pEntry->drawnHeight * iPercent / 100);
    Quad(pEntry, tl, br, WholeEntry(pEntry), c);
}

// One cell of a grid: looks the frame up (which places a frame-table entry),
// then scales its drawn rectangle from the top-left or about the centre of
// the grid's regular cell.
void DrawCell(vyoImageGrid* pGrid, i32 x, i32 y, i32 iColumn, i32 iRow, bool bCentre, const Colour& c,
              const Scale& scale)
{
    if (!pGrid)
        return;
    vyoRect drawn, src;
    pGrid->GetCellRect(iColumn, iRow, &drawn, true);
    pGrid->GetCellSourceRect(iColumn, iRow, &src);
    // Fetched after the two lookups because looking a frame up is what places its entry. Fetched
    // earlier, it could belong to the frame drawn before.
    vyoAtlasEntry* pEntry = pGrid->GetEntry();
    if (!pEntry)
        return;
    // The offset shrinks or grows with the frame, so a trimmed frame keeps its place within the
    // scaled cell.
    vyoPoint tl(x + ScaledOffset(pEntry->offsetX, scale), y + ScaledOffset(pEntry->offsetY, scale));
    if (bCentre) {
        vyoRect cell;
        // Passing false asks for the regular cell, not the drawn rectangle. The shift then does
        // not depend on how a single frame is trimmed, and the frames of an animation stay on a
        // common centre.
        pGrid->GetCellRect(iColumn, iRow, &cell, false);
        tl.x += CentringShift(cell.Width(), scale);
        tl.y += CentringShift(cell.Height(), scale);
    }
    // The corner is added before the cut to whole pixels: a width of 33 at half size from x = 10
    // ends at 26.5, which becomes 26.
    vyoPoint br((i32)(scale.fZoom * (f32)drawn.Width() + (f32)tl.x), (i32)(scale.fZoom * (f32)drawn.Height() + (f32)tl.y));
    Quad(pEntry, tl, br, src, c);
}

void DrawFrameCell(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, bool bCentre, const Colour& c, const Scale& scale)
{
    // The null test has to come first, since the frame number is split into column and row by the
    // grid itself.
    if (pGrid)
        DrawCell(pGrid, x, y, pGrid->FrameColumn(iFrame), pGrid->FrameRow(iFrame), bCentre, c, scale);
}

bool IsStacked(const vyoImageGrid* pGrid)
{
    // The grid must not be null; DrawFrameAlpha tests that before it calls.
    return pGrid->IsSplit() && pGrid->GetColumns() == 1 && pGrid->GetRows() == 1 && pGrid->GetFilesDown() >= 2;
}

// A one-cell split grid of several file rows: each file row's first part
// fills its band of the whole picture. The source is kept within the part,
// since the grid's cell spans the height of all of them.
void DrawStacked(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, const Colour& c)
{
    vyoRect whole;
    // The frame number serves just to get the size of the whole picture. The loop below picks the
    // parts by file row.
    pGrid->GetCellRect(pGrid->FrameColumn(iFrame), pGrid->FrameRow(iFrame), &whole, false);
    i32 iDown = pGrid->GetFilesDown();
    for (i32 i = 0; i < iDown; ++i) {
        vyoRect src;
        pGrid->GetCellSourceRect(0, i, &src);
        // Each source lookup selects another part, so the entry has to be read again inside the
        // loop. A part without an entry leaves its band empty and the others are still drawn.
        vyoAtlasEntry* pEntry = pGrid->GetEntry();
        if (!pEntry)
            continue;
        src.x2 = std::min<i32>(src.x2, pEntry->width);
        src.y2 = std::min<i32>(src.y2, pEntry->height);
        // Multiplying before dividing keeps rounding from adding up: a height of 101 in 3 bands
        // puts the tops at 0, 33 and 67.
        i32 iTop = y + whole.Height() * i / iDown;
        Quad(pEntry, vyoPoint(x, iTop), vyoPoint(x + whole.Width(), iTop + whole.Height() / iDown), src, c);
    }
}

bool IsWhollyOutside(const vyoRect& r, const vyoRect& clip)
{
    // The comparisons are strict, so a rectangle that just touches the clip's edge is not outside;
    // TrimTo then leaves it with no width or height.
    return r.x1 > clip.x2 || r.x2 < clip.x1 || r.y1 > clip.y2 || r.y2 < clip.y1;
}

void TrimTo(vyoRect* pRect, const vyoRect& clip)
{
    // Expects a rectangle that meets the clip. One lying apart from it would come out with its
    // corners crossed, which is why the callers test first.
    pRect->x1 = std::max(pRect->x1, clip.x1);
    pRect->y1 = std::max(pRect->y1, clip.y1);
    pRect->x2 = std::min(pRect->x2, clip.x2);
    pRect->y2 = std::min(pRect->y2, clip.y2);
}

bool IsInside(i32 x, i32 y, const vyoRect& clip)
{
    // The right and bottom edges count as inside here, whereas DrawAxisLine treats them as
    // exclusive.
    return x >= clip.x1 && x <= clip.x2 && y >= clip.y1 && y <= clip.y2;
}

} // namespace

void vyoGraphics::DrawImage(vyoImage* pImage, i32 x, i32 y)
{
    DrawWhole(pImage, x, y, 100, false, true, Plain(1.0f));
}

void vyoGraphics::DrawImageAlpha(vyoImage* pImage, i32 x, i32 y, f32 fAlpha)
{
    DrawWhole(pImage, x, y, 100, false, true, Plain(fAlpha));
}

void vyoGraphics::DrawImageScaled(vyoImage* pImage, i32 x, i32 y, i32 iPercent, bool bCentre)
{
    DrawWhole(pImage, x, y, iPercent, bCentre, true, Plain(1.0f));
}

void vyoGraphics::DrawImageScaledAlpha(vyoImage* pImage, i32 x, i32 y, i32 iPercent, bool bCentre, f32 fAlpha)
{
    DrawWhole(pImage, x, y, iPercent, bCentre, true, Plain(fAlpha));
}

void vyoGraphics::DrawImageTinted(vyoImage* pImage, i32 x, i32 y, vyoColor color, f32 fAlpha)
{
    // Passes false for the offset, so x and y are the picture's own corner, unlike in the other
    // image draws.
    DrawWhole(pImage, x, y, 100, false, false, Tint(color, fAlpha));
}

void vyoGraphics::DrawFrame(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame)
{
    DrawFrameCell(pGrid, x, y, iFrame, false, Plain(1.0f), Percent(100));
}

void vyoGraphics::DrawFrameAlpha(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, f32 fAlpha)
{
    // Stacked grids are handled just here; the other frame draws treat them as ordinary cells.
    if (pGrid && IsStacked(pGrid))
        DrawStacked(pGrid, x, y, iFrame, Plain(fAlpha));
    else
        DrawFrameCell(pGrid, x, y, iFrame, false, Plain(fAlpha), Percent(100));
}

void vyoGraphics::DrawFrameScaled(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, i32 iPercent, bool bCentre)
{
    DrawFrameCell(pGrid, x, y, iFrame, bCentre, Plain(1.0f), Percent(iPercent));
}

void vyoGraphics::DrawFrameScaledAlpha(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, i32 iPercent, bool bCentre,
                                       f32 fAlpha)
{
    DrawFrameCell(pGrid, x, y, iFrame, bCentre, Plain(fAlpha), Percent(iPercent));
}

void vyoGraphics::DrawFrameZoomed(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, bool bCentre, f32 fAlpha, f32 fZoom)
{
    DrawFrameCell(pGrid, x, y, iFrame, bCentre, Plain(fAlpha), Zoom(fZoom));
}

void vyoGraphics::DrawFrameTinted(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, vyoColor color, i32 iPercent,
                                  bool bCentre, f32 fAlpha)
{
    DrawFrameCell(pGrid, x, y, iFrame, bCentre, Tint(color, fAlpha), Percent(iPercent));
}

void vyoGraphics::DrawFrameTintedZoomed(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, vyoColor color, f32 fAlpha,
                                        f32 fZoom)
{
    DrawFrameCell(pGrid, x, y, iFrame, false, Tint(color, fAlpha), Zoom(fZoom));
}

void vyoGraphics::DrawGridCellScaled(vyoImageGrid* pGrid, i32 x, i32 y, i32 iRow, i32 iColumn, i32 iPercent,
                                     bool bCentre)
{
    // The row comes before the column in this signature, but DrawCell takes the column first.
    DrawCell(pGrid, x, y, iColumn, iRow, bCentre, Plain(1.0f), Percent(iPercent));
}

void vyoGraphics::DrawGridCellScaledAlpha(vyoImageGrid* pGrid, i32 x, i32 y, i32 iRow, i32 iColumn, i32 iPercent,
                                          bool bCentre, f32 fAlpha)
{
    // Goes through the frame number: row 2, column 3 of a grid with 5 columns is frame 13.
    // GetColumns is why the grid is tested for null here.
    if (pGrid)
        DrawFrameCell(pGrid, x, y, iRow * pGrid->GetColumns() + iColumn, bCentre, Plain(fAlpha), Percent(iPercent));
}

void vyoGraphics::FillRect(vyoRect* pRect, vyoColor color)
{
    FillRectRGBA(pRect, ColourByte(color, 0), ColourByte(color, 8), ColourByte(color, 16), ColourByte(color, 24));
}

void vyoGraphics::FillRectRGBA(vyoRect* pRect, f32 r, f32 g, f32 b, f32 a)
{
    if (!pRect)
        return;
    vyoDrawSink* pSink = vyoDrawSink::Current();
    // The sink says whether clipping is on, while the rectangle comes from the facade; SetClipRect
    // and ClearClipRect keep the two in step.
    if (pSink->IsClipEnabled()) {
        if (IsWhollyOutside(*pRect, m_impl.clip))
            return;
        // The trimmed corners are written into the caller's rectangle, which keeps them after the
        // call.
        TrimTo(pRect, m_impl.clip);
    }
    pSink->FillRect(vyoPoint(pRect->x1, pRect->y1), vyoPoint(pRect->x2, pRect->y2), Clamp01(r), Clamp01(g), Clamp01(b),
                    Clamp01(a));
}

void vyoGraphics::DrawRect(vyoRect* pRect, vyoColor color)
{
    if (!pRect)
        return;
    // Each edge includes both its end points, so the outline takes in column x2 and row y2:
    // corners (0, 0) and (10, 5) give an outline 11 wide and 6 high.
    vyoRect r = *pRect;
    DrawAxisLine(r.x1, r.y1, r.x2, r.y1, color);
    DrawAxisLine(r.x2, r.y1, r.x2, r.y2, color);
    DrawAxisLine(r.x2, r.y2, r.x1, r.y2, color);
    DrawAxisLine(r.x1, r.y2, r.x1, r.y1, color);
}

void vyoGraphics::DrawAxisLine(i32 x1, i32 y1, i32 x2, i32 y2, vyoColor color)
{
    vyoRect r;
    // The line becomes a rectangle one pixel thick. Ends may come in either order, and the + 1
    // takes in the far one: x from 9 to 5 at y = 3 fills 5 to 10, right exclusive. Equal points
    // give one pixel; a slanted line draws nothing.
    if (x1 == x2)
        r = {x1, std::min(y1, y2), x1 + 1, std::max(y1, y2) + 1};
    else if (y1 == y2)
        r = {std::min(x1, x2), y1, std::max(x1, x2) + 1, y1 + 1};
    else
        return;
    const vyoRect& clip = m_impl.clip;
    // This test runs whether or not the sink clips, so after ClearClipRect lines are still held to
    // the screen.
    if (!(r.x1 < clip.x2 && clip.x1 < r.x2 && r.y1 < clip.y2 && clip.y1 < r.y2))
        return;
    TrimTo(&r, clip);
    FillRect(&r, color);
}

void vyoGraphics::DrawLine(i32 x1, i32 y1, i32 x2, i32 y2, vyoColor color, f32 fStartAlpha, f32 fEndAlpha)
{
    // A line is drawn whole or not at all: one end outside the clip drops it, without cutting it
    // at the edge.
    if (!IsInside(x1, y1, m_impl.clip) || !IsInside(x2, y2, m_impl.clip))
        return;
    // The colour's alpha byte is not used; the two alpha arguments let the line fade along its
    // length.
    f32 r = ColourByte(color, 0), g = ColourByte(color, 8), b = ColourByte(color, 16);
    vyoDrawSink::Current()->DrawLine((f32)x1, (f32)y1, (f32)x2, (f32)y2, r, g, b, Clamp01(fStartAlpha), r, g, b,
                                     Clamp01(fEndAlpha));
}
