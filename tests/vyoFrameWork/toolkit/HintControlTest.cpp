// Tooltips: arming, the opacity over time, placement on the screen.
#include "ToolkitFixture.h"
#include "core/vyoInputQueue.h"
#include "graphics/vyoImageStrip.h"
#include "toolkit/vyoButton.h"
#include "toolkit/vyoHintControl.h"

namespace {

// Tooltip timing, placement and arming are checked by sending pointer events to controls in a
// scene while a settable clock stands in for real time. A hover arms a tooltip, a later clock
// value decides its opacity, and drawing the scene turns that into rectangles recorded in the
// sink. The clock therefore has to be set before the hover, because ages count from the moment of
// arming. Placement is checked on loose controls that are armed directly, without a scene or
// pointer.
class HintControlTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        m_scene.SetActive(true);
    }
    void TearDown() override
    {
        m_scene.SetActive(false);
        m_scene.DeleteAllControls();
        ToolkitTest::TearDown();
    }
    vyoHintControl* AddHint(const vyoRect& rect)
    {
        vyoHintControl* pHint = new vyoHintControl(3, rect, &m_scene, "Buy it", 0, nullptr);
        m_scene.AddControl(pHint);
        return pHint;
    }

    ToolkitScene m_scene;
};

TEST_F(HintControlTest, OpacityOverTimeFollowsTheDelay)
{
    struct Sample {
        u32 uAfter; // ms after arming
        i32 iAlpha; // -1: not drawn
    };
    struct Case {
        i32 iDelay;
        std::vector<Sample> samples;
    };
    // The text stays opaque for the delay plus 750 ms, then fades over another 750. With a delay
    // of 500 the fade runs from 1250 to 2000, so 1625 is half way: 255 / 2 gives 127.
    const Case cases[] = {
        {500, {{0, 255}, {1250, 255}, {1625, 127}, {2000, 0}, {2001, -1}}},
        {0, {{0, 255}, {750, 255}, {751, 254}, {1125, 127}, {1500, 0}, {1501, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iDelay);
        vyoHintControl* pHint = AddHint(vyoRect{100, 100, 200, 150});
        pHint->SetHintDelay(c.iDelay);
        const u32 uArmed = 5000;
        m_time.SetTick(uArmed);
        Hover(150, 120);
        ASSERT_TRUE(pHint->GetHintImpl()->IsArmed());
        // Samples must run in time order with the expired one last, since asking for the opacity
        // past the end is what disarms the tooltip.
        for (const Sample& s : c.samples) {
            SCOPED_TRACE(s.uAfter);
            EXPECT_EQ(pHint->GetHintImpl()->GetAlphaAt(uArmed + s.uAfter), s.iAlpha);
        }
        EXPECT_FALSE(pHint->GetHintImpl()->IsArmed());
        // The control leaves the scene before it is deleted, so the next case's control at the
        // same place is the only one that can take the hover.
        m_scene.RemoveControl(pHint);
        delete pHint;
    }
}

TEST_F(HintControlTest, ArmsAtTheControlCornerOnlyWhileThePointerIsUp)
{
    vyoHintControl* pHint = AddHint(vyoRect{100, 100, 200, 150});
    Hover(150, 120);
    EXPECT_TRUE(pHint->GetHintImpl()->IsArmed());
    // The point is the control's corner plus (34, 30), wherever inside the control the pointer is:
    // 100 + 34 and 100 + 30.
    EXPECT_EQ(pHint->GetHintImpl()->GetPoint(), vyoPoint(134, 130));
    // An armed tooltip is not moved by later hovering.
    Hover(190, 140);
    EXPECT_EQ(pHint->GetHintImpl()->GetPoint(), vyoPoint(134, 130));
    // A press disarms at once, and the hover after the release lies outside the control, so
    // nothing arms again.
    Press(150, 120);
    EXPECT_FALSE(pHint->GetHintImpl()->IsArmed());
    Release(150, 120);
    Hover(300, 300);
    EXPECT_FALSE(pHint->GetHintImpl()->IsArmed());
}

TEST_F(HintControlTest, DrawsBorderAndFillFadingWithTheTooltip)
{
    vyoHintControl* pHint = AddHint(vyoRect{100, 100, 200, 150});
    pHint->SetHintDelay(0);
    m_time.SetTick(1000);
    Hover(150, 120);
    m_sink.Clear();
    m_scene.DoDraw();
    // The border is filled first and the inside second, so the order of the two fills matters to
    // the indices below.
    ASSERT_EQ(m_sink.m_fills.size(), 2u);
    const vyoRect outer = m_sink.m_fills[0].rect;
    const vyoRect inner = m_sink.m_fills[1].rect;
    EXPECT_EQ(inner, (vyoRect{outer.x1 + 2, outer.y1 + 2, outer.x2 - 2, outer.y2 - 2}));
    EXPECT_FLOAT_EQ(m_sink.m_fills[0].fAlpha, 1.0f);

    m_time.SetTick(1000 + 1125);
    m_sink.Clear();
    m_scene.DoDraw();
    ASSERT_EQ(m_sink.m_fills.size(), 2u);
    EXPECT_NEAR(m_sink.m_fills[1].fAlpha, 127.0f / 255.0f, 1e-6);

    // With no delay the tooltip ends at 1500 ms, so at 1600 not even a transparent fill is issued.
    m_time.SetTick(1000 + 1600);
    m_sink.Clear();
    m_scene.DoDraw();
    EXPECT_TRUE(m_sink.m_fills.empty());
}

TEST_F(HintControlTest, BoxSlidesIntoTheScreenKeepingItsSize)
{
    struct Case {
        vyoRect rect;
        vyoRect box;
    };
    // Without a font the text box is 4 x 4; the box adds 8 on every side.
    const Case cases[] = {
        {vyoRect{100, 100, 200, 150}, vyoRect{124, 120, 144, 140}},
        {vyoRect{780, 100, 800, 150}, vyoRect{780, 120, 800, 140}},  // right edge
        {vyoRect{300, 590, 350, 600}, vyoRect{324, 580, 344, 600}},  // bottom edge
        {vyoRect{-60, -60, -40, -40}, vyoRect{0, 0, 20, 20}},        // off the top left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.x1 << ", " << c.rect.y1);
        vyoHintControl hint(1, c.rect, nullptr, "x", 0, nullptr);
        hint.GetHintImpl()->Arm(vyoPoint(c.rect.x1, c.rect.y1));
        EXPECT_EQ(hint.GetHintImpl()->GetBox(), c.box);
    }
}

TEST_F(HintControlTest, ButtonTooltipArmsAtThePointerAndPressDisarms)
{
    vyoButton* pButton = new vyoButton(5, MakeStrip(100, 40, 3), vyoPoint(200, 100), &m_scene);
    pButton->SetHint("Press me", 0, nullptr);
    m_scene.AddControl(pButton);
    Hover(230, 110);
    EXPECT_TRUE(pButton->GetHintImpl()->IsArmed());
    // For a button the same (34, 30) offset is added to the pointer, not to the corner: 230 + 34
    // and 110 + 30.
    EXPECT_EQ(pButton->GetHintImpl()->GetPoint(), vyoPoint(264, 140));
    Press(230, 110);
    EXPECT_FALSE(pButton->GetHintImpl()->IsArmed());
}

TEST_F(HintControlTest, DefaultDelayReachesOnlyLaterControls)
{
    vyoHintControl before(1, vyoRect{0, 0, 10, 10}, nullptr, "a", 0, nullptr);
    vyoHintControl::SetDefaultHintDelay(0);
    vyoHintControl after(2, vyoRect{0, 0, 10, 10}, nullptr, "b", 0, nullptr);
    // The delay is fixed when a control is constructed, so the earlier control keeps its 500.
    EXPECT_EQ(before.GetHintImpl()->GetDelay(), 500);
    EXPECT_EQ(after.GetHintImpl()->GetDelay(), 0);
}

} // namespace
