/*
 * Turns a cell or frame number into a rectangle or a hit test, on one atlas entry or on an image
 * split over several. The constructors fix the cell sizes, from the entry or from the summed sizes
 * of the parts. Rectangle and hit queries first go through SelectPart, which picks the part and
 * makes the cell relative to it; GetEntry and GetData then answer for that part. Queries therefore
 * change state: the selected part, and with a frame table the entry itself, stay as the last
 * lookup left them.
 */
#include "graphics/vyoImageGrid.h"

#include "core/vyoString.h"
#include "graphics/vyoTexturePages.h"

namespace {

i32 DivOrZero(i32 a, i32 b)
{
    return b > 0 ? a / b : 0;
}

i32 AtLeastOne(i32 v)
{
    return v > 0 ? v : 1;
}

} // namespace

vyoImageGrid::vyoImageGrid(const char* szName, i32 iColumns, i32 iRows)
    : vyoImage(szName), m_iColumns(iColumns), m_iRows(iRows)
{
    vyoAtlasEntry* pEntry = GetEntry();
    if (!pEntry)
        return;
    if (iColumns == 1 && iRows == 1 && pEntry->frames && pEntry->frameCount > 0)
        m_iColumns = pEntry->frameCount;
    m_iCellWidth = DivOrZero(pEntry->width, m_iColumns);
    m_iCellHeight = DivOrZero(pEntry->height, m_iRows);
    m_iCellDrawnWidth = DivOrZero(pEntry->drawnWidth, m_iColumns);
    m_iCellDrawnHeight = DivOrZero(pEntry->drawnHeight, m_iRows);
}

vyoImageGrid::vyoImageGrid(const char* szBaseName, const char* szExtension, i32 iFilesAcross, i32 iFilesDown,
                           i32 iColumns, i32 iRows)
    : m_iColumns(iColumns), m_iRows(iRows)
{
    if (!szBaseName || iFilesAcross < 1 || iFilesDown < 1 || iFilesAcross > ImageGrid_c_iMaxFiles ||
        iFilesDown > ImageGrid_c_iMaxFiles)
        return;
    m_iFilesAcross = iFilesAcross;
    m_iFilesDown = iFilesDown;
    BuildParts(szBaseName, szExtension ? szExtension : "");
    MeasureParts();
}

vyoImageGrid::~vyoImageGrid()
{
    // m_pParts is destroyed before the base class, whose pointer would otherwise still refer to a
    // deleted part.
    SelectData(nullptr);
    ++sm_uDestroyed;
}

void vyoImageGrid::BuildParts(const char* szBaseName, const char* szExtension)
{
    m_pParts.reset(new std::unique_ptr<vyoImageData>[m_iFilesAcross * m_iFilesDown]);
    for (i32 y = 0; y < m_iFilesDown; ++y) {
        for (i32 x = 0; x < m_iFilesAcross; ++x) {
            char szName[128];
            bool bFits = StrFormat(szName, sizeof(szName), "%sx%dy%d%s", szBaseName, x, y, szExtension);
            // A name that does not fit still gets an object, one without entry, so no slot is null
            // and MeasureParts can call through each.
            m_pParts[y * m_iFilesAcross + x].reset(new vyoImageData(bFits ? szName : nullptr));
        }
    }
}

void vyoImageGrid::MeasureParts()
{
    i32 iTotalDrawnWidth = 0, iTotalWidth = 0, iTotalDrawnHeight = 0, iTotalHeight = 0;
    for (i32 x = 0; x < m_iFilesAcross; ++x) {
        vyoAtlasEntry* pEntry = m_pParts[(m_iFilesDown - 1) * m_iFilesAcross + x]->GetEntry();
        if (pEntry) {
            iTotalDrawnWidth += pEntry->drawnWidth;
            iTotalWidth += pEntry->width;
        }
    }
    for (i32 y = 0; y < m_iFilesDown; ++y) {
        vyoAtlasEntry* pEntry = m_pParts[y * m_iFilesAcross + m_iFilesAcross - 1]->GetEntry();
        if (pEntry) {
            iTotalDrawnHeight += pEntry->drawnHeight;
            iTotalHeight += pEntry->height;
        }
    }
    m_iCellDrawnWidth = DivOrZero(iTotalDrawnWidth, m_iColumns);
    m_iCellDrawnHeight = DivOrZero(iTotalDrawnHeight, m_iRows);
    m_iCellWidth = DivOrZero(iTotalWidth, m_iColumns);
    m_iCellHeight = DivOrZero(iTotalHeight, m_iRows);
    m_iPartDrawnWidth = m_pParts[0]->GetDrawnWidth();
    m_iPartDrawnHeight = m_pParts[0]->GetDrawnHeight();
    // The first part sets the cell count for all parts. With drawn part widths 512 and 256 and 6
    // columns, a cell is 768 / 6 = 128 wide and a part counts as 4 columns. AtLeastOne keeps
    // SelectPart from dividing by zero.
    m_iColumnsPerPart = AtLeastOne(DivOrZero(m_iPartDrawnWidth, m_iCellDrawnWidth));
    m_iRowsPerPart = AtLeastOne(DivOrZero(m_iPartDrawnHeight, m_iCellDrawnHeight));
}

