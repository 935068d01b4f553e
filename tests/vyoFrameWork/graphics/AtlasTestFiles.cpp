/*
 * Gives tests a temporary bundle folder and the means to fill it with texture pages. TempBundle
 * points the bundle path at the folder and restarts the shared vyoTexturePages, IndexBuilder
 * appends an index's bytes field by field, and WriteSimplePage joins both to write a page's index
 * and texture under one number.
 */
#include "AtlasTestFiles.h"
#include "Platform/PlatformPaths.h"
#include "graphics/vyoTexturePages.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

TempBundle::TempBundle()
{
    std::string tmpl = std::string(KH_TEST_TMP) + "/bundle-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
    char* made = mkdtemp(tmpl.data());
    m_folder = made ? made : tmpl;
    m_bundleScope.emplace(m_folder);
    vyoTexturePages::Shutdown();
    vyoTexturePages::Init(TexturePages_c_iMaxSlots);
}

// Pages are shut down before their folder goes. The error_code overload keeps a failed removal
// from throwing out of the destructor.
TempBundle::~TempBundle()
{
    vyoTexturePages::Shutdown();
    m_bundleScope.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
}

void TempBundle::WriteBytes(const std::string& name, const std::vector<u8>& bytes) const
{
    std::ofstream f(m_folder + "/" + name, std::ios::binary);
    f.write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

void TempBundle::WriteTexture(i32 iPage, i32 iSize, atlas::PvrFormat format, u32 color) const
{
    WriteTexture(iPage, iSize, format, std::vector<u32>((size_t)iSize * iSize, color));
}

// topFirst must hold iSize * iSize pixels.
void TempBundle::WriteTexture(i32 iPage, i32 iSize, atlas::PvrFormat format, const std::vector<u32>& topFirst) const
{
    const bool bAlpha = format != atlas::PvrFormat::RGB565;
    WriteBytes("tp" + std::to_string(iPage) + ".pvr", atlas::MakePvr(topFirst.data(), iSize, iSize, format, bAlpha));
}

IndexBuilder& IndexBuilder::U8(u32 v)
{
    bytes.push_back((u8)v);
    return *this;
}

// Low byte first, negatives in two's complement: -3 becomes FD FF.
IndexBuilder& IndexBuilder::I16(i32 v)
{
    bytes.push_back((u8)v);
    bytes.push_back((u8)((u32)v >> 8));
    return *this;
}

// The name has a length byte and no terminator, so it can't exceed 255 characters.
IndexBuilder& IndexBuilder::Entry(const std::string& name, u8 flags, i32 x, i32 y, i32 w, i32 h, i32 dw, i32 dh)
{
    U8((u32)name.size());
    bytes.insert(bytes.end(), name.begin(), name.end());
    return U8(flags).I16(x).I16(y).I16(w).I16(h).I16(dw).I16(dh);
}

// Positions still take two bytes each; offsets and sizes take one, making 8 bytes against
// Frame12's 12.
IndexBuilder& IndexBuilder::Frame8(u32 x, u32 y, u32 ox, u32 oy, u32 w, u32 h)
{
    return I16((i32)x).I16((i32)y).U8(ox).U8(oy).U8(w).U8(h);
}

IndexBuilder& IndexBuilder::Frame12(i32 x, i32 y, i32 ox, i32 oy, i32 w, i32 h)
{
    return I16(x).I16(y).I16(ox).I16(oy).I16(w).I16(h);
}

void WriteSimplePage(const TempBundle& bundle, i32 iPage, const std::string& entry, i32 iSize, bool bOnDemand,
                     atlas::PvrFormat format, u32 color)
{
    IndexBuilder b;
    b.Header(bOnDemand ? 1 : 0, iSize, 1).Entry(entry, 0, 0, 0, iSize, iSize, iSize, iSize);
    bundle.WriteBytes("tp" + std::to_string(iPage) + ".dat", b.bytes);
    bundle.WriteTexture(iPage, iSize, format, color);
}
