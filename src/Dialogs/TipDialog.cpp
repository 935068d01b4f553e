/*
 * Shows one tip with its OK button and an optional bobbing arrow. The constructor sizes the box
 * around the text, fixes the arrow's resting place and starts the clock. From then on DrawContents
 * drives everything: each draw checks whether the tip should close itself, paints the text and
 * moves the arrow one step. The result starts at 1 and becomes 0 only through OK or CloseNow, so a
 * tip that closes itself keeps 1.
 */
#include "Dialogs/TipDialog.h"
#include "House/Camera.h"
#include "House/HouseOverlay.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/ImageManager.h"
#include "Utils/TextManager.h"
#include "core/vyoEventHandler.h"
#include "core/vyoTime.h"
#include "graphics/vyoFont.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImage.h"
#include "toolkit/vyoButton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr i32 c_iTextFont = 1;
constexpr i32 c_iFirstTutorialTip = 2299;
constexpr i32 c_iLastTutorialTip = 2339;
constexpr i32 c_iHouseScene = 0;
constexpr f64 c_dSlowStep = 8.0;

// The widest box on a screen (or view) this wide: whole 64-pixel columns
// less the panel's side room.
i32 WidestBox(i32 iWidth) { return iWidth / 64 * 64 - theTipDialog::c_iSideRoom; }

vyoFont* TextFont() { return CTextManager::Instance()->GetFont(c_iTextFont); }

} // namespace

theTipDialog::theTipDialog(i32 iTip, i32 iArrow, i32 x, i32 y, bool bWorldAnchored)
    : vyoTiledDialog(true), m_iTip(iTip), m_szText(DialogString(iTip)),
      m_bTutorial(iTip >= c_iFirstTutorialTip && iTip <= c_iLastTutorialTip), m_iArrow(iArrow),
      m_bWorldAnchored(bWorldAnchored)
{
    Layout();
    PlaceArrow(x, y);
    // The arrow's angle advances per draw, not by time; a slow device takes 8 degrees a step
    // instead of 5.
    if (m_pGraphics && m_pGraphics->IsSlowDevice())
        m_dStep = c_dSlowStep;
    m_iOpenTime = GetUnixTime();
    m_iNextCheck = m_iOpenTime + 1;
}

theTipDialog::~theTipDialog()
{
    // The controls go while m_images, which the button was made with, still exists. An arrow
    // handed to the house overlay must be withdrawn too, or the overlay would keep showing it
    // after the tip is gone.
    DeleteAllControls();
    if (m_bWorldAnchored)
        CHouseOverlay::ClearTipImage();
}

bool theTipDialog::IsOverHouse() const { return m_bTutorial && GetSceneId() == c_iHouseScene; }

void theTipDialog::Layout()
{
    vyoFont* pFont = TextFont();
    const i32 iScreenWidth = m_pGraphics ? m_pGraphics->GetWidth() : 0;
    const i32 c = pFont ? pFont->GetTextWidth(m_szText) : 0;
    // On a screen 1000 wide the limit is 15 columns, 960 - 84 = 876; a shorter text narrows the
    // box to its own width.
    i32 g = std::min(WidestBox(iScreenWidth), c);
    i32 w = IsOverHouse() ? WidestBox(ViewSize.x) : g;
    // Can be true only over the house, since elsewhere w equals g.
    m_bOneLine = g < w;
    i32 l = pFont ? pFont->GetWrappedHeight(m_szText, w) : 0;
    if (IsOverHouse()) {
        const i32 m = pFont ? pFont->GetLineHeight() : 0;
        // Over the house the text's share of the height is reduced. With lines of 20, three lines
        // (60) count as 40 and five (100) as 80. The test on m also prevents a division by zero.
        l = (m > 0 && l / m < 4) ? 2 * m : l - m;
        g = w;
    }
    m_iTextWidth = w;

    auto* pOk = AddDialogButton(this, m_images, c_iOkButton, eImage_BtnGreen, vyoPoint(0, 0), DialogString(eSayOK));
    l += 2 * pOk->GetHeight() + (IsOverHouse() ? 10 : 36);
    SetBackground(m_images.Frame(0), g + 72, l);
    m_textColor = CImageManager::Instance()->GetDialogTextColor(0);
    const vyoRect panel = GetPanelRect();
    // Tutorial tips keep their x and move to the top of the screen.
    if (m_bTutorial)
        MoveTo(panel.x1, 0);
    // The height is read back from the panel, and any difference from the requested l is split
    // evenly above and below.
    const i32 iBoxHeight = GetPanelRect().Height();
    m_iTextOffset = (iBoxHeight - l) / 2 + 36;
    pOk->MoveTo((GetPanelRect().Width() - pOk->GetWidth()) / 2, iBoxHeight - pOk->GetHeight() * 3 / 2);
}

