/*
 * Connects the game state and the house code in both directions. Two adapter objects answer the
 * house's questions by forwarding to theGameState and the life-event queue, and the HouseLink
 * functions pass camera and terrain requests on to the house's Camera and ContentMap. The adapters
 * hold no data, so the two static objects can be installed and removed repeatedly.
 */
#include "Game/HouseLink.h"
#include "Game/LifeEventQueue.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "House/HouseGameState.h"

namespace {

class CGameStateForHouse : public IHouseGameState {
public:
    // The instance is looked up at each call, so no pointer to a game state is kept here.
    const char* GetDataPath(const char* szName) override { return theGameState::Instance()->GetDataPath(szName); }
    i32 GetScreenWidth() override { return theGameState::Instance()->GetScreenWidth(); }
    bool IsSilent() override { return theGameState::IsSilent(); }
};

class CGameRecordForHouse : public IHouseGameRecord {
public:
    bool IsDayNightSwapped() override { return theGameState::Instance()->Wide().dayNightSwap != 0; }
    i32 GetTrashLevel() override { return theGameState::Instance()->Flag(eGameFlag_Trash).value; }
    void QueueLifeEventMessage(i32 iType, i32 iVillager, i32 iSecondVillager) override
    {
        CLifeEventQueue::Queue(iType, iVillager, iSecondVillager);
    }
};

CGameStateForHouse g_gameStateForHouse;
CGameRecordForHouse g_gameRecordForHouse;

} // namespace

namespace HouseLink {

void InstallGameState()
{
    SetHouseGameState(&g_gameStateForHouse);
    SetHouseGameRecord(&g_gameRecordForHouse);
}

void RemoveGameState()
{
    // Each adapter is taken out only if it is still the installed one; an object someone else has
    // put in its place stays.
    if (HouseGameState() == &g_gameStateForHouse)
        SetHouseGameState(nullptr);
    if (HouseGameRecord() == &g_gameRecordForHouse)
        SetHouseGameRecord(nullptr);
}

void PutCamera(vyoPoint pt)
{
    // The clamp works on the origin just set, so it must come second.
    Camera.SetOrigin(pt);
    Camera.ClampToWorld();
}

void ResetCamera(vyoPoint pt)
{
    Camera.Init(true);
    PutCamera(pt);
    Camera.Stop();
}

void DragCamera(vyoPoint ptFrom, vyoPoint ptTo)
{
    vyoPoint origin = Camera.GetOrigin();
    // With the origin at x 500, a finger going from 100 to 130 moves it to 470; PutCamera then
    // holds the result inside the world.
    PutCamera(vyoPoint(origin.x - (ptTo.x - ptFrom.x), origin.y - (ptTo.y - ptFrom.y)));
}

void UpdateCamera() { Camera.Update(); }
vyoPoint CameraOrigin() { return Camera.GetOrigin(); }

void ReloadContentMap() { ContentMap.ReadCmap(); }

void ReplaceTerrain(i32 iFrom, i32 iTo, bool bBlocking, bool bClearRoom, i32 iRoom, i32 iObject)
{
    ContentMap.ReplaceTerrain(iFrom, iTo, bBlocking, bClearRoom, iRoom, iObject);
}

} // namespace HouseLink
