/*
 * Runs ageing first, then the life step, and only then reads the family size for the record and
 * stamps the time. The single instance keeps the game state pointer it was created with until
 * Destroy.
 */
#include "Game/CatchUpHelper.h"
#include "Game/GameStats.h"
#include "Game/theGameState.h"
#include "Villagers/VillagerManager.h"

CCatchUpHelper* CCatchUpHelper::sm_pInstance = nullptr;

CCatchUpHelper* CCatchUpHelper::Instance()
{
    if (!sm_pInstance)
        sm_pInstance = new CCatchUpHelper(theGameState::Instance());
    return sm_pInstance;
}

void CCatchUpHelper::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

void CCatchUpHelper::CatchUp()
{
    CVillagerManager::AgeAll(false);
    CVillagerManager::LifeStep();
    CGameStats::RaiseTo(CGameStats::eWord_LargestFamily, CVillagerManager::FamilySize());
    m_pState->Wide().lastCatchUp = vyoGameState::GetElapsedSeconds();
}
