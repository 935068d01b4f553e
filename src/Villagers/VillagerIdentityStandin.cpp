// No name lists yet: a new name is empty, at the first index, with the
// voice seed asked for (1 for a random one).
#include "Villagers/VillagerIdentity.h"

void CVillagerIdentity::RandomName(i32 iSeed)
{
    m_iNameIndex = 1;
    m_iVoiceSeed = iSeed < 0 ? 1 : iSeed;
    m_szName[0] = '\0';
}
