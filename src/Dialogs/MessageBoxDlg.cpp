/*
 * Builds the message box in two forms and answers its buttons. The text form leaves its layout to
 * LayoutDialogTextBox, while the picture form measures its parts, sizes the panel from them and
 * only then places them. Title and button are controls; picture and body are painted by
 * DrawContents at offsets from the panel that the layout stored. Press sets the result before
 * closing, and the Show functions create a box and pass it to ShowModal.
 */
#include "Dialogs/MessageBoxDlg.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/ImageManager.h"
#include "Utils/TextManager.h"
#include "graphics/vyoFont.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImage.h"
#include "toolkit/vyoButton.h"
#include "toolkit/vyoTextControl.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr i32 c_iTitleFont = 2;
constexpr i32 c_iBodyFont = 1;
// Without a title the body box is as wide as a 400-pixel title would make it.
constexpr i32 c_iUntitledWidth = 400;
constexpr const char* c_szConfirmMoment = "messageOK";

// The height of a body wrapped into a box iWidth wide, measured the way it
// is drawn.
i32 WrappedBodyHeight(const char* szBody, i32 iWidth)
{
    vyoFont* pFont = CTextManager::Instance()->GetFont(c_iBodyFont);
    // This is the call that paints the body, with its measuring flag set, so height and drawing
    // wrap alike. Without graphics the font measures instead, and without a font the height is 0.
    if (vyoGraphics* pGraphics = vyoGraphics::Instance())
        return pGraphics->DrawTextBox(szBody, 0, 0, iWidth, 0, pFont, true, false, 0);
    return pFont ? pFont->GetWrappedHeight(szBody, iWidth) : 0;
}

} // namespace

theMessageBoxDlg::theMessageBoxDlg(i32 iStringId, i32 iFrameKind, i32 iType, const char* szFirstCaption,
                                   const char* szSecondCaption)
{
    LayoutText(DialogString(iStringId), iFrameKind, iType, szFirstCaption, szSecondCaption);
}

theMessageBoxDlg::theMessageBoxDlg(i32 iStringId, i32 iFrameKind, i32 iType)
    : theMessageBoxDlg(iStringId, iFrameKind, iType, nullptr, nullptr)
{
}

theMessageBoxDlg::theMessageBoxDlg(const char* szText, i32 iFrameKind, i32 iType, const char* szSecondCaption,
                                   const char* szFirstCaption)
{
    LayoutText(szText, iFrameKind, iType, szFirstCaption, szSecondCaption);
}

theMessageBoxDlg::theMessageBoxDlg(const char* szTitle, i32 iPictureId, const char* szBody, i32 iFrameKind,
                                   bool bConfirmTag)
    : m_bConfirmTag(bConfirmTag)
{
    // The body must be copied before LayoutPicture, which measures m_szBody. strncpy adds no
    // terminator when the text fills the limit, so one is written by hand. A null body leaves the
    // buffer empty.
    if (szBody) {
        std::strncpy(m_szBody, szBody, c_iMaxBody);
        m_szBody[c_iMaxBody] = '\0';
    }
    LayoutPicture(szTitle, iPictureId, iFrameKind);
}

void theMessageBoxDlg::LayoutText(const char* szText, i32 iFrameKind, i32 iType, const char* szFirstCaption,
                                  const char* szSecondCaption)
{
    m_textColor = CImageManager::Instance()->GetDialogTextColor(iFrameKind);
    const DialogTextBox box = LayoutDialogTextBox(this, m_images, szText, iFrameKind, iType, szFirstCaption,
                                                  szSecondCaption, eImage_BtnRed);
    m_iWidth = box.iWidth;
    m_iHeight = box.iHeight;
}

