#include "Villagers/VillagerLikes.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "core/vyoRandom.h"
#include <algorithm>
#include <cstring>

namespace {

using Places = i32[VillagerLikes_c_iNumPlaces];

constexpr i32 c_iTextSize = 1024;
// Each of two draws below this (of 100) adds one thing.
constexpr i32 c_iOddsInHundred = 25;

bool Holds(const Places& places, i32 iThing)
{
    return std::find(places, places + VillagerLikes_c_iNumPlaces, iThing) != places + VillagerLikes_c_iNumPlaces;
}

// The first empty place, null when all are taken.
i32* FirstEmpty(Places& places)
{
    i32* p = std::find(places, places + VillagerLikes_c_iNumPlaces, -1);
    return p == places + VillagerLikes_c_iNumPlaces ? nullptr : p;
}

void Empty(Places& places) { std::fill(places, places + VillagerLikes_c_iNumPlaces, -1); }

// How many things a new villager likes (or dislikes): 0, 1 or 2.
i32 DrawCount()
{
    const i32 iFirst = RandomInt(100);
    const i32 iSecond = RandomInt(100);
    return (iFirst < c_iOddsInHundred ? 1 : 0) + (iSecond < c_iOddsInHundred ? 1 : 0);
}

bool IsTaken(const Places& places, const Places* pOther, i32 iThing)
{
    return Holds(places, iThing) || (pOther && Holds(*pOther, iThing));
}

// A random thing that neither set holds. Draws again on a taken thing, but
// not without end: a random source that keeps answering taken things (a
// scripted one in a test, say) gets the next free thing after its last
// answer, so a creation always ends.
constexpr i32 c_iMaxDraws = 16;

i32 DrawThing(const Places& places, const Places* pOther)
{
    i32 iThing = 0;
    for (i32 iDraw = 0; iDraw < c_iMaxDraws; ++iDraw) {
        iThing = RandomInt(VillagerLikes_c_iNumThings);
        if (!IsTaken(places, pOther, iThing))
            return iThing;
    }
    for (i32 i = 1; i < VillagerLikes_c_iNumThings; ++i) {
        const i32 iNext = (iThing + i) % VillagerLikes_c_iNumThings;
        if (!IsTaken(places, pOther, iNext))
            return iNext;
    }
    return iThing;
}

// The names of the places' things in the list text szList (", "-separated,
// in id order), joined by commas, each after a space as the list has them.
// The list's first name has no comma before it and is given its space; the
// list ends in a full stop, which is no part of its last name.
const char* JoinNames(char (&szOut)[c_iTextSize], const Places& places, const char* szList)
{
    i32 iLength = 0;
    szOut[0] = 0;
    for (i32 iThing : places) {
        if (iThing < 0)
            continue;
        const char* pName = szList;
        for (i32 i = 0; i < iThing && pName; ++i) {
            pName = std::strchr(pName, ',');
            pName = pName ? pName + 1 : nullptr;
        }
        if (!pName)
            continue; // beyond the list's end
        const char* pEnd = std::strchr(pName, ',');
        if (!pEnd) {
            pEnd = pName + std::strlen(pName);
            if (pEnd > pName && pEnd[-1] == '.')
                --pEnd;
        }
        if (pName == szList && *pName != ' ' && iLength < c_iTextSize - 1)
            szOut[iLength++] = ' ';
        const i32 iName = std::min((i32)(pEnd - pName), c_iTextSize - 1 - iLength);
        std::memcpy(szOut + iLength, pName, (size_t)iName);
        iLength += iName;
        if (iLength >= c_iTextSize - 1)
            break; // cut here: the text is full
        szOut[iLength++] = ',';
    }
    if (iLength > 0 && szOut[iLength - 1] == ',')
        --iLength;
    szOut[iLength] = 0;
    return szOut;
}

} // namespace

void CVillagerLikes::Randomize()
{
    Empty(m_iThings);
    const i32 n = DrawCount();
    for (i32 i = 0; i < n; ++i)
        AddRandom();
}

bool CVillagerLikes::Add(i32 iThing)
{
    i32* pPlace = FirstEmpty(m_iThings);
    if (!pPlace || iThing < 0 || iThing >= VillagerLikes_c_iNumThings || Holds(m_iThings, iThing))
        return false;
    *pPlace = iThing;
    return true;
}

i32 CVillagerLikes::AddRandom()
{
    i32* pPlace = FirstEmpty(m_iThings);
    if (!pPlace)
        return -1;
    *pPlace = DrawThing(m_iThings, nullptr);
    return *pPlace;
}

bool CVillagerLikes::Has(i32 iThing) const { return Holds(m_iThings, iThing); }

const char* CVillagerLikes::Text() const
{
    static char s_szText[c_iTextSize];
    return JoinNames(s_szText, m_iThings, CTextManager::Instance()->GetString(eSayLikesList));
}

void CVillagerDislikes::Clear() { Empty(m_iThings); }

void CVillagerDislikes::Randomize(const CVillagerLikes& likes)
{
    Empty(m_iThings);
    const i32 n = DrawCount();
    for (i32 i = 0; i < n; ++i)
        *FirstEmpty(m_iThings) = DrawThing(m_iThings, &likes.m_iThings);
}

bool CVillagerDislikes::Remove(i32 iThing)
{
    i32* p = std::find(m_iThings, m_iThings + VillagerLikes_c_iNumPlaces, iThing);
    if (iThing < 0 || p == m_iThings + VillagerLikes_c_iNumPlaces)
        return false;
    *p = -1;
    return true;
}

bool CVillagerDislikes::Has(i32 iThing) const { return Holds(m_iThings, iThing); }

i32 CVillagerDislikes::First() const { return m_iThings[0]; }

const char* CVillagerDislikes::Text() const
{
    static char s_szText[c_iTextSize];
    return JoinNames(s_szText, m_iThings, CTextManager::Instance()->GetString(eSayDislikesList));
}
