// An item's icon comes from the grid of its kind of item, at the frame its
// id gives; the drop shadow is two black copies under it.
#include "Inventory/Inventory.h"
#include "Utils/ImageManager.h"
#include "graphics/vyoGraphics.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"
#include <gtest/gtest.h>

namespace {

class InventoryDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pGraphics = vyoGraphics::Create(800, 600, "test", true, 32);
        // The item grid: 10 columns of 14 rows, 8 x 8 page pixels a cell.
        m_atlas.Add("InventoryItems.png", 10 * 8, 14 * 8, 10 * 64, 14 * 64);
        m_atlas.Add("BoardingSchool_icon.png", 8, 8, 64, 64);
    }
    void TearDown() override
    {
        CImageManager::DestroyInstance();
        vyoGraphics::Destroy();
    }
    FakeAtlas m_atlas;
    RecordingSink m_sink;
    vyoGraphics* m_pGraphics = nullptr;
};

TEST_F(InventoryDrawTest, EachItemDrawsTheFrameOfItsKind)
{
    const struct {
        i32 iItem;
        i32 iBase;
        bool bShadow;
        size_t uQuads;
        vyoPoint srcCell; // column and row in the item grid, or (-1, -1)
    } cases[] = {
        {3, 0, false, 1, {4, 0}},    // below 24: 2 x 3 - 10 + 8
        {30, 0, false, 1, {0, 5}},   // 2 x 30 - 10
        {30, 1, false, 1, {1, 5}},   // from another base
        {3, 0, true, 3, {4, 0}},     // two black copies first
        {267, 0, true, 1, {-1, -1}}, // a service's own icon, never shadowed
        {999, 0, true, 0, {-1, -1}}, // no such item
    };
    for (const auto& c : cases) {
        m_sink.Clear();
        CInventory::DrawItem(vyoPoint(100, 100), c.iItem, c.iBase, true, c.bShadow, false, 1.0f);
        ASSERT_EQ(m_sink.quads.size(), c.uQuads) << c.iItem;
        if (c.srcCell.x < 0)
            continue;
        const RecordedQuad& q = m_sink.quads.back();
        EXPECT_EQ(q.src.x1, c.srcCell.x * 8) << c.iItem;
        EXPECT_EQ(q.src.y1, c.srcCell.y * 8) << c.iItem;
        if (c.bShadow) {
            EXPECT_EQ(m_sink.quads[0].r + m_sink.quads[0].g + m_sink.quads[0].b, 0.0f) << "black";
            EXPECT_EQ(m_sink.quads[0].dest.x1 - q.dest.x1, 4);
            EXPECT_EQ(m_sink.quads[1].dest.x1 - q.dest.x1, 2);
        }
    }
}

} // namespace
