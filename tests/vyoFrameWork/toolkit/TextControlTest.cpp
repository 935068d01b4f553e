// Edit fields: focus by tapping, typing and backspace through key events,
// the notifications and the keyboard request.
#include "ToolkitFixture.h"
#include "core/vyoEventManager.h"
#include "graphics/vyoGraphics.h"
#include "toolkit/vyoTextControl.h"
#include <string>

namespace {

// Two edit fields in one active scene are driven by taps, typed keys and direct calls, and the
// results are read from the fields, the notes the scene collects and the keyboard request. Focus
// ties these together: taking it asks for the keyboard and broadcasts the field's id, keys then go
// to that field, and losing it broadcasts that the field is done. Notes pile up in the scene, so
// tests clear them before counting afresh. The later tests check geometry, mostly on loose fields,
// and then drawing with a test font.
constexpr i32 c_iFieldA = 5;
constexpr i32 c_iFieldB = 6;

class TextControlTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        m_pA = AddField(c_iFieldA, vyoRect{100, 100, 300, 140});
        m_pB = AddField(c_iFieldB, vyoRect{100, 200, 300, 240});
        m_scene.SetActive(true);
    }
    void TearDown() override
    {
        m_scene.SetActive(false);
        m_scene.DeleteAllControls();
        ToolkitTest::TearDown();
    }
    vyoTextControl* AddField(i32 iId, const vyoRect& bounds)
    {
        vyoTextControl* pField = new vyoTextControl(&m_scene, iId, vyoPoint(bounds.x1, bounds.y1), "", nullptr,
                                                    eTextAlign_Left, true, 1.0f);
        // Construction sizes the box from the text, which is empty here, so the area that takes
        // taps has to be set by hand.
        pField->SetBounds(bounds);
        m_scene.AddControl(pField);
        return pField;
    }
    // The request is one flag on the shared graphics object, not one per field, so it stays set
    // when focus passes from one field to the other.
    bool KeyboardRequested() const { return vyoGraphics::Instance()->IsKeyboardRequested(); }
    // Both code and value must match, so notes about the other field or of another kind do not
    // disturb a count.
    i32 Count(i32 iCode, i32 iValue) const
    {
        i32 n = 0;
        for (const ToolkitNote& note : m_scene.m_notes)
            n += (note.iCode == iCode && note.iValue == iValue) ? 1 : 0;
        return n;
    }

    ToolkitScene m_scene;
    vyoTextControl* m_pA = nullptr;
    vyoTextControl* m_pB = nullptr;
};

TEST_F(TextControlTest, FocusMovesBetweenFieldsByTapping)
{
    Tap(200, 120);
    EXPECT_TRUE(m_pA->IsFocused());
    EXPECT_TRUE(KeyboardRequested());
    EXPECT_EQ(m_scene.m_notes, (std::vector<ToolkitNote>{{eNotify_TextFocus, c_iFieldA}}));

    m_scene.m_notes.clear();
    Tap(200, 220);
    EXPECT_FALSE(m_pA->IsFocused());
    EXPECT_TRUE(m_pB->IsFocused());
    EXPECT_TRUE(KeyboardRequested());
    // The two notes are counted separately, so their order is left open; only one of each is
    // required.
    EXPECT_EQ(Count(eNotify_TextDone, c_iFieldA), 1);
    EXPECT_EQ(Count(eNotify_TextFocus, c_iFieldB), 1);

    // A second tap on the focused field lets it go.
    m_scene.m_notes.clear();
    Tap(200, 220);
    EXPECT_FALSE(m_pB->IsFocused());
    EXPECT_FALSE(KeyboardRequested());
    EXPECT_EQ(m_scene.m_notes, (std::vector<ToolkitNote>{{eNotify_TextDone, c_iFieldB}}));
}

TEST_F(TextControlTest, OnlyTheMiddleHalfOfAFieldTakesATap)
{
    struct Case {
        i32 x;
        bool bFocuses;
    };
    // The field runs from 100 to 300: a quarter is 50 pixels.
    const Case cases[] = {{100, false}, {149, false}, {150, true}, {250, true}, {251, false}, {300, false}};
    vyoEventManager* pManager = vyoEventManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Each case must start unfocused, since a tap on a focused field would release it and turn
        // the expectation round.
        m_pA->KillFocus();
        pManager->DispatchMouse(eMouse_Down, vyoPoint(c.x, 120));
        // Dispatching directly, without the queue, exposes the return value: the release counts as
        // taken only when it focuses the field.
        EXPECT_EQ(pManager->DispatchMouse(eMouse_Up, vyoPoint(c.x, 120)), c.bFocuses);
        EXPECT_EQ(m_pA->IsFocused(), c.bFocuses);
    }
}

