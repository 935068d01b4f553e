/*
 * Turns image ids into image, strip or grid objects, built on first use and owned by the manager.
 * An id is first resolved to a table row, and the row's kind decides which of its three handles is
 * filled. The Get calls then count a reference, while PeekFrames and the drawing calls use the
 * same handles uncounted. Release can delete a row's handles, so a pointer obtained earlier must
 * not be used after that or after DestroyInstance.
 */
#include "Utils/ImageManager.h"

#include "graphics/vyoGraphics.h"
#include "graphics/vyoImage.h"
#include "graphics/vyoImageGrid.h"
#include "graphics/vyoImageStrip.h"

#include <climits>

namespace {

constexpr vyoColor c_uEmailTextColor = 0xFF804C05;
constexpr vyoColor c_uWhite = 0xFFFFFFFF;

const ImageTableRow& RowAt(i32 iRow)
{
    return CImageTable::GetRows()[iRow];
}

eImageKind KindAt(i32 iRow)
{
    // Row -1 counts as kind None, so the Fetch methods answer null for it before they index the
    // table or m_rows.
    return iRow < 0 ? eImageKind_None : CImageTable::KindOf(RowAt(iRow));
}

} // namespace

CImageManager* CImageManager::sm_pInstance = nullptr;

CImageManager* CImageManager::Instance()
{
    if (!sm_pInstance)
        sm_pInstance = new CImageManager();
    return sm_pInstance;
}

