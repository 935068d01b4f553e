// Feeds arbitrary bytes to the furniture manager as its block of the game
// record (cut or padded with zeros to the block's length), on an empty
// content map with the bundle's footprints: the load must mend or drop
// whatever it finds without reading or stamping outside its tables, what
// it loaded must save and load back to the same bytes, and taking every
// piece out of the map again must leave the map empty.
#include "House/ContentMap.h"
#include "Inventory/FurnitureManager.h"
#include "FuzzFolders.h"
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("KINHOLLOW_BUNDLE", KH_FUZZ_BUNDLE, 1);
    return UseOwnFuzzFolders() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    static std::vector<u8> s_block(CFurnitureManager::c_uBlockSize);
    static std::vector<u8> s_saved(CFurnitureManager::c_uBlockSize), s_again(CFurnitureManager::c_uBlockSize);
    std::memset(s_block.data(), 0, s_block.size());
    std::memcpy(s_block.data(), pData, uSize < s_block.size() ? uSize : s_block.size());
    ContentMap.Clear();
    // The game checks first; the load must stand on its own all the same.
    volatile bool bAccepted = CFurnitureManager::Check(s_block.data());
    (void)bAccepted;
    CFurnitureManager::Load(s_block.data());
    for (i32 i = 0; i < CFurnitureManager::GetRecordCount(); ++i)
        (void)CFurnitureManager::GetAlignedPosition(i);
    CFurnitureManager::Save(s_saved.data());
    CFurnitureManager::Load(s_saved.data());
    CFurnitureManager::Save(s_again.data());
    if (s_saved != s_again)
        std::abort();
    CFurnitureManager::Reset();
    for (i32 i = 0; i < ContentMap_c_iCells; ++i)
        if (ContentMap.GetCells()[i] != 0)
            std::abort();
    return 0;
}
