#pragma once
// Resolves image ids through the image table to image handles, created on
// first use and kept, with a reference count, until they are released or
// the game shuts down. Also a few drawing shortcuts by id and the frames
// and text colours of the dialog kinds.
#include "Utils/ImageIds.h"
#include "Utils/ImageTable.h"
#include "core/vyoTypes.h"

#include <memory>

class vyoImage;
class vyoImageGrid;
class vyoImageStrip;

class CImageManager {
public:
    static CImageManager* Instance();
    // Deletes every handle of every row, then the manager.
    static void DestroyInstance();

    // Each takes one reference. GetImage: the grid, strip or image of the
    // row. GetRowStrip: strip rows only. GetStrip: grid and strip rows.
    vyoImage* GetImage(i32 iId);
    vyoImageStrip* GetRowStrip(i32 iId);
    vyoImageGrid* GetStrip(i32 iId);
    // Drops one reference; a forced release deletes the row's handles even
    // while others hold them.
    void Release(i32 iId, bool bForce);
    i32 GetRefCount(i32 iId) const;
    const char* GetFileName(i32 iId) const;

    vyoImageGrid* GetDialogFrame(i32 iKind);
    vyoColor GetDialogTextColor(i32 iKind) const;

    // Drawing shortcuts. They take no reference: the handle stays with the
    // manager either way, and counting every frame's draw would only make
    // the count grow until it overflowed.
    // DrawCentered: a plain image, or frame 0 of a grid or strip, centred
    // on x, y.
    void DrawCentered(i32 iId, i32 x, i32 y);
    void DrawScaled(i32 iId, i32 x, i32 y, i32 iPercent, f32 fAlpha);
    void DrawFrameScaled(i32 iId, i32 iFrame, i32 x, i32 y, i32 iPercent, f32 fAlpha);
    // The frames of a grid or strip row to draw from, without a reference
    // (null for a plain row or an id without a row).
    vyoImageGrid* PeekFrames(i32 iId);

private:
    struct RowState {
        i32 iRefCount = 0;
        std::unique_ptr<vyoImage> pImage;
        std::unique_ptr<vyoImageStrip> pStrip;
        std::unique_ptr<vyoImageGrid> pGrid;
    };

    CImageManager();
    ~CImageManager();
    CImageManager(const CImageManager&) = delete;
    CImageManager& operator=(const CImageManager&) = delete;

    // The row index of an id (cached), -1 without a row.
    i32 RowOf(i32 iId);
    i32 RowOf(i32 iId) const;
    // Handles without counting.
    vyoImage* FetchImage(i32 iRow);
    vyoImageStrip* FetchStrip(i32 iRow);
    vyoImageGrid* FetchGrid(i32 iRow);
    vyoImageGrid* FetchFrames(i32 iRow);
    void AddReference(i32 iRow);
    // Takes a reference for a handle that was found.
    template <typename T>
    T* Counted(i32 iRow, T* pHandle)
    {
        if (pHandle)
            AddReference(iRow);
        return pHandle;
    }

    static constexpr i32 c_iNotLookedUp = -2;
    i32 m_rowCache[ImageTable_c_iNumIds];
    RowState m_rows[ImageTable_c_iNumRows];

    static CImageManager* sm_pInstance;
};
