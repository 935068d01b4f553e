#include "House/FootprintFile.h"
#include "core/vyoLog.h"
#include "core/vyoRecord.h"
#include <bit>
#include <cstring>

// The views' cells are read in place as u32, which only gives the file's
// little-endian words on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "footprint cells are read in place");

namespace {

struct ViewHeader {
    i32 originX = 0, originY = 0, width = 0, height = 0;
};

// The header at uOffset when it lies wholly inside the file, on a word
// boundary; else the reason it cannot be read.
const char* ReadViewHeader(const u8* pBytes, size_t uSize, u32 uOffset, ViewHeader& out)
{
    if (uOffset % 4 != 0)
        return "is not on a word boundary";
    if ((u64)uOffset + FootprintFile_c_uViewHeaderBytes > uSize)
        return "starts past the end";
    vyoByteReader r(pBytes + uOffset, FootprintFile_c_uViewHeaderBytes);
    r.ReadI32(out.originX);
    r.ReadI32(out.originY);
    r.ReadI32(out.width);
    r.ReadI32(out.height);
    return nullptr;
}

// The reason the cells of a view with that header do not fit the file, or
// null. In 64 bits: 4 x width x height of two i32 sizes needs all of them.
const char* CheckCells(size_t uSize, u32 uOffset, const ViewHeader& h)
{
    if (h.width < 0 || h.height < 0)
        return "has a negative size";
    const u64 uCells = (u64)h.width * (u64)h.height;
    if (FootprintFile_c_uViewHeaderBytes + 4 * uCells > uSize - uOffset)
        return "has more cells than the file holds";
    return nullptr;
}

FootprintView MakeView(const FootprintFile& file, u32 uOffset, const ViewHeader& h)
{
    FootprintView view;
    view.originX = h.originX;
    view.originY = h.originY;
    view.width = h.width;
    view.height = h.height;
    view.cells = file.words.get() + (uOffset + FootprintFile_c_uViewHeaderBytes) / 4;
    return view;
}

void LogRefusal(const char* szName, const char* szWhat, u32 uOffset, const char* szReason, size_t uSize)
{
    vyoLog::Instance()->Write("Footprint %s: %s at %u %s (file of %zu bytes)", szName, szWhat, uOffset, szReason, uSize);
}

} // namespace

std::unique_ptr<FootprintFile> FootprintFile::FromBytes(const u8* pBytes, size_t uSize, const char* szName)
{
    if (!szName)
        szName = "";
    if (!pBytes || uSize < FootprintFile_c_uHeaderBytes || uSize > FootprintFile_c_uMaxBytes) {
        vyoLog::Instance()->Write("Footprint %s: a file of %zu bytes is refused", szName, uSize);
        return nullptr;
    }
    u32 uMagic = 0, uUnused = 0, uOffsetA = 0, uOffsetB = 0;
    vyoByteReader r(pBytes, FootprintFile_c_uHeaderBytes);
    r.ReadU32(uMagic);
    r.ReadU32(uUnused);
    r.ReadU32(uOffsetA);
    r.ReadU32(uOffsetB);
    if (uMagic != FootprintFile_c_uOneView && uMagic != FootprintFile_c_uTwoViews) {
        vyoLog::Instance()->Write("Footprint %s: unknown magic 0x%08X", szName, uMagic);
        return nullptr;
    }

    ViewHeader a;
    const char* szReason = ReadViewHeader(pBytes, uSize, uOffsetA, a);
    if (!szReason)
        szReason = CheckCells(uSize, uOffsetA, a);
    if (szReason) {
        LogRefusal(szName, "view A", uOffsetA, szReason, uSize);
        return nullptr;
    }

    auto pFile = std::make_unique<FootprintFile>();
    pFile->uBytes = uSize;
    pFile->words = std::make_unique<u32[]>((uSize + 3) / 4);
    std::memcpy(pFile->words.get(), pBytes, uSize);
    pFile->viewA = MakeView(*pFile, uOffsetA, a);

    ViewHeader b;
    szReason = ReadViewHeader(pBytes, uSize, uOffsetB, b);
    if (!szReason && uMagic == FootprintFile_c_uTwoViews)
        szReason = CheckCells(uSize, uOffsetB, b);
    if (szReason) {
        LogRefusal(szName, "view B", uOffsetB, szReason, uSize);
        return pFile;
    }
    if (uMagic == FootprintFile_c_uOneView) {
        // The second view of a one-view file is there only in name: its
        // size words are cleared where they lie, as the file says.
        b.width = b.height = 0;
        pFile->words[(uOffsetB + 8) / 4] = 0;
        pFile->words[(uOffsetB + 12) / 4] = 0;
    }
    pFile->bHasViewB = true;
    pFile->viewB = MakeView(*pFile, uOffsetB, b);
    return pFile;
}
