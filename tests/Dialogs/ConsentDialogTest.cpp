// The consent dialog: only "Accept" closes it and stores the consent; the
// privacy button and the cancel key open the privacy page, an https address
// on the host of the settings, and leave it open.
#include "Dialogs/GDPRMessageBoxDlg.h"
#include "Dialogs/DialogFixture.h"
#include "Utils/Platform.h"
#include "core/vyoEventHandler.h"
#include "core/vyoIni.h"
#include "core/vyoUserDefaults.h"
#include "support/OpenerRecorder.h"
#include "toolkit/vyoButton.h"

#include <gtest/gtest.h>

namespace {

// Fresh user defaults and settings, read from this test's folders.
class ConsentDialogTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        vyoUserDefaults::Reset();
        ResetIniCache();
    }
    void TearDown() override
    {
        DialogTest::TearDown();
        vyoUserDefaults::Reset();
        ResetIniCache();
    }
    void WriteSettings(const char* szIni)
    {
        m_folders.WriteFile("vyo.ini", szIni);
        ResetIniCache();
    }
};

constexpr const char* c_szTerms = "We've updated our Terms\nTo play, you need to confirm that you agree to our Terms of "
                                  "Service and\nhave read our Privacy Policy";

theGDPRMessageBoxDlg* ShowConsent(vyoScene* pListener)
{
    auto* pDialog = new theGDPRMessageBoxDlg(c_szTerms, 0, 2, "Accept", "Privacy Policy");
    return pDialog->Show(pListener, 0) == 0 ? pDialog : nullptr;
}

TEST_F(ConsentDialogTest, OnlyAcceptClosesItAndStoresTheConsent)
{
    theGDPRMessageBoxDlg* pDialog = ShowConsent(&m_listener);
    ASSERT_NE(pDialog, nullptr);
    FadeIn(pDialog);
    EXPECT_STREQ(static_cast<vyoButton*>(pDialog->FindControl(1))->GetCaption(), "Accept");
    EXPECT_STREQ(static_cast<vyoButton*>(pDialog->FindControl(2))->GetCaption(), "Privacy Policy");
    for (i32 i = 0; i < 3; ++i) {
        EXPECT_TRUE(pDialog->OnNotify(eNotify_ControlClicked, DialogButton_c_iSecond));
        EXPECT_TRUE(pDialog->OnKey(eKey_Code, eKeyCode_Cancel, 0));
        pDialog->DoUpdate();
    }
    EXPECT_EQ(m_pState->GetTopDialog(), pDialog) << "still open";
    EXPECT_FALSE(CPlatform::AreTermsAccepted());
    EXPECT_EQ(pDialog->GetResult(), -1);

    EXPECT_TRUE(pDialog->OnNotify(eNotify_ControlClicked, DialogButton_c_iFirst));
    EXPECT_TRUE(CPlatform::AreTermsAccepted());
    UpdateUntilGone(pDialog);
    ASSERT_EQ(m_listener.results.size(), 1u);
    EXPECT_EQ(m_listener.results[0], 0);
}

// Closed under it by a scene change, it never counts as accepted.
TEST_F(ConsentDialogTest, SceneChangeIsNoConsent)
{
    theGDPRMessageBoxDlg* pDialog = ShowConsent(&m_listener);
    ASSERT_NE(pDialog, nullptr);
    m_pState->SwitchScene(eScene_Store);
    UpdateUntilGone(pDialog);
    ASSERT_EQ(m_listener.results.size(), 1u);
    EXPECT_EQ(m_listener.results[0], -1);
    EXPECT_FALSE(CPlatform::AreTermsAccepted());
}

// The page is https on the host of the settings; no host, or a setting
// that is not a host name, opens nothing.
TEST_F(ConsentDialogTest, PrivacyPageIsHttpsOnTheSetHost)
{
    struct Case {
        const char* szIni;
        const char* szUrl; // null: no page
    };
    const Case cases[] = {
        {"", nullptr},
        {"PrivacyHost=\n", nullptr},
        {"PrivacyHost=legal.kinhollow.example\n", "https://legal.kinhollow.example/privacy_legal.php"},
        {"PrivacyHost=legal.example:8443\n", "https://legal.example:8443/privacy_legal.php"},
        {"PrivacyHost=evil.example/x?y=1\n", nullptr},
        {"PrivacyHost=a b\n", nullptr},
        {"PrivacyHost=http://x.example\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szIni);
        WriteSettings(c.szIni);
        char szUrl[300] = "junk";
        EXPECT_EQ(theGDPRMessageBoxDlg::GetPrivacyUrl(szUrl, sizeof szUrl), c.szUrl != nullptr);
        EXPECT_STREQ(szUrl, c.szUrl ? c.szUrl : "");
    }
}

TEST_F(ConsentDialogTest, CancelKeyOpensThePrivacyPage)
{
    WriteSettings("PrivacyHost=legal.kinhollow.example\n");
    OpenerRecorder recorder(m_folders.Home());
    theGDPRMessageBoxDlg* pDialog = ShowConsent(&m_listener);
    ASSERT_NE(pDialog, nullptr);
    FadeIn(pDialog);
    EXPECT_TRUE(pDialog->OnKey(eKey_Code, eKeyCode_Cancel, 0));
    EXPECT_EQ(recorder.WaitForArguments(), "https://legal.kinhollow.example/privacy_legal.php\n");
    EXPECT_EQ(m_pState->GetTopDialog(), pDialog);
}

} // namespace
