// The message box: what each way of closing answers, the captions and
// buttons of each form, the layout of both forms, and the interstitial
// moment of a confirmed picture message.
#include "Dialogs/MessageBoxDlg.h"
#include "Dialogs/DialogFixture.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/StringIds.h"
#include "core/vyoEventHandler.h"
#include "graphics/vyoFont.h"
#include "graphics/vyoImage.h"
#include "toolkit/vyoButton.h"
#include "toolkit/vyoTextControl.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using MessageBoxTest = DialogTest;

enum eHow { eHow_First, eHow_Second, eHow_ConfirmKey, eHow_CancelKey, eHow_SceneChange };

vyoButton* Button(vyoScene* pDialog, i32 iId) { return static_cast<vyoButton*>(pDialog->FindControl(iId)); }

// Every way a box can close, for each type: the first button alone
// confirms; the cancel key answers -1 even without a second button, and a
// box closed by a scene change was never confirmed.
TEST_F(MessageBoxTest, EachWayOfClosingGivesItsResult)
{
    struct Case {
        i32 iType;
        eHow how;
        i32 iResult;
    };
    const Case cases[] = {
        {theMessageBoxDlg::c_iTypeOk, eHow_First, 0},
        {theMessageBoxDlg::c_iTypeOk, eHow_ConfirmKey, 0},
        {theMessageBoxDlg::c_iTypeOk, eHow_CancelKey, -1},
        {theMessageBoxDlg::c_iTypeOk, eHow_SceneChange, -1},
        {theMessageBoxDlg::c_iTypeOkCancel, eHow_First, 0},
        {theMessageBoxDlg::c_iTypeOkCancel, eHow_Second, -1},
        {theMessageBoxDlg::c_iTypeOkCancel, eHow_CancelKey, -1},
        {theMessageBoxDlg::c_iTypeOkCancel, eHow_SceneChange, -1},
        {theMessageBoxDlg::c_iTypeYesNo, eHow_First, 0},
        {theMessageBoxDlg::c_iTypeYesNo, eHow_Second, -1},
        {theMessageBoxDlg::c_iTypeYesNo, eHow_ConfirmKey, 0},
        {theMessageBoxDlg::c_iTypeYesNo, eHow_SceneChange, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.iType << " how " << c.how);
        m_listener.results.clear();
        m_pState->SwitchScene(eScene_Main);
        theMessageBoxDlg* pBox = ShowMessageBox(&m_listener, eString_YouCantAffordThis, 0, c.iType);
        ASSERT_NE(pBox, nullptr);
        FadeIn(pBox);
        switch (c.how) {
        case eHow_First:
            EXPECT_TRUE(pBox->OnNotify(eNotify_ControlClicked, DialogButton_c_iFirst));
            break;
        case eHow_Second:
            EXPECT_TRUE(pBox->OnNotify(eNotify_ControlClicked, DialogButton_c_iSecond));
            break;
        case eHow_ConfirmKey:
            EXPECT_TRUE(pBox->OnKey(eKey_Code, eKeyCode_Confirm, 0));
            break;
        case eHow_CancelKey:
            EXPECT_TRUE(pBox->OnKey(eKey_Code, eKeyCode_Cancel, 0));
            break;
        case eHow_SceneChange:
            m_pState->SwitchScene(eScene_Store);
            break;
        }
        UpdateUntilGone(pBox);
        ASSERT_EQ(m_listener.results.size(), 1u);
        EXPECT_EQ(m_listener.results[0], c.iResult);
    }
}

