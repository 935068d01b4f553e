/*
 * Builds the house's buttons on the main scene and carries out what they do. A click arrives in
 * OnNotify, goes to Press by its id and from there to a scene change, the decorate mode, the
 * tutorial or the portrait's own logic. The replay button is no control: DrawReplay and
 * TouchReplay draw and hit-test it by hand, and both work from ReplayRect and the flag kept by
 * HouseSceneBoxes. The portrait acts on the selection held in theGameState, which it also renews
 * when nobody living is selected.
 */
#include "Scenes/HouseSceneButtons.h"
#include "Game/theGameState.h"
#include "Inventory/FurnitureManager.h"
#include "Scenes/HouseSceneBoxes.h"
#include "Scenes/HouseSceneHud.h"
#include "Scenes/HouseSceneTimed.h"
#include "Scenes/MainScene.h"
#include "Scenes/SceneTable.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoEventHandler.h"
#include "graphics/vyoFont.h"
#include "graphics/vyoGraphics.h"
#include "toolkit/vyoButton.h"

namespace {
constexpr vyoColor c_white = 0xffffffff;
constexpr i32 c_iCaptionFont = 3, c_iReplayFont = 1;
// Selected ids from 30 up are handled as workers and never as family members; of these the
// portrait answers only for 35 and 36.
constexpr i32 c_iFirstWorker = 30, c_iMaid = 35, c_iGardener = 36;
// The replay button hangs this far below the furniture bar's top.
constexpr i32 c_iReplayBelowBar = 164, c_iReplayX = 291;

struct ButtonRow {
    i32 iId;
    i32 iImage;
    i32 iCaption; // a string, else szCaption (null: none)
    const char* szCaption;
    // x from the bar's portrait corner (bFromHud), the middle of the bar, or
    // the right edge (bFromRight).
    i32 x, y;
    bool bFromHud, bFromRight;
};
// Only these five become controls. Press also knows the collection, family tree, goals and replay
// ids, which have no row here.
constexpr ButtonRow c_aButtons[] = {
    {eMainButton_Menu, eImage_BtnOrange, eString_Menu, nullptr, 16, 565, true, false},
    {eMainButton_Portrait, eImage_InisiblePortraitButton, 0, nullptr, 0, 512, true, false},
    {eMainButton_Decorate, eImage_BtnPurple, 0, "Decor", 415, 565, false, false},
    {eMainButton_Store, eImage_BtnGreen, eString_Store, nullptr, 257, 565, false, false},
    {eMainButton_Bank, eImage_InvisibleBankButton, eString_Bank, nullptr, 150, 513, false, true},
};

// The scenes the buttons lead to, named for the box a missing one shows.
struct NamedScene {
    eScene eId;
    const char* szName;
};
constexpr NamedScene c_aSceneNames[] = {
    {eScene_Store, "The store"},        {eScene_Collection, "The collection"}, // ours
    {eScene_FamilyTree, "The family tree"}, {eScene_Achievements, "The goals"}, // ours
    {eScene_Villager, "The villager's page"},                                   // ours
};

const char* String(i32 iId) { return CTextManager::Instance()->GetString(iId); }

void MakeButtons(theMainScene* pScene)
{
    const HouseHudLayout l = HouseHudLayout::For(theGameState::Instance()->GetScreenWidth());
    const i32 iWidth = theGameState::Instance()->GetScreenWidth();
    vyoFont* pFont = CTextManager::Instance()->GetFont(c_iCaptionFont);
    for (const ButtonRow& r : c_aButtons) {
        // bFromRight wins over bFromHud. On a screen 1000 wide the bank lands at 1000 - 150 = 850,
        // while the store lands at iWideShift + 257.
        const i32 x = r.bFromRight ? iWidth - r.x : (r.bFromHud ? l.iHudX : l.iWideShift) + r.x;
        auto* pButton = new vyoButton(r.iId, CImageManager::Instance()->GetRowStrip(r.iImage), vyoPoint(x, r.y), pScene);
        // A string id of 0 falls back to szCaption. Decor takes its text that way, and the
        // portrait, which has neither, gets no caption.
        if (const char* szCaption = r.iCaption ? String(r.iCaption) : r.szCaption)
            pButton->SetCaption(szCaption, c_white, c_white, c_white, pFont);
        if (r.iId == eMainButton_Bank)
            pButton->SetCaptionOffset(20, -16);
        // A button the scene does not take has no other owner, so it is freed here.
        if (!pScene->AddControl(pButton))
            delete pButton;
    }
    pScene->SetControlsActive(true);
}

const char* SceneName(eScene eId)
{
    for (const NamedScene& s : c_aSceneNames)
        if (s.eId == eId)
            return s.szName;
    // A scene without a row gets an empty name rather than null, so callers can pass the result
    // straight on.
    return "";
}

// A scene change from a button: to a scene not built yet, a box says so.
void Open(eScene eId, i32 iSound)
{
    // The table is asked before the switch, so a scene it has no object for leaves the player in
    // the house with a box.
    if (!SceneTable::GetScene(eId)) {
        HouseSceneBoxes::ShowSceneMissing(SceneName(eId));
        return;
    }
    theMainScene::SwitchScene(eId, iSound);
}

// Reached both from Press and from a tap on the text. Hiding the button here means a second tap
// finds nothing until ShowReplay(true) is called again.
void ReplayTutorial()
{
    CTutorialTip::ReplayCurrent();
    HouseSceneTimed::RunOnNextTick();
    HouseSceneBoxes::ShowReplay(false);
}

// Worked out anew on each call because it follows the bar: with the bar's top at y 400 the text
// starts at y 564. The size is that of the caption, and without a font it is zero, so no tap can
// hit it.
vyoRect ReplayRect()
{
    const i32 iWidth = theGameState::Instance()->GetScreenWidth();
    const HouseHudLayout l = HouseHudLayout::For(iWidth);
    vyoFont* pFont = CTextManager::Instance()->GetFont(c_iReplayFont);
    const char* szCaption = String(eString_ReplayTutorialInstruction);
    const i32 w = pFont ? pFont->GetTextWidth(szCaption, 1.0f) : 0;
    const i32 h = pFont ? pFont->GetTextHeight(szCaption) : 0;
    const i32 x = l.iCentring + c_iReplayX, y = CFurnitureManager::GetInventoryBarY() + c_iReplayBelowBar;
    return vyoRect{x, y, x + w, y + h};
}

// Nobody (or nobody living) selected: the last selected member again, else
// somebody of the household; with nobody left, the family tree once the
// generation has ended.
void SelectSomebody()
{
    theGameState* pState = theGameState::Instance();
    CVillagerManager::ClearSelection();
    i32 iSlot = pState->GetLastSelectedVillager();
    // The order of these tests matters: a negative slot must not reach IsPresent, and GetMember is
    // asked only for a slot that is present. The remembered member may have died or left since it
    // was selected.
    if (iSlot < 0 || !CVillagerManager::IsPresent(iSlot, false) || !CVillagerManager::GetMember(iSlot).IsLiving())
        iSlot = CVillagerManager::RandomMember(false);
    // Still negative after the random pick, so there is nobody to select. Both stored selections
    // are reset, and the next press starts from the same state.
    if (iSlot < 0) {
        pState->SetSelectedVillager(-1);
        pState->SetLastSelectedVillager(-1);
        if (CFamilyTree::IsEnded(true))
            Open(eScene_FamilyTree, -1);
        return;
    }
    CVillagerManager::Select(iSlot);
    // Remembered so that a later press with nobody selected comes back to this member.
    pState->SetLastSelectedVillager(iSlot);
}
} // namespace

