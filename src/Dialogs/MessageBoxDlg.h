#pragma once
// The game's message box: a centred text with one or two buttons, or a
// picture message with a title, a picture and a word-wrapped body. The
// result is 0 when the first button closed it and -1 otherwise.
#include "toolkit/vyoTiledDialog.h"

class vyoScene;

class theMessageBoxDlg : public vyoTiledDialog {
public:
    // Types of the text form: one button (OK), OK and Cancel, Yes and No.
    static constexpr i32 c_iTypeOk = 0;
    static constexpr i32 c_iTypeOkCancel = 1;
    static constexpr i32 c_iTypeYesNo = 2;
    // The frame kind of the e-mails; any other kind is the orange frame.
    static constexpr i32 c_iFrameEmail = 1;

    // The text form with a literal text. The captions come second button
    // first; null keeps the type's own caption.
    theMessageBoxDlg(const char* szText, i32 iFrameKind, i32 iType, const char* szSecondCaption,
                     const char* szFirstCaption);

    i32 GetResult() override;
    void DrawContents(f32 fAlpha) override;

private:
    i32 m_iResult = 0;
};

// Each makes a box and shows it, modal, over pScene, whose dialog-closed
// handler receives the result. The text of string iStringId, with the
// type's captions:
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