// Other keys and notifications are not the box's; a second answer while it
// fades out does not change the first.
TEST_F(MessageBoxTest, OnlyItsKeysAreTakenAndTheFirstAnswerHolds)
{
    theMessageBoxDlg* pBox = ShowMessageBox(&m_listener, eString_YouCantAffordThis, 0, theMessageBoxDlg::c_iTypeYesNo);
    ASSERT_NE(pBox, nullptr);
    FadeIn(pBox);
    EXPECT_FALSE(pBox->OnKey(eKey_Code, 'y', 0));
    EXPECT_FALSE(pBox->OnKey(eKey_Char, 0, 'y'));
    EXPECT_FALSE(pBox->OnNotify(eNotify_TextDone, DialogButton_c_iFirst));
    EXPECT_EQ(pBox->GetResult(), -1) << "nothing answered yet";
    EXPECT_TRUE(pBox->OnKey(eKey_Code, eKeyCode_Confirm, 0));
    EXPECT_TRUE(pBox->OnKey(eKey_Code, eKeyCode_Cancel, 0));
    UpdateUntilGone(pBox);
    ASSERT_EQ(m_listener.results.size(), 1u);
    EXPECT_EQ(m_listener.results[0], 0);
}

// The buttons and captions of each form: the literal-text form takes its
// captions second button first; null captions are the type's own.
TEST_F(MessageBoxTest, EachFormHasItsButtonsAndCaptions)
{
    struct Case {
        const char* szName;
        theMessageBoxDlg* (*make)();
        const char* szFirst;
        const char* szSecond; // null: no second button
    };
    const Case cases[] = {
        {"type 0", [] { return new theMessageBoxDlg(eString_YouCantAffordThis, 0, 0); }, "OK", nullptr},
        {"type 1", [] { return new theMessageBoxDlg(eString_YouCantAffordThis, 0, 1); }, "OK", "Cancel"},
        {"type 2", [] { return new theMessageBoxDlg(eString_YouCantAffordThis, 0, 2); }, "Yes", "No"},
        {"labels", [] { return new theMessageBoxDlg(eString_YouCantAffordThis, 0, 2, "Sell", "Keep"); }, "Sell",
         "Keep"},
        {"literal (a, b)", [] { return new theMessageBoxDlg("Watch a video?", 0, 1, "a", "b"); }, "b", "a"},
        {"literal, own captions", [] { return new theMessageBoxDlg("Watch a video?", 0, 2, nullptr, nullptr); },
         "Yes", "No"},
        {"picture", [] { return new theMessageBoxDlg("Title", 0, "Body", 0, false); }, "OK", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        theMessageBoxDlg* pBox = c.make();
        ASSERT_NE(Button(pBox, DialogButton_c_iFirst), nullptr);
        EXPECT_STREQ(Button(pBox, DialogButton_c_iFirst)->GetCaption(), c.szFirst);
        if (c.szSecond) {
            ASSERT_NE(Button(pBox, DialogButton_c_iSecond), nullptr);
            EXPECT_STREQ(Button(pBox, DialogButton_c_iSecond)->GetCaption(), c.szSecond);
        } else {
            EXPECT_EQ(Button(pBox, DialogButton_c_iSecond), nullptr);
        }
        delete pBox;
    }
}

// The text form: the box is 60 wider than the text or the button row (2.5
// buttons for two), the label at y 20, the buttons 24 above the bottom.
TEST_F(MessageBoxTest, TextFormLaysOutAroundTextAndButtons)
{
    for (const char* szText : {"Hi", "A text that is far wider than any row of two buttons would ever be."}) {
        for (i32 iType : {0, 1}) {
            SCOPED_TRACE(testing::Message() << szText << " type " << iType);
            theMessageBoxDlg box(szText, 0, iType, nullptr, nullptr);
            vyoButton* pFirst = Button(&box, DialogButton_c_iFirst);
            const i32 bw = pFirst->GetWidth();
            const i32 bh = pFirst->GetHeight();
            const i32 rw = iType == 0 ? bw : bw * 5 / 2;
            const i32 tw = CTextManager::Instance()->GetFont(1)->GetTextWidth(szText);
            const i32 th = CTextManager::Instance()->GetFont(1)->GetTextHeight(szText);
            ASSERT_GT(tw, 0);
            EXPECT_EQ(box.GetBoxWidth(), std::max(tw + 60, rw + 60));
            EXPECT_EQ(box.GetBoxHeight(), th + bh + 60);
            vyoRect rc;
            pFirst->GetRect(&rc);
            vyoRect panel = box.GetPanelRect();
            EXPECT_EQ(rc.x1 - panel.x1, (box.GetBoxWidth() - rw) / 2);
            EXPECT_EQ(rc.y1 - panel.y1, box.GetBoxHeight() - bh - 24);
            if (iType == 1) {
                Button(&box, DialogButton_c_iSecond)->GetRect(&rc);
                EXPECT_EQ(rc.x1 - panel.x1, (box.GetBoxWidth() - rw) / 2 + bw * 3 / 2);
            }
        }
    }
}

// An e-mail (no title, no picture) has a 460-pixel body box in a box 520
// wide; a picture and a title push the body down by their heights.
TEST_F(MessageBoxTest, PictureFormPlacesTitlePictureAndBody)
{
    theMessageBoxDlg email(nullptr, 0, "Dear family,\nall is well here.", theMessageBoxDlg::c_iFrameEmail, false);
    EXPECT_EQ(email.GetBodyWidth(), 460);
    EXPECT_EQ(email.GetBoxWidth(), 520);
    EXPECT_EQ(email.GetBodyPos().x, 30);
    EXPECT_EQ(email.GetBodyPos().y, 60);
    EXPECT_EQ(email.GetTextColor(), CImageManager::Instance()->GetDialogTextColor(1));

    theMessageBoxDlg event("A New Baby!", eImage_Birth, "Babies are such a nice way to start people.", 0, true);
    vyoImage* pPicture = CImageManager::Instance()->GetImage(eImage_Birth);
    ASSERT_NE(pPicture, nullptr);
    const i32 th = CTextManager::Instance()->GetFont(2)->GetTextHeight("A New Baby!");
    const i32 tw = CTextManager::Instance()->GetFont(2)->GetTextWidth("A New Baby!");
    EXPECT_EQ(event.GetBodyWidth(), std::max(tw + 60, pPicture->GetWidth()));
    EXPECT_EQ(event.GetPicturePos().y, th + 40);
    EXPECT_EQ(event.GetPicturePos().x, (event.GetBoxWidth() - pPicture->GetWidth()) / 2);
    EXPECT_EQ(event.GetBodyPos().y, pPicture->GetHeight() + th + 60);
    CImageManager::Instance()->Release(eImage_Birth, false);
}

// A body beyond 2000 characters is cut; an empty one lays out.
TEST_F(MessageBoxTest, LongAndEmptyBodiesLayOut)
{
    const std::string long_body(3000, 'w');
    theMessageBoxDlg big(nullptr, 0, long_body.c_str(), 0, false);
    EXPECT_EQ(std::string(big.GetBody()), long_body.substr(0, theMessageBoxDlg::c_iMaxBody));
    theMessageBoxDlg empty(nullptr, 0, nullptr, 0, false);
    EXPECT_STREQ(empty.GetBody(), "");
    EXPECT_EQ(empty.GetBoxWidth(), 520);
    theMessageBoxDlg missing(99999, 0, 0);
    EXPECT_GE(missing.GetBoxWidth(), Button(&missing, DialogButton_c_iFirst)->GetWidth() + 60)
        << "a missing string shows an empty box";
}

// Confirming a tagged picture message marks the interstitial moment once;
// refusing it, or an untagged one, marks nothing.
TEST_F(MessageBoxTest, ConfirmedTaggedMessageMarksTheMoment)
{
    struct Case {
        bool bTag;
        i32 iButton;
        bool bMoment;
    };
    for (const Case& c : {Case{true, DialogButton_c_iFirst, true}, Case{true, DialogButton_c_iSecond, false},
                          Case{false, DialogButton_c_iFirst, false}}) {
        SCOPED_TRACE(testing::Message() << c.bTag << " " << c.iButton);
        CAnalyticsManager::Reset();
        ShowPictureMessageBox(&m_listener, "Title", 0, "Body", 0, c.bTag);
        auto* pBox = static_cast<theMessageBoxDlg*>(m_pState->GetTopDialog());
        ASSERT_NE(pBox, nullptr);
        FadeIn(pBox);
        pBox->OnNotify(eNotify_ControlClicked, c.iButton);
        EXPECT_EQ(CAnalyticsManager::IsMomentPending(), c.bMoment);
        UpdateUntilGone(pBox);
    }
}

} // namespace
