/*
 * Keeps the bar's texts in one shared s_texts, rebuilt each tick and only read while drawing.
 * Update settles the status line first, then refreshes the labels from the villager selected in
 * theGameState, and last takes the line's text. Draw paints the tray and the bar, then the
 * balance, portrait and labels over them; the portrait is drawn from the villager itself, not from
 * s_texts. The places come from HouseHudLayout, worked out afresh for each drawing. On entering
 * the house OnActivate may select somebody and blanks the labels, which the next Update fills.
 */
#include "Scenes/HouseSceneHud.h"
#include "Game/Bank.h"
#include "Game/GameSpeed.h"
#include "Game/theGameState.h"
#include "Inventory/FurnitureManager.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Utils/SoundBank.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImage.h"
#include <cstdio>
#include <cstring>

namespace {
constexpr vyoColor c_black = 0xff000000;
constexpr vyoColor c_white = 0xffffffff;
constexpr vyoColor c_labelBlue = 0xff804c05;
constexpr vyoColor c_portraitBlue = 0xff8e5b13;
constexpr i32 c_iDesignWidth = 800;
constexpr i32 c_iWideShift = 142, c_iWideHudX = 76;
constexpr i32 c_iLabelFont = 1;
// Ids of the household and of the workers who visit it.
constexpr i32 c_iFirstWorker = 30, c_iLastWorker = 36, c_iMaid = 35, c_iGardener = 36;
constexpr i32 c_iAgeUnitsPerYear = 20;
// In the units of m_iAge: 280 / 20 = 14, so the label changes from the kid's word to a profession
// when the shown age reaches 14.
constexpr i32 c_iAdultAge = 280;
constexpr i32 c_iTipWelcome = 2300;
// Ten characters fit whole; longer ones keep twelve (eleven as they are).
constexpr i32 c_iProfessionWhole = 10, c_iProfessionKept = 12;

// The three arrays hold copies, but szStatusWord and szStatusLine are borrowed pointers, so they
// are set again on each Update rather than kept.
HouseHudTexts s_texts;

vyoFont* LabelFont() { return CTextManager::Instance()->GetFont(c_iLabelFont); }
const char* String(i32 iId) { return CTextManager::Instance()->GetString(iId); }
HouseHudLayout Layout() { return HouseHudLayout::For(theGameState::Instance()->GetScreenWidth()); }

// szOut must have room for c_iSize (64) bytes. Longer text is cut to 63 characters and the closing
// zero, and null becomes an empty text.
void Copy(char* szOut, const char* szIn)
{
    std::snprintf(szOut, HouseHudTexts::c_iSize, "%s", szIn ? szIn : "");
}

// Leaves szStatusLine alone: both callers' paths set it right afterwards.
void ClearTexts()
{
    s_texts.szName[0] = s_texts.szDoing[0] = s_texts.szProfession[0] = 0;
    s_texts.szStatusWord = "";
}

// Only ids 30 to 36 come here: 35 and 36 have titles of their own, 30 to 34 share the general one.
const char* WorkerTitle(i32 iId)
{
    return String(iId == c_iMaid ? eString_Maid : iId == c_iGardener ? eString_Gardener : eString_Worker);
}

void RefreshMember(const CVillager& v)
{
    // The division drops the unfinished year: an age of 299 shows as 14, 300 as 15.
    std::snprintf(s_texts.szName, HouseHudTexts::c_iSize, "%s, %d", v.GetFirstName(),
                  v.m_sIdentity.m_iAge / c_iAgeUnitsPerYear);
    s_texts.szStatusWord = String(HouseSceneHud::StatusWordString(v));
    // Below the adult age the job is not asked at all.
    const char* szJob = v.m_sIdentity.m_iAge >= c_iAdultAge ? v.m_sJob.ProfessionName() : String(eString_Kid);
    HouseSceneHud::FitProfession(szJob, s_texts.szProfession, HouseHudTexts::c_iSize);
    Copy(s_texts.szDoing, v.m_szDoing);
}

// A worker shows no age and no status word, and its title is copied whole, without the cut of
// FitProfession.
void RefreshWorker(const CVillager& v)
{
    Copy(s_texts.szName, v.GetFirstName());
    s_texts.szStatusWord = "";
    Copy(s_texts.szDoing, v.m_szDoing);
    Copy(s_texts.szProfession, WorkerTitle(v.m_iId));
}

void RefreshLabels()
{
    const i32 iSelected = theGameState::Instance()->GetSelectedVillager();
    // The slot is checked before GetVillager, because the selected villager may have left since
    // the last tick.
    if (iSelected < 0 || !CVillagerManager::IsPresent(iSelected, true)) {
        ClearTexts();
        // DrawOverlay looks only at the slot number, so a selection left on an absent villager
        // would keep its prompt hidden.
        if (iSelected >= 0)
            CVillagerManager::ClearSelection();
        return;
    }
    const CVillager& v = CVillagerManager::GetVillager(iSelected);
    if (iSelected >= c_iFirstWorker && iSelected <= c_iLastWorker)
        RefreshWorker(v);
    else
        RefreshMember(v);
}

void DrawImage(vyoGraphics& g, i32 iImage, i32 x, i32 y)
{
    if (vyoImage* pImage = CImageManager::Instance()->GetImage(iImage))
        g.DrawImage(pImage, x, y);
}

// A missing image counts as height 0, which puts the bar's top at the bottom edge of the screen.
i32 ImageHeight(i32 iImage)
{
    vyoImage* pImage = CImageManager::Instance()->GetImage(iImage);
    return pImage ? pImage->GetHeight() : 0;
}

void DrawPortrait(vyoGraphics& g, const HouseHudLayout& l)
{
    const i32 iSelected = theGameState::Instance()->GetSelectedVillager();
    if (iSelected < 0 || !CVillagerManager::IsPresent(iSelected, true))
        return;
    // A box of 44 by 37 pixels: x runs from 80 to 124 on the wide layout (iHudX 76) and from 3 to
    // 47 on the normal one (iHudX -1).
    vyoRect box{l.iHudX + 4, 517, l.iHudX + 48, 554};
    g.FillRect(&box, c_portraitBlue);
    // The enlarged face may reach past the box, so drawing is clipped to it; the clip must be
    // cleared afterwards or the labels drawn next would be cut too.
    g.SetClipRect(vyoPoint(box.x1, box.y1), vyoPoint(box.x2, box.y2));
    CVillager& v = CVillagerManager::GetVillager(iSelected);
    // A villager scaled below 0.8 has its face anchored 4 px higher, at y 538 instead of 542.
    const i32 iLift = v.Scale() >= 0.8f ? 12 : 16;
    v.DrawFace((box.x1 + box.x2) / 2, box.y2 - iLift, false, true, 1.2f);
    g.ClearClipRect();
}

// Name and profession move with the portrait (iHudX), the rest with the middle of the bar
// (iWideShift): the action label stands at x 197 normally and at 339 on the wide layout.
void DrawLabels(vyoGraphics& g, const HouseHudLayout& l)
{
    vyoFont* pFont = LabelFont();
    g.DrawText(s_texts.szName, l.iHudX + 52, 518, c_labelBlue, pFont);
    g.DrawText(s_texts.szProfession, l.iHudX + 52, 538, c_labelBlue, pFont);
    g.DrawText(String(eString_Action), l.iWideShift + 197, 518, c_black, pFont);
    g.DrawText(s_texts.szDoing, l.iWideShift + 198, 535, c_labelBlue, pFont);
    g.DrawText(String(eString_Status), l.iWideShift + 467, 516, c_black, pFont);
    g.DrawText(s_texts.szStatusWord, l.iWideShift + 467, 535, c_labelBlue, pFont);
    g.DrawTextCentered(s_texts.szStatusLine, l.iWideShift + 395, 495, c_white, pFont);
}

// A new game comes into the house with somebody selected: the one selected
// before, else a grown-up, else a child.
void SelectOnNewGame()
{
    theGameState* pState = theGameState::Instance();
    if (pState->GetSelectedVillager() >= 0 || !pState->IsNewGameFlagSet())
        return;
    i32 iSlot = pState->GetLastSelectedVillager();
    // The remembered slot may be empty by now, so it is tested before use; each fallback runs only
    // while no slot has been found.
    if (iSlot < 0 || !CVillagerManager::IsPresent(iSlot, false))
        iSlot = CVillagerManager::RandomMember(true);
    if (iSlot < 0)
        iSlot = CVillagerManager::RandomChild();
    // With nobody found the selection stays empty and the touch prompt shows.
    if (iSlot >= 0)
        CVillagerManager::Select(iSlot);
}
} // namespace

