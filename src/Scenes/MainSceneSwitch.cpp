// The house's scene changes: the selection does not outlive the house.
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "Scenes/MainScene.h"
#include "Utils/SoundBank.h"
#include "Villagers/VillagerManager.h"

void theMainScene::SwitchScene(eScene eId, i32 iSound)
{
    CSoundBank::Play(iSound);
    theGameState* pState = theGameState::Instance();
    pState->SwitchScene(eId);
    if (pState->GetSelectedVillager() >= 0)
        pState->SetLastSelectedVillager(pState->GetSelectedVillager());
    CVillagerManager::ClearSelection();
    Camera.Stop();
    pState->SetSelectedVillager(-1);
}