void HouseSceneButtons::OnActivate(bool bActive)
{
    // The Menu button stands for the whole set: if the scene has it, the others were made in the
    // same pass and nothing is added twice.
    theMainScene* pScene = theMainScene::Get();
    // Made once for each house scene, which deletes them with itself.
    if (!bActive || !pScene || pScene->FindControl(eMainButton_Menu))
        return;
    MakeButtons(pScene);
}

// Other notifications are refused before Press sees their value, which need not be a button id.
bool HouseSceneButtons::OnNotify(i32 iCode, i32 iValue) { return iCode == eNotify_ControlClicked && Press(iValue); }

bool HouseSceneButtons::Press(i32 iButton)
{
    switch (iButton) {
    case eMainButton_Menu:
    case eMainButton_Bank:
        // The game menu and the bank dialog come with their own dialogs.
        return true;
    case eMainButton_Portrait: OnDetailsButton(); return true;
    case eMainButton_Store: Open(eScene_Store, eSound_ButtonKeypress); return true;
    case eMainButton_Collection: Open(eScene_Collection, eSound_ButtonKeypress); return true;
    case eMainButton_ReplayTutorial: ReplayTutorial(); return true;
    case eMainButton_FamilyTree: Open(eScene_FamilyTree, eSound_ButtonKeypress); return true;
    case eMainButton_Goals: Open(eScene_Achievements, -1); return true;
    // Works as a toggle: the same button enters and leaves the edit mode.
    case eMainButton_Decorate: CFurnitureManager::SetEditMode(!CFurnitureManager::IsEditMode()); return true;
    default: return false;
    }
}

void HouseSceneButtons::DrawReplay(vyoGraphics& g)
{
    if (!HouseSceneBoxes::IsReplayShown())
        return;
    const vyoRect rc = ReplayRect();
    g.DrawText(String(eString_ReplayTutorialInstruction), rc.x1, rc.y1, c_white,
               CTextManager::Instance()->GetFont(c_iReplayFont));
}

bool HouseSceneButtons::TouchReplay(i32 iType, vyoPoint pt)
{
    // Only the release counts. The press and the moves are refused, so other parts can still use
    // them.
    if (iType != eMouse_Up || !HouseSceneBoxes::IsReplayShown())
        return false;
    const vyoRect rc = ReplayRect();
    // The right and bottom edges lie outside: a text 100 wide at x 291 takes taps from 291 to 390.
    if (pt.x < rc.x1 || pt.x >= rc.x2 || pt.y < rc.y1 || pt.y >= rc.y2)
        return false;
    ReplayTutorial();
    return true;
}

void HouseSceneButtons::OnDetailsButton()
{
    CSoundBank::Play(eSound_ButtonSwitch);
    const i32 iSelected = theGameState::Instance()->GetSelectedVillager();
    // Workers are dealt with before the member tests below. An absent maid or gardener, or any
    // other worker, gets the click sound and nothing more.
    if (iSelected >= c_iFirstWorker) {
        if ((iSelected == c_iMaid || iSelected == c_iGardener) && CVillagerManager::IsPresent(iSelected, true))
            HouseSceneBoxes::ShowDismissWorker(iSelected);
        return;
    }
    // A selected member who is gone or no longer living falls through to SelectSomebody, which
    // picks another; the page opens at the next press.
    if (iSelected >= 0 && CVillagerManager::IsPresent(iSelected, false) &&
        CVillagerManager::GetMember(iSelected).IsLiving()) {
        if (SceneTable::GetScene(eScene_Villager))
            theGameState::Instance()->SwitchScene(eScene_Villager);
        else
            HouseSceneBoxes::ShowSceneMissing(SceneName(eScene_Villager));
        return;
    }
    SelectSomebody();
}
