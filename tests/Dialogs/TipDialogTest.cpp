// The tip dialog: where its text wraps on both layouts, how a guided
// instruction gives way to a stand-alone tip, and how far its arrow bobs.
#include "Dialogs/TipDialog.h"
#include "Dialogs/DialogFixture.h"
#include "House/Camera.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/StringIds.h"
#include "core/vyoEventHandler.h"
#include "graphics/vyoImage.h"
#include "support/TipsOnScreen.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class TipDialogTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_iViewWidth = ViewSize.x;
        CTutorialTip::Reset();
        m_pState->SwitchScene(eScene_Main);
    }
    void TearDown() override
    {
        DrainDialogs();
        CTutorialTip::Reset();
        ViewSize.x = m_iViewWidth;
        DialogTest::TearDown();
    }
    theTipDialog* Show(i32 iTip)
    {
        if (CTutorialTip::Display(iTip, &m_tips) != 0)
            return nullptr;
        theTipDialog* pDialog = CTutorialTip::GetDialog();
        FadeIn(pDialog);
        return pDialog;
    }

    i32 m_iViewWidth = 0;
    TipListenerScene m_tips;
};

class WideTipDialogTest : public TipDialogTest {
protected:
    WideTipDialogTest() { m_iWidth = 1066; }
};

// A text wider than the screen allows wraps at whole 64-pixel columns less
// 84: 684 on the narrow layout, 940 on the wide one; over the house a
// tutorial tip takes the view's width and sits at the top.
void ExpectWraps(i32 iWidth, i32 iWrap)
{
    SCOPED_TRACE(iWidth);
    ViewSize.x = iWidth;
    theGameState::Instance()->SwitchScene(eScene_Store);
    auto* pLong = new theTipDialog(eTipRoomNeedsRenovation, 0, 0, 0, false);
    EXPECT_EQ(pLong->GetTextWidth(), iWrap);
    EXPECT_FALSE(pLong->IsOneLine());
    // The panel grows to whole tiles, and still fits the screen.
    EXPECT_GE(pLong->GetPanelRect().Width(), iWrap + 72);
    EXPECT_LE(pLong->GetPanelRect().Width(), iWidth);
    delete pLong;

    theGameState::Instance()->SwitchScene(eScene_Main);
    auto* pHouse = new theTipDialog(eTTipInstruct21, 0, 0, 0, false);
    EXPECT_EQ(pHouse->GetTextWidth(), iWrap);
    EXPECT_TRUE(pHouse->IsOneLine()) << "a short tip in the house's wide box";
    EXPECT_EQ(pHouse->GetPanelRect().y1, 0) << "at the top";
    delete pHouse;
}

TEST_F(TipDialogTest, WrapsAt684)
{
    ExpectWraps(800, 684);
}

TEST_F(WideTipDialogTest, WrapsAt940)
{
    ExpectWraps(1066, 940);
}

