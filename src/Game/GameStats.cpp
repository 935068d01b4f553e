/*
 * Holds the statistics as one static array of words, of which the leading 13 go into the game
 * record in index order. Check looks at the raw bytes without touching the array, while Load
 * replaces the whole array.
 */
#include "Game/GameStats.h"
#include "Game/RecordChecks.h"
#include "core/vyoRecord.h"
#include <cstring>

i32 CGameStats::sm_words[CGameStats::c_iWords] = {};

void CGameStats::Reset()
{
    std::memset(sm_words, 0, sizeof sm_words);
    sm_words[eWord_Marker] = 99;
}

bool CGameStats::Save(u8* pOut)
{
    vyoByteWriter w(pOut, c_uRecordSize);
    for (i32 i = 0; i < c_iSavedWords; ++i)
        w.WriteI32(sm_words[i]);
    return !w.Failed();
}

bool CGameStats::Check(const u8* pIn)
{
    // The household's 30 members and the babies of one pregnancy.
    constexpr i32 c_iMostMembers = 30 + 3;
    constexpr i32 c_iOldestYears = 999;
    const i32 iStart = RecordI32At(pIn, 4 * eWord_GameStart);
    const i32 iLargest = RecordI32At(pIn, 4 * eWord_LargestFamily);
    const i32 iOldest = RecordI32At(pIn, 4 * eWord_OldestAge);
    if (iStart < 0 || RecordI32At(pIn, 4 * eWord_BabiesBorn) < 0 || iLargest < 0 || iLargest > c_iMostMembers
        || iOldest < 0 || iOldest > c_iOldestYears)
        return false;
    // Covers words 3 to 12 except 6 and 8. The marker, word 1, lies before the range and may hold
    // any value.
    for (i32 i = eWord_BabiesBorn + 1; i < c_iSavedWords; ++i)
        if (i != eWord_LargestFamily && i != eWord_OldestAge && RecordI32At(pIn, 4 * (u32)i) != 0)
            return false;
    return true;
}

bool CGameStats::Load(const u8* pIn)
{
    vyoByteReader r(pIn, c_uRecordSize);
    // Read into a local array first, so a failed read leaves the present statistics as they were.
    i32 words[c_iSavedWords] = {};
    for (i32& w : words)
        r.ReadI32(w);
    if (r.Failed())
        return false;
    // Clears the words past the saved 13 as well, which the copy below doesn't reach.
    std::memset(sm_words, 0, sizeof sm_words);
    std::memcpy(sm_words, words, sizeof words);
    return true;
}
