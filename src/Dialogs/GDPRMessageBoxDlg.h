#pragma once
// The consent dialog: the terms of service and the privacy policy,
// accepted before playing. It lays out as the message box's text form;
// "Accept" (the first button) stores the consent and closes it, the second
// button opens the privacy page and leaves it open, so the player can only
// go on by accepting.
#include "Dialogs/DialogParts.h"

class theGDPRMessageBoxDlg : public CButtonDialog {
public:
    // The host of the privacy page: the setting "PrivacyHost" of vyo.ini,
    // empty by default (then no page opens). The page is always https.
    static constexpr const char* c_szHostSetting = "PrivacyHost";
    static constexpr const char* c_szPrivacyPath = "/privacy_legal.php";

    theGDPRMessageBoxDlg(const char* szText, i32 iFrameKind, i32 iType, const char* szFirstCaption,
                         const char* szSecondCaption);

    i32 GetResult() override { return m_iResult; }
    void DrawContents(f32) override {}

    i32 GetBoxWidth() const { return m_box.iWidth; }
    i32 GetBoxHeight() const { return m_box.iHeight; }

    // The privacy page's address from the setting; false, leaving an empty
    // text, when the host is unset or not a host name.
    static bool GetPrivacyUrl(char* szOut, i32 iSize);

private:
    void Press(i32 iButton) override;

    CDialogImages m_images;
    DialogTextBox m_box;
    // Nothing chosen yet; a dialog closed by a scene change is no consent.
    i32 m_iResult = -1;
};
