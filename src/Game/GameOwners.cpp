/*
 * Turns the rows of GameOwners.inc into a constant table and walks it at each point of the
 * lifecycle. Start, load, release and shutdown hooks go through Run, which records the hook and
 * then calls it; ClearUnsavedAll calls its hooks directly. The small functions ahead of the table
 * give calls with arguments or results the plain void() shape that a row can hold.
 */
#include "Game/GameOwners.h"
#include "Collectables/CollectableItem.h"
#include "Events/IslandEventManager.h"
#include "Events/WebClient.h"
#include "Game/CatchUpHelper.h"
#include "Game/HouseLink.h"
#include "Game/LifeEventQueue.h"
#include "Game/LifecycleTrace.h"
#include "Game/PendingEvents.h"
#include "Game/RankOrder.h"
#include "Game/theGameState.h"
#include "House/Daylight.h"
#include "House/Environment.h"
#include "House/FallingLeaves.h"
#include "House/HouseOverlay.h"
#include "House/Waypoints.h"
#include "House/Weather.h"
#include "House/WorldMap.h"
#include "NPC/Bird.h"
#include "NPC/ButterflyFlock.h"
#include "NPC/PetAnims.h"
#include "NPC/PetManager.h"
#include "Scenes/Ball.h"
#include "Scenes/MenuButterflies.h"
#include "Utils/ImageManager.h"
#include "Utils/MusicPlayer.h"
#include "Utils/SoundBank.h"
#include "Utils/TextManager.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/VillagerAnims.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoAssert.h"

namespace {

// No loading step reports a failure: a file that cannot be read leaves
// its owner's built-in defaults in place.
template <bool (*LoadFile)()>
void Loader()
{
    // The result is dropped here because a row's Load pointer returns nothing; each LoadFile gets
    // a function of its own.
    LoadFile();
}

void LoadWaypoints() { Waypoints.Load(); }
void LoadWorldMap() { WorldMap.Load(); }
void FreeWorldMap() { WorldMap.Free(); }
void LoadStartupGame() { theGameState::Instance()->LoadStartupGame(); }
// Takes what the game state holds at that moment, so run before the saved game is loaded it would
// not apply the saved volume.
void ApplySavedMusicVolume() { CMusicPlayer::SetVolume(theGameState::Instance()->Wide().musicVolume); }
void ApplySavedEffectVolume() { CSoundBank::SetMasterVolume(theGameState::Instance()->Wide().effectsVolume); }
// No device id is given, so the one of the device-id file is used.
void LogInToTheBackend() { CWebClient::LogIn(CWebClient::c_iPlatformIPhone, nullptr); }

constexpr GameOwner c_owners[] = {
#include "Game/GameOwners.inc"
};
constexpr i32 c_iNumOwners = (i32)vyoCountOf(c_owners);
// The rank is all that says which of two owners goes first, so a tie is stopped at compile time.
static_assert(RanksAreDistinct(c_owners, &GameOwner::iReleaseRank), "two owners share a release rank");
static_assert(RanksAreDistinct(c_owners, &GameOwner::iShutdownRank), "two owners share a shutdown rank");

void Run(const GameOwner& owner, void (*Hook)(), eLifecycleHook eHook)
{
    // StartAll and LoadStep test the pointer before calling, the two rank walks do not; this
    // catches a row that has a rank but no hook.
    VYO_ASSERT(Hook != nullptr);
    // Recorded before the call, so a hook that does not return still has its entry.
    LifecycleTrace::Record(owner.szName, eHook);
    Hook();
}

} // namespace

namespace GameOwners {

i32 GetRowCount() { return c_iNumOwners; }

const GameOwner& GetRow(i32 i)
{
    VYO_ASSERT(i >= 0 && i < c_iNumOwners);
    return c_owners[i];
}

void StartAll()
{
    for (const GameOwner& owner : c_owners)
        if (owner.Start)
            Run(owner, owner.Start, eHook_Start);
}

void LoadStep(i32 iStep)
{
    // A row without a step holds -1 and is passed over for steps 0 to 6; an owner with several
    // rows in one step has each of their hooks run.
    for (const GameOwner& owner : c_owners)
        if (owner.iLoadStep == iStep && owner.Load)
            Run(owner, owner.Load, eHook_Load);
}

void ReleaseAll()
{
    ForEachByRank(c_owners, c_iNumOwners, &GameOwner::iReleaseRank,
                  [](const GameOwner& owner) { Run(owner, owner.Release, eHook_Release); });
}

void ShutdownAll()
{
    ForEachByRank(c_owners, c_iNumOwners, &GameOwner::iShutdownRank,
                  [](const GameOwner& owner) { Run(owner, owner.Shutdown, eHook_Shutdown); });
}

void ClearUnsavedAll()
{
    for (const GameOwner& owner : c_owners)
        if (owner.ClearUnsaved)
            owner.ClearUnsaved();
}

} // namespace GameOwners
