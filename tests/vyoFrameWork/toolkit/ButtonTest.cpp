// Buttons and check boxes driven by scripted touches through the touch
// queue and the registry.
#include "ToolkitFixture.h"
#include "core/vyoEventManager.h"
#include "graphics/vyoImageStrip.h"
#include "toolkit/vyoButton.h"
#include "toolkit/vyoRadioButton.h"

namespace {

// Notifications carry this id, which ties each recorded note to the button.
constexpr i32 c_iButtonId = 42;

// One touch of a script: 'p' press, 'm' move, 'r' release.
struct Touch {
    char cKind;
    i32 x;
    i32 y;
};

// Puts one button in an active scene and drives it with touches, so that the scene's notes and the
// drawn quads show the outcome.
class ButtonTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // Three 100 x 40 frames: the button covers (200, 100)-(300, 140).
        m_pButton = new vyoButton(c_iButtonId, MakeStrip(100, 40, 3), vyoPoint(200, 100), &m_scene);
        m_scene.AddControl(m_pButton);
        // Activating the scene also registers its controls; without that, touches do not reach the
        // button.
        m_scene.SetActive(true);
    }
    void TearDown() override
    {
        // Controls are taken out of use before they are deleted, and the base fixture is torn down
        // last.
        m_scene.SetActive(false);
        m_scene.DeleteAllControls();
        ToolkitTest::TearDown();
    }
    void Run(const std::vector<Touch>& script)
    {
        // Any kind other than 'p' or 'm' counts as a release.
        for (const Touch& t : script) {
            if (t.cKind == 'p')
                Press(t.x, t.y);
            else if (t.cKind == 'm')
                Hover(t.x, t.y);
            else
                Release(t.x, t.y);
        }
    }
    // The strip frame of the last quad drawn.
    i32 DrawnFrame()
    {
        // Clearing first makes the last quad one from this draw. Frames are 100 wide, so a source
        // x of 200 is frame 2; -1 means nothing was drawn.
        m_sink.Clear();
        m_scene.DoDraw();
        return m_sink.m_quads.empty() ? -1 : m_sink.m_quads.back().srcTL.x / 100;
    }

    ToolkitScene m_scene;
    // Deleted through the scene's DeleteAllControls, not by the fixture itself.
    vyoButton* m_pButton = nullptr;
};

