/*
 * Shows the consent text and waits for one of two answers. Press ends the dialog with result 0 on
 * the first button; any other id keeps the result at -1 and tries to open the page whose address
 * GetPrivacyUrl builds from the ini setting.
 */
#include "Dialogs/GDPRMessageBoxDlg.h"
#include "Platform/vyoBrowser.h"
#include "Utils/ImageIds.h"
#include "Utils/Platform.h"
#include "core/vyoIni.h"
#include "core/vyoLog.h"
#include "net/HttpClient.h"

#include <cstdio>

theGDPRMessageBoxDlg::theGDPRMessageBoxDlg(const char* szText, i32 iFrameKind, i32 iType,
                                           const char* szFirstCaption, const char* szSecondCaption)
{
    m_box = LayoutDialogTextBox(this, m_images, szText, iFrameKind, iType, szFirstCaption, szSecondCaption,
                                eImage_BtnOrangeBig);
}

bool theGDPRMessageBoxDlg::GetPrivacyUrl(char* szOut, i32 iSize)
{
    char szHost[vyoHttpClient::c_iMaxHost + 1] = {};
    ReadIniString(szHost, sizeof szHost, c_szHostSetting, "", "vyo.ini");
    // Emptied before the host is checked, so an early return leaves no stale text.
    szOut[0] = '\0';
    if (szHost[0] == '\0' || !vyoHttpClient::IsValidHost(szHost))
        return false;
    const int n = std::snprintf(szOut, static_cast<size_t>(iSize), "https://%s%s", szHost, c_szPrivacyPath);
    // snprintf returns the length it needed, so a value of iSize or more means the address was
    // cut; it is then emptied.
    if (n < 0 || n >= iSize) {
        szOut[0] = '\0';
        return false;
    }
    return true;
}

void theGDPRMessageBoxDlg::Press(i32 iButton)
{
    // Once the dialog is closing, a late press can neither change the result nor open the page.
    if (IsAnswered())
        return;
    if (iButton == DialogButton_c_iFirst) {
        m_iResult = 0;
        Close();
        CPlatform::SetTermsAccepted();
        return;
    }
    m_iResult = -1;
    // The 64 spare characters hold the scheme (8), the path (18) and the terminating zero.
    char szUrl[vyoHttpClient::c_iMaxHost + 64];
    if (GetPrivacyUrl(szUrl, sizeof szUrl))
        vyoBrowser::OpenURL(szUrl);
    else
        vyoLog::Instance()->Write("theGDPRMessageBoxDlg: no privacy page is set (%s)", c_szHostSetting);
}

