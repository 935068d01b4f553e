#pragma once
// An image cut into columns x rows of equal cells (frames), or one large
// image assembled from several atlas entries ("split" grids, for pictures
// too large for one entry). Frame n lies at column n % columns, row
// n / columns. When the entry carries a frame table, the frames are the
// table's sub-images, each with its own place in the page and draw offset.
#include "graphics/vyoImage.h"

constexpr i32 ImageGrid_c_iMaxFiles = 64; // files across and down, each

class vyoImageGrid : public vyoImage {
public:
    // A grid on one entry. A one-cell grid on an entry with a frame table
    // becomes a strip of its frames.
    vyoImageGrid(const char* szName, i32 iColumns, i32 iRows);
    // A split grid: the parts are named "<base>x<X>y<Y><extension>".
    vyoImageGrid(const char* szBaseName, const char* szExtension, i32 iFilesAcross, i32 iFilesDown, i32 iColumns,
                 i32 iRows);
    ~vyoImageGrid() override;
    // How many grids have gone so far: what caches a grid's pointer is
    // still good while this has not moved.
    static u32 GetDestroyedCount() { return sm_uDestroyed; }

    i32 GetColumns() const { return m_iColumns; }
    i32 GetRows() const { return m_iRows; }
    i32 GetFrameCount() const { return m_iColumns * m_iRows; }
    i32 GetCellDrawnWidth() const { return m_iCellDrawnWidth; }
    i32 GetCellDrawnHeight() const { return m_iCellDrawnHeight; }
    bool IsSplit() const { return m_pParts != nullptr; }
    i32 GetFilesAcross() const { return m_iFilesAcross; }
    i32 GetFilesDown() const { return m_iFilesDown; }

    // The drawn rectangle of a cell. With frame mode on an entry that has a
    // frame table, the frame's place and draw offset are copied into the
    // entry, so the entry describes the frame looked up last.
    void GetCellRect(i32 iColumn, i32 iRow, vyoRect* pRect, bool bFrameMode = false);
    // The same cell in page pixels (a frame-table entry: the frame's size).
    void GetCellSourceRect(i32 iColumn, i32 iRow, vyoRect* pRect);
    void GetFrameRect(i32 iFrame, vyoRect* pRect, bool bFrameMode = false);
    // p is relative to the cell's top-left.
    bool HitTestCell(i32 iColumn, i32 iRow, vyoPoint p);
    bool HitTestFrame(i32 iFrame, vyoPoint p);

    // Column and row of frame n (0 for a grid without columns).
    i32 FrameColumn(i32 iFrame) const;
    i32 FrameRow(i32 iFrame) const;

private:
    void BuildParts(const char* szBaseName, const char* szExtension);
    void MeasureParts();
    // Selects the part of a split grid and reduces the cell to it.
    void SelectPart(i32* pColumn, i32* pRow);
    // The lookup shared by the rectangle queries; bSource: page pixels.
    void LookUpCell(i32 iColumn, i32 iRow, vyoRect* pRect, bool bFrameMode, bool bSource);
    void LookUpFrame(i32 iColumn, i32 iRow, vyoRect* pRect, bool bSource);

    i32 m_iColumns = 0;
    i32 m_iRows = 0;
    i32 m_iCellDrawnWidth = 0;
    i32 m_iCellDrawnHeight = 0;
    i32 m_iCellWidth = 0;
    i32 m_iCellHeight = 0;
    i32 m_iPartDrawnWidth = 0;
    i32 m_iPartDrawnHeight = 0;
    i32 m_iFilesAcross = 0;
    i32 m_iFilesDown = 0;
    i32 m_iColumnsPerPart = 1;
    i32 m_iRowsPerPart = 1;
    std::unique_ptr<std::unique_ptr<vyoImageData>[]> m_pParts;
    static inline u32 sm_uDestroyed = 0;
};
