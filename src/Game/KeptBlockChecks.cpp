#include "Game/KeptBlockChecks.h"
#include "Game/RecordChecks.h"
#include <cstdint>

namespace {

struct KeptBlockRule {
    eRecordBlock eBlock;
    RecordRule rule;
};

const KeptBlockRule c_rules[] = {
#include "Game/KeptBlockRules.inc"
};

// An active pet is one of the fourteen kinds, with that kind's type.
constexpr u32 c_uPets = 30;
constexpr u32 c_uPetSize = 24;
constexpr u16 c_uFirstPetKind = 572;
constexpr u16 c_petTypes[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 3, 5, 4};

bool PetsHold(const u8* pBlock)
{
    for (u32 i = 0; i < c_uPets; ++i) {
        const u8* p = pBlock + i * c_uPetSize;
        if (!p[0])
            continue;
        const u32 uKind = RecordU16At(p, 4) - (u32)c_uFirstPetKind;
        if (uKind >= vyoCountOf(c_petTypes) || RecordU16At(p, 2) != c_petTypes[uKind])
            return false;
    }
    return true;
}

// News entries name their people in 21 bytes.
bool FamilyNewsHolds(const u8* pBlock)
{
    for (u32 i = 0; i < 5; ++i)
        if (!RecordTextEnds(pBlock + i * 36 + 4, 21))
            return false;
    return true;
}

} // namespace

bool CheckKeptBlock(eRecordBlock eBlock, const u8* pBlock)
{
    for (const KeptBlockRule& r : c_rules)
        if (r.eBlock == eBlock && !RecordRulesHold(pBlock, &r.rule, 1))
            return false;
    switch (eBlock) {
    case eBlock_Pets:
        return PetsHold(pBlock);
    case eBlock_FamilyNews:
        return FamilyNewsHolds(pBlock);
    default:
        return true;
    }
}
