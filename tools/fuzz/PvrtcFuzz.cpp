// Feeds arbitrary PVRTC blocks to the decoder. The first byte chooses the
// size (bits 0-2 and 3-5: width and height as powers of two from 8 to
// 1024) and bit 6 the 2-bit form; the rest is the data, however long.
#include "graphics/vyoPvrtc.h"
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    if (uSize == 0)
        return 0;
    const i32 width = 8 << (pData[0] & 7), height = 8 << ((pData[0] >> 3) & 7);
    const bool b2bpp = (pData[0] & 0x40) != 0;
    const size_t uPixels = (size_t)width * (size_t)height;
    std::unique_ptr<u32[]> pixels(new u32[uPixels]);
    const bool bDecoded = PvrtcDecode(pData + 1, uSize - 1, width, height, b2bpp, pixels.get());
    if (bDecoded != (uSize - 1 >= PvrtcDataSize(width, height, b2bpp)))
        __builtin_trap(); // decodes exactly the data that is long enough
    std::unique_ptr<vyoPvrtcColor[]> a(new vyoPvrtcColor[uPixels]), b(new vyoPvrtcColor[uPixels]);
    PvrtcUpscaleColors(pData + 1, uSize - 1, width, height, b2bpp, a.get(), b.get());
    return 0;
}
