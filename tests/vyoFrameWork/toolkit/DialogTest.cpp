// The dialog life cycle: showing, the stack, blocking, fading, closing and
// the report to the listener.
#include "ToolkitFixture.h"
#include "core/vyoEventManager.h"
#include "core/vyoInputQueue.h"
#include "toolkit/vyoButton.h"
#include "toolkit/vyoTiledDialog.h"
#include <string>
#include <vector>

namespace {

// What a test dialog leaves behind, so it can be checked after the dialog
// has deleted itself.
struct DialogTrace {
    i32 iUpdates = 0;
    i32 iDeleted = 0;
    i32 iClosedHook = 0;
    f32 fBackdropAlpha = -1.0f;
};

class TestDialog : public vyoTiledDialog {
public:
    TestDialog(bool bFades, i32 iResult, DialogTrace* pTrace, std::string* pLog = nullptr, char cTag = 'd')
        : vyoTiledDialog(bFades), m_iResult(iResult), m_pTrace(pTrace), m_pLog(pLog), m_cTag(cTag)
    {
        SetBackground(nullptr, 200, 100);
    }
    ~TestDialog() override
    {
        DeleteAllControls();
        ++m_pTrace->iDeleted;
    }
    i32 GetResult() override { return m_iResult; }
    void Update() override
    {
        ++m_pTrace->iUpdates;
        vyoTiledDialog::Update();
    }
    void OnClose() override { ++m_pTrace->iClosedHook; }
    void DrawBackdrop(f32 fAlpha) override
    {
        m_pTrace->fBackdropAlpha = fAlpha;
        if (m_pLog)
            m_pLog->push_back(m_cTag);
    }
    void DrawContents(f32) override
    {
        if (m_pLog)
            m_pLog->push_back((char)(m_cTag - 'a' + 'A'));
    }

private:
    i32 m_iResult;
    DialogTrace* m_pTrace;
    std::string* m_pLog;
    char m_cTag;
};

class DialogTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        m_scene.SetActive(true);
    }
    void TearDown() override
    {
        // Close whatever a failing test left open, so nothing leaks.
        for (i32 i = 0; i < 20 && m_pState->GetTopDialog(); ++i) {
            static_cast<vyoTiledDialog*>(m_pState->GetTopDialog())->Close();
            Tick(m_scene);
        }
        m_scene.SetActive(false);
        ToolkitTest::TearDown();
    }

    ToolkitScene m_scene;
};

TEST_F(DialogTest, ClosedDialogReportsOnceIsPoppedAndDeleted)
{
    DialogTrace trace;
    TestDialog* pDialog = new TestDialog(false, 7, &trace);
    EXPECT_EQ(pDialog->Show(&m_scene, 0), 0);
    EXPECT_EQ(m_pState->GetTopDialog(), pDialog);
    EXPECT_TRUE(vyoEventManager::Instance()->IsRegistered(pDialog));

    Tick(m_scene);
    EXPECT_EQ(trace.iUpdates, 1);
    EXPECT_TRUE(m_scene.m_closed.empty());

    pDialog->Close();
    Tick(m_scene);
    EXPECT_EQ(m_scene.m_closed, std::vector<i32>{7});
    EXPECT_EQ(m_scene.m_pLastClosed, pDialog);
    EXPECT_EQ(trace.iClosedHook, 1);
    EXPECT_EQ(trace.iDeleted, 1);
    EXPECT_EQ(m_pState->GetDialogCount(), 0);

    // Later ticks run the scene again and report nothing more.
    Tick(m_scene);
    Tick(m_scene);
    EXPECT_EQ(m_scene.m_closed.size(), 1u);
    EXPECT_EQ(m_scene.m_iUpdates, 2);
}

// Only a non-blocking dialog lets its scene update and lets touches through
// to it; its panel is drawn fainter.
TEST_F(DialogTest, BlockingDecidesWhetherTheSceneRunsUnderTheDialog)
{
    struct Case {
        u8 uFlags;
        i32 iSceneUpdates;
        bool bTouchReachesScene;
        f32 fPanelAlpha;
    };
    const Case cases[] = {
        {0, 0, false, 1.0f},
        {eDialogShow_NonBlocking, 3, true, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uFlags);
        ToolkitScene scene;
        scene.SetActive(true);
        DialogTrace trace;
        TestDialog* pDialog = new TestDialog(false, 0, &trace);
        pDialog->Show(&scene, c.uFlags);
        for (i32 i = 0; i < 3; ++i)
            pDialog->DoUpdate();
        EXPECT_EQ(scene.m_iUpdates, c.iSceneUpdates);
        EXPECT_EQ(trace.iUpdates, 3);

        // The dialog's own update delivers what is queued.
        vyoInputQueue::Instance()->PushButton(true, 10, 10);
        pDialog->DoUpdate();
        EXPECT_EQ(vyoInputQueue::Instance()->Count(), 0);
        EXPECT_EQ(!scene.m_mouse.empty(), c.bTouchReachesScene);

        pDialog->DoDraw();
        EXPECT_FLOAT_EQ(trace.fBackdropAlpha, c.fPanelAlpha);

        pDialog->Close();
        pDialog->DoUpdate();
        EXPECT_EQ(trace.iDeleted, 1);
        scene.SetActive(false);
    }
}

