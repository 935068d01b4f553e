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

// The family tree: generations are read while their used byte is set, so
// only those are checked; in each, the couple and the children it counts.
constexpr u32 c_uTreeGenerations = 30;
constexpr u32 c_uGenerationSize = 1736;
constexpr u32 c_uPersonSize = 216;
constexpr u32 c_uCoupleAt = 4;
constexpr u32 c_uChildCountAt = 436;
constexpr u32 c_uChildrenAt = 440;
constexpr i32 c_iMaxChildren = 6;
constexpr i32 c_iLastProfession = 131;

bool IsFlag(u8 v) { return v <= 1; }

bool PersonHolds(const u8* p)
{
    if (!IsFlag(p[26]))
        return false;
    if (!p[26])
        return true;
    const i32 iSex = RecordI32At(p, 28), iProfession = RecordI32At(p, 48);
    // The likes and dislikes texts hold 40 characters and their NUL.
    return RecordTextEnds(p, 25) && (iSex == 0 || iSex == 1) && iProfession >= -1 && iProfession <= c_iLastProfession
        && RecordTextEnds(p + 52, 41) && RecordTextEnds(p + 93, 41);
}

bool FamilyTreeHolds(const u8* pBlock)
{
    for (u32 g = 0; g < c_uTreeGenerations; ++g) {
        const u8* p = pBlock + 4 + g * c_uGenerationSize;
        if (!p[0])
            break;
        const i32 iChildren = RecordI32At(p, c_uChildCountAt);
        if (!IsFlag(p[0]) || !IsFlag(p[1]) || !IsFlag(p[2]) || iChildren < 0 || iChildren > c_iMaxChildren)
            return false;
        if (!PersonHolds(p + c_uCoupleAt) || !PersonHolds(p + c_uCoupleAt + c_uPersonSize))
            return false;
        for (i32 c = 0; c < iChildren; ++c)
            if (!PersonHolds(p + c_uChildrenAt + (u32)c * c_uPersonSize))
                return false;
    }
    return true;
}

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
    case eBlock_FamilyTree:
        return FamilyTreeHolds(pBlock);
    case eBlock_Pets:
        return PetsHold(pBlock);
    case eBlock_FamilyNews:
        return FamilyNewsHolds(pBlock);
    default:
        return true;
    }
}
