#pragma once
// The start stamp of the game in progress (non-zero marks a game in
// progress) and a few records of the family's history.
#include "core/vyoTypes.h"

class CGameStats {
public:
    static constexpr i32 c_iWords = 26;
    static constexpr i32 c_iSavedWords = 13;
    static constexpr u32 c_uRecordSize = c_iSavedWords * 4;
    enum eWord {
        eWord_GameStart = 0,
        eWord_Marker = 1,
        eWord_BabiesBorn = 2,
        eWord_LargestFamily = 6,
        eWord_OldestAge = 8,
    };

    static void Reset();
    static i32 Get(eWord eIndex) { return sm_words[eIndex]; }
    static void Set(eWord eIndex, i32 iValue) { sm_words[eIndex] = iValue; }
    static void RaiseTo(eWord eIndex, i32 iValue)
    {
        if (iValue > sm_words[eIndex])
            sm_words[eIndex] = iValue;
    }
    static bool IsGameInProgress() { return sm_words[eWord_GameStart] != 0; }

    static bool Save(u8* pOut);
    // Refuses a record the game cannot have written: a negative game start,
    // negative counts, a family larger than the household and its babies,
    // and words that are never used holding anything but 0.
    static bool Check(const u8* pIn);
    static bool Load(const u8* pIn);

private:
    static i32 sm_words[c_iWords];
};
