/*
 * Checks a block's raw bytes in two passes: first the matching rows of a rule table, then, for the
 * family news, a check written by hand. A block with neither is accepted.
 */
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

// News entries name their people in 21 bytes.
bool FamilyNewsHolds(const u8* pBlock)
{
    // Five entries of 36 bytes, each with its text at byte 4.
    for (u32 i = 0; i < 5; ++i)
        if (!RecordTextEnds(pBlock + i * 36 + 4, 21))
            return false;
    return true;
}

} // namespace

bool CheckKeptBlock(eRecordBlock eBlock, const u8* pBlock)
{
    // A block may have several rows; each is tested and the first that fails refuses the block.
    for (const KeptBlockRule& r : c_rules)
        if (r.eBlock == eBlock && !RecordRulesHold(pBlock, &r.rule, 1))
            return false;
    switch (eBlock) {
    case eBlock_FamilyNews:
        return FamilyNewsHolds(pBlock);
    default:
        return true;
    }
}
