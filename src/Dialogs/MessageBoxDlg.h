#pragma once
// The game's message box: a centred text with one or two buttons, or a
// picture message with a title, a picture and a word-wrapped body. The
// result is 0 when the first button closed it and -1 otherwise; a box
// closed any other way (the scene changed under it) also reports -1.
#include "Dialogs/DialogParts.h"

class vyoScene;

class theMessageBoxDlg : public CButtonDialog {
public:
    // Types of the text form: one button (OK), OK and Cancel, Yes and No.
    static constexpr i32 c_iTypeOk = 0;
    static constexpr i32 c_iTypeOkCancel = 1;
    static constexpr i32 c_iTypeYesNo = 2;
    // The frame kind of the e-mails; any other kind is the orange frame.
    static constexpr i32 c_iFrameEmail = 1;
    // A picture message keeps this much of its body.
    static constexpr i32 c_iMaxBody = 2000;

    // The text form with the text of string iStringId; null captions keep
    // the type's own.
    theMessageBoxDlg(i32 iStringId, i32 iFrameKind, i32 iType, const char* szFirstCaption,
                     const char* szSecondCaption);
    theMessageBoxDlg(i32 iStringId, i32 iFrameKind, i32 iType);
    // The text form with a literal text. The captions come second button
    // first.
    theMessageBoxDlg(const char* szText, i32 iFrameKind, i32 iType, const char* szSecondCaption,
                     const char* szFirstCaption);
    // The picture form: title and picture optional (null, 0), one OK
    // button; bConfirmTag makes its confirmation an interstitial moment.
    theMessageBoxDlg(const char* szTitle, i32 iPictureId, const char* szBody, i32 iFrameKind, bool bConfirmTag);

    i32 GetResult() override { return m_iResult; }
    void DrawContents(f32 fAlpha) override;

    // What the layout made, for the dialogs built on it and for tests.
    i32 GetBoxWidth() const { return m_iWidth; }
    i32 GetBoxHeight() const { return m_iHeight; }
    i32 GetBodyWidth() const { return m_iBodyWidth; }
    vyoPoint GetBodyPos() const { return vyoPoint(m_iBodyX, m_iBodyY); }
    vyoPoint GetPicturePos() const { return m_ptPicture; }
    const char* GetBody() const { return m_szBody; }
    vyoColor GetTextColor() const { return m_textColor; }

private:
    void LayoutText(const char* szText, i32 iFrameKind, i32 iType, const char* szFirstCaption,
                    const char* szSecondCaption);
    void LayoutPicture(const char* szTitle, i32 iPictureId, i32 iFrameKind);
    // Button iButton closed the box.
    void Press(i32 iButton) override;

    CDialogImages m_images;
    i32 m_iResult = -1;
    vyoImage* m_pPicture = nullptr;
    vyoPoint m_ptPicture;
    bool m_bConfirmTag = false;
    char m_szBody[c_iMaxBody + 1] = {};
    vyoColor m_textColor = 0xFF000000;
    i32 m_iBodyWidth = 0;
    i32 m_iBodyX = 0;
    i32 m_iBodyY = 0;
    i32 m_iWidth = 0;
    i32 m_iHeight = 0;
};

// Each makes a box and shows it, modal, over pScene, whose dialog-closed
// handler receives the result. They return the box, or null when it was
// refused (its listener has been told -1 already). The text of string
// iStringId, with the type's captions:
theMessageBoxDlg* ShowMessageBox(vyoScene* pScene, i32 iStringId, i32 iFrameKind, i32 iType);
// The same in the orange frame, with two captions of the caller's (null
// for the type's own):
theMessageBoxDlg* ShowMessageBoxWithLabels(vyoScene* pScene, i32 iStringId, i32 iType, const char* szFirstCaption,
                                           const char* szSecondCaption);
// A literal text:
theMessageBoxDlg* ShowTextMessageBox(vyoScene* pScene, const char* szText, i32 iFrameKind, i32 iType);
// A picture message (title and picture optional: null, 0) with one OK
// button; bConfirmTag makes its confirmation an interstitial moment.
void ShowPictureMessageBox(vyoScene* pScene, const char* szTitle, i32 iPictureId, const char* szBody,
                           i32 iFrameKind, bool bConfirmTag);
// Shows a dialog that was made with new modal over pScene: the dialog, or
// null when the full stack refused (and deleted) it.
template <typename T>
T* ShowModal(T* pDialog, vyoScene* pScene)
{
    return pDialog->Show(pScene, 0) == vyoDialog::c_iRefused ? nullptr : pDialog;
}
