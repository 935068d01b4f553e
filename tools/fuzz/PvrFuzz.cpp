// Feeds arbitrary bytes to the PVR header checks; a PVRTC image they accept
// is decoded the way a page is before its upload.
#include "FuzzSupport.h"
#include "graphics/vyoPvrtc.h"
#include "graphics/vyoTexture.h"
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    FuzzSupport::Folder();
    FuzzSupport::KeepLogSmall();
    vyoPvrHeader header;
    if (vyoTexture::CheckPvr(pData, uSize, &header) != ePvrCheck_Ok)
        return 0;
    vyoTexture::IsOpaqueFormat(header);
    const size_t uLevel = vyoTexture::LevelSize(header);
    if (uLevel > uSize - Pvr_c_uHeaderLength)
        __builtin_trap(); // the checks let through a level longer than the file
    const u32 uFormat = header.formatFlags & 0xFF;
    if (uFormat != ePvrFormat_PVRTC2 && uFormat != ePvrFormat_PVRTC4)
        return 0;
    std::unique_ptr<u32[]> pixels(new u32[(size_t)header.width * header.height]);
    PvrtcDecode(pData + Pvr_c_uHeaderLength, uSize - Pvr_c_uHeaderLength, (i32)header.width, (i32)header.height,
                uFormat == ePvrFormat_PVRTC2, pixels.get());
    return 0;
}