// A click needs both press and release over the button, wherever the finger went between; a
// release there without a press is a drop. The far edge belongs to the button: 200 + 100 = 300
// hits and 301 misses.
TEST_F(ButtonTest, TouchScriptsReportClicksAndDrops)
{
    struct Case {
        const char* szName;
        std::vector<Touch> script;
        std::vector<ToolkitNote> notes;
    };
    const std::vector<ToolkitNote> click = {{eNotify_ControlClicked, c_iButtonId}};
    const std::vector<ToolkitNote> drop = {{eNotify_ControlDropped, c_iButtonId}};
    const Case cases[] = {
        {"tap", {{'p', 250, 120}, {'r', 250, 120}}, click},
        {"tap on the far edge pixel", {{'p', 300, 140}, {'r', 300, 140}}, click},
        {"slid off and released outside", {{'p', 250, 120}, {'m', 400, 300}, {'r', 400, 300}}, {}},
        {"slid off and back", {{'p', 250, 120}, {'m', 400, 300}, {'m', 260, 125}, {'r', 260, 125}}, click},
        {"pressed elsewhere, released over it", {{'p', 500, 400}, {'r', 250, 120}}, drop},
        {"tap beside it", {{'p', 301, 120}, {'r', 301, 120}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        // All scripts run on the same button, so the notes are cleared here and the state checks
        // below prove that no press leaks into the next case.
        m_scene.m_notes.clear();
        Run(c.script);
        EXPECT_EQ(m_scene.m_notes, c.notes);
        EXPECT_EQ(m_pButton->GetState(), eButtonState_Normal);
        EXPECT_FALSE(m_pButton->IsPressed());
    }
}

TEST_F(ButtonTest, SceneAnswerDecidesWhetherADropIsConsumed)
{
    vyoEventManager* pManager = vyoEventManager::Instance();
    for (bool bConsume : {false, true}) {
        m_scene.m_bConsumeDropped = bConsume;
        // m_mouse lists the mouse events that got through to the scene itself.
        m_scene.m_mouse.clear();
        pManager->DispatchMouse(eMouse_Down, vyoPoint(600, 500));
        // The dispatch result repeats the scene's answer to the drop notification.
        EXPECT_EQ(pManager->DispatchMouse(eMouse_Up, vyoPoint(250, 120)), bConsume);
        // An unconsumed release goes on to the scene below the button.
        const std::vector<i32> expected =
            bConsume ? std::vector<i32>{eMouse_Down} : std::vector<i32>{eMouse_Down, eMouse_Up};
        EXPECT_EQ(m_scene.m_mouse, expected);
    }
}

TEST_F(ButtonTest, PressedFrameFollowsThePointerWhileHeld)
{
    EXPECT_EQ(DrawnFrame(), 0);
    Press(250, 120);
    EXPECT_EQ(DrawnFrame(), 2);
    Hover(400, 300);
    // Sliding off shows the normal frame but does not forget the press, so coming back shows frame
    // 2 again.
    EXPECT_EQ(DrawnFrame(), 0);
    Hover(250, 120);
    EXPECT_EQ(DrawnFrame(), 2);
    Release(400, 300);
    EXPECT_EQ(DrawnFrame(), 0);
}

TEST_F(ButtonTest, ButtonOfAnInactiveSceneNeitherDrawsNorClicks)
{
    m_scene.SetActive(false);
    EXPECT_FALSE(m_pButton->IsRegistered());
    Press(250, 120);
    Release(250, 120);
    EXPECT_TRUE(m_scene.m_notes.empty());
    // Drawn directly, past the scene, to show that the button itself refuses.
    m_pButton->Draw();
    EXPECT_TRUE(m_sink.m_quads.empty());
}

TEST_F(ButtonTest, ScenePlacementOffsetsHitTestAndDrawing)
{
    // Positions of controls are relative to the scene: (200 + 50, 100 + 30) puts the button at
    // (250, 130).
    m_scene.SetRect(vyoPoint(50, 30), vyoPoint(750, 530));
    vyoRect rect;
    m_pButton->GetRect(&rect);
    EXPECT_EQ(rect, (vyoRect{250, 130, 350, 170}));
    Press(210, 110); // where the button would be without the offset
    Release(210, 110);
    EXPECT_TRUE(m_scene.m_notes.empty());
    // This point is outside the unshifted button, which ends at x 300, so only the shifted one can
    // take it.
    Press(340, 165);
    Release(340, 165);
    EXPECT_EQ(m_scene.m_notes, (std::vector<ToolkitNote>{{eNotify_ControlClicked, c_iButtonId}}));
    m_sink.Clear();
    m_scene.DoDraw();
    ASSERT_FALSE(m_sink.m_quads.empty());
    EXPECT_EQ(m_sink.m_quads.back().destTL, vyoPoint(250, 130));
}

// Centring gives x = 200 + (100 - 10) / 2 = 245 and y = 100 + (40 - 10) / 2 = 115. The pressed
// state adds 2 to both, and a caption offset is added on top: 245 + 20 = 265, 115 - 16 = 99.
TEST_F(ButtonTest, CaptionSitsCentredAndMovesWhenPressed)
{
    // "ab" is 10 x 10 in the test font; the button is 100 x 40 at (200, 100).
    m_pButton->SetCaption("ab", 0xFF000001, 0xFF000002, 0xFF000003, &m_font);
    struct Case {
        vyoPoint offset;
        i32 iState;
        vyoPoint at;
    };
    const Case cases[] = {
        {vyoPoint(0, 0), eButtonState_Normal, vyoPoint(245, 115)},
        {vyoPoint(0, 0), eButtonState_Pressed, vyoPoint(247, 117)},
        {vyoPoint(20, -16), eButtonState_Normal, vyoPoint(265, 99)},
    };
    for (const Case& c : cases) {
        m_pButton->SetCaptionOffset(c.offset.x, c.offset.y);
        vyoPoint at;
        ASSERT_TRUE(m_pButton->GetCaptionPosition(c.iState, &at));
        EXPECT_EQ(at, c.at) << c.iState;
    }
    // Takes back the last case's offset, which would otherwise shift the drawn glyphs.
    m_pButton->SetCaptionOffset(0, 0);
    Press(250, 120);
    // Forgets earlier text, so that glyph 0 is the first one of this draw.
    m_fontRecorder.Clear();
    m_scene.DoDraw();
    ASSERT_EQ(m_fontRecorder.DrawnText(), "ab");
    EXPECT_EQ(m_fontRecorder.Glyphs()[0].dst.x1, 247);
    EXPECT_EQ(m_fontRecorder.Glyphs()[0].dst.y1, 117);
}

TEST_F(ButtonTest, ButtonWithoutPictureIsAsLargeAsItsCaption)
{
    // Never added to the scene: its size and place can be asked for without registration.
    vyoButton caption(9, nullptr, vyoPoint(100, 100), &m_scene);
    vyoRect rect;
    caption.GetRect(&rect);
    EXPECT_EQ(rect, (vyoRect{0, 0, 0, 0})); // no caption yet
    caption.SetCaption("OK", 0, 0, 0, &m_font);
    caption.GetRect(&rect);
    // The text starts at (100, 100) and the area reaches 2 pixels beyond it on each side, so 12 x
    // 10 of text makes 16 x 14.
    EXPECT_EQ(rect, (vyoRect{98, 98, 114, 112}));
    caption.MoveTo(10, 20);
    caption.GetRect(&rect);
    // The border moves along: the left edge is 10 - 2 = 8 and the top is 20 - 2 = 18.
    EXPECT_EQ(rect, (vyoRect{8, 18, 24, 32}));
    EXPECT_EQ(caption.GetWidth(), 16);
}

// The same set-up for a check box, whose four frames are two unchecked ones followed by two
// checked ones.
class RadioButtonTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // Two frames per state, 40 x 40: the box covers (100, 100)-(140, 140).
        m_pRadio = new vyoRadioButton(7, MakeGrid(40, 40, 4, 1), vyoPoint(100, 100), &m_scene, "Sound", 0, nullptr);
        m_scene.AddControl(m_pRadio);
        m_scene.SetActive(true);
    }
    void TearDown() override
    {
        m_scene.SetActive(false);
        m_scene.DeleteAllControls();
        ToolkitTest::TearDown();
    }

    ToolkitScene m_scene;
    vyoRadioButton* m_pRadio = nullptr;
};

