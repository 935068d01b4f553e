#pragma once
// The one short status message of the game ("Game auto saved.", remarks of
// villagers, results of actions). It disappears 5 seconds after it was set:
// a scene shows the text each frame and calls Update to let it expire.
#include "core/vyoTypes.h"

constexpr i32 StatusLine_c_iMaxText = 255;
constexpr u32 StatusLine_c_uShowSeconds = 5;

class CStatusLine {
public:
    // The text of a string id; a number >= 0 follows it after a space.
    static void ShowString(i32 iStringId, i32 iNumber);
    // "She" or "He" followed directly by the text of the id.
    static void ShowWithPrefix(i32 iStringId, bool bFemale);
    // The text of the id with its name placeholders filled in.
    static void ShowFormatted(i32 iStringId, const char* szName, bool bFemale, const char* szName2);
    static void ShowText(const char* szText);
    static void Clear();
    // Clears the message once its time is past.
    static void Update();
    static const char* GetText() { return sm_szText; }
    static u32 GetExpiry() { return sm_uExpiry; }

private:
    static void Restart();

    static char sm_szText[StatusLine_c_iMaxText + 1];
    static u32 sm_uExpiry;
};
