// The villagers' placeholder strips as the art generator stages them: every
// cell of every body, head and big-head strip differs from every other, so
// a wrong cel, head frame, look or sex shows on screen.
#include "Utils/ImageIds.h"
#include "Utils/ImageTable.h"
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using Cell = std::vector<u8>;

const ImageTableRow* RowOf(i32 id)
{
    for (i32 i = 0; i < CImageTable::GetRowCount(); ++i)
        if (CImageTable::GetRows()[i].id == id && CImageTable::GetRows()[i].file)
            return &CImageTable::GetRows()[i];
    return nullptr;
}

u32 Word(const std::vector<u8>& b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (u32)b[at + 3] << 24;
}

std::vector<u8> Staged(const std::string& name)
{
    std::ifstream in(std::string(KH_GEN_DIR) + "/atlas-src/art/" + name + ".khi", std::ios::binary);
    return std::vector<u8>((std::istreambuf_iterator<char>(in)), {});
}

// Appends the cells of a staged picture of iColumns x iRows cells.
void CutCells(const std::string& name, i32 iColumns, i32 iRows, std::vector<Cell>& cells)
{
    const std::vector<u8> b = Staged(name);
    ASSERT_GE(b.size(), 96u) << name;
    const u32 w = Word(b, 4), h = Word(b, 8), cellW = w / iColumns, cellH = h / iRows;
    ASSERT_EQ(b.size(), 96u + (size_t)w * h * 4) << name;
    for (i32 r = 0; r < iRows; ++r)
        for (i32 c = 0; c < iColumns; ++c) {
            Cell cell;
            for (u32 py = r * cellH; py < (r + 1) * cellH; ++py) {
                const u8* pRow = &b[96 + ((size_t)py * w + c * cellW) * 4];
                cell.insert(cell.end(), pRow, pRow + cellW * 4);
            }
            cells.push_back(cell);
        }
}

// The cells of one image: a single picture, or (the villager strips) one
// file per row of looks.
std::vector<Cell> CellsOf(const ImageTableRow& row)
{
    std::vector<Cell> cells;
    if (row.filesAcross == 0) {
        CutCells("img" + std::to_string(row.id), row.columns, row.rows, cells);
        return cells;
    }
    for (i32 y = 0; y < row.rows; ++y)
        for (i32 x = 0; x < row.filesAcross; ++x)
            CutCells(std::string(row.file) + "x" + std::to_string(x) + "y" + std::to_string(y) + row.extension,
                     row.columns / row.filesAcross, 1, cells);
    return cells;
}

} // namespace

TEST(VillagerArt, EveryCellOfTheVillagerStripsDiffers)
{
    const i32 ids[] = {eImage_MaleBodies, eImage_FemaleBodies, eImage_MaleActions, eImage_FemaleActions,
                       eImage_MaleSit,    eImage_FemaleSit,    eImage_MaleHeads,   eImage_FemaleHeads,
                       eImage_Bigheads,   eImage_HighrezBodiesFinal2};
    std::set<Cell> all;
    size_t uCells = 0;
    for (i32 id : ids) {
        SCOPED_TRACE(id);
        const ImageTableRow* pRow = RowOf(id);
        ASSERT_NE(pRow, nullptr);
        const std::vector<Cell> cells = CellsOf(*pRow);
        ASSERT_EQ(cells.size(), (size_t)pRow->columns * pRow->rows);
        all.insert(cells.begin(), cells.end());
        uCells += cells.size();
        EXPECT_EQ(all.size(), uCells) << "a cell repeats";
    }
}