TEST_F(RadioButtonTest, TapFlipsWithinThirtyPixelsOfTheBox)
{
    struct Case {
        vyoPoint at;
        bool bFlips;
    };
    // The touch area runs from 100 - 30 = 70 to 140 + 30 = 170 with both ends included, so 69 and
    // 171 miss.
    const Case cases[] = {
        {vyoPoint(120, 120), true},
        {vyoPoint(70, 70), true},   // 30 pixels above and left
        {vyoPoint(170, 170), true}, // 30 pixels below and right
        {vyoPoint(69, 120), false},
        {vyoPoint(120, 171), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        // The check carries over from case to case, so each result is compared with the state just
        // before the tap.
        const bool bBefore = m_pRadio->IsChecked();
        m_scene.m_notes.clear();
        Tap(c.at.x, c.at.y);
        EXPECT_EQ(m_pRadio->IsChecked(), c.bFlips ? !bBefore : bBefore);
        const std::vector<ToolkitNote> expected =
            c.bFlips ? std::vector<ToolkitNote>{{eNotify_ControlClicked, 7}} : std::vector<ToolkitNote>{};
        EXPECT_EQ(m_scene.m_notes, expected);
    }
}

// Unlike a plain button, a check box consumes such a release without reporting a drop.
TEST_F(RadioButtonTest, ReleaseWithoutPressIsSwallowedAndChangesNothing)
{
    vyoEventManager* pManager = vyoEventManager::Instance();
    pManager->DispatchMouse(eMouse_Down, vyoPoint(600, 500));
    EXPECT_TRUE(pManager->DispatchMouse(eMouse_Up, vyoPoint(120, 120)));
    EXPECT_FALSE(m_pRadio->IsChecked());
    EXPECT_TRUE(m_scene.m_notes.empty());
}

TEST_F(RadioButtonTest, FrameShowsStateAndCheck)
{
    // The frame is 0 or 2 for the check, plus 1 while the pointer is over the box.
    EXPECT_EQ(m_pRadio->GetFrame(), 0);
    Hover(120, 120);
    EXPECT_EQ(m_pRadio->GetFrame(), 1);
    Press(120, 120);
    EXPECT_EQ(m_pRadio->GetFrame(), 1); // pressed shows the last frame of the state
    Release(120, 120);
    EXPECT_TRUE(m_pRadio->IsChecked());
    // The release leaves the pointer over the box, so this is the checked pair's second frame, 2 +
    // 1.
    EXPECT_EQ(m_pRadio->GetFrame(), 3);
    Hover(400, 400);
    EXPECT_EQ(m_pRadio->GetFrame(), 2);
    m_sink.Clear();
    m_scene.DoDraw();
    ASSERT_EQ(m_sink.m_quads.size(), 1u);
    // Frame 2 starts after two frames of 40 pixels.
    EXPECT_EQ(m_sink.m_quads[0].srcTL.x, 2 * 40);
}

TEST_F(RadioButtonTest, OneColumnGridStillDrawsRealFrames)
{
    vyoRadioButton single(8, MakeGrid(40, 40, 1, 1), vyoPoint(300, 300), &m_scene, nullptr, 0, nullptr);
    EXPECT_EQ(single.GetFrame(), 0);
    single.SetChecked(true);
    // With one column the checked frame is 1, where the four-column box above uses 2.
    EXPECT_EQ(single.GetFrame(), 1);
    // The width is 20 more than the frame's 40 even without a caption, while the height is the
    // frame's own.
    EXPECT_EQ(single.GetWidth(), 60);
    EXPECT_EQ(single.GetHeight(), 40);
}

} // namespace
