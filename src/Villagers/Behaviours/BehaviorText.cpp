#include "Villagers/Behaviours/BehaviorText.h"
#include "Utils/TextManager.h"
#include "Villagers/Villager.h"
#include <cstring>

namespace BehaviorText {

namespace {
// A byte that continues a UTF-8 sequence (10xxxxxx).
bool IsContinuation(u8 c) { return (c & 0xC0u) == 0x80u; }
} // namespace

i32 FittingBytes(const char* szText, i32 iRoom)
{
    if (!szText || iRoom <= 1)
        return 0;
    const i32 iLength = (i32)std::strlen(szText);
    if (iLength < iRoom)
        return iLength;
    // Cut before the sequence that the last byte kept would split.
    i32 iCut = iRoom - 1;
    while (iCut > 0 && IsContinuation((u8)szText[iCut]))
        --iCut;
    return iCut;
}

} // namespace BehaviorText

void SetVillagerDoingLiteral(CVillager& villager, const char* szText)
{
    const i32 iBytes = BehaviorText::FittingBytes(szText, Villager_c_iDoingSize);
    if (iBytes > 0)
        std::memcpy(villager.m_szDoing, szText, (size_t)iBytes);
    std::memset(villager.m_szDoing + iBytes, 0, (size_t)(Villager_c_iDoingSize - iBytes));
}

void SetVillagerDoingText(CVillager& villager, i32 iStringId)
{
    SetVillagerDoingLiteral(villager, CTextManager::Instance()->GetString(iStringId));
}