// Any width above 800 gets the same fixed shifts; only iCentring follows the width. At 1136 it is
// (1136 - 800) / 2 = 168, while iWideShift stays 142.
HouseHudLayout HouseHudLayout::For(i32 iWidth)
{
    HouseHudLayout l;
    if (iWidth > c_iDesignWidth) {
        l.iWideShift = c_iWideShift;
        l.iHudX = c_iWideHudX;
        l.iCentring = (iWidth - c_iDesignWidth) / 2;
    }
    return l;
}

i32 HouseSceneHud::StatusWordString(const CVillager& v)
{
    const CVillagerStats& s = v.m_sStats;
    struct Rule {
        bool bHolds;
        i32 iString;
    };
    // The order is the priority, so for one stat the stricter limit must stand before the looser:
    // energy 10 meets both "< 16" and "< 26" and has to read as exhausted, not tired. Across stats
    // the earlier row wins too: health 20 with hunger 85 reads as weak, not starving.
    const Rule rules[] = {
        {s.IsSick(), eString_ABitSick},         {s.m_iHealth < 16, eString_ExtremelyWeak},
        {s.m_iHealth < 26, eString_Weak},        {s.m_iHunger > 79, eString_Starving},
        {s.m_iEnergy < 16, eString_Exhausted},   {s.m_iHappiness < 26, eString_Depressed},
        {s.m_iDirtiness > 64, eString_NotFeelingFresh}, {s.m_iHealth < 46, eString_ABitWeak},
        {s.m_iHunger > 54, eString_Hungry},      {s.m_iEnergy > 84, eString_Hyper},
        {s.m_iEnergy < 26, eString_Tired},       {s.m_iHappiness < 51, eString_ABitBlue},
        {s.m_iHappiness > 84, eString_Elated},
    };
    for (const Rule& r : rules)
        if (r.bHolds)
            return r.iString;
    return eString_Happy;
}