void CImageManager::DestroyInstance()
{
    // The pointer is cleared so that a later Instance call builds a new manager with empty rows
    // instead of returning the deleted one.
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

CImageManager::CImageManager()
{
    // The marker is -2 because -1 is a real answer, "no row". Ids without a row are thus
    // remembered too and searched for only once.
    for (i32& iRow : m_rowCache)
        iRow = c_iNotLookedUp;
}

// Defined here, where the image classes are complete; the header only declares them, and
// unique_ptr needs the full type to delete its object.
CImageManager::~CImageManager() = default;

i32 CImageManager::RowOf(i32 iId)
{
    if (iId < 0 || iId > ImageTable_c_iMaxId)
        return -1;
    if (m_rowCache[iId] == c_iNotLookedUp)
        m_rowCache[iId] = CImageTable::FindRowIndex(iId);
    return m_rowCache[iId];
}

i32 CImageManager::RowOf(i32 iId) const
{
    if (iId < 0 || iId > ImageTable_c_iMaxId)
        return -1;
    // A const call cannot fill the cache, so it searches the table each time until the other
    // overload has stored the row.
    return m_rowCache[iId] == c_iNotLookedUp ? CImageTable::FindRowIndex(iId) : m_rowCache[iId];
}

vyoImage* CImageManager::FetchImage(i32 iRow)
{
    // A strip or grid is returned as its base vyoImage, so GetImage works for each kind of row and
    // shares the handle with GetStrip.
    switch (KindAt(iRow)) {
    case eImageKind_Plain:
        if (!m_rows[iRow].pImage)
            m_rows[iRow].pImage.reset(new vyoImage(RowAt(iRow).file));
        return m_rows[iRow].pImage.get();
    case eImageKind_Strip:
        return FetchStrip(iRow);
    case eImageKind_Grid:
        return FetchGrid(iRow);
    default:
        return nullptr;
    }
}

vyoImageStrip* CImageManager::FetchStrip(i32 iRow)
{
    if (KindAt(iRow) != eImageKind_Strip)
        return nullptr;
    const ImageTableRow& row = RowAt(iRow);
    if (!m_rows[iRow].pStrip)
        m_rows[iRow].pStrip.reset(new vyoImageStrip(row.file, row.columns));
    return m_rows[iRow].pStrip.get();
}

vyoImageGrid* CImageManager::FetchGrid(i32 iRow)
{
    if (KindAt(iRow) != eImageKind_Grid)
        return nullptr;
    const ImageTableRow& row = RowAt(iRow);
    if (!m_rows[iRow].pGrid) {
        // A nonzero filesAcross selects the constructor that also takes the extension and the
        // number of files across and down; otherwise the single file name is enough.
        if (row.filesAcross != 0)
            m_rows[iRow].pGrid.reset(
                new vyoImageGrid(row.file, row.extension, row.filesAcross, row.filesDown, row.columns, row.rows));
        else
            m_rows[iRow].pGrid.reset(new vyoImageGrid(row.file, row.columns, row.rows));
    }
    return m_rows[iRow].pGrid.get();
}

vyoImageGrid* CImageManager::FetchFrames(i32 iRow)
{
    if (KindAt(iRow) == eImageKind_Strip)
        return FetchStrip(iRow);
    return FetchGrid(iRow);
}

void CImageManager::AddReference(i32 iRow)
{
    // The count stops at INT_MAX, since going past it would be signed overflow, which is
    // undefined.
    if (m_rows[iRow].iRefCount < INT_MAX)
        ++m_rows[iRow].iRefCount;
}

vyoImage* CImageManager::GetImage(i32 iId)
{
    i32 iRow = RowOf(iId);
    // Counted adds a reference only when the handle is not null. This also keeps row -1 from being
    // used as an index into m_rows.
    return Counted(iRow, FetchImage(iRow));
}

vyoImageStrip* CImageManager::GetRowStrip(i32 iId)
{
    i32 iRow = RowOf(iId);
    return Counted(iRow, FetchStrip(iRow));
}

vyoImageGrid* CImageManager::PeekFrames(i32 iId)
{
    const i32 iRow = RowOf(iId);
    if (iRow < 0 || (KindAt(iRow) != eImageKind_Grid && KindAt(iRow) != eImageKind_Strip))
        return nullptr;
    return FetchFrames(iRow);
}

vyoImageGrid* CImageManager::GetStrip(i32 iId)
{
    i32 iRow = RowOf(iId);
    return Counted(iRow, FetchFrames(iRow));
}

void CImageManager::Release(i32 iId, bool bForce)
{
    i32 iRow = RowOf(iId);
    // The count cannot fall below zero, and at zero even a forced release does nothing. A handle
    // made only by drawing therefore stays.
    if (iRow < 0 || m_rows[iRow].iRefCount == 0)
        return;
    RowState& state = m_rows[iRow];
    --state.iRefCount;
    // With three references a forced release deletes the handles and sets the count to 0, leaving
    // the other two holders with dead pointers. Unforced, the handles go only with the last
    // reference, and only if the row has unloadWhenUnused; otherwise they wait for the next use.
    if (bForce || (state.iRefCount == 0 && RowAt(iRow).unloadWhenUnused)) {
        state.pImage.reset();
        state.pStrip.reset();
        state.pGrid.reset();
        state.iRefCount = 0;
    }
}

i32 CImageManager::GetRefCount(i32 iId) const
{
    i32 iRow = RowOf(iId);
    return iRow < 0 ? 0 : m_rows[iRow].iRefCount;
}

const char* CImageManager::GetFileName(i32 iId) const
{
    i32 iRow = RowOf(iId);
    return iRow < 0 ? nullptr : RowAt(iRow).file;
}

// Each call takes a reference through GetStrip, so it needs a matching Release of the same image
// id. Kinds other than 1 and 2 share the last frame.
vyoImageGrid* CImageManager::GetDialogFrame(i32 iKind)
{
    if (iKind == 1)
        return GetStrip(eImage_Dlgemailgrid);
    return GetStrip(iKind == 2 ? eImage_OrangeDlgTileGrid : eImage_OrangeDlgTileGrid_419);
}

vyoColor CImageManager::GetDialogTextColor(i32 iKind) const
{
    return iKind == 1 ? c_uEmailTextColor : c_uWhite;
}

void CImageManager::DrawCentered(i32 iId, i32 x, i32 y)
{
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    i32 iRow = RowOf(iId);
    if (!pGraphics || iRow < 0)
        return;
    // Grids and strips: frame 0 about its cell.
    if (KindAt(iRow) == eImageKind_Grid || KindAt(iRow) == eImageKind_Strip) {
        vyoImageGrid* pGrid = KindAt(iRow) == eImageKind_Grid ? FetchGrid(iRow) : FetchStrip(iRow);
        vyoRect cell;
        // The cell is measured rather than the whole sheet: with a cell 64 wide and x at 100,
        // drawing begins at 68.
        pGrid->GetCellRect(0, 0, &cell, false);
        pGraphics->DrawFrame(pGrid, x - cell.Width() / 2, y - cell.Height() / 2, 0);
    } else if (KindAt(iRow) == eImageKind_Plain) {
        vyoImage* pImage = FetchImage(iRow);
        pGraphics->DrawImage(pImage, x - pImage->GetWidth() / 2, y - pImage->GetHeight() / 2);
    }
}

void CImageManager::DrawScaled(i32 iId, i32 x, i32 y, i32 iPercent, f32 fAlpha)
{
    DrawFrameScaled(iId, 0, x, y, iPercent, fAlpha);
}

void CImageManager::DrawFrameScaled(i32 iId, i32 iFrame, i32 x, i32 y, i32 iPercent, f32 fAlpha)
{
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    i32 iRow = RowOf(iId);
    if (!pGraphics || iRow < 0)
        return;
    switch (KindAt(iRow)) {
    case eImageKind_Grid:
        // Full size goes through the call without scaling; other percentages take the scaled one.
        if (iPercent == 100)
            pGraphics->DrawFrameAlpha(FetchGrid(iRow), x, y, iFrame, fAlpha);
        else
            pGraphics->DrawFrameScaledAlpha(FetchGrid(iRow), x, y, iFrame, iPercent, true, fAlpha);
        break;
    // A plain image has no frames, so iFrame is ignored here.
    case eImageKind_Plain:
        if (iPercent == 100)
            pGraphics->DrawImageAlpha(FetchImage(iRow), x, y, fAlpha);
        else
            pGraphics->DrawImageScaledAlpha(FetchImage(iRow), x, y, iPercent, true, fAlpha);
        break;
    case eImageKind_Strip:
        pGraphics->DrawFrame(FetchStrip(iRow), x, y, iFrame);
        break;
    default:
        break;
    }
}
