#pragma once
// The game's dialogs over a listening scene, on the generated bundle's fonts
// and pictures, in an 800 x 600 GL window over a fresh game state (whose
// dialog stack shows them). Dialogs are driven as the shell drives them:
// updates fade them in, clicks and keys reach their handlers, and updates
// after they close hand the result to the listener.
#include "Game/theGameState.h"
#include "Platform/PlatformPaths.h"
#include "Utils/ImageManager.h"
#include "Utils/TextManager.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoFont.h"
#include "graphics/vyoTexturePages.h"
#include "support/FakeTime.h"
#include "support/GLTestContext.h"
#include "support/ScopedBundle.h"
#include "support/TempFolders.h"
#include "toolkit/vyoDialog.h"
#include "toolkit/vyoScene.h"
#include "toolkit/vyoTiledDialog.h"

#include <vector>

// A scene that only records what its dialogs answered.
class ListenerScene : public vyoScene {
public:
    void Draw() override {}
    void OnDialogClosed(vyoDialog* pDialog, i32 iResult) override
    {
        closed.push_back(pDialog);
        results.push_back(iResult);
    }
    std::vector<vyoDialog*> closed;
    std::vector<i32> results;
};

class DialogTest : public GLTestContext {
protected:
    void SetUp() override
    {
        GLTestContext::SetUp();
        vyoRenderer::Init(m_iWidth, m_iHeight);
        vyoTexturePages::Init(80);
        vyoGraphics::Create(m_iWidth, m_iHeight, "dialogs", true, 32);
        CTextManager::Instance()->LoadFonts();
        theGameState::Destroy();
        m_pState = theGameState::Instance();
    }
    void TearDown() override
    {
        DrainDialogs();
        theGameState::Destroy();
        CImageManager::DestroyInstance();
        CTextManager::DestroyInstance();
        vyoGraphics::Destroy();
        vyoTexturePages::Shutdown();
        vyoRenderer::Shutdown();
        GLTestContext::TearDown();
    }
    // Updates the top dialog until it has faded in.
    static void FadeIn(vyoTiledDialog* pDialog)
    {
        for (i32 i = 0; i < 20 && pDialog->IsFadingIn(); ++i)
            pDialog->DoUpdate();
    }
    // Updates the top dialog until it has left the stack (at most 30).
    void UpdateUntilGone(vyoDialog* pDialog)
    {
        for (i32 i = 0; i < 30 && m_pState->GetTopDialog() == pDialog; ++i)
            pDialog->DoUpdate();
    }
    void DrainDialogs()
    {
        for (i32 i = 0; i < 40 && m_pState->GetTopDialog(); ++i) {
            vyoDialog* pTop = m_pState->GetTopDialog();
            if (auto* pTiled = dynamic_cast<vyoTiledDialog*>(pTop); pTiled && !pTiled->IsFadingOut() &&
                                                                    !pTiled->IsClosed())
                pTiled->Close();
            pTop->DoUpdate();
        }
    }

    ScopedBundle m_bundle{KH_BUNDLE_DIR};
    TempFolders m_folders;
    FakeTime m_time;
    theGameState* m_pState = nullptr;
    ListenerScene m_listener;
};
