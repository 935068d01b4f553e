#include "Game/GameStats.h"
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

bool CGameStats::Load(const u8* pIn)
{
    vyoByteReader r(pIn, c_uRecordSize);
    i32 words[c_iSavedWords] = {};
    for (i32& w : words)
        r.ReadI32(w);
    if (r.Failed())
        return false;
    std::memset(sm_words, 0, sizeof sm_words);
    std::memcpy(sm_words, words, sizeof words);
    return true;
}
