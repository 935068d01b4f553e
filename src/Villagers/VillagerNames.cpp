// First names: the two lists of given names and the syllables that make up
// the others.
#include "Villagers/VillagerIdentity.h"
#include "Utils/TextManager.h"
#include "core/vyoRandom.h"
#include "core/vyoString.h"

namespace {

constexpr const char* c_femaleNames[VillagerIdentity_c_iNumNames] = {
#define VILLAGER_NAME(name) name,
#include "Villagers/FemaleNames.inc"
#undef VILLAGER_NAME
};

constexpr const char* c_maleNames[VillagerIdentity_c_iNumNames] = {
#define VILLAGER_NAME(name) name,
#include "Villagers/MaleNames.inc"
#undef VILLAGER_NAME
};

constexpr const char* c_szFemaleFirsts =
    "Soph Adr Mar Fab L Lil Br Kat Sandr Ak Fel Soon Br Fr Ros Krist Bren Saph P Trish Penn Fran Jess Luc Car Marg";
constexpr const char* c_szFemaleEndings = "iana ia ania ella etta esse ette y ie ila ina ola a";
constexpr const char* c_szMaleFirsts =
    "Ak Brun Bing Bur Bal Bo Log Farg Beng Art Steph Cris Franc Marc Greg D T Gep Pier Paul Kik";
constexpr const char* c_szMaleEndings = "o olo hi ozo ono etto ino ico one ur or u ory i";

// A made-up name is no longer than this.
constexpr i32 c_iMadeUpLength = 25;
constexpr i32 c_iNumVoices = 50;
// Draws below this (of 100) make a name up.
constexpr i32 c_iMadeUpOdds = 50;

bool IsFemale(i32 iSex) { return iSex == 1; }

} // namespace

const char* CVillagerIdentity::ListedName(i32 iSex, i32 iIndex)
{
    if (iIndex < 0 || iIndex >= VillagerIdentity_c_iNumNames)
        return "";
    return IsFemale(iSex) ? c_femaleNames[iIndex] : c_maleNames[iIndex];
}

void CVillagerIdentity::RandomName(i32 iSeed)
{
    // The first entry of each list is never picked.
    m_iNameIndex = 1 + RandomInt(VillagerIdentity_c_iNumNames - 1);
    m_iVoiceSeed = iSeed != -1 ? iSeed : 1 + RandomInt(c_iNumVoices);
    const i32 iRoll = RandomInt(100);
    if (iRoll < c_iMadeUpOdds) {
        const bool bFemale = IsFemale(m_iSex);
        ComposeRandomName(m_szName, c_iMadeUpLength, bFemale ? c_szFemaleFirsts : c_szMaleFirsts,
                          bFemale ? c_szFemaleEndings : c_szMaleEndings);
        return;
    }
    StrCopy(m_szName, ListedName(m_iSex, m_iNameIndex));
}
