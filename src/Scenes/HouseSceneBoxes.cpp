#include "Scenes/HouseSceneBoxes.h"
#include "Game/GameScreens.h"
#include "Scenes/FounderAdoption.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"

namespace {
enum eHouseBox : i32 { eHouseBox_CommunityPrompt, eHouseBox_FamilyLost, eHouseBox_NumberOf };

struct Boxes {
    vyoDialog* apWaiting[eHouseBox_NumberOf] = {};
    bool bReplayShown = false;
};
Boxes s_boxes;

const char* Text(i32 iString) { return CTextManager::Instance()->GetString(iString); }

void Show(eHouseBox eBox, const GameTextBox& box) { s_boxes.apWaiting[eBox] = GameScreens::Get().ShowTextBox(box); }

// What a confirmed box does.
void Confirmed(eHouseBox eBox)
{
    switch (eBox) {
    case eHouseBox_FamilyLost:
        // The adoption scene is not built yet: the family starts anew as a
        // new game's does.
        FounderAdoption::AdoptFounder();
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

void HouseSceneBoxes::OnActivate(bool bActive)
{
    if (bActive)
        s_boxes.bReplayShown = false;
}

void HouseSceneBoxes::ShowReplay(bool bShown) { s_boxes.bReplayShown = bShown; }
bool HouseSceneBoxes::IsReplayShown() { return s_boxes.bReplayShown; }
