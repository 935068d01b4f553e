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

// The rows of an uncompressed page go to GL in bands of about this size.
constexpr size_t c_uBandBytes = 64 * 1024;

// A texture that could not be made is not kept half-made: its name goes, so
// that the page reads as not loaded.
bool DeleteFailed(u32& uName)
{
    if (uName)
        glDeleteTextures(1, &uName);
    uName = 0;
    return false;
}

// A new texture name, bound, with the filters every page uses.
bool BeginTexture(u32& uName)
{
    // An error left over from earlier drawing must not be taken for ours.
    while (glGetError() != GL_NO_ERROR) {
    }
    uName = 0;
    glGenTextures(1, &uName);
    // Without a current context no name comes back: there is nothing to
    // upload into, so nothing is read or decoded for it.
    if (uName == 0)
        return false;
    glBindTexture(GL_TEXTURE_2D, uName);
    if (glGetError() != GL_NO_ERROR)
        return DeleteFailed(uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    return true;
}

} // namespace

vyoTexture::vyoTexture(const char* szPath)
{
    std::FILE* f = szPath ? std::fopen(szPath, "rb") : nullptr;
    if (!f)
        return;
    u8 aHeader[Pvr_c_uHeaderLength];
    long length = 0;
    vyoPvrHeader header;
    const bool bRead = std::fseek(f, 0, SEEK_END) == 0 && (length = std::ftell(f)) > 0 && length <= c_lMaxFileBytes &&
                       std::fseek(f, 0, SEEK_SET) == 0 && std::fread(aHeader, 1, sizeof aHeader, f) == sizeof aHeader;
    if (bRead && CheckPvr(aHeader, (size_t)length, &header) == ePvrCheck_Ok) {
        m_iWidth = (i32)header.width;
        m_iHeight = (i32)header.height;
        m_bOpaque = IsOpaqueFormat(header);
        const FormatInfo* pFormat = FindFormat(header.formatFlags);
        if (IsCompressed(*pFormat))
            UploadWholeFile(f, (size_t)length, m_uName, m_bOpaque);
        else
            UploadInBands(f, header, m_uName);
    }
    std::fclose(f);
}

// A compressed page is small (a 512 x 512 page is 128 KiB) and is decoded
// whole, so the file is read whole.
bool vyoTexture::UploadWholeFile(std::FILE* f, size_t uLength, u32& uName, bool& bOpaque)
{
    std::unique_ptr<u8[]> data(new (std::nothrow) u8[uLength]);
    if (!data || std::fseek(f, 0, SEEK_SET) != 0 || std::fread(data.get(), 1, uLength, f) != uLength)
        return false;
    return UploadPvr(data.get(), uLength, uName, bOpaque);
}

// An uncompressed page (up to 64 MiB) goes to GL a band of rows at a time
// through one small buffer: a whole copy on the heap beside the driver's
// own would double the page for a moment and leave the heap grown after.
bool vyoTexture::UploadInBands(std::FILE* f, const vyoPvrHeader& h, u32& uName)
{
    const FormatInfo* pFormat = FindFormat(h.formatFlags);
    const size_t uRow = (size_t)h.width * pFormat->bytesPerPixel;
    const size_t uStride = (uRow + c_uUnpackAlignment - 1) / c_uUnpackAlignment * c_uUnpackAlignment;
    const u32 uBandRows = (u32)(c_uBandBytes / uStride > 0 ? c_uBandBytes / uStride : 1);
    std::unique_ptr<u8[]> band(new (std::nothrow) u8[uStride * uBandRows]);
    if (!band || !BeginTexture(uName))
        return false;
    glPixelStorei(GL_UNPACK_ALIGNMENT, (GLint)c_uUnpackAlignment);
    glTexImage2D(GL_TEXTURE_2D, 0, (GLint)pFormat->format, (GLsizei)h.width, (GLsizei)h.height, 0, pFormat->format,
                 pFormat->type, nullptr);
    if (glGetError() != GL_NO_ERROR)
        return DeleteFailed(uName);
    for (u32 y = 0; y < h.height; y += uBandRows) {
        const u32 uRows = h.height - y < uBandRows ? h.height - y : uBandRows;
        // The level's last row is not padded to the stride.
        const size_t uBytes = uStride * (uRows - 1) + uRow;
        if (std::fread(band.get(), 1, uBytes, f) != uBytes)
            return DeleteFailed(uName);
        if (y + uRows < h.height && std::fseek(f, (long)(uStride - uRow), SEEK_CUR) != 0)
            return DeleteFailed(uName);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, (GLint)y, (GLsizei)h.width, (GLsizei)uRows, pFormat->format,
                        pFormat->type, band.get());
        if (glGetError() != GL_NO_ERROR)
            return DeleteFailed(uName);
    }
    return true;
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
    if (!BeginTexture(uName))
        return false;
    // The decoder writes every pixel, so its buffer is not cleared first.
    std::unique_ptr<u32[]> decoded;
    if (IsCompressed(*f)) {
        // Mesa has no PVRTC: decode it ourselves and upload RGBA 8888.
        decoded.reset(new (std::nothrow) u32[(size_t)h.width * h.height]);
        if (!decoded ||
            !PvrtcDecode(pixels, h.dataSize, (i32)h.width, (i32)h.height, f->code == ePvrFormat_PVRTC2, decoded.get()))
            return DeleteFailed(uName);
        pixels = (const u8*)decoded.get();
    }
    // Decoded rows are tightly packed 4-byte pixels; a one-pixel-wide image
    // at 8-byte alignment would be read past its end.
    glPixelStorei(GL_UNPACK_ALIGNMENT, decoded ? 4 : (GLint)c_uUnpackAlignment);
    glTexImage2D(GL_TEXTURE_2D, 0, (GLint)f->format, (GLsizei)h.width, (GLsizei)h.height, 0, f->format, f->type, pixels);
    if (glGetError() != GL_NO_ERROR)
        return DeleteFailed(uName);
    return true;
}