void theMessageBoxDlg::LayoutPicture(const char* szTitle, i32 iPictureId, i32 iFrameKind)
{
    m_textColor = CImageManager::Instance()->GetDialogTextColor(iFrameKind);
    vyoTextControl* pTitle = nullptr;
    i32 tw = c_iUntitledWidth;
    i32 th = 0;
    if (szTitle) {
        // Title and button are created at 0, 0 because the panel's size depends on theirs; both
        // are moved once it is known.
        pTitle = new vyoTextControl(this, vyoPoint(0, 0), szTitle, eTextAlign_Centre,
                                    CTextManager::Instance()->GetFont(c_iTitleFont), 1.0f);
        pTitle->SetColor(m_textColor, 0);
        AddControl(pTitle);
        tw = pTitle->GetWidth();
        th = pTitle->GetHeight();
    }
    vyoButton* pOk = AddDialogButton(this, m_images, DialogButton_c_iFirst, eImage_BtnGreen, vyoPoint(0, 0),
                                     DialogString(eOK));
    const i32 bw = pOk->GetWidth();
    const i32 bh = pOk->GetHeight();
    m_pPicture = iPictureId != 0 ? m_images.Image(iPictureId) : nullptr;
    const i32 pw = m_pPicture ? m_pPicture->GetWidth() : 0;
    const i32 ph = m_pPicture ? m_pPicture->GetHeight() : 0;

    // For a 300 x 30 title, a 400 x 200 picture, a body 50 high and a 120 x 40 button, the body is
    // max(360, 400) = 400 wide and the panel 460 x 420. The 100 in the height is five gaps of 20:
    // title at 20, picture at 70, body at 290, button at 360, and 20 below it.
    m_iBodyWidth = std::max(tw + 60, pw);
    const i32 iBodyHeight = WrappedBodyHeight(m_szBody, m_iBodyWidth);
    m_iWidth = std::max(m_iBodyWidth + 60, bw + 60);
    m_iHeight = iBodyHeight + ph + th + bh + 100;
    SetBackground(m_images.Frame(iFrameKind), m_iWidth, m_iHeight);

    if (pTitle)
        pTitle->MoveTo(m_iWidth / 2, 20, true);
    m_ptPicture = vyoPoint((m_iWidth - pw) / 2, th + 40);
    // The 60 and the 30 cancel out, so the body is centred even when the button sets the panel's
    // width.
    m_iBodyX = (m_iWidth - m_iBodyWidth - 60) / 2 + 30;
    m_iBodyY = ph + th + 60;
    pOk->MoveTo((m_iWidth - bw) / 2, m_iHeight - bh - 20);
}

void theMessageBoxDlg::DrawContents(f32)
{
    if (!m_pGraphics)
        return;
    // The stored offsets are relative to the panel, so its current corner is added at every draw.
    const vyoRect& panel = GetPanelRect();
    if (m_pPicture)
        m_pGraphics->DrawImage(m_pPicture, panel.x1 + m_ptPicture.x, panel.y1 + m_ptPicture.y);
    if (m_szBody[0] != '\0')
        m_pGraphics->DrawTextBox(m_szBody, panel.x1 + m_iBodyX, panel.y1 + m_iBodyY, m_iBodyWidth, m_textColor,
                                 CTextManager::Instance()->GetFont(c_iBodyFont), false, false, 0);
}

void theMessageBoxDlg::Press(i32 iButton)
{
    // Once the box is answered, a further press must not change the result.
    if (IsAnswered())
        return;
    if (iButton == DialogButton_c_iFirst) {
        m_iResult = 0;
        if (m_bConfirmTag) {
            // Cleared before the tag is set, so one box sets it at most once.
            m_bConfirmTag = false;
            CAnalyticsManager::SetMessageTag(c_szConfirmMoment);
        }
    } else {
        m_iResult = -1;
    }
    Close();
}


theMessageBoxDlg* ShowMessageBox(vyoScene* pScene, i32 iStringId, i32 iFrameKind, i32 iType)
{
    return ShowModal(new theMessageBoxDlg(iStringId, iFrameKind, iType), pScene);
}

theMessageBoxDlg* ShowMessageBoxWithLabels(vyoScene* pScene, i32 iStringId, i32 iType, const char* szFirstCaption,
                                           const char* szSecondCaption)
{
    return ShowModal(new theMessageBoxDlg(iStringId, 0, iType, szFirstCaption, szSecondCaption), pScene);
}

theMessageBoxDlg* ShowTextMessageBox(vyoScene* pScene, const char* szText, i32 iFrameKind, i32 iType)
{
    return ShowModal(new theMessageBoxDlg(szText, iFrameKind, iType, nullptr, nullptr), pScene);
}

void ShowPictureMessageBox(vyoScene* pScene, const char* szTitle, i32 iPictureId, const char* szBody,
                           i32 iFrameKind, bool bConfirmTag)
{
    // The returned pointer is dropped, so the caller has no box to hold on to.
    ShowModal(new theMessageBoxDlg(szTitle, iPictureId, szBody, iFrameKind, bConfirmTag), pScene);
}
