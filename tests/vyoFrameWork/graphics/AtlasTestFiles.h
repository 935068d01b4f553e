#pragma once
// Hand-made atlas pages for the tests: a temporary bundle folder, index
// files built byte by byte (so that broken ones can be built too) and
// uniform page textures from the packer's PVR writer.
#include <optional>
#include "support/ScopedBundle.h"
#include "atlas/PvrWriter.h"
#include "core/vyoTypes.h"
#include <string>
#include <vector>

// Points the bundle folder at a fresh directory and forgets every page, for
// the lifetime of the object.
class TempBundle {
public:
    TempBundle();
    ~TempBundle();
    const std::string& Folder() const { return m_folder; }
    void WriteBytes(const std::string& name, const std::vector<u8>& bytes) const;
    // A square page texture of one colour (0xAABBGGRR).
    void WriteTexture(i32 iPage, i32 iSize, atlas::PvrFormat format, u32 color) const;
    // A square page texture from pixels, top row first.
    void WriteTexture(i32 iPage, i32 iSize, atlas::PvrFormat format, const std::vector<u32>& topFirst) const;

private:
    std::string m_folder;
    std::optional<ScopedBundle> m_bundleScope;
};

// Little-endian bytes of an index file.
class IndexBuilder {
public:
    IndexBuilder& U8(u32 v);
    IndexBuilder& I16(i32 v);
    IndexBuilder& Header(u8 uOnDemand, i32 iPageSize, i32 iCount) { return U8(uOnDemand).I16(iPageSize).I16(iCount); }
    // Name with its length byte, flags and the six i16 fields.
    IndexBuilder& Entry(const std::string& name, u8 flags, i32 x, i32 y, i32 w, i32 h, i32 dw, i32 dh);
    IndexBuilder& Frame8(u32 x, u32 y, u32 ox, u32 oy, u32 w, u32 h);
    IndexBuilder& Frame12(i32 x, i32 y, i32 ox, i32 oy, i32 w, i32 h);
    std::vector<u8> bytes;
};

// An index of one page with a single entry covering it, and its texture.
void WriteSimplePage(const TempBundle& bundle, i32 iPage, const std::string& entry, i32 iSize, bool bOnDemand,
                     atlas::PvrFormat format, u32 color);
