#include "Game/theGameState.h"

theGameState* theGameState::sm_pGameState = nullptr;

theGameState* theGameState::Instance()
{
    if (!sm_pGameState)
        sm_pGameState = new theGameState();
    return sm_pGameState;
}

void theGameState::Destroy()
{
    delete sm_pGameState;
    sm_pGameState = nullptr;
}

bool theGameState::Load(i32) { return false; }
bool theGameState::Save(i32) { return false; }