// Broadcasts pass a blocking dialog, so the scene below still hears them.
TEST_F(DialogTest, BroadcastPassesABlockingDialog)
{
    DialogTrace trace;
    TestDialog* pDialog = new TestDialog(false, 0, &trace);
    pDialog->Show(&m_scene, 0);
    vyoEventManager::Instance()->DispatchNotify(eNotify_TextFocus, 3);
    vyoEventManager::Instance()->DispatchNotify(eNotify_AppActive, 1);
    EXPECT_EQ(m_scene.m_notes, (std::vector<ToolkitNote>{{eNotify_AppActive, 1}}));
}

TEST_F(DialogTest, SeventhDialogIsRefusedWithMinusOne)
{
    DialogTrace traces[vyoGameState::c_iMaxDialogs + 1];
    TestDialog* pDialogs[vyoGameState::c_iMaxDialogs] = {};
    for (i32 i = 0; i < vyoGameState::c_iMaxDialogs; ++i) {
        pDialogs[i] = new TestDialog(false, 10 + i, &traces[i]);
        ASSERT_EQ(pDialogs[i]->Show(&m_scene, 0), 0);
    }
    TestDialog* pSeventh = new TestDialog(false, 99, &traces[6]);
    EXPECT_EQ(pSeventh->Show(&m_scene, 0), vyoDialog::c_iRefused);
    EXPECT_EQ(m_scene.m_closed, std::vector<i32>{-1});
    EXPECT_EQ(traces[6].iDeleted, 1);
    EXPECT_EQ(m_pState->GetDialogCount(), vyoGameState::c_iMaxDialogs);
    EXPECT_EQ(m_pState->GetTopDialog(), pDialogs[5]);

    // The refused dialog swallows no input: the top dialog's button still
    // gets its click.
    vyoButton* pButton = new vyoButton(1, MakeStrip(40, 20, 3), vyoPoint(0, 0), pDialogs[5]);
    pDialogs[5]->AddControl(pButton);
    vyoRect rect;
    pButton->GetRect(&rect);
    Press(rect.x1 + 5, rect.y1 + 5);
    EXPECT_EQ(pButton->GetState(), eButtonState_Pressed);

    // The stack unwinds from the top, one dialog per tick.
    for (i32 i = 0; i < vyoGameState::c_iMaxDialogs; ++i)
        pDialogs[i]->Close();
    for (i32 i = 0; i < vyoGameState::c_iMaxDialogs; ++i)
        Tick(m_scene);
    EXPECT_EQ(m_scene.m_closed, (std::vector<i32>{-1, 15, 14, 13, 12, 11, 10}));
    EXPECT_EQ(m_pState->GetDialogCount(), 0);
}

TEST_F(DialogTest, FadingDialogKeepsItsControlsOffUntilFullyShown)
{
    DialogTrace trace;
    std::string log;
    m_scene.m_pDrawLog = &log;
    TestDialog* pDialog = new TestDialog(true, 4, &trace, &log);
    vyoButton* pButton = new vyoButton(1, MakeStrip(40, 20, 3), vyoPoint(10, 10), pDialog);
    pDialog->AddControl(pButton);
    pDialog->Show(&m_scene, 0);
    EXPECT_FALSE(pButton->IsRegistered());
    EXPECT_EQ(pDialog->GetAlpha(), 0.0f);

    for (i32 i = 1; i < 10; ++i) {
        Tick(m_scene);
        EXPECT_LT(pDialog->GetAlpha(), 1.0f) << i;
        EXPECT_FALSE(pButton->IsRegistered()) << i;
    }
    log.clear();
    pDialog->DoDraw();
    EXPECT_EQ(log, "Sd"); // only the panel while fading

    Tick(m_scene); // the tenth update
    EXPECT_EQ(pDialog->GetAlpha(), 1.0f);
    EXPECT_TRUE(pButton->IsRegistered());
    log.clear();
    pDialog->DoDraw();
    EXPECT_EQ(log, "SdD");

    pDialog->Close();
    Tick(m_scene);
    EXPECT_FALSE(pButton->IsRegistered());
    EXPECT_LT(pDialog->GetAlpha(), 1.0f);
    i32 iTicks = 1;
    while (trace.iDeleted == 0 && iTicks < 20) {
        EXPECT_TRUE(m_scene.m_closed.empty());
        Tick(m_scene);
        ++iTicks;
    }
    // Ten steps down to zero, then the removal.
    EXPECT_EQ(iTicks, 11);
    EXPECT_EQ(m_scene.m_closed, std::vector<i32>{4});
}