TEST_F(TextControlTest, TypingAppendsAndBackspaceRemovesAtTheEnd)
{
    m_pA->SetEditable(true, 5);
    Tap(200, 120);
    // Drops the focus note from the tap, so that only notes caused by typing remain.
    m_scene.m_notes.clear();

    struct Step {
        const char* szKeys;
        const char* szText;
        i32 iChanges; // eNotify_TextChanged broadcasts so far
    };
    // The counts run on from step to step. Of "cdefg" only c, d and e fit into five characters, so
    // the count goes from 2 to 5; the two refused keys broadcast nothing.
    const Step steps[] = {
        {"ab", "ab", 2},
        {"\x1f", "ab", 2},        // a control character is ignored
        {"cdefg", "abcde", 5},    // stops at the maximum length
        {"\b", "abcd", 6},
        {"\b\b\b\b", "", 10},
        {"\b", "", 10},           // nothing to remove, nothing broadcast
        {"\xe9", "\xe9", 11},     // Latin-1 letters are typed
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.szKeys);
        Type(s.szKeys);
        EXPECT_STREQ(m_pA->GetText(), s.szText);
        EXPECT_EQ(Count(eNotify_TextChanged, c_iFieldA), s.iChanges);
    }
    EXPECT_TRUE(m_pB->GetText()[0] == '\0');

    // The end of input lets the field go.
    Type("\n");
    EXPECT_FALSE(m_pA->IsFocused());
    EXPECT_EQ(Count(eNotify_TextDone, c_iFieldA), 1);
    EXPECT_FALSE(KeyboardRequested());
}

TEST_F(TextControlTest, KeysWithoutAFocusedFieldAreNotTaken)
{
    // The return value says whether anyone took the key, so a caller can tell that no field was
    // focused.
    EXPECT_FALSE(vyoEventManager::Instance()->DispatchKey(eKey_Char, 0, 'a'));
    EXPECT_STREQ(m_pA->GetText(), "");
    m_pA->SetFocus();
    EXPECT_TRUE(vyoEventManager::Instance()->DispatchKey(eKey_Char, 0, 'a'));
    EXPECT_STREQ(m_pA->GetText(), "a");
    EXPECT_STREQ(m_pB->GetText(), "");
}

TEST_F(TextControlTest, LeavingTheSceneDropsFocusAndKeyboard)
{
    m_pA->SetFocus();
    ASSERT_TRUE(KeyboardRequested());
    m_scene.SetActive(false);
    EXPECT_FALSE(m_pA->IsFocused());
    EXPECT_FALSE(KeyboardRequested());
    // The scene still receives this note while it is being switched off, so the field has to let
    // go before the scene stops listening.
    EXPECT_EQ(Count(eNotify_TextDone, c_iFieldA), 1);
    m_scene.SetActive(true);
}

TEST_F(TextControlTest, LengthLimitsAndTextCopies)
{
    m_pA->SetText("hello world");
    m_pA->SetEditable(true, 5000);
    // A limit that is too large is cut to the constant, not refused.
    EXPECT_EQ(m_pA->GetMaxLength(), TextControl_c_iMaxLength);
    m_pA->SetEditable(true, 3); // never below the text it holds
    // "hello world" holds 11 characters, so a request for 3 is raised to 11 and the text is left
    // whole.
    EXPECT_EQ(m_pA->GetMaxLength(), 11);

    char buffer[6];
    // The size includes the terminator: 6 leaves room for five characters, and 1 leaves room for
    // the terminator alone.
    m_pA->GetText(buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "hello");
    m_pA->GetText(buffer, 1);
    EXPECT_STREQ(buffer, "");

    const std::string longText(TextControl_c_iMaxLength + 50, 'x');
    m_pA->SetText(longText.c_str());
    // Text set from code obeys the limit too; the 50 characters beyond it are dropped.
    EXPECT_EQ(std::string(m_pA->GetText()).size(), (size_t)TextControl_c_iMaxLength);
}

TEST_F(TextControlTest, ReadOnlyControlIgnoresInputButStaysDrawn)
{
    vyoTextControl* pLabel = new vyoTextControl(&m_scene, vyoPoint(400, 400), "Name", eTextAlign_Left, nullptr, 1.0f);
    pLabel->SetBounds(vyoRect{400, 400, 500, 430});
    m_scene.AddControl(pLabel);
    // This constructor takes no id, and -1 marks a control without one.
    EXPECT_EQ(pLabel->GetId(), -1);
    EXPECT_TRUE(pLabel->IsRegistered());
    // The tap lands in the middle half (425 to 475), so it is ignored because the label is
    // read-only and not because it is near an edge.
    Tap(450, 415);
    EXPECT_FALSE(pLabel->IsFocused());

    m_pA->SetFocus();
    m_pA->SetEditable(false, 10);
    // Turning editing off takes the focus away at once, yet the control stays registered.
    EXPECT_FALSE(m_pA->IsFocused());
    EXPECT_TRUE(m_pA->IsRegistered());
    Tap(200, 120);
    EXPECT_FALSE(m_pA->IsFocused());
}

