// The nine-slice panel: its size in whole tiles and where each frame goes.
#include "ToolkitFixture.h"
#include "graphics/vyoImageGrid.h"
#include "toolkit/vyoTiledBackground.h"
#include "toolkit/vyoTiledDialog.h"

namespace {

constexpr i32 c_iTile = 64;

class TiledBackgroundTest : public ToolkitTest {
protected:
    // Nine 64-pixel frames, three across and three down.
    vyoImageGrid* PanelGrid() { return MakeGrid(c_iTile, c_iTile, 3, 3); }
};

TEST_F(TiledBackgroundTest, SizeGrowsToWholeTilesPastTheMargins)
{
    // The margins are static and outlive a test. SetUp puts them back to zero, so a test that
    // depends on them sets its own before it builds a panel.
    vyoTiledBackground::SetFrameMargins(0, 0, 12, 18);
    struct Case {
        i32 w, h;
        i32 iAcross, iDown;
        i32 iWidth, iHeight;
    };
    // The tile count is the size plus the margin, rounded up to whole tiles, and the panel's size
    // is those tiles less the margin. Width 117: 117 + 12 = 129 needs three tiles, and 3 * 64 - 12
    // = 180. Width 116 makes exactly 128, so two tiles do.
    const Case cases[] = {
        {10, 10, 2, 2, 116, 110},   // never fewer than two tiles each way
        {0, 0, 2, 2, 116, 110},
        {116, 110, 2, 2, 116, 110}, // an exact fit stays
        {117, 111, 3, 3, 180, 174}, // one pixel more takes a tile more
        {200, 100, 4, 2, 244, 110},
    };
    vyoImageGrid* pGrid = PanelGrid();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        vyoTiledBackground panel(pGrid, c.w, c.h);
        EXPECT_EQ(panel.GetTilesAcross(), c.iAcross);
        EXPECT_EQ(panel.GetTilesDown(), c.iDown);
        EXPECT_EQ(panel.GetWidth(), c.iWidth);
        EXPECT_EQ(panel.GetHeight(), c.iHeight);
    }
}

TEST_F(TiledBackgroundTest, DrawsCornersEdgesAndCentreRowByRow)
{
    vyoTiledBackground::SetFrameMargins(5, 7, 12, 18);
    vyoTiledBackground panel(PanelGrid(), 200, 120);
    ASSERT_EQ(panel.GetTilesAcross(), 4);
    ASSERT_EQ(panel.GetTilesDown(), 3);
    m_sink.Clear();
    panel.Draw(vyoPoint(100, 50), 0.5f);

    // The frames do not lie in the grid as they do in the panel: the top left corner is frame 8.
    // The two inner columns repeat their frame.
    const i32 expectedFrames[3][4] = {
        {8, 1, 1, 0},
        {3, 7, 7, 2},
        {5, 4, 4, 6},
    };
    // Asserted, not just expected, because the loops below index the quads up to 11.
    ASSERT_EQ(m_sink.m_quads.size(), 12u);
    for (i32 r = 0; r < 3; ++r) {
        for (i32 c = 0; c < 4; ++c) {
            SCOPED_TRACE(testing::Message() << "tile " << c << ", " << r);
            const ToolkitDrawSink::Quad& q = m_sink.m_quads[r * 4 + c];
            // The left and top margins move the whole panel: 100 - 5 = 95 and 50 - 7 = 43.
            EXPECT_EQ(q.destTL, vyoPoint(95 + c * c_iTile, 43 + r * c_iTile));
            EXPECT_EQ(q.destBR, vyoPoint(95 + (c + 1) * c_iTile, 43 + (r + 1) * c_iTile));
            // Turns the source corner back into a frame number, three frames to a grid row: (128,
            // 128) gives 2 + 3 * 2 = 8.
            EXPECT_EQ(q.srcTL.x / c_iTile + 3 * (q.srcTL.y / c_iTile), expectedFrames[r][c]);
            EXPECT_FLOAT_EQ(q.fAlpha, 0.5f);
        }
    }
}

TEST_F(TiledBackgroundTest, GridWithoutPictureKeepsTheSmallestPanelAndDrawsNothing)
{
    // FindTestEntry knows no entry of this name, so the grid has no picture to take a tile size
    // from.
    vyoImageGrid missing("no_such_panel.png", 3, 3);
    vyoTiledBackground panel(&missing, 300, 200);
    EXPECT_EQ(panel.GetTilesAcross(), 2);
    EXPECT_EQ(panel.GetTilesDown(), 2);
    m_sink.Clear();
    panel.Draw(vyoPoint(0, 0), 1.0f);
    EXPECT_TRUE(m_sink.m_quads.empty());
}

class PanelDialog : public vyoTiledDialog {
public:
    PanelDialog() : vyoTiledDialog(false) {}
    i32 GetResult() override { return 0; }
    // Left empty so that the quads counted below come from the panel alone.
    void DrawContents(f32) override {}
};

TEST_F(TiledBackgroundTest, DialogTakesThePanelSizeAndCentresIt)
{
    vyoTiledBackground::SetFrameMargins(0, 0, 12, 18);
    PanelDialog dialog;
    dialog.SetBackground(PanelGrid(), 10, 10);
    vyoRect rect;
    dialog.GetRect(&rect);
    // The panel is 116 x 110 on the 800 x 600 screen that SetUp creates: (800 - 116) / 2 = 342 and
    // (600 - 110) / 2 = 245.
    EXPECT_EQ(rect, (vyoRect{342, 245, 458, 355}));
    EXPECT_EQ(dialog.GetPanelRect(), rect);

    dialog.SetActive(true);
    m_sink.Clear();
    dialog.DoDraw();
    ASSERT_EQ(m_sink.m_quads.size(), 4u);
    EXPECT_EQ(m_sink.m_quads[0].destTL, vyoPoint(342, 245));
    dialog.SetActive(false);
}

} // namespace