// A guided instruction with a stand-alone tip waiting for its scene: open
// for 1 s, it closes on its own at its open time + 3 s; open for 5 s, it
// closes within a second. Its result is then 1; OK gives 0.
TEST_F(TipDialogTest, GuidedInstructionGivesWayToAStandAloneTip)
{
    struct Case {
        i32 iOpenFor;
        i32 iClosesAt; // seconds after opening
    };
    for (const Case& c : {Case{1, 3}, Case{5, 6}}) {
        SCOPED_TRACE(c.iOpenFor);
        m_tips.results.clear();
        theTipDialog* pDialog = Show(eTTipInstruct3);
        ASSERT_NE(pDialog, nullptr);
        i32 iAt = 0;
        for (; iAt < c.iOpenFor; ++iAt) {
            m_time.AdvanceSeconds(1);
            pDialog->Draw();
        }
        CTutorialTip::Queue(eTipUpgrades, eScene_Main, true);
        for (; iAt < c.iClosesAt - 1; ++iAt) {
            m_time.AdvanceSeconds(1);
            pDialog->Draw();
            EXPECT_FALSE(pDialog->IsFadingOut()) << "still open at +" << iAt + 1;
        }
        m_time.AdvanceSeconds(1);
        pDialog->Draw();
        EXPECT_TRUE(pDialog->IsFadingOut()) << "closing at +" << c.iClosesAt;
        UpdateUntilGone(pDialog);
        ASSERT_EQ(m_tips.results.size(), 1u);
        EXPECT_EQ(m_tips.results[0], 1);
        EXPECT_FALSE(CTutorialTip::IsShowing());
        // The stand-alone tip leaves the queue again.
        ASSERT_EQ(CTutorialTip::ShowQueued(eScene_Main, &m_tips), eTipUpgrades);
        CTutorialTip::GetDialog()->CloseNow();
        UpdateUntilGone(CTutorialTip::GetDialog());
    }

    // A stand-alone tip does not give way, and OK closes it with 0.
    m_tips.results.clear();
    theTipDialog* pStandAlone = Show(eTipFleaMarket);
    ASSERT_NE(pStandAlone, nullptr);
    CTutorialTip::Queue(eTipUpgrades, eScene_Main, true);
    for (i32 i = 0; i < 6; ++i) {
        m_time.AdvanceSeconds(1);
        pStandAlone->Draw();
    }
    EXPECT_FALSE(pStandAlone->IsFadingOut());
    EXPECT_FALSE(pStandAlone->OnMouse(eMouse_Down, vyoPoint(400, 300))) << "touches go through";
    EXPECT_TRUE(pStandAlone->OnNotify(eNotify_ControlClicked, theTipDialog::c_iOkButton));
    UpdateUntilGone(pStandAlone);
    ASSERT_EQ(m_tips.results.size(), 1u);
    EXPECT_EQ(m_tips.results[0], 0);
}

// The arrow bobs toward its point and never rests on it: each kind is
// drawn from its own corner of the point, offset by 0.54 to 1 times its
// amplitude in its own direction.
TEST_F(TipDialogTest, ArrowsBobTowardTheirPoints)
{
    struct Case {
        i32 iArrow;
        i32 iImage;
        i32 dx, dy; // the direction of the bob
    };
    const Case cases[] = {
        {1, eImage_Arrowglow, 0, 1},
        {2, eImage_Arrowglowdown, 0, -1},
        {3, eImage_Arrowleftglow, 1, 0},
        {4, eImage_Arrowrightglow, -1, 0},
    };
    const vyoPoint pt(400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iArrow);
        CTutorialTip::ConfigureTip(eTipUpgrades, 0, c.iArrow, pt.x, pt.y, false, 0, 0);
        theTipDialog* pDialog = Show(eTipUpgrades);
        ASSERT_NE(pDialog, nullptr);
        vyoImage* pImage = CImageManager::Instance()->GetImage(c.iImage);
        ASSERT_NE(pImage, nullptr);
        const i32 w = pImage->GetWidth();
        const i32 h = pImage->GetHeight();
        CImageManager::Instance()->Release(c.iImage, false);
        const i32 a = pDialog->GetAmplitude();
        EXPECT_EQ(a, c.dx != 0 ? w / 4 : h / 4);
        ASSERT_GT(a, 0);
        const vyoPoint corner[] = {{}, {pt.x - w / 2, pt.y}, {pt.x - w / 2, pt.y - h}, {pt.x, pt.y - h / 2},
                                   {pt.x - w, pt.y - h / 2}};
        i32 iLeast = a;
        i32 iMost = 0;
        for (i32 iFrame = 0; iFrame < 200; ++iFrame) {
            pDialog->Draw();
            const i32 iOffset = pDialog->GetArrowOffset();
            iLeast = std::min(iLeast, iOffset);
            iMost = std::max(iMost, iOffset);
            const vyoPoint at = pDialog->GetArrowDrawn();
            EXPECT_EQ(at.x, corner[c.iArrow].x + c.dx * iOffset);
            EXPECT_EQ(at.y, corner[c.iArrow].y + c.dy * iOffset);
        }
        EXPECT_GE(iLeast, static_cast<i32>(std::cos(1.0) * a)) << "never at the point";
        EXPECT_LE(iMost, a);
        EXPECT_LT(iLeast, iMost) << "it bobs";
        pDialog->CloseNow();
        UpdateUntilGone(pDialog);
    }
}

} // namespace