i32 vyoImageGrid::FrameColumn(i32 iFrame) const
{
    // With 4 columns, frame 6 is column 2, row 1; a negative frame gives values at or below 0,
    // which SelectPart raises to the first cell.
    return m_iColumns > 0 ? iFrame % m_iColumns : 0;
}

i32 vyoImageGrid::FrameRow(i32 iFrame) const
{
    return m_iColumns > 0 ? iFrame / m_iColumns : 0;
}

void vyoImageGrid::SelectPart(i32* pColumn, i32* pRow)
{
    // Cells before the first are taken as the first: a negative index would
    // select a part outside the array.
    if (*pColumn < 0)
        *pColumn = 0;
    if (*pRow < 0)
        *pRow = 0;
    if (!m_pParts)
        return;
    i32 iCount = m_iFilesAcross * m_iFilesDown;
    // With 4 columns per part and 2 files across, column 5 of row 0 selects part 1 and becomes its
    // column 1. The remainder by iCount wraps cells past the last part back into the array.
    i32 iPart = (*pColumn / m_iColumnsPerPart + m_iFilesAcross * (*pRow / m_iRowsPerPart)) % iCount;
    SelectData(m_pParts[iPart].get());
    *pColumn %= m_iColumnsPerPart;
    *pRow %= m_iRowsPerPart;
}

void vyoImageGrid::LookUpFrame(i32 iColumn, i32 iRow, vyoRect* pRect, bool bSource)
{
    vyoAtlasEntry* pEntry = GetEntry();
    i32 iIndex = iRow * (m_pParts ? m_iColumnsPerPart : m_iColumns) + iColumn;
    *pRect = {0, 0, 0, 0};
    if (!pEntry->frames || iIndex < 0 || iIndex >= pEntry->frameCount)
        return;
    const vyoAtlasFrame& frame = pEntry->frames[iIndex];
    // From here the entry itself is overwritten, so use its place and offset before looking up
    // another frame. An index outside the table has already returned and left it unchanged.
    pEntry->x = frame.x;
    pEntry->y = frame.y;
    pEntry->offsetX = frame.offsetX;
    pEntry->offsetY = frame.offsetY;
    // The drawn size scales by the entry's ratio: a frame 50 wide in an entry of width 100 drawn
    // at 200 comes out 100 wide.
    if (bSource) {
        *pRect = {0, 0, frame.width, frame.height};
    } else {
        *pRect = {0, 0, DivOrZero(frame.width * pEntry->drawnWidth, pEntry->width),
                  DivOrZero(frame.height * pEntry->drawnHeight, pEntry->height)};
    }
}

void vyoImageGrid::LookUpCell(i32 iColumn, i32 iRow, vyoRect* pRect, bool bFrameMode, bool bSource)
{
    SelectPart(&iColumn, &iRow);
    // SelectPart limits cells only from below; without parts, this is what holds a cell past the
    // end at the last one.
    if (iColumn > m_iColumns - 1)
        iColumn = m_iColumns - 1;
    if (iRow > m_iRows - 1)
        iRow = m_iRows - 1;
    vyoAtlasEntry* pEntry = GetEntry();
    if (bFrameMode && pEntry && (pEntry->flags & (eAtlasFlag_Frames8 | eAtlasFlag_Frames12))) {
        LookUpFrame(iColumn, iRow, pRect, bSource);
        return;
    }
    i32 iWidth = bSource ? m_iCellWidth : m_iCellDrawnWidth;
    i32 iHeight = bSource ? m_iCellHeight : m_iCellDrawnHeight;
    pRect->x1 = iColumn * iWidth;
    pRect->y1 = iRow * iHeight;
    pRect->x2 = pRect->x1 + iWidth;
    pRect->y2 = pRect->y1 + iHeight;
}

void vyoImageGrid::GetCellRect(i32 iColumn, i32 iRow, vyoRect* pRect, bool bFrameMode)
{
    LookUpCell(iColumn, iRow, pRect, bFrameMode, false);
}

void vyoImageGrid::GetCellSourceRect(i32 iColumn, i32 iRow, vyoRect* pRect)
{
    LookUpCell(iColumn, iRow, pRect, true, true);
}

void vyoImageGrid::GetFrameRect(i32 iFrame, vyoRect* pRect, bool bFrameMode)
{
    GetCellRect(FrameColumn(iFrame), FrameRow(iFrame), pRect, bFrameMode);
}

bool vyoImageGrid::HitTestCell(i32 iColumn, i32 iRow, vyoPoint p)
{
    SelectPart(&iColumn, &iRow);
    vyoImageData* pData = GetData();
    if (!pData)
        return false;
    // Column 2 of 32-pixel cells with p.x = 5 tests x = 69 of the selected part.
    return pData->HitTest(iColumn * m_iCellDrawnWidth + p.x, iRow * m_iCellDrawnHeight + p.y);
}

bool vyoImageGrid::HitTestFrame(i32 iFrame, vyoPoint p)
{
    return HitTestCell(FrameColumn(iFrame), FrameRow(iFrame), p);
}
