#pragma once
// One GL texture made from a PVR file of the legacy version-2 layout.
// PVRTC pages are decoded in software (vyoPvrtc.h) because Mesa offers no
// PVRTC; the other accepted formats go to GL as they are.
#include "core/vyoTypes.h"
#include <cstddef>
#include <cstdio>

// Pixel-format codes of the version-2 header (its low byte).
enum ePvrFormat {
    ePvrFormat_RGBA4444 = 0x10,
    ePvrFormat_RGBA5551 = 0x11,
    ePvrFormat_RGBA8888 = 0x12,
    ePvrFormat_RGB565 = 0x13,
    ePvrFormat_I8 = 0x16,
    ePvrFormat_PVRTC2 = 0x18,
    ePvrFormat_PVRTC4 = 0x19,
};

constexpr u32 Pvr_c_uHeaderLength = 52;
constexpr u32 Pvr_c_uTag = 0x21525650; // "PVR!"
constexpr u32 Pvr_c_uCubeMapFlag = 0x1000;
// Larger pages than this are refused: no atlas page of ours comes close.
constexpr u32 Pvr_c_uMaxSize = 4096;

// The header fields the loader uses, read field by field.
struct vyoPvrHeader {
    u32 headerLength = 0;
    u32 height = 0;
    u32 width = 0;
    u32 mipmapCount = 0;
    u32 formatFlags = 0;
    u32 dataSize = 0;
    u32 bitsPerPixel = 0;
    u32 alphaMask = 0;
    u32 tag = 0;
};

// Why a PVR image was not uploaded (the refusal table of the tests).
enum ePvrCheck {
    ePvrCheck_Ok = 0,
    ePvrCheck_Short,        // shorter than the header
    ePvrCheck_HeaderLength, // header length is not 52
    ePvrCheck_Tag,          // tag is not "PVR!"
    ePvrCheck_Mipmaps,      // mipmap count not 0
    ePvrCheck_CubeMap,      // cube-map bit set
    ePvrCheck_Format,       // pixel format not accepted
    ePvrCheck_Size,         // zero, oversized or non-power-of-two PVRTC dimensions
    ePvrCheck_DataSize,     // data size or dimensions disagree with the file length
    ePvrCheck_NumberOf
};

class vyoTexture {
public:
    vyoTexture() = default;
    // Loads the PVR file at szPath; a missing or refused file leaves name 0.
    explicit vyoTexture(const char* szPath);
    ~vyoTexture();
    vyoTexture(const vyoTexture&) = delete;
    vyoTexture& operator=(const vyoTexture&) = delete;

    // Validates and uploads one PVR image held in memory (header first).
    // uLength is the number of bytes at pData.
    static bool UploadPvr(const u8* pData, size_t uLength, u32& uName, bool& bOpaque);
    // The checks of UploadPvr without GL: header, format and sizes.
    static ePvrCheck CheckPvr(const u8* pData, size_t uLength, vyoPvrHeader* pHeader = nullptr);
    // Bytes of level 0 for the header's format and size (0 for a refused format).
    static size_t LevelSize(const vyoPvrHeader& header);
    static bool IsOpaqueFormat(const vyoPvrHeader& header);

    u32 GetName() const { return m_uName; }
    bool IsOpaque() const { return m_bOpaque; }
    i32 GetWidth() const { return m_iWidth; }
    i32 GetHeight() const { return m_iHeight; }

private:
    static bool UploadWholeFile(std::FILE* f, size_t uLength, u32& uName, bool& bOpaque);
    static bool UploadInBands(std::FILE* f, const vyoPvrHeader& header, u32& uName);

    u32 m_uName = 0;
    bool m_bOpaque = false;
    i32 m_iWidth = 0;
    i32 m_iHeight = 0;
};
