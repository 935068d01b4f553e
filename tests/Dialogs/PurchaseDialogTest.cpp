// The purchase dialog: only Buy buys; what the family cannot buy shows its
// reason and OK alone; a long reason takes the smaller font, higher up.
#include "Dialogs/PurchaseDialog.h"
#include "Dialogs/DialogFixture.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "core/vyoEventHandler.h"
#include "toolkit/vyoButton.h"
#include "toolkit/vyoTextControl.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using PurchaseDialogTest = DialogTest;

// The item most cases offer; its icon takes no extra offset, unlike item 500 in the placement
// test, which sits 8 pixels lower.
constexpr i32 c_iItem = 120;
constexpr const char* c_szAfford = "You can't afford this yet.";

// Gives null unless Show answers 0, so callers assert on the pointer before reading any layout.
// The price goes in twice, as the text "$ 500" and as the number 500; the placement test measures
// that same text.
thePurchaseDialog* ShowPurchase(vyoScene* pListener, const char* szUnavailable, i32 iItem = c_iItem)
{
    auto* pDialog = new thePurchaseDialog(eSayBuy, eString_YouCantAffordThis, "$ 500", szUnavailable, iItem, 500);
    return pDialog->Show(pListener, 0) == 0 ? pDialog : nullptr;
}

// The confirm key is taken but answers -1 even when the item is for sale, so a key press cannot
// spend money; a click on Buy is the one row that gives 0.
TEST_F(PurchaseDialogTest, OnlyBuyBuysAndOnlyOkShowsWhenItCannotBeBought)
{
    enum eHow { eHow_Click, eHow_Confirm, eHow_Cancel };
    struct Case {
        const char* szUnavailable;
        eHow how;
        i32 iButton;
        i32 iResult;
        // Whether the button-switch sound must be the last one played. Buy and both keys expect
        // false, which still allows them a different sound.
        bool bClick;
    };
    const Case cases[] = {
        {nullptr, eHow_Click, thePurchaseDialog::c_iBuy, 0, false},
        {nullptr, eHow_Click, thePurchaseDialog::c_iCancel, -1, true},
        {nullptr, eHow_Confirm, 0, -1, false},
        {nullptr, eHow_Cancel, 0, -1, false},
        {c_szAfford, eHow_Click, thePurchaseDialog::c_iOk, -1, true},
        {c_szAfford, eHow_Confirm, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.szUnavailable ? "unavailable" : "for sale") << " how " << c.how
                                        << " button " << c.iButton);
        // The listener is shared by all rows, so old answers must go or the size check of 1 below
        // would fail from the second row on.
        m_listener.results.clear();
        thePurchaseDialog* pDialog = ShowPurchase(&m_listener, c.szUnavailable);
        ASSERT_NE(pDialog, nullptr);
        const bool bForSale = c.szUnavailable == nullptr;
        EXPECT_EQ(pDialog->FindControl(thePurchaseDialog::c_iBuy) != nullptr, bForSale);
        EXPECT_EQ(pDialog->FindControl(thePurchaseDialog::c_iCancel) != nullptr, bForSale);
        EXPECT_EQ(pDialog->FindControl(thePurchaseDialog::c_iOk) != nullptr, !bForSale);
        FadeIn(pDialog);
        // Cleared after the fade-in and just before the answer, so a sound from showing the dialog
        // cannot count as the answer's.
        CSoundBank::ClearPlayRecord();
        if (c.how == eHow_Click)
            EXPECT_TRUE(pDialog->OnNotify(eNotify_ControlClicked, c.iButton));
        else
            EXPECT_TRUE(pDialog->OnKey(eKey_Code, c.how == eHow_Confirm ? eKeyCode_Confirm : eKeyCode_Cancel, 0));
        EXPECT_EQ(CSoundBank::GetLastPlayed() == eSound_ButtonSwitch, c.bClick);
        // The listener hears the result only once the dialog has closed and been updated, so the
        // results are read after this.
        UpdateUntilGone(pDialog);
        ASSERT_EQ(m_listener.results.size(), 1u);
        EXPECT_EQ(m_listener.results[0], c.iResult);
    }
}

