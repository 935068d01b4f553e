// Feeds arbitrary bytes to the atlas page index reader ("tp%d.dat"), then
// looks up what it kept.
#include "FuzzSupport.h"
#include "graphics/vyoTexturePages.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    FuzzSupport::Folder();
    FuzzSupport::KeepLogSmall();
    vyoTexturePage page(3);
    if (!page.ParseIndex(pData, uSize))
        return 0;
    for (i32 i = 0; i < page.GetEntryCount(); ++i)
        page.FindEntry(page.GetEntry(i)->name);
    page.FindEntry("");
    return 0;
}
