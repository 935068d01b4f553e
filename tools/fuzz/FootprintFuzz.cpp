// Feeds arbitrary bytes to the footprint reader as a footprint file, then
// reads every cell of the views it accepted and mirrors them, as placing a
// piece would: a view that points outside the file shows as an overflow.
#include "House/FootprintFile.h"
#include "Inventory/FurnitureManager.h"
#include "FuzzFolders.h"
#include <cstdint>

namespace {

u32 SumCells(const FootprintView& view)
{
    u32 uSum = 0;
    for (i32 i = 0; i < view.width * view.height; ++i)
        uSum += view.cells[i];
    return uSum;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The refusals go to a log in a folder of the fuzzer's own.
    return UseOwnFuzzFolders() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    auto pFile = FootprintFile::FromBytes(pData, uSize, "fuzz.fmap");
    if (!pFile)
        return 0;
    volatile u32 uSum = SumCells(pFile->viewA);
    const vyoRect rcFrame = {0, 0, 96, 96};
    if (auto pMirror = CFurnitureManager::MirrorView(rcFrame, pFile->viewA))
        uSum = uSum + SumCells(pMirror->view);
    if (pFile->bHasViewB)
        uSum = uSum + SumCells(pFile->viewB);
    (void)uSum;
    return 0;
}