void HouseSceneHud::FitProfession(const char* szProfession, char* szOut, i32 iSize)
{
    const char* szIn = szProfession ? szProfession : "";
    const i32 iLength = (i32)std::strlen(szIn);
    if (iLength <= c_iProfessionWhole) {
        std::snprintf(szOut, (size_t)iSize, "%s", szIn);
        return;
    }
    // Eleven characters stay as they are but still get the dots; from twelve on, twelve are kept.
    i32 iKept = iLength < c_iProfessionKept ? iLength : c_iProfessionKept;
    // "Landscaping Artist" has its blank at the twelfth place, so it becomes "Landscaping..." with
    // no gap before the dots. Only one blank is taken off.
    if (szIn[iKept - 1] == ' ')
        --iKept;
    std::snprintf(szOut, (size_t)iSize, "%.*s...", iKept, szIn);
}

void HouseSceneHud::Update()
{
    // While paused the message is set again every tick and CStatusLine::Update is not called.
    if (CGameSpeed::IsPaused())
        CStatusLine::ShowString(eString_GamePaused, -1);
    else
        CStatusLine::Update();
    RefreshLabels();
    // Taken last, so that the pointer matches whatever the branch above has just shown.
    s_texts.szStatusLine = CStatusLine::GetText();
}

void HouseSceneHud::Draw(vyoGraphics& g)
{
    const HouseHudLayout l = Layout();
    // The bar hangs from the bottom edge by its image's height; the bank label and the touch
    // prompt are placed from this line, while the other texts have fixed heights.
    const i32 iBarTop = g.GetHeight() - ImageHeight(eImage_MainBGWs);
    DrawImage(g, eImage_MainToolTrayWs, 0, l.iWideShift ? 0 : -6);
    DrawImage(g, eImage_MainBGWs, l.iWideShift - 77, iBarTop);
    DrawImage(g, eImage_BankButtonLabel, g.GetWidth() - 144, iBarTop + 82);
    CBank::DrawBalance(vyoPoint(g.GetWidth() - 7, 567), 0, c_black, LabelFont(), nullptr, 0);
    DrawPortrait(g, l);
    DrawLabels(g, l);
}

void HouseSceneHud::DrawOverlay(vyoGraphics& g)
{
    if (theGameState::Instance()->GetSelectedVillager() >= 0)
        return;
    const HouseHudLayout l = Layout();
    const i32 iBarTop = g.GetHeight() - ImageHeight(eImage_MainBGWs);
    DrawImage(g, eImage_TouchToSelectButton, l.iHudX + 3, iBarTop + 38);
    g.DrawText(String(eString_TouchToSelect), l.iHudX + 19, iBarTop + 51, c_white, LabelFont());
}

void HouseSceneHud::OnActivate(bool bActive)
{
    if (!bActive) {
        // Leaving the house: its tip, its furniture bar and its sounds go.
        CTutorialTip::CloseDialog();
        CFurnitureManager::CloseInventoryBar();
        CSoundBank::SilenceAllExceptBongos();
        return;
    }
    // Cleared before the welcome, which would otherwise be wiped; the welcome returns on each
    // entry until its tip has been displayed.
    CStatusLine::Clear();
    if (!CTutorialTip::WasDisplayed(c_iTipWelcome))
        CStatusLine::ShowString(eString_WelcomeToKinhollow2, -1);
    SelectOnNewGame();
    // Removes what was shown on the last visit; a villager selected just above gets its labels at
    // the next Update.
    ClearTexts();
    s_texts.szStatusLine = CStatusLine::GetText();
}

// A reference to the live texts: the next Update overwrites them.
const HouseHudTexts& HouseSceneHud::Texts() { return s_texts; }
