/*
 * Lays out and runs the store's purchase question. The constructor sets the panel, then the
 * buttons, then the texts, because the reason label is placed up from the buttons' top. Name,
 * description and reason are controls, while icon and price are painted at each draw from stored
 * points relative to the panel. Press turns the chosen button into the result and closes the
 * dialog.
 */
#include "Dialogs/PurchaseDialog.h"
#include "Game/Bank.h"
#include "Inventory/Inventory.h"
#include "Utils/ImageManager.h"
#include "Utils/TextManager.h"
#include "graphics/vyoFont.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageStrip.h"
#include "toolkit/vyoButton.h"
#include "toolkit/vyoTextControl.h"

#include <cstring>

namespace {

constexpr vyoColor c_uWhite = 0xFFFFFFFF;
// Items below this id are the small consumables and upgrades.
constexpr i32 c_iFirstLargeItem = 225;
// Items from this id on are furniture and pets, drawn from their cards.
constexpr i32 c_iFirstCardItem = 430;
constexpr i32 c_iCardBox = 80;
constexpr i32 c_iCoinRoom = 38;
constexpr const char* c_szPricePrefix = "$ ";

// Layout and drawing both take the font from here, so the price is measured in the font it is
// drawn with.
vyoFont* DefaultFont()
{
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    return pGraphics ? pGraphics->GetDefaultFont() : CTextManager::Instance()->GetFont32Bold();
}

vyoTextControl* AddCentredLabel(vyoScene* pOwner, const char* szText, i32 y, vyoFont* pFont)
{
    auto* pLabel = new vyoTextControl(pOwner, vyoPoint(0, 0), szText, eTextAlign_Centre, pFont, 1.0f);
    pLabel->SetColor(c_uWhite, 0);
    pLabel->MoveTo(thePurchaseDialog::c_iWidth / 2, y, true);
    pOwner->AddControl(pLabel);
    return pLabel;
}

} // namespace

thePurchaseDialog::thePurchaseDialog(i32 iNameId, i32 iDescriptionId, const char* szPrice,
                                     const char* szUnavailable, i32 iItem, i32 iPrice)
    : m_iItem(iItem), m_iPrice(iPrice)
{
    SetBackground(m_images.Frame(0), c_iWidth, c_iHeight);
    const i32 iButtonTop = PlaceButtons(szUnavailable != nullptr);
    PlaceTexts(iNameId, iDescriptionId, szPrice, szUnavailable, iButtonTop);
}

i32 thePurchaseDialog::PlaceButtons(bool bUnavailable)
{
    // d x e: a frame of the green button strip.
    vyoRect frame = {0, 0, 0, 0};
    // The buttons are placed from the size of a strip cell; without the strip the size stays 0 x
    // 0.
    if (vyoImageStrip* pStrip = m_images.Strip(eImage_BtnGreen))
        pStrip->GetCellRect(0, 0, &frame, false);
    const i32 d = frame.Width();
    const i32 e = frame.Height();
    // Two buttons and a gap of a quarter button take 9d/4, centred in the space right of x = 265.
    // With d = 120 they take 270, so Buy starts at 297 and Cancel at 297 + 150 = 447.
    const i32 m = (c_iWidth - 9 * d / 4 - 265) / 2 + 265;
    // Leaves one button height free below the buttons.
    const i32 o = c_iHeight - 2 * e;
    if (bUnavailable) {
        AddDialogButton(this, m_images, c_iOk, eImage_BtnGreen, vyoPoint(m + 3 * d / 4, o), DialogString(eOK));
        return o;
    }
    AddDialogButton(this, m_images, c_iBuy, eImage_BtnGreen, vyoPoint(m, o), DialogString(eSayBuy));
    AddDialogButton(this, m_images, c_iCancel, eImage_BtnRed, vyoPoint(m + 5 * d / 4, o), DialogString(eCancel));
    return o;
}

void thePurchaseDialog::PlaceTexts(i32 iNameId, i32 iDescriptionId, const char* szPrice, const char* szUnavailable,
                                   i32 o)
{
    vyoFont* pDefault = DefaultFont();
    const i32 c = pDefault ? pDefault->GetLineHeight() : 0;
    const bool bLarge = m_iItem >= c_iFirstLargeItem;
    const i32 s = bLarge ? 80 : 60;
    const i32 D = (szPrice && pDefault) ? pDefault->GetTextWidth(szPrice) : 0;
    // Centres the row of icon, coin room and price text, with x as the icon's middle. For a small
    // item (s = 60) and a price 70 wide the row is 168 wide, from 216 to 384: x is 246 and the
    // price point, at the row's right end, is 384.
    const i32 x = c_iWidth / 2 + s / 2 - (s + D + c_iCoinRoom) / 2;
    m_ptIcon = vyoPoint(x, 3 * c + c / 2 + (bLarge ? 8 : 0));
    m_ptPrice = vyoPoint(x + s / 2 + c_iCoinRoom + D, 3 * c + (bLarge ? 8 : 0));

    AddCentredLabel(this, DialogString(iNameId), c, pDefault);

    vyoFont* pSmall = CTextManager::Instance()->GetFont(1);
    char szLines[TextControl_c_iMaxLength + 1] = {};
    // The description is broken into lines at most 560 wide before it becomes a label. Without the
    // font it stays empty.
    if (pSmall)
        pSmall->BreakLines(DialogString(iDescriptionId), szLines, sizeof szLines, c_iWidth - 40, false);
    AddCentredLabel(this, szLines, 5 * c + (bLarge ? 16 : 0) + (szUnavailable ? 0 : c / 2), pSmall);

    if (!szUnavailable)
        return;
    // The length is counted in bytes: 30 still take the larger font, 31 the smaller one, two lines
    // higher to leave room for wrapping.
    if (static_cast<i32>(std::strlen(szUnavailable)) < c_iLongReason)
        m_pReason = AddCentredLabel(this, szUnavailable, o - 2 * c - c / 2, CTextManager::Instance()->GetFont(2));
    else
        m_pReason = AddCentredLabel(this, szUnavailable, o - 4 * c - c / 2, pSmall);
}

void thePurchaseDialog::DrawContents(f32)
{
    const vyoRect& panel = GetPanelRect();
    const vyoPoint icon(panel.x1 + m_ptIcon.x, panel.y1 + m_ptIcon.y);
    // Item 0 has no icon, 429 is drawn as an icon and 430 as a card, in an 80 x 80 box centred on
    // the icon point.
    if (m_iItem != 0 && m_iItem < c_iFirstCardItem) {
        CInventory::DrawItem(icon, m_iItem, 0, true, false, false, 1.0f);
    } else if (m_iItem != 0) {
        const vyoRect rc = {icon.x - c_iCardBox / 2, icon.y - c_iCardBox / 2, icon.x + c_iCardBox / 2,
                            icon.y + c_iCardBox / 2};
        CInventory::DrawItemCard(m_iItem, rc);
    }
    // The amount drawn comes from m_iPrice; the price text given to the constructor only served to
    // measure the row, so the two must agree for it to look centred.
    CBank::DrawBalance(vyoPoint(panel.x1 + m_ptPrice.x, panel.y1 + m_ptPrice.y), CBank::eDraw_Coin | CBank::eDraw_Value,
                       c_uWhite, DefaultFont(), c_szPricePrefix, m_iPrice);
}

void thePurchaseDialog::Press(i32 iButton)
{
    if (IsAnswered())
        return;
    // OK and Cancel both report -1.
    m_iResult = iButton == c_iBuy ? 0 : -1;
    Close();
}
