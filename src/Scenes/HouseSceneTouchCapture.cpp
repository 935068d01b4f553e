/*
 * Hands the event manager's mouse capture to the main scene and releases it on a mouse-up, but
 * only while that scene is the holder, so another holder keeps its capture.
 */
#include "Scenes/HouseSceneTouchCapture.h"
#include "Scenes/MainScene.h"
#include "core/vyoEventHandler.h"
#include "core/vyoEventManager.h"

void HouseSceneTouchCapture::Take()
{
    if (theMainScene* pScene = theMainScene::Get())
        vyoEventManager::Instance()->SetCapture(pScene);
}

bool HouseSceneTouchCapture::OnMouse(i32 iType, vyoPoint)
{
    if (iType == eMouse_Up && theMainScene::Get() && vyoEventManager::Instance()->GetCapture() == theMainScene::Get())
        vyoEventManager::Instance()->ReleaseCapture();
    return false;
}
