// What a piece is drawn with is looked up once and kept: the kept strip must
// be the image manager's current one, after the manager and its grids have
// gone and come back with other art.
#include "support/FurnitureHouse.h"
#include "graphics/vyoGraphics.h"

namespace {

using namespace FurnitureHouseKinds;

class FurnitureStripCacheTest : public FurnitureHouse {
protected:
    void SetUp() override
    {
        FurnitureHouse::SetUp();
        m_pGraphics = vyoGraphics::Create(800, 600, "test", true, 32);
    }
    void TearDown() override
    {
        vyoGraphics::Destroy();
        FurnitureHouse::TearDown();
    }
    // The left edge and width of the icon drawn for the kind in a 200 x 200
    // box: the icon is centred by its strip's frame size.
    std::vector<std::pair<i32, i32>> IconEdges(i32 iItem)
    {
        m_sink.Clear();
        CFurnitureManager::DrawIcon(iItem, vyoPoint(0, 0), vyoPoint(200, 200), 0);
        std::vector<std::pair<i32, i32>> edges;
        for (const RecordedQuad& q : m_sink.quads)
            edges.emplace_back(q.dest.x1, q.dest.Width());
        return edges;
    }
    RecordingSink m_sink;
    vyoGraphics* m_pGraphics = nullptr;
};

TEST_F(FurnitureStripCacheTest, APieceIsDrawnWithTheManagersCurrentStrip)
{
    // 96 pixels wide, grown 1.35 times: (200 - 129.6) / 2.
    const std::vector<std::pair<i32, i32>> first = IconEdges(c_iCouch);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].first, 35);
    EXPECT_EQ(IconEdges(c_iCouch), first) << "drawn again from what was kept";

    // The manager goes with its grids, and the couch's art is 120 wide now.
    CImageManager::DestroyInstance();
    {
        FakeAtlas wider;
        wider.Add("Furniture/CouchTrashedBeigeStd.png", 4 * 24, 24, 4 * 120, 100);
        const std::vector<std::pair<i32, i32>> again = IconEdges(c_iCouch);
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].first, 19) << "(200 - 162) / 2, from the new strip's width";
        CImageManager::DestroyInstance();
    }
}

} // namespace
