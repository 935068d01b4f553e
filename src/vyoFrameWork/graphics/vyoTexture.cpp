#include "graphics/vyoTexture.h"
#include "graphics/vyoPvrtc.h"
#include <GLES/gl.h>
#include <cstdio>
#include <memory>
#include <new>

namespace {

inline u32 ReadU32(const u8* p) { return (u32)p[0] | ((u32)p[1] << 8) | ((u32)p[2] << 16) | ((u32)p[3] << 24); }

void ReadHeader(const u8* p, vyoPvrHeader& h)
{
    h.headerLength = ReadU32(p + 0);
    h.height = ReadU32(p + 4);
    h.width = ReadU32(p + 8);
    h.mipmapCount = ReadU32(p + 12);
    h.formatFlags = ReadU32(p + 16);
    h.dataSize = ReadU32(p + 20);
    h.bitsPerPixel = ReadU32(p + 24);
    h.alphaMask = ReadU32(p + 40);
    h.tag = ReadU32(p + 44);
}

struct FormatInfo {
    u32 code;
    GLenum format;
    GLenum type;
    u32 bytesPerPixel; // 0 for the compressed formats
    bool opaque;
};

constexpr FormatInfo c_aFormats[] = {
    {ePvrFormat_RGBA4444, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2, false},
    {ePvrFormat_RGBA5551, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 2, false},
    {ePvrFormat_RGBA8888, GL_RGBA, GL_UNSIGNED_BYTE, 4, false},
    {ePvrFormat_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2, true},
    {ePvrFormat_I8, GL_ALPHA, GL_UNSIGNED_BYTE, 1, false},
    // PVRTC is decoded to RGBA 8888 here; opacity follows the alpha mask.
    {ePvrFormat_PVRTC2, GL_RGBA, GL_UNSIGNED_BYTE, 0, true},
    {ePvrFormat_PVRTC4, GL_RGBA, GL_UNSIGNED_BYTE, 0, true},
};

// The largest file a page can need: a 4096 x 4096 RGBA 8888 level.
constexpr long c_lMaxFileBytes = (long)Pvr_c_uMaxSize * Pvr_c_uMaxSize * 4 + Pvr_c_uHeaderLength;

// GL unpacks rows at the 8-byte alignment we set.
constexpr u32 c_uUnpackAlignment = 8;

const FormatInfo* FindFormat(u32 formatFlags)
{
    for (const FormatInfo& f : c_aFormats)
        if (f.code == (formatFlags & 0xFF))
            return &f;
    return nullptr;
}

bool IsCompressed(const FormatInfo& f) { return f.bytesPerPixel == 0; }
bool IsPowerOfTwo(u32 v) { return v != 0 && (v & (v - 1)) == 0; }

// A texture that could not be made is not kept half-made: its name goes, so
// that the page reads as not loaded.
bool DeleteFailed(u32& uName)
{
    if (uName)
        glDeleteTextures(1, &uName);
    uName = 0;
    return false;
}

} // namespace

vyoTexture::vyoTexture(const char* szPath)
{
    std::FILE* f = szPath ? std::fopen(szPath, "rb") : nullptr;
    if (!f)
        return;
    // A page is up to 64 MiB: the buffer is left as it comes, since the
    // read fills every byte of it (a short read discards it).
    std::unique_ptr<u8[]> data;
    size_t uLength = 0;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long length = std::ftell(f);
        if (length > 0 && length <= c_lMaxFileBytes && std::fseek(f, 0, SEEK_SET) == 0) {
            data.reset(new (std::nothrow) u8[(size_t)length]);
            if (data && std::fread(data.get(), 1, (size_t)length, f) == (size_t)length)
                uLength = (size_t)length;
        }
    }
    std::fclose(f);
    vyoPvrHeader header;
    if (CheckPvr(data.get(), uLength, &header) == ePvrCheck_Ok) {
        m_iWidth = (i32)header.width;
        m_iHeight = (i32)header.height;
    }
    UploadPvr(data.get(), uLength, m_uName, m_bOpaque);
}

vyoTexture::~vyoTexture()
{
    if (m_uName)
        glDeleteTextures(1, &m_uName);
}