void theTipDialog::PlaceArrow(i32 x, i32 y)
{
    static constexpr i32 c_aiImages[] = {0, eImage_Arrowglow, eImage_Arrowglowdown, eImage_Arrowleftglow,
                                         eImage_Arrowrightglow};
    // A kind outside 1-4 becomes 0, which DrawArrow takes as no arrow.
    if (m_iArrow < 1 || m_iArrow > 4) {
        m_iArrow = 0;
        return;
    }
    m_pArrow = m_images.Image(c_aiImages[m_iArrow]);
    const i32 w = m_pArrow ? m_pArrow->GetWidth() : 0;
    const i32 h = m_pArrow ? m_pArrow->GetHeight() : 0;
    // The image touches the point x, y from below, above, right or left for kinds 1 to 4, and bobs
    // by a quarter of its size along that axis. Kind 1 at 100, 200 with a 30 x 40 image rests at
    // 85, 200 with amplitude 10.
    switch (m_iArrow) {
    case 1:
        m_ptArrow = vyoPoint(x - w / 2, y);
        m_iAmplitude = h / 4;
        break;
    case 2:
        m_ptArrow = vyoPoint(x - w / 2, y - h);
        m_iAmplitude = h / 4;
        break;
    case 3:
        m_ptArrow = vyoPoint(x, y - h / 2);
        m_iAmplitude = w / 4;
        break;
    default:
        m_ptArrow = vyoPoint(x - w, y - h / 2);
        m_iAmplitude = w / 4;
        break;
    }
}

bool theTipDialog::OnNotify(i32 iCode, i32 iValue)
{
    if (iCode != eNotify_ControlClicked || iValue != c_iOkButton)
        return false;
    // A click during the fade is still consumed but leaves the result alone, so a tip that began
    // closing itself keeps reporting 1.
    if (!IsFadingOut() && !IsClosed()) {
        m_iResult = 0;
        Close();
    }
    return true;
}

void theTipDialog::CloseNow()
{
    m_iResult = 0;
    CloseAtOnce();
}

void theTipDialog::AutoClose()
{
    const i32 iNow = GetUnixTime();
    // Runs one check per elapsed second. A tip opened at 100 is first checked at 102; if a
    // stand-alone tip waits, closing is armed for 103. A tip open for more than 2 seconds closes
    // at once. Once armed, it closes even if the queue empties.
    while (m_iNextCheck < iNow) {
        m_iNextCheck += 1;
        if (!CTutorialTip::IsGuidedInstruction(m_iTip) || !CTutorialTip::HasQueuedNonGuided(GetSceneId()))
            continue;
        if (iNow - m_iOpenTime > 2) {
            Close();
            return;
        }
        m_bCloseArmed = true;
        m_iCloseTime = m_iOpenTime + 3;
    }
    if (m_bCloseArmed && iNow >= m_iCloseTime)
        Close();
}

void theTipDialog::DrawText()
{
    vyoFont* pFont = TextFont();
    if (!m_pGraphics || !pFont)
        return;
    const vyoRect& panel = GetPanelRect();
    const i32 m = pFont->GetLineHeight();
    i32 y = panel.y1 + m_iTextOffset - (IsOverHouse() ? 26 : 0);
    const i32 iCentre = (panel.x1 + panel.x2) / 2;
    if (m_bOneLine) {
        m_pGraphics->DrawTextCentered(m_szText, iCentre, y, m_textColor, pFont);
        return;
    }
    const i32 x0 = panel.x1 + (panel.Width() - m_iTextWidth) / 2;
    char szLine[c_iMaxLine + 1];
    const char* szRest = m_szText;
    for (bool bFirst = true; szRest && *szRest; bFirst = false) {
        bool bBreak = false;
        const char* szNext = pFont->WrapLine(szRest, szLine, sizeof szLine, m_iTextWidth, &bBreak, false);
        // A first line that ends in a break is centred like a heading; after any break a blank
        // line follows.
        if (bFirst && bBreak)
            m_pGraphics->DrawTextCentered(szLine, iCentre, y, m_textColor, pFont);
        else
            m_pGraphics->DrawTextBox(szLine, x0, y, m_iTextWidth, m_textColor, pFont, false, false, 0);
        y += bBreak ? 2 * m : m;
        // A line that takes nothing would never end the text.
        if (szNext == szRest)
            break;
        szRest = szNext;
    }
}

void theTipDialog::DrawArrow()
{
    if (m_iArrow == 0 || !m_pArrow)
        return;
    // The sine stays within -1 and 1, so its cosine runs from about 0.54 to 1: with amplitude 10
    // the arrow moves between about 5 and 10 pixels from its resting place and never returns to
    // it.
    m_iArrowOffset = static_cast<i32>(std::cos(std::sin(m_dAngle * 3.14159 / 180.0)) * m_iAmplitude);
    m_dAngle += m_dStep;
    vyoPoint pt = m_ptArrow;
    if (m_iArrow == 1)
        pt.y += m_iArrowOffset;
    else if (m_iArrow == 2)
        pt.y -= m_iArrowOffset;
    else if (m_iArrow == 3)
        pt.x += m_iArrowOffset;
    else
        pt.x -= m_iArrowOffset;
    m_ptArrowDrawn = pt;
    // An arrow anchored in the house is passed to the overlay at every draw with its new position;
    // any other is drawn directly on the screen.
    if (m_bWorldAnchored)
        CHouseOverlay::SetTipImage(m_pArrow, pt.x, pt.y);
    else if (m_pGraphics)
        m_pGraphics->DrawImage(m_pArrow, pt.x, pt.y);
}

void theTipDialog::DrawContents(f32)
{
    AutoClose();
    DrawText();
    DrawArrow();
}