TEST_F(TextControlTest, AnchoredMoveFollowsTheAlignment)
{
    struct Case {
        i32 iAlign;
        bool bAnchored;
        vyoRect expected;
    };
    // The field is 101 wide, an odd width that shows the rounding: centring moves the left edge
    // back by 51, so 50 becomes -1. Right alignment moves it back by the full 101, to -51. Without
    // anchoring, the point is the top left corner whatever the alignment.
    const Case cases[] = {
        {eTextAlign_Left, true, vyoRect{50, 60, 151, 90}},
        {eTextAlign_Centre, true, vyoRect{-1, 60, 100, 90}},
        {eTextAlign_Right, true, vyoRect{-51, 60, 50, 90}},
        {eTextAlign_Right, false, vyoRect{50, 60, 151, 90}},
    };
    for (const Case& c : cases) {
        vyoTextControl field(nullptr, 1, vyoPoint(0, 0), "", nullptr, c.iAlign, true, 1.0f);
        field.SetBounds(vyoRect{10, 10, 111, 40});
        field.MoveTo(50, 60, c.bAnchored);
        vyoRect rect;
        field.GetRect(&rect);
        EXPECT_EQ(rect, c.expected) << c.iAlign << " " << c.bAnchored;
    }
}

TEST_F(TextControlTest, LayoutAtConstructionFollowsTheAlignment)
{
    struct Case {
        i32 iAlign;
        bool bEditable;
        vyoRect expected;
    };
    // "abc" is 15 x 10 in the test font.
    const Case cases[] = {
        {eTextAlign_Left, false, vyoRect{200, 50, 215, 60}},
        {eTextAlign_Centre, false, vyoRect{193, 50, 208, 60}},
        {eTextAlign_Right, false, vyoRect{185, 50, 200, 60}},
        {eTextAlign_Left, true, vyoRect{200, 50, 217, 60}}, // room for the caret
    };
    for (const Case& c : cases) {
        vyoTextControl field(nullptr, 1, vyoPoint(200, 50), "abc", &m_font, c.iAlign, c.bEditable, 1.0f);
        vyoRect rect;
        field.GetRect(&rect);
        EXPECT_EQ(rect, c.expected) << c.iAlign << " " << c.bEditable;
    }
}

TEST_F(TextControlTest, EditFieldDropsWhatDoesNotFitWhenDrawn)
{
    vyoTextControl* pNarrow = AddField(9, vyoRect{400, 300, 420, 310});
    pNarrow->SetText("abcdef");
    // The field was built without a font, so it falls back to this default one when drawn.
    vyoGraphics::Instance()->SetDefaultFont(&m_font);
    m_fontRecorder.Clear();
    pNarrow->Draw();
    // Drawing changes the stored text as well: at 5 pixels a letter, a width of 20 holds four, and
    // "ef" is lost for good.
    EXPECT_STREQ(pNarrow->GetText(), "abcd");
    EXPECT_EQ(m_fontRecorder.DrawnText(), "abcd");

    // A label keeps its whole text.
    vyoTextControl* pLabel = new vyoTextControl(&m_scene, vyoPoint(400, 350), "abcdef", eTextAlign_Left, nullptr, 1.0f);
    pLabel->SetBounds(vyoRect{400, 350, 420, 360});
    m_scene.AddControl(pLabel);
    pLabel->Draw();
    EXPECT_STREQ(pLabel->GetText(), "abcdef");
}

TEST_F(TextControlTest, CaretBlinksWhileFocused)
{
    vyoGraphics::Instance()->SetDefaultFont(&m_font);
    m_pA->SetColor(0xFF0000FF, 0);
    // The clock is set before focusing because the blink is timed from the moment of focus.
    m_time.SetTick(1000);
    m_pA->SetFocus();
    EXPECT_TRUE(m_pA->IsCaretShown());
    m_sink.Clear();
    m_scene.DoDraw();
    EXPECT_TRUE(m_pA->IsCaretShown());
    // The caret: one pixel wide, one line high, after the (empty) text.
    ASSERT_EQ(m_sink.m_fills.size(), 1u);
    EXPECT_EQ(m_sink.m_fills[0].rect, (vyoRect{100, 100, 101, 111}));
    // The blink is timed from the last switch: 251 ms after focus the caret goes out, 149 ms later
    // it is still out, and 251 ms after going out it returns. Each step draws before it asks.
    m_time.SetTick(1251);
    m_scene.DoDraw();
    EXPECT_FALSE(m_pA->IsCaretShown());
    m_time.SetTick(1400);
    m_scene.DoDraw();
    EXPECT_FALSE(m_pA->IsCaretShown());
    m_time.SetTick(1502);
    m_scene.DoDraw();
    EXPECT_TRUE(m_pA->IsCaretShown());
}

} // namespace
