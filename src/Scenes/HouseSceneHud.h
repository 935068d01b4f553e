#pragma once
// The house's HUD: the tool tray and the bar along the bottom, the
// balance, the selected villager's portrait, name, age, profession, what it
// is doing and how it feels, the status line over the bar ("GAME PAUSED"
// while paused), and the "Touch to select..." prompt with nobody selected.
// Positions are for the 800-pixel layout and shift on the wide one.
#include "core/vyoTypes.h"

class CVillager;
class vyoGraphics;

// The HUD's texts as the last tick left them.
struct HouseHudTexts {
    static constexpr i32 c_iSize = 64;
    char szName[c_iSize] = {};
    char szProfession[c_iSize] = {};
    char szDoing[c_iSize] = {};
    const char* szStatusWord = "";
    const char* szStatusLine = "";
};

// Where the HUD's parts sit on a screen iWidth pixels wide.
struct HouseHudLayout {
    i32 iWideShift = 0; // the middle of the bar
    i32 iHudX = -1; // the portrait's corner of the bar
    i32 iCentring = 0;
    static HouseHudLayout For(i32 iWidth);
};

namespace HouseSceneHud {
void Update();
void Draw(vyoGraphics& g);
// Drawn after the scene's controls: the prompt with nobody selected.
void DrawOverlay(vyoGraphics& g);
void OnActivate(bool bActive);

const HouseHudTexts& Texts();

// The status word's string for a household member: the first rule of
// sickness, weakness, hunger, tiredness and mood that holds.
i32 StatusWordString(const CVillager& v);
// The profession as the bar has room for it: ten characters whole, longer
// ones cut with "..." (a blank where the cut falls becomes the first dot).
void FitProfession(const char* szProfession, char* szOut, i32 iSize);
} // namespace HouseSceneHud
