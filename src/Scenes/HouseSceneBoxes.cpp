#include "Scenes/HouseSceneBoxes.h"
#include "Events/IslandEventManager.h"
#include "Game/GameScreens.h"
#include "Game/theGameState.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Scenes/FounderAdoption.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "graphics/vyoTexturePages.h"
#include <cstdio>
#include <cstring>

namespace {
enum eHouseBox : i32 {
    eHouseBox_CommunityPrompt,
    eHouseBox_FamilyLost,
    eHouseBox_DismissWorker,
    eHouseBox_SceneMissing,
    eHouseBox_NumberOf
};
constexpr i32 c_iMaid = 35, c_iGardener = 36;
// The atlas pages (first, last) that dialogs over the house load.
constexpr vyoPoint c_aDialogPages[] = {{3, 3}, {10, 14}, {187, 187}};

struct Boxes {
    vyoDialog* apWaiting[eHouseBox_NumberOf] = {};
    bool bReplayShown = false;
    i32 iWorker = -1;
    char szText[160] = {};
};
Boxes s_boxes;

const char* Text(i32 iString) { return CTextManager::Instance()->GetString(iString); }

// A box that went without its answer (its scene changed under it) leaves a
// pointer that a new dialog may reuse: only the box just shown keeps it.
void Show(eHouseBox eBox, const GameTextBox& box)
{
    vyoDialog* pDialog = GameScreens::Get().ShowTextBox(box);
    for (vyoDialog*& pWaiting : s_boxes.apWaiting)
        if (pWaiting == pDialog)
            pWaiting = nullptr;
    s_boxes.apWaiting[eBox] = pDialog;
}

// The question's text with its first "%s" replaced by szTitle: the text
// may come from the bundle's overrides, so it never serves as a format.
void FillIn(const char* szText, const char* szTitle)
{
    const char* szMark = std::strstr(szText, "%s");
    if (!szMark) {
        std::snprintf(s_boxes.szText, sizeof s_boxes.szText, "%s", szText);
        return;
    }
    std::snprintf(s_boxes.szText, sizeof s_boxes.szText, "%.*s%s%s", (int)(szMark - szText), szText, szTitle,
                  szMark + 2);
}

// The worker goes home, its visits end and its service goes back to the
// store.
void DismissWorker()
{
    theGameState* pState = theGameState::Instance();
    const i32 iWorker = s_boxes.iWorker;
    if (iWorker >= 0 && CVillagerManager::IsPresent(iWorker, true))
        CVillagerManager::GetVillager(iWorker).m_bInUse = false;
    if (iWorker == c_iMaid) {
        pState->Wide().maidVisit = 0;
        CInventory::ReturnToStore(eItem_MaidService);
    } else if (iWorker == c_iGardener) {
        pState->Wide().gardenerVisit = 0;
        CInventory::ReturnToStore(eItem_GardeningService);
    }
    pState->SetSelectedVillager(-1);
}

// What a confirmed box does.
void Confirmed(eHouseBox eBox)
{
    switch (eBox) {
    case eHouseBox_FamilyLost:
        // The adoption scene is not built yet: the family starts anew as a
        // new game's does.
        FounderAdoption::AdoptFounder();
        return;
    case eHouseBox_DismissWorker:
        DismissWorker();
        return;
    default:
        // The community's page is a setting left empty: nothing to open.
        return;
    }
}
} // namespace

bool HouseSceneBoxes::ShowCommunityPrompt()
{
    GameTextBox box;
    box.iStringId = eString_DoYouNeedSomeHelp;
    box.eType = eBoxType_OkCancel;
    box.szFirstCaption = Text(eString_GoNow);
    box.szSecondCaption = Text(eString_NoThanks);
    Show(eHouseBox_CommunityPrompt, box);
    return true;
}

bool HouseSceneBoxes::ShowFamilyLost()
{
    GameTextBox box;
    box.iStringId = eString_FamilyLost;
    Show(eHouseBox_FamilyLost, box);
    return true;
}

bool HouseSceneBoxes::OnDialogClosed(vyoDialog* pDialog, i32 iResult)
{
    if (!pDialog)
        return false;
    for (i32 i = 0; i < eHouseBox_NumberOf; ++i) {
        if (s_boxes.apWaiting[i] != pDialog)
            continue;
        s_boxes.apWaiting[i] = nullptr;
        // The lost family is founded anew whatever closed its box: a house
        // without a household has nothing else to go on with.
        if (iResult == 0 || i == eHouseBox_FamilyLost)
            Confirmed((eHouseBox)i);
        return true;
    }
    return false;
}

bool HouseSceneBoxes::ShowDismissWorker(i32 iWorker)
{
    s_boxes.iWorker = iWorker;
    FillIn(Text(eString_FireHelperQuestion), Text(iWorker == c_iMaid ? eString_Maid : eString_Gardener));
    GameTextBox box;
    box.szText = s_boxes.szText;
    box.eType = eBoxType_YesNo;
    box.szFirstCaption = Text(eSayYes);
    box.szSecondCaption = Text(eSayNo);
    Show(eHouseBox_DismissWorker, box);
    return true;
}

bool HouseSceneBoxes::ShowSceneMissing(const char* szScene)
{
    std::snprintf(s_boxes.szText, sizeof s_boxes.szText, "%s is not here yet.", szScene ? szScene : "");
    GameTextBox box;
    box.szText = s_boxes.szText;
    Show(eHouseBox_SceneMissing, box);
    return true;
}

bool HouseSceneBoxes::OnOtherDialogClosed(vyoDialog* pDialog, i32)
{
    if (!CTutorialTip::OnDialogClosed(pDialog))
        CIslandEventManager::OnDialogClosed(pDialog);
    for (const vyoPoint pages : c_aDialogPages)
        vyoTexturePages::UnloadRange(pages.x, pages.y);
    return true;
}

void HouseSceneBoxes::OnActivate(bool bActive)
{
    if (bActive)
        s_boxes.bReplayShown = false;
}

void HouseSceneBoxes::ShowReplay(bool bShown) { s_boxes.bReplayShown = bShown; }
bool HouseSceneBoxes::IsReplayShown() { return s_boxes.bReplayShown; }
