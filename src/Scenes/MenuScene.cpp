#include "Scenes/MenuScene.h"
#include "Scenes/FounderAdoption.h"
#include "Game/GameStats.h"
#include "Game/HouseLink.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "Utils/MusicPlayer.h"
#include "Utils/TextManager.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"
#include "graphics/vyoGraphics.h"

namespace {
constexpr vyoColor c_background = vyoMakeColor(36, 70, 52, 255);
} // namespace

void theMenuScene::Update() { CMusicPlayer::Update(true); }

void theMenuScene::Draw()
{
    if (!m_pGraphics)
        return;
    theGameState* pState = theGameState::Instance();
    const i32 iWidth = m_pGraphics->GetWidth();
    const i32 iHeight = m_pGraphics->GetHeight();
    vyoRect screen{0, 0, iWidth, iHeight};
    m_pGraphics->FillRect(&screen, c_background);
    m_pGraphics->DrawTextCentered(pState->GetTitle(), iWidth / 2, iHeight / 3);
    const i32 iChoice = pState->Settings().savedGameFound ? eString_Continue : eString_Play;
    m_pGraphics->DrawTextCentered(CTextManager::Instance()->GetString(iChoice), iWidth / 2, iHeight / 2);
}

bool theMenuScene::OnMouse(i32 iType, vyoPoint)
{
    if (iType != eMouse_Up)
        return iType == eMouse_Down;
    StartPlaying();
    return true;
}

void theMenuScene::StartPlaying()
{
    theGameState* pState = theGameState::Instance();
    if (pState->LoadOrStartGame()) {
        FounderAdoption::AdoptFounder();
        // As the intro story does at its end: the game starts now and is
        // saved, in slot 1 like every game. A start stamp of 0 would mean
        // no game at all, which a touch in the first second of the very
        // first run would otherwise give.
        const u32 uNow = vyoGameState::GetElapsedSeconds();
        CGameStats::Set(CGameStats::eWord_GameStart, uNow == 0 ? 1 : (i32)uNow);
        pState->Settings().currentSlot = 1;
        pState->SaveAll();
    }
    pState->SwitchScene(eScene_Main);
}
