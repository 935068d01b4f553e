// The dialogs as the player sees them over the house, rendered headless on
// the generated bundle at both widths and written as PNG files into the
// test output folder (test-tmp/pictures in the build folder) for people to
// look at. The numbers that can be checked are: each panel centred on the
// screen (a tip at the top), drawn where the dialog says, with its green
// button where the layout put it.
#include "Dialogs/GDPRMessageBoxDlg.h"
#include "Dialogs/LifeEventMessage.h"
#include "Dialogs/MessageBoxDlg.h"
#include "Dialogs/PurchaseDialog.h"
#include "Dialogs/TipDialog.h"
#include "Game/theGame.h"
#include "Game/theGameState.h"
#include "graphics/vyoRenderer.h"
#include "Scenes/MainScene.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"
#include "support/PngFile.h"
#include "support/ScriptedRandom.h"
#include "toolkit/vyoButton.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace {

std::string PictureFolder()
{
    const std::string folder = std::string(KH_TEST_TMP) + "/pictures";
    std::filesystem::create_directories(folder);
    return folder;
}

struct Shot {
    const char* szName;
    std::function<vyoTiledDialog*()> show;
    bool bAtTop;
};

class DialogPicturesTest : public GLTestContext {
protected:
    void Run(bool bWide)
    {
        HouseGame game;
        ScriptedRandom draws;
        draws.SetFallback(0);
        ASSERT_TRUE(game.EnterHouseByDay(bWide));
        ASSERT_EQ(theGameState::Instance()->GetScreenWidth(), m_iWidth);
        theMainScene* pHouse = theMainScene::Create();
        const std::string wide = bWide ? "_1066" : "_800";
        const Shot shots[] = {
            {"box_yes_no", [&] { return ShowMessageBox(pHouse, eTipFamilyLostTreeFull, 0, 2); }, false},
            {"box_email",
             [&] {
                 ShowPictureMessageBox(pHouse, nullptr, 0, CTextManager::Instance()->GetString(eEventTheSecretAdmirerDesc),
                                       theMessageBoxDlg::c_iFrameEmail, false);
                 return static_cast<vyoTiledDialog*>(theGameState::Instance()->GetTopDialog());
             },
             false},
            {"consent",
             [&] {
                 auto* p = new theGDPRMessageBoxDlg("We've updated our Terms\nTo play, you need to confirm that you agree "
                                                    "to our Terms of Service and\nhave read our Privacy Policy",
                                                    0, 2, "Accept", "Privacy Policy");
                 return ShowModal(p, pHouse);
             },
             false},
            {"life_event_wedding",
             [&] {
                 ShowLifeEventMessage(pHouse, 1, "Ada", "Bo");
                 return static_cast<vyoTiledDialog*>(theGameState::Instance()->GetTopDialog());
             },
             false},
            {"purchase",
             [&] {
                 return ShowModal(new thePurchaseDialog(eString_TableRectangularWhiteStdShortDesc, eTipUpgrades, "$ 400",
                                                        nullptr, 472, 400),
                                  pHouse);
             },
             false},
            {"purchase_cannot",
             [&] {
                 return ShowModal(new thePurchaseDialog(eString_TableRectangularWhiteStdShortDesc, eTipUpgrades, "$ 400",
                                                        "You can't afford this yet.", 472, 400),
                                  pHouse);
             },
             false},
            {"tip_2300",
             [&] {
                 if (CTutorialTip::Display(eTTipInfo2, pHouse) != 0)
                     return static_cast<vyoTiledDialog*>(nullptr);
                 return static_cast<vyoTiledDialog*>(CTutorialTip::GetDialog());
             },
             true},
        };
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.szName);
            vyoTiledDialog* pDialog = shot.show();
            ASSERT_NE(pDialog, nullptr);
            Frames(game, 15);
            ASSERT_EQ(theGameState::Instance()->GetTopDialog(), pDialog);
            ASSERT_FALSE(pDialog->IsFadingIn());
            const std::vector<u8> rgba = Picture((std::string(shot.szName) + wide + ".png").c_str());
            const vyoRect panel = pDialog->GetPanelRect();
            if (shot.bAtTop)
                EXPECT_EQ(panel.y1, 0);
            else
                EXPECT_NEAR(panel.y1 + panel.y2, 600, 1) << "centred down";
            EXPECT_NEAR(panel.x1 + panel.x2, m_iWidth, 1) << "centred across";
            // The panel is orange (or the e-mail's pale frame) inside its
            // rectangle: a pixel a little inside its top-left corner.
            const u8* inside = &rgba[((size_t)(panel.y1 + 12) * m_iWidth + panel.x1 + 12) * 4];
            EXPECT_GT(inside[0] + inside[1], 200) << "a panel is drawn there";
            // The first green button is where the layout put it.
            vyoHintControl* pButton = pDialog->FindControl(1);
            if (!pButton)
                pButton = pDialog->FindControl(shot.bAtTop ? theTipDialog::c_iOkButton : thePurchaseDialog::c_iBuy);
            ASSERT_NE(pButton, nullptr);
            vyoRect rc;
            pButton->GetRect(&rc);
            EXPECT_GE(rc.x1, panel.x1);
            EXPECT_LE(rc.x2, panel.x2);
            const u8* px = &rgba[((size_t)(rc.y1 + 4) * m_iWidth + (rc.x1 + rc.x2) / 2) * 4];
            EXPECT_GT(px[1], px[0]) << "green at the button's top edge";
            EXPECT_GT(px[1], px[2]);
            if (auto* pTip = dynamic_cast<theTipDialog*>(pDialog))
                pTip->CloseNow();
            else
                pDialog->Close();
            for (i32 i = 0; i < 15 && theGameState::Instance()->GetTopDialog(); ++i)
                Frames(game, 1);
        }
    }

    // Frames 40 ms apart, as the shell runs them: under an open dialog the
    // dialog updates and draws (over the scene) in the game's place.
    static void Frames(HouseGame& game, i32 n)
    {
        for (i32 i = 0; i < n; ++i) {
            game.Time().AdvanceTick(40);
            vyoDialog* pTop = theGameState::Instance()->GetTopDialog();
            if (!pTop) {
                game.Frame();
                continue;
            }
            game.Game()->ActivateCurrentScene();
            pTop->DoUpdate();
            pTop = theGameState::Instance()->GetTopDialog();
            vyoRenderer::BeginFrame(0, theGameState::Instance()->GetScreenWidth(),
                                    theGameState::Instance()->GetScreenHeight());
            if (pTop)
                pTop->DoDraw();
            else
                game.Game()->Draw();
            vyoRenderer::EndFrame();
        }
    }

    // The frame buffer as RGBA rows from the top, written to szName.
    std::vector<u8> Picture(const char* szName)
    {
        const std::vector<u32> all = ReadAll();
        std::vector<u8> rgba((size_t)m_iWidth * m_iHeight * 4);
        for (int y = 0; y < m_iHeight; ++y) // GL's rows come from the bottom
            std::memcpy(&rgba[(size_t)y * m_iWidth * 4], &all[(size_t)(m_iHeight - 1 - y) * m_iWidth],
                        (size_t)m_iWidth * 4);
        EXPECT_TRUE(PngFile::Write(PictureFolder() + "/" + szName, m_iWidth, m_iHeight, rgba.data())) << szName;
        return rgba;
    }
};

class WideDialogPicturesTest : public DialogPicturesTest {
protected:
    WideDialogPicturesTest() { m_iWidth = 1066; }
};

TEST_F(DialogPicturesTest, DialogsOverTheHouse) { Run(false); }
TEST_F(WideDialogPicturesTest, DialogsOverTheHouse) { Run(true); }

} // namespace
