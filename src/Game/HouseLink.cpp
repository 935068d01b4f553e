#include "Game/HouseLink.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "House/HouseGameState.h"

namespace {

class CGameStateForHouse : public IHouseGameState {
public:
    const char* GetDataPath(const char* szName) override { return theGameState::Instance()->GetDataPath(szName); }
    i32 GetScreenWidth() override { return theGameState::Instance()->GetScreenWidth(); }
    bool IsSilent() override { return theGameState::IsSilent(); }
};

CGameStateForHouse g_gameStateForHouse;

} // namespace

namespace HouseLink {

void InstallGameState() { SetHouseGameState(&g_gameStateForHouse); }

void RemoveGameState()
{
    if (HouseGameState() == &g_gameStateForHouse)
        SetHouseGameState(nullptr);
}

void PutCamera(vyoPoint pt)
{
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
