// Arbitrary bytes as the household block (a villager record per member
// slot) or the family tree block of a save; the first byte chooses (bit 0
// the tree) and the rest is cut or padded with zeros to the block's size.
// Loading repairs what is out of range, so whatever loads must save and
// load again to the very same bytes: a repair that is not stable would
// change a game every time it is saved.
#include "FuzzSupport.h"
#include "Game/theGameState.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/VillagerManager.h"
#include <cstdint>
#include <cstring>

namespace {

constexpr u32 c_uMostBytes = VillagerManager_c_uRecordSize > CFamilyTree::c_uBlockSize ? VillagerManager_c_uRecordSize
                                                                                          : CFamilyTree::c_uBlockSize;
u8 s_in[c_uMostBytes];
u8 s_first[c_uMostBytes];
u8 s_second[c_uMostBytes];

struct Block {
    u32 uSize;
    bool (*check)(const u8*);
    bool (*load)(const u8*);
    bool (*save)(u8*);
};

bool Accept(const u8*) { return true; }

const Block c_blocks[2] = {
    {VillagerManager_c_uRecordSize, Accept, CVillagerManager::Load, CVillagerManager::Save},
    {CFamilyTree::c_uBlockSize, CFamilyTree::Check, CFamilyTree::Load, CFamilyTree::Save},
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Folder();
    theGameState::Instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    if (uSize == 0)
        return 0;
    FuzzSupport::KeepLogSmall();
    const Block& b = c_blocks[pData[0] & 1];
    const size_t uTaken = uSize - 1 < b.uSize ? uSize - 1 : b.uSize;
    std::memset(s_in, 0, b.uSize);
    std::memcpy(s_in, pData + 1, uTaken);
    if (!b.check(s_in) || !b.load(s_in))
        return 0;
    if (!b.save(s_first) || !b.load(s_first) || !b.save(s_second) || std::memcmp(s_first, s_second, b.uSize) != 0)
        __builtin_trap();
    return 0;
}