size_t vyoTexture::LevelSize(const vyoPvrHeader& header)
{
    const FormatInfo* f = FindFormat(header.formatFlags);
    if (!f)
        return 0;
    if (IsCompressed(*f)) {
        // What GL would be handed for the compressed image: at least 8 rows
        // and 16 (2 bpp) or 8 (4 bpp) columns.
        const bool b2bpp = f->code == ePvrFormat_PVRTC2;
        const size_t h = header.height < 8 ? 8 : header.height;
        const size_t w = header.width < (b2bpp ? 16u : 8u) ? (b2bpp ? 16u : 8u) : header.width;
        return (h * (b2bpp ? 2 : 4) * w + 7) / 8;
    }
    const size_t row = (size_t)header.width * f->bytesPerPixel;
    const size_t stride = (row + c_uUnpackAlignment - 1) / c_uUnpackAlignment * c_uUnpackAlignment;
    return stride * (header.height - 1) + row;
}

bool vyoTexture::IsOpaqueFormat(const vyoPvrHeader& header)
{
    const FormatInfo* f = FindFormat(header.formatFlags);
    if (!f)
        return false;
    return IsCompressed(*f) ? header.alphaMask == 0 : f->opaque;
}

ePvrCheck vyoTexture::CheckPvr(const u8* pData, size_t uLength, vyoPvrHeader* pHeader)
{
    if (!pData || uLength < Pvr_c_uHeaderLength)
        return ePvrCheck_Short;
    vyoPvrHeader h;
    ReadHeader(pData, h);
    if (pHeader)
        *pHeader = h;
    if (h.headerLength != Pvr_c_uHeaderLength)
        return ePvrCheck_HeaderLength;
    if (h.tag != Pvr_c_uTag)
        return ePvrCheck_Tag;
    if (h.mipmapCount != 0)
        return ePvrCheck_Mipmaps;
    if (h.formatFlags & Pvr_c_uCubeMapFlag)
        return ePvrCheck_CubeMap;
    const FormatInfo* f = FindFormat(h.formatFlags);
    if (!f)
        return ePvrCheck_Format;
    if (h.width == 0 || h.height == 0 || h.width > Pvr_c_uMaxSize || h.height > Pvr_c_uMaxSize)
        return ePvrCheck_Size;
    if (IsCompressed(*f) && (!IsPowerOfTwo(h.width) || !IsPowerOfTwo(h.height)))
        return ePvrCheck_Size;
    // The data must hold level 0 and lie within the file.
    const size_t need = IsCompressed(*f) ? PvrtcDataSize((i32)h.width, (i32)h.height, f->code == ePvrFormat_PVRTC2)
                                         : LevelSize(h);
    if (h.dataSize < need || h.dataSize > uLength - Pvr_c_uHeaderLength)
        return ePvrCheck_DataSize;
    return ePvrCheck_Ok;
}

bool vyoTexture::UploadPvr(const u8* pData, size_t uLength, u32& uName, bool& bOpaque)
{
    vyoPvrHeader h;
    if (CheckPvr(pData, uLength, &h) != ePvrCheck_Ok)
        return false;
    const FormatInfo* f = FindFormat(h.formatFlags);
    bOpaque = IsOpaqueFormat(h);
    const u8* pixels = pData + Pvr_c_uHeaderLength;
    // The decoder writes every pixel, so its buffer is not cleared first.
    std::unique_ptr<u32[]> decoded;
    if (IsCompressed(*f)) {
        // Mesa has no PVRTC: decode it ourselves and upload RGBA 8888.
        decoded.reset(new (std::nothrow) u32[(size_t)h.width * h.height]);
        if (!decoded ||
            !PvrtcDecode(pixels, h.dataSize, (i32)h.width, (i32)h.height, f->code == ePvrFormat_PVRTC2, decoded.get()))
            return false;
        pixels = (const u8*)decoded.get();
    }
    // Decoded rows are tightly packed 4-byte pixels; a one-pixel-wide image
    // at 8-byte alignment would be read past its end.
    // An error left over from earlier drawing must not be taken for ours.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, decoded ? 4 : (GLint)c_uUnpackAlignment);
    glGenTextures(1, &uName);
    glBindTexture(GL_TEXTURE_2D, uName);
    if (glGetError() != GL_NO_ERROR)
        return DeleteFailed(uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexImage2D(GL_TEXTURE_2D, 0, (GLint)f->format, (GLsizei)h.width, (GLsizei)h.height, 0, f->format, f->type, pixels);
    if (glGetError() != GL_NO_ERROR)
        return DeleteFailed(uName);
    return true;
}