// The buttons sit right of the middle, a button height and more above the
// bottom; OK alone in the middle of where Buy and Cancel would be.
TEST_F(PurchaseDialogTest, ButtonsAndPriceArePlacedOnThePanel)
{
    thePurchaseDialog* pForSale = ShowPurchase(&m_listener, nullptr);
    ASSERT_NE(pForSale, nullptr);
    vyoRect buy, cancel;
    pForSale->FindControl(thePurchaseDialog::c_iBuy)->GetRect(&buy);
    pForSale->FindControl(thePurchaseDialog::c_iCancel)->GetRect(&cancel);
    const i32 d = buy.Width();
    const i32 e = buy.Height();
    ASSERT_GT(d, 0);
    const vyoRect panel = pForSale->GetPanelRect();
    // Buy, a gap of d/4 and Cancel make a row of 9d/4, centred in what is left of the width beyond
    // x 265. With d = 100 the row is 225 wide and Cancel starts 125 after Buy.
    const i32 m = (thePurchaseDialog::c_iWidth - 9 * d / 4 - 265) / 2 + 265;
    EXPECT_EQ(buy.x1 - panel.x1, m);
    EXPECT_EQ(buy.y1 - panel.y1, thePurchaseDialog::c_iHeight - 2 * e);
    EXPECT_EQ(cancel.x1 - buy.x1, 5 * d / 4);
    EXPECT_STREQ(static_cast<vyoButton*>(pForSale->FindControl(thePurchaseDialog::c_iBuy))->GetCaption(), "Buy");
    EXPECT_STREQ(static_cast<vyoButton*>(pForSale->FindControl(thePurchaseDialog::c_iCancel))->GetCaption(),
                 "Cancel");

    // The icon, the price and the coin are centred together.
    const i32 D = vyoGraphics::Instance()->GetDefaultFont()->GetTextWidth("$ 500");
    const i32 c = vyoGraphics::Instance()->GetDefaultFont()->GetLineHeight();
    // The row is 60 + D + 38 wide around x 300, and the icon point lies 30 inside its left end.
    // With D = 52 the row is 150 wide from 225, the icon point is 255 and the price point 375, the
    // row's right end.
    EXPECT_EQ(pForSale->GetIconPoint().x, 300 + 30 - (60 + D + 38) / 2);
    EXPECT_EQ(pForSale->GetIconPoint().y, 3 * c + c / 2);
    EXPECT_EQ(pForSale->GetPricePoint().x, pForSale->GetIconPoint().x + 30 + 38 + D);

    thePurchaseDialog* pLarge = ShowPurchase(&m_listener, c_szAfford, 500);
    ASSERT_NE(pLarge, nullptr);
    EXPECT_EQ(pLarge->GetIconPoint().y, 3 * c + c / 2 + 8) << "furniture sits 8 lower";
    vyoRect ok;
    pLarge->FindControl(thePurchaseDialog::c_iOk)->GetRect(&ok);
    // Uses m and d from the dialog for sale, so it also needs both panels to share one layout.
    // With d = 100, OK starts 75 right of Buy's place.
    EXPECT_EQ(ok.x1 - pLarge->GetPanelRect().x1, m + 3 * d / 4);
}

// 30 characters are short: font 2, two and a half lines above the buttons;
// 31 are long: font 1, four and a half lines above.
TEST_F(PurchaseDialogTest, LongReasonsTakeTheSmallerFontHigherUp)
{
    const std::string reason30(30, 'x');
    const std::string reason31(31, 'x');
    thePurchaseDialog* pShort = ShowPurchase(&m_listener, reason30.c_str());
    thePurchaseDialog* pLong = ShowPurchase(&m_listener, reason31.c_str());
    ASSERT_NE(pShort, nullptr);
    ASSERT_NE(pLong, nullptr);
    vyoRect ok, rcShort, rcLong;
    // OK is measured on the short dialog alone and serves both checks, so the length of the reason
    // must not move the button.
    pShort->FindControl(thePurchaseDialog::c_iOk)->GetRect(&ok);
    pShort->GetReasonLabel()->GetRect(&rcShort);
    pLong->GetReasonLabel()->GetRect(&rcLong);
    const i32 c = vyoGraphics::Instance()->GetDefaultFont()->GetLineHeight();
    // The distance counts lines of the default font, not of the label's own: with c = 20 the short
    // reason starts 50 above OK and the long one 90.
    EXPECT_EQ(rcShort.y1, ok.y1 - 2 * c - c / 2);
    EXPECT_EQ(rcLong.y1, ok.y1 - 4 * c - c / 2);
    // The label is one line high, so its height shows which font it took, as long as the two fonts
    // differ in line height.
    EXPECT_EQ(rcShort.Height(), CTextManager::Instance()->GetFont(2)->GetLineHeight());
    EXPECT_EQ(rcLong.Height(), CTextManager::Instance()->GetFont(1)->GetLineHeight());
}

} // namespace
