#include "Scenes/HouseSceneTimed.h"
#include "Game/GameSpeed.h"
#include "House/Environment.h"
#include "Scenes/HouseSceneParts.h"
#include "Scenes/HouseSceneTimedSteps.h"
#include "Scenes/HouseSceneTutorialCamera.h"
#include "Scenes/MainScene.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/SoundIds.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"
#include "core/vyoLog.h"
#include "core/vyoTime.h"
#include "graphics/vyoTexturePages.h"

namespace {
struct TimedState {
    u32 uMark = 0;
    u32 uNextPlaceAll = 0;
    bool bHouseEventsOn = false;
};
TimedState s_timed;

u32 WallClock() { return (u32)GetUnixTime(); }

bool PendingFlag()
{
    const theMainScene* pScene = theMainScene::Get();
    return pScene && pScene->m_bPendingEventFlag;
}

// After a stall of the block (a dialog open for 40 s) the household is put
// back on open ground; a paused game pushes the time on.
void UpdatePlacement()
{
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    if (CGameSpeed::IsPaused())
        s_timed.uNextPlaceAll = uNow + HouseSceneTimed::c_uPlaceAllSeconds;
    if (s_timed.uNextPlaceAll >= uNow)
        return;
    s_timed.uNextPlaceAll = uNow + HouseSceneTimed::c_uPlaceAllSeconds;
    CVillagerManager::PlaceAll();
}

// The steps after the pop-ups, in order; true when one ended the tick.
bool RunRound()
{
    using namespace HouseSceneTimedSteps;
    Routines();
    ServiceVisits();
    if (s_timed.bHouseEventsOn)
        HouseEvent();
    if (PendingEvents())
        return true;
    MailIcon();
    StartledBirds();
    if (FamilyState())
        return true;
    TutorialCloseOut();
    if (PartnerAndIslandEvent())
        return true;
    return TutorialFlow();
}
} // namespace

bool HouseSceneTimed::IsDue()
{
    if (PendingFlag())
        return true;
    // Compared signed: a mark just ahead waits, a mark far ahead is a clock
    // set back, which must not stop the round until it catches up.
    const i32 iAhead = (i32)(s_timed.uMark - WallClock());
    if (iAhead >= c_iMarkOutOfBounds) {
        vyoLog::Instance()->Write("Seconds Timer out of bounds (%d)!\n", iAhead);
        return true;
    }
    return iAhead < 0;
}

bool HouseSceneTimed::RunBlock()
{
    if (HouseSceneTimedSteps::PopUps())
        return true;
    s_timed.uMark = WallClock() + c_iMarkAhead;
    s_timed.uNextPlaceAll = vyoGameState::GetElapsedSeconds() + c_uPlaceAllSeconds;
    return RunRound();
}

void HouseSceneTimed::Update()
{
    UpdatePlacement();
    // A campaign's store page opens even in a paused game, but never over a
    // dragged piece.
    if (HouseSceneTimedSteps::PopUpsAllowed() && CAnalyticsManager::HandleStoreAction()) {
        theMainScene::SwitchScene(eScene_Store, eSound_ButtonKeypress);
        HouseSceneParts::EndTick();
        return;
    }
    if (IsDue() && RunBlock()) {
        HouseSceneParts::EndTick();
        return;
    }
    if (!CGameSpeed::IsPaused())
        CEnvironment::Update();
}

void HouseSceneTimed::OnActivate(bool bActive)
{
    if (!bActive)
        return;
    // The pages the last scene brought in are loaded again on demand.
    vyoTexturePages::UnloadAll();
    s_timed.uMark = WallClock() + c_iMarkAhead;
    s_timed.uNextPlaceAll = vyoGameState::GetElapsedSeconds() + c_uPlaceAllSeconds;
    if (theMainScene* pScene = theMainScene::Get())
        pScene->m_bPendingEventFlag = false;
    // The effects start over from the house's states.
    CFloatingAnim::Reset();
    CEnvironment::StartAmbientSounds();
    CEnvironment::SpawnTrashBees();
    CEnvironment::RestoreEffects();
    HouseSceneTimedSteps::Activate();
    HouseSceneTutorialCamera::Disarm();
}

void HouseSceneTimed::RunOnNextTick() { s_timed.uMark = WallClock() - 1; }
u32 HouseSceneTimed::GetMark() { return s_timed.uMark; }
u32 HouseSceneTimed::GetNextPlaceAll() { return s_timed.uNextPlaceAll; }
void HouseSceneTimed::SetHouseEventsOn(bool bOn) { s_timed.bHouseEventsOn = bOn; }
bool HouseSceneTimed::AreHouseEventsOn() { return s_timed.bHouseEventsOn; }
