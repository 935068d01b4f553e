// The game's own screens behind the simulation's interface: boxes, events
// and tips over the house scene, the store and the scene switch.
#include "Dialogs/LifeEventMessage.h"
#include "Dialogs/MessageBoxDlg.h"
#include "Game/GameScreens.h"
#include "Game/theGameState.h"
#include "Scenes/Ball.h"
#include "Scenes/MainScene.h"
#include "Scenes/ScrollingStoreScene.h"
#include "Dialogs/TipDialog.h"
#include "TutorialTips/TutorialTip.h"

namespace {

static_assert(eBoxType_Ok == theMessageBoxDlg::c_iTypeOk && eBoxType_OkCancel == theMessageBoxDlg::c_iTypeOkCancel &&
              eBoxType_YesNo == theMessageBoxDlg::c_iTypeYesNo);
static_assert(eBoxFrame_Email == theMessageBoxDlg::c_iFrameEmail);

class CHouseScreens final : public IGameScreens {
public:
    vyoDialog* ShowTextBox(const GameTextBox& box) override
    {
        // A missing string shows an empty box (and a log line), never the
        // string table's placeholder.
        const char* szText = box.iStringId != 0 ? DialogString(box.iStringId) : box.szText;
        // The literal-text box takes its captions second button first.
        auto* pBox = new theMessageBoxDlg(szText ? szText : "", box.eFrame, box.eType, box.szSecondCaption,
                                          box.szFirstCaption);
        // A refused box is deleted at once and must not be touched.
        return pBox->Show(theMainScene::Create(), 0) == vyoDialog::c_iRefused ? nullptr : pBox;
    }

    void ShowPictureMessage(const char* szTitle, i32 iPictureId, const char* szBody, eBoxFrame eFrame,
                            bool bConfirmTag) override
    {
        ShowPictureMessageBox(theMainScene::Create(), szTitle, iPictureId, szBody, eFrame, bConfirmTag);
    }

    void ShowLifeEvent(i32 iKind, const char* szName, const char* szSecondName) override
    {
        ShowLifeEventMessage(theMainScene::Create(), iKind, szName, szSecondName);
    }

    // The island-event dialog is not built yet: nothing shows.
    vyoDialog* ShowIslandEvent(i32) override { return nullptr; }

    vyoDialog* ShowTip(i32 iTip) override
    {
        if (CTutorialTip::Display(iTip, theMainScene::Create()) != 0)
            return nullptr;
        return CTutorialTip::GetDialog();
    }

    bool OpenStoreAt(i32 iItem) override { return CScrollingStoreScene::Instance()->ShowItemCategory(iItem); }

    void GrantStoreItem(i32 iItem) override
    {
        // The grant reads the store's pages, which exist once it is made.
        CScrollingStoreScene::Instance();
        GrantRewardItem(iItem);
    }

    void OpenScene(eScene eId) override
    {
        if (theGameState::Exists())
            theGameState::Instance()->SwitchScene(eId);
    }

    // The house scene may not exist outside the game (tools, tests): then
    // there is nobody to tell.
    void FlagPendingEvent() override
    {
        if (theMainScene* pScene = theMainScene::Get())
            pScene->m_bPendingEventFlag = true;
    }

    void ShowVillagerEmail(i32 iVillager) override
    {
        if (theMainScene* pScene = theMainScene::Get()) {
            pScene->m_bVillagerEmailFlag = true;
            pScene->m_iEmailVillager = iVillager;
        }
    }

    void ThrowBall(vyoPoint pt) override { CBall::Throw(pt); }
};

} // namespace

IGameScreens& GameScreens::Game()
{
    static CHouseScreens s_screens;
    return s_screens;
}