TEST_F(DialogTest, SceneSwitchClosesTheDialogAndStillReports)
{
    DialogTrace trace;
    TestDialog* pDialog = new TestDialog(true, 5, &trace);
    pDialog->Show(&m_scene, 0);
    for (i32 i = 0; i < 10; ++i)
        Tick(m_scene);
    ASSERT_EQ(pDialog->GetAlpha(), 1.0f);

    m_pState->m_iScreen = 9;
    Tick(m_scene);
    EXPECT_TRUE(pDialog->IsClosed()); // at once, without fading
    Tick(m_scene);
    EXPECT_EQ(m_scene.m_closed, std::vector<i32>{5});
    EXPECT_EQ(trace.iDeleted, 1);
}

TEST_F(DialogTest, StackDrawsFromTheSceneUpAndUpdatesOnlyTheTop)
{
    DialogTrace lowerTrace;
    DialogTrace upperTrace;
    std::string log;
    m_scene.m_pDrawLog = &log;
    TestDialog* pLower = new TestDialog(false, 1, &lowerTrace, &log, 'a');
    TestDialog* pUpper = new TestDialog(false, 2, &upperTrace, &log, 'b');
    pLower->Show(&m_scene, 0);
    pUpper->Show(pLower, 0);
    EXPECT_EQ(pUpper->GetBelow(), pLower);

    for (i32 i = 0; i < 3; ++i)
        Tick(m_scene);
    EXPECT_EQ(lowerTrace.iUpdates, 0);
    EXPECT_EQ(upperTrace.iUpdates, 3);

    pUpper->DoDraw();
    EXPECT_EQ(log, "SaAbB");

    // The upper dialog reports to the lower one, which is top again.
    pUpper->Close();
    Tick(m_scene);
    EXPECT_EQ(m_pState->GetTopDialog(), pLower);
    pLower->Close();
    Tick(m_scene);
    EXPECT_EQ(m_scene.m_closed, std::vector<i32>{1});
}

// A dialog host that is not a game state: the toolkit needs nothing more.
class ListHost : public vyoDialogHost {
public:
    vyoDialog* GetTopDialog() const override { return m_stack.empty() ? nullptr : m_stack.back(); }
    void PushDialog(vyoDialog* pDialog) override { m_stack.push_back(pDialog); }
    void PopDialog() override { m_stack.pop_back(); }
    i32 GetDialogCount() const override { return (i32)m_stack.size(); }
    i32 GetCurrentScreen() override { return m_iScreen; }

    std::vector<vyoDialog*> m_stack;
    i32 m_iScreen = 4;
};

TEST_F(DialogTest, DialogsLiveOnTheInstalledHost)
{
    ListHost host;
    vyoDialogHost::Install(&host);
    // The fixture's state takes the toolkit back however the test ends.
    struct Restore {
        vyoDialogHost* pHost;
        ~Restore() { vyoDialogHost::Install(pHost); }
    } restore{m_pState};
    DialogTrace trace;
    TestDialog* pDialog = new TestDialog(false, 8, &trace);
    EXPECT_EQ(pDialog->Show(&m_scene, 0), 0);
    EXPECT_EQ(host.m_stack, std::vector<vyoDialog*>{pDialog});
    EXPECT_EQ(m_pState->GetDialogCount(), 0);

    // The host's screen changing closes the dialog, which leaves the host.
    host.m_iScreen = 5;
    pDialog->DoUpdate();
    pDialog->DoUpdate();
    EXPECT_TRUE(host.m_stack.empty());
    EXPECT_EQ(trace.iDeleted, 1);
    EXPECT_EQ(m_scene.m_closed, std::vector<i32>{8});

    // Without a host a dialog is refused at once.
    vyoDialogHost::Install(nullptr);
    TestDialog* pRefused = new TestDialog(false, 0, &trace);
    EXPECT_EQ(pRefused->Show(&m_scene, 0), vyoDialog::c_iRefused);
    EXPECT_EQ(trace.iDeleted, 2);
}

TEST_F(DialogTest, CentreAndMoveKeepTheSize)
{
    DialogTrace trace;
    TestDialog* pDialog = new TestDialog(false, 0, &trace);
    vyoRect rect;
    pDialog->GetRect(&rect);
    EXPECT_EQ(rect, (vyoRect{300, 250, 500, 350}));
    pDialog->CentreOnScreen(201, 101);
    pDialog->GetRect(&rect);
    EXPECT_EQ(rect, (vyoRect{299, 249, 500, 350}));
    pDialog->MoveTo(10, 20);
    pDialog->GetRect(&rect);
    EXPECT_EQ(rect, (vyoRect{10, 20, 211, 121}));
    EXPECT_EQ(pDialog->GetPanelRect(), rect);
    delete pDialog; // never shown
}

} // namespace
