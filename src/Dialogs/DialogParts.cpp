/*
 * Builds the small dialogs' text boxes and turns clicks and keys into button presses. Images are
 * fetched through CDialogImages, which notes the references it takes and releases them in its
 * destructor, so it must live as long as the dialog that draws them. LayoutDialogTextBox creates
 * the label and first button, measures them, sizes the background and only then moves them into
 * place. Clicks and keys both end in the derived dialog's Press.
 */
#include "Dialogs/DialogParts.h"
#include "Utils/ImageManager.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/TextManager.h"
#include "core/vyoEventHandler.h"
#include "core/vyoLog.h"
#include "toolkit/vyoButton.h"
#include "toolkit/vyoTextControl.h"

namespace {

constexpr vyoColor c_uCaptionColor = 0xFFFFFFFF;
constexpr i32 c_iLabelFont = 1;
constexpr i32 c_iCaptionFont = 3;

} // namespace

CDialogImages::~CDialogImages()
{
    // There is one release per noted reference: an image fetched twice is noted twice and given
    // back twice.
    for (i32 i = 0; i < m_iHeld; ++i)
        CImageManager::Instance()->Release(m_aiHeld[i], false);
}

void CDialogImages::Hold(i32 iImage)
{
    if (m_iHeld < c_iMaxHeld)
        m_aiHeld[m_iHeld++] = iImage;
    else
        CImageManager::Instance()->Release(iImage, false);
}

vyoImageStrip* CDialogImages::Strip(i32 iImage)
{
    vyoImageStrip* pStrip = CImageManager::Instance()->GetRowStrip(iImage);
    // Only a successful fetch is noted, so nothing is released that was never taken.
    if (pStrip)
        Hold(iImage);
    return pStrip;
}

vyoImage* CDialogImages::Image(i32 iImage)
{
    vyoImage* pImage = CImageManager::Instance()->GetImage(iImage);
    if (pImage)
        Hold(iImage);
    return pImage;
}

vyoImageGrid* CDialogImages::Frame(i32 iFrameKind)
{
    vyoImageGrid* pGrid = CImageManager::Instance()->GetDialogFrame(iFrameKind);
    if (pGrid) {
        // The frame's row, as GetDialogFrame chooses it.
        const i32 iImage = iFrameKind == 1 ? eImage_Dlgemailgrid
                           : iFrameKind == 2 ? eImage_OrangeDlgTileGrid
                                             : eImage_OrangeDlgTileGrid_419;
        Hold(iImage);
    }
    return pGrid;
}

vyoButton* AddDialogButton(vyoScene* pOwner, CDialogImages& images, i32 iId, i32 iImage, vyoPoint pos,
                           const char* szCaption)
{
    auto* pButton = new vyoButton(iId, images.Strip(iImage), pos, pOwner);
    pButton->SetCaption(szCaption, c_uCaptionColor, c_uCaptionColor, c_uCaptionColor,
                        CTextManager::Instance()->GetFont(c_iCaptionFont));
    // The button is now among the owner's controls, and the owner has to delete it, as
    // CButtonDialog does in its destructor.
    pOwner->AddControl(pButton);
    return pButton;
}

i32 DialogKeyButton(i32 iType, i32 iCode)
{
    if (iType != eKey_Code)
        return 0;
    if (iCode == eKeyCode_Confirm)
        return DialogButton_c_iFirst;
    if (iCode == eKeyCode_Cancel)
        return DialogButton_c_iSecond;
    return 0;
}

bool CButtonDialog::OnNotify(i32 iCode, i32 iValue)
{
    if (iCode != eNotify_ControlClicked)
        return false;
    // Only clicks make the sound; a key reaches Press through OnKey silently.
    if (HasClickSound(iValue))
        CSoundBank::Play(eSound_ButtonSwitch);
    Press(iValue);
    return true;
}

bool CButtonDialog::OnKey(i32 iType, i32 iCode, i32)
{
    const i32 iButton = DialogKeyButton(iType, iCode);
    if (iButton == 0)
        return false;
    // The cancel key gives id 2 even in a box with one button, so Press must cope with an id that
    // has no button on screen.
    Press(iButton);
    return true;
}

const char* DialogString(i32 iStringId)
{
    const char* szText = CTextManager::Instance()->FindString(iStringId);
    if (!szText) {
        vyoLog::Instance()->Write("DialogString: no text for string %d", iStringId);
        return "";
    }
    return szText;
}

DialogTextBox LayoutDialogTextBox(vyoTiledDialog* pDialog, CDialogImages& images, const char* szText, i32 iFrameKind,
                                  i32 iType, const char* szFirstCaption, const char* szSecondCaption,
                                  i32 iSecondImage)
{
    DialogTextBox box;
    // Placed at the origin for now, because its measured size decides how large the box becomes.
    box.pLabel = new vyoTextControl(pDialog, vyoPoint(0, 0), szText ? szText : "", eTextAlign_Centre,
                                    CTextManager::Instance()->GetFont(c_iLabelFont), 1.0f);
    box.pLabel->SetColor(CImageManager::Instance()->GetDialogTextColor(iFrameKind), 0);
    pDialog->AddControl(box.pLabel);
    const i32 tw = box.pLabel->GetWidth();
    const i32 th = box.pLabel->GetHeight();

    const bool bTwo = iType == 1 || iType == 2;
    if (!szFirstCaption)
        szFirstCaption = DialogString(iType == 2 ? eSayYes : eOK);
    if (!szSecondCaption)
        szSecondCaption = DialogString(iType == 2 ? eSayNo : eCancel);
    box.pFirst = AddDialogButton(pDialog, images, DialogButton_c_iFirst, eImage_BtnGreen, vyoPoint(0, 0),
                                 szFirstCaption);
    const i32 bw = box.pFirst->GetWidth();
    const i32 bh = box.pFirst->GetHeight();
    // Two buttons with half a button's width between them: at a width of 100 the row is 250 wide
    // and the second starts 150 from the first.
    const i32 rw = bTwo ? bw * 5 / 2 : bw;

    // The wider of text and button row decides, plus 60. With a text of 300 and a row of 250 the
    // box is 360 wide and the row starts at 55.
    box.iWidth = std::max(tw + 60, rw + 60);
    // The extra 60 is shared out as 20 above the label, 16 between label and buttons and 24 below
    // them.
    box.iHeight = th + bh + 60;
    pDialog->SetBackground(images.Frame(iFrameKind), box.iWidth, box.iHeight);

    box.pLabel->MoveTo(box.iWidth / 2, 20, true);
    const i32 x = (box.iWidth - rw) / 2;
    const i32 y = box.iHeight - bh - 24;
    box.pFirst->MoveTo(x, y);
    if (bTwo) {
        box.pSecond = AddDialogButton(pDialog, images, DialogButton_c_iSecond, iSecondImage,
                                      vyoPoint(x + bw * 3 / 2, y), szSecondCaption);
    }
    return box;
}
