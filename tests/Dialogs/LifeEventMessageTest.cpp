// The life-event message: the title names the members, the picture is drawn
// before the quotation, and a kind without a message says so.
#include "Dialogs/LifeEventMessage.h"
#include "Dialogs/DialogFixture.h"
#include "Dialogs/MessageBoxDlg.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/StringIds.h"
#include "core/vyoEventHandler.h"
#include "support/ScriptedRandom.h"
#include "toolkit/vyoTextControl.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using LifeEventMessageTest = DialogTest;

// The title label of a picture message (its only text control).
std::string TitleOf(vyoScene* pBox)
{
    auto* pTitle = dynamic_cast<vyoTextControl*>(pBox->FindControl(-1));
    return pTitle ? pTitle->GetText() : "";
}

TEST_F(LifeEventMessageTest, EachKindNamesItsMembersWithAPictureAndAQuotation)
{
    struct Case {
        i32 iKind;
        const char* szTitle;
        i32 iQuotes;
        i32 iQuoteDrawn;
        i32 iQuote;
    };
    const Case cases[] = {
        {1, "Announcing the marriage of Ada and Bo!", 13, 12, 1923},
        {2, "A New Baby!", 11, 0, 1925},
        {3, "Ada got a promotion!", 15, 3, 1940},
        {4, "Sadly, Ada has passed away.", 13, 5, 1971},
        {5, "Ada is going to college!", 12, 11, 1964},
    };
    i32 iCount = 0;
    const LifeEventMessageRow* pRows = LifeEventMessageRows(&iCount);
    ASSERT_EQ(iCount, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iKind);
        ScriptedRandom random;
        random.Push(0, 1); // the picture, first
        random.Push(c.iQuoteDrawn, c.iQuotes);
        CAnalyticsManager::Reset();
        ShowLifeEventMessage(&m_listener, c.iKind, "Ada", "Bo");
        EXPECT_EQ(random.Remaining(), 0u);
        auto* pBox = dynamic_cast<theMessageBoxDlg*>(m_pState->GetTopDialog());
        ASSERT_NE(pBox, nullptr);
        EXPECT_EQ(TitleOf(pBox), c.szTitle);
        EXPECT_STREQ(pBox->GetBody(), CTextManager::Instance()->GetString(c.iQuote));
        EXPECT_EQ(pRows[c.iKind - 1].iKind, c.iKind);
        EXPECT_GT(pBox->GetPicturePos().y, 0);
        FadeIn(pBox);
        pBox->OnNotify(eNotify_ControlClicked, DialogButton_c_iFirst);
        EXPECT_TRUE(CAnalyticsManager::IsMomentPending()) << "its OK is an interstitial moment";
        UpdateUntilGone(pBox);
    }
}

// A renovation (6) has only news; it and any other kind outside 1-5 show
// the one-button notice, drawing nothing.
TEST_F(LifeEventMessageTest, KindsWithoutAMessageSayNotFound)
{
    for (i32 iKind : {0, 6, -1, 99}) {
        SCOPED_TRACE(iKind);
        ScriptedRandom random;
        ShowLifeEventMessage(&m_listener, iKind, "Ada", nullptr);
        EXPECT_TRUE(random.Asked().empty());
        auto* pBox = dynamic_cast<theMessageBoxDlg*>(m_pState->GetTopDialog());
        ASSERT_NE(pBox, nullptr);
        auto* pLabel = dynamic_cast<vyoTextControl*>(pBox->FindControl(-1));
        ASSERT_NE(pLabel, nullptr);
        EXPECT_STREQ(pLabel->GetText(), "Life Event not found!");
        EXPECT_EQ(pBox->FindControl(DialogButton_c_iSecond), nullptr);
        pBox->Close();
        UpdateUntilGone(pBox);
    }
}

} // namespace
