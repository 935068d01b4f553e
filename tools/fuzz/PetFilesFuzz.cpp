// Feeds arbitrary bytes to the pets' readers. The first byte chooses: 0
// "petanimpts.dat" laid over the built-in attachment points, then every
// point of every frame and kind asked for as drawing does; 1 the pets'
// block of a save (padded with zeros), loaded and run for a few ticks as
// the house would.
#include "NPC/Pet.h"
#include "NPC/PetAnims.h"
#include "NPC/PetManager.h"
#include "FuzzFolders.h"
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***) { return UseOwnFuzzFolders() ? 0 : 1; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    if (uSize < 1)
        return 0;
    if (pData[0] == 0) {
        CPetAnims::ResetToBuiltins();
        CPetAnims::ApplyFileBytes(pData + 1, uSize - 1);
        volatile i32 iSum = 0;
        for (i32 f = 0; f < PetAnims_c_iNumFrames; ++f)
            for (i32 k = 0; k < PetAnims_c_iNumKinds; ++k) {
                i32 iImage = 0, iColumn = 0;
                const vyoPoint b = CPetAnims::GetAttachPoint(f, 0, k, 1.0f, &iImage, &iColumn);
                iSum = iSum + b.x + b.y + iImage + iColumn;
            }
        return 0;
    }
    static u8 block[CPetManager::c_uBlockSize];
    std::memset(block, 0, sizeof block);
    std::memcpy(block, pData + 1, uSize - 1 < sizeof block ? uSize - 1 : sizeof block);
    if (!CPetManager::Check(block))
        return 0;
    CPetManager::Load(block);
    for (i32 i = 0; i < 5; ++i)
        CPetManager::Update();
    CPetManager::Save(block);
    return 0;
}
