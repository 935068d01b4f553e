// The demonstration scene driven end to end with scripted touches and typed
// keys, the way the shell feeds it: touches through the queue, one update
// per tick.
#include "ToolkitFixture.h"
#include "graphics/vyoImageStrip.h"
#include "toolkit/demo/vyoToolkitDemoScene.h"
#include "toolkit/vyoButton.h"
#include "toolkit/vyoRadioButton.h"
#include "toolkit/vyoTextControl.h"
#include <memory>

namespace {

class DemoSceneTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        vyoToolkitDemoArt art;
        art.pButton = MakeStrip(120, 40, 3);
        art.pCheckBox = MakeGrid(40, 40, 4, 1);
        m_pScene = std::make_unique<vyoToolkitDemoScene>(art);
        m_pScene->SetActive(true);
    }
    void TearDown() override
    {
        m_pScene->SetActive(false);
        m_pScene.reset();
        ToolkitTest::TearDown();
    }
    void TapControl(vyoHintControl* pControl)
    {
        vyoRect rect;
        pControl->GetRect(&rect);
        Tap((rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2);
    }
    void Ticks(i32 n)
    {
        for (i32 i = 0; i < n; ++i)
            Tick(*m_pScene);
    }

    std::unique_ptr<vyoToolkitDemoScene> m_pScene;
};

TEST_F(DemoSceneTest, ButtonsCountAndClear)
{
    TapControl(m_pScene->GetButton(eDemoControl_AddOne));
    TapControl(m_pScene->GetButton(eDemoControl_AddOne));
    EXPECT_EQ(m_pScene->GetCount(), 2);
    // A press that begins on one button and ends on another is a drop.
    Press(100, 60);
    Release(100, 140);
    EXPECT_EQ(m_pScene->GetCount(), 2);
    EXPECT_EQ(m_pScene->GetDropped(), 1);
    TapControl(m_pScene->GetButton(eDemoControl_Clear));
    EXPECT_EQ(m_pScene->GetCount(), 0);
}

TEST_F(DemoSceneTest, CheckBoxFlips)
{
    vyoRadioButton* pSound = m_pScene->GetSound();
    TapControl(pSound);
    EXPECT_TRUE(pSound->IsChecked());
    TapControl(pSound);
    EXPECT_FALSE(pSound->IsChecked());
}

TEST_F(DemoSceneTest, TypingIntoTwoFields)
{
    vyoTextControl* pName = m_pScene->GetField(eDemoControl_Name);
    vyoTextControl* pTown = m_pScene->GetField(eDemoControl_Town);
    TapControl(pName);
    Type("Ada");
    TapControl(pTown);
    Type("Kinhollow\b\b\b\b\b");
    EXPECT_STREQ(pName->GetText(), "Ada");
    EXPECT_STREQ(pTown->GetText(), "Kinh");
    EXPECT_EQ(m_pScene->GetLastDone(), eDemoControl_Name);
    EXPECT_EQ(m_pScene->GetEdits(), 3 + 9 + 5);
    Type("\n");
    EXPECT_EQ(m_pScene->GetLastDone(), eDemoControl_Town);
}

TEST_F(DemoSceneTest, DialogBlocksTheSceneUntilItsOkCloses)
{
    TapControl(m_pScene->GetButton(eDemoControl_OpenDialog));
    vyoToolkitDemoDialog* pDialog = m_pScene->GetOpenDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(m_pState->GetTopDialog(), pDialog);

    // While it fades in, its OK does nothing, and the scene below gets nothing.
    TapControl(pDialog->GetOkButton());
    TapControl(m_pScene->GetButton(eDemoControl_AddOne));
    Ticks(10);
    EXPECT_EQ(m_pScene->GetCount(), 0);
    EXPECT_FALSE(pDialog->IsFadingOut());

    TapControl(pDialog->GetOkButton());
    EXPECT_TRUE(pDialog->IsFadingOut());
    Ticks(12);
    EXPECT_EQ(m_pScene->GetOpenDialog(), nullptr);
    EXPECT_EQ(m_pScene->GetDialogResult(), 1);
    EXPECT_EQ(m_pState->GetDialogCount(), 0);

    // The scene takes touches again.
    TapControl(m_pScene->GetButton(eDemoControl_AddOne));
    EXPECT_EQ(m_pScene->GetCount(), 1);
}

} // namespace
