/*
 * Encodes RGBA8 pixels as a PNG and decodes that same narrow form. Write lays out the scanlines,
 * wraps them in stored zlib blocks and then in chunks, all in memory, before one write to the
 * file. Read goes the other way: it walks the chunks, checks each CRC, joins the IDAT data,
 * unwraps the blocks and strips the filter bytes. Numbers are big-endian except the block lengths,
 * which are little-endian.
 */
#include "support/PngFile.h"
#include <cstring>
#include <fstream>

namespace {

constexpr u8 c_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A stored block gives its length in 16 bits, so this is the most one block can carry.
constexpr size_t c_uMaxStored = 65535;

void PutU32(std::vector<u8>& out, u32 v)
{
    for (i32 shift = 24; shift >= 0; shift -= 8)
        out.push_back((u8)(v >> shift));
}

u32 GetU32(const u8* p) { return (u32)p[0] << 24 | (u32)p[1] << 16 | (u32)p[2] << 8 | (u32)p[3]; }

// The length counts the data alone, while the CRC covers the type letters and the data: an empty
// IEND has length 0 and a CRC over four bytes.
void PutChunk(std::vector<u8>& out, const char* szType, const std::vector<u8>& data)
{
    PutU32(out, (u32)data.size());
    // An offset, not a pointer, because the inserts may move the buffer.
    const size_t uStart = out.size();
    out.insert(out.end(), szType, szType + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, PngFile::Crc32(out.data() + uStart, out.size() - uStart));
}

// The zlib stream of stored blocks around the raw scanlines.
std::vector<u8> StoredZlib(const std::vector<u8>& raw)
{
    // Read as one number, 0x7801 is 30721 = 31 * 991, which meets the header check in Unstore.
    std::vector<u8> z = {0x78, 0x01};
    size_t at = 0;
    // The body runs at least once, so empty input still yields a final block of length 0; 70000
    // bytes give blocks of 65535 and 4465.
    do {
        const size_t n = raw.size() - at < c_uMaxStored ? raw.size() - at : c_uMaxStored;
        const bool bLast = at + n == raw.size();
        z.push_back(bLast ? 1 : 0);
        z.push_back((u8)n);
        z.push_back((u8)(n >> 8));
        // The length again with its bits flipped: n = 5 is stored as 05 00 FA FF.
        z.push_back((u8)~n);
        z.push_back((u8)(~n >> 8));
        z.insert(z.end(), raw.begin() + (std::ptrdiff_t)at, raw.begin() + (std::ptrdiff_t)(at + n));
        at += n;
    } while (at < raw.size());
    PutU32(z, PngFile::Adler32(raw.data(), raw.size()));
    return z;
}

bool Unstore(const std::vector<u8>& z, std::vector<u8>& raw)
{
    if (z.size() < 6 || z[0] != 0x78 || ((z[0] << 8) | z[1]) % 31 != 0)
        return false;
    size_t at = 2;
    for (bool bLast = false; !bLast;) {
        if (at + 5 > z.size() || (z[at] & 0x06) != 0) // stored blocks only
            return false;
        bLast = (z[at] & 1) != 0;
        const size_t n = (size_t)z[at + 1] | (size_t)z[at + 2] << 8;
        const size_t nn = (size_t)z[at + 3] | (size_t)z[at + 4] << 8;
        at += 5;
        if ((n ^ nn) != 0xFFFF || at + n > z.size())
            return false;
        raw.insert(raw.end(), z.begin() + (std::ptrdiff_t)at, z.begin() + (std::ptrdiff_t)(at + n));
        at += n;
    }
    // Exactly the four checksum bytes must be left after the last block.
    return at + 4 == z.size() && GetU32(z.data() + at) == PngFile::Adler32(raw.data(), raw.size());
}

} // namespace

u32 PngFile::Crc32(const u8* p, size_t n, u32 uCrc)
{
    // Flipping on entry and on exit lets a caller pass an earlier result as uCrc and carry on from
    // there.
    uCrc = ~uCrc;
    for (size_t i = 0; i < n; ++i) {
        uCrc ^= p[i];
        for (i32 k = 0; k < 8; ++k)
            uCrc = (uCrc >> 1) ^ (0xEDB88320u & (0u - (uCrc & 1u)));
    }
    return ~uCrc;
}

u32 PngFile::Adler32(const u8* p, size_t n)
{
    // Empty input gives 1; the single byte 97 gives a = b = 98, so 0x00620062.
    u32 a = 1, b = 0;
    for (size_t i = 0; i < n; ++i) {
        a = (a + p[i]) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

bool PngFile::Write(const std::string& path, i32 w, i32 h, const u8* rgba)
{
    if (w <= 0 || h <= 0 || !rgba)
        return false;
    const size_t uRow = (size_t)w * 4;
    std::vector<u8> raw;
    raw.reserve((uRow + 1) * (size_t)h);
    for (i32 y = 0; y < h; ++y) {
        raw.push_back(0); // no filter
        raw.insert(raw.end(), rgba + (size_t)y * uRow, rgba + (size_t)(y + 1) * uRow);
    }
    std::vector<u8> ihdr;
    PutU32(ihdr, (u32)w);
    PutU32(ihdr, (u32)h);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, deflate, no interlace
    std::vector<u8> out(c_signature, c_signature + 8);
    PutChunk(out, "IHDR", ihdr);
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write((const char*)out.data(), (std::streamsize)out.size());
    return (bool)f;
}

// w, h and rgba may already have changed when this returns false, so use them only after true.
bool PngFile::Read(const std::string& path, i32& w, i32& h, std::vector<u8>& rgba)
{
    std::ifstream f(path, std::ios::binary);
    const std::vector<u8> file((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (file.size() < 8 || std::memcmp(file.data(), c_signature, 8) != 0)
        return false;
    std::vector<u8> z;
    bool bHeader = false, bEnd = false;
    for (size_t at = 8; !bEnd;) {
        // Length, type and CRC take 12 bytes; a file that stops before IEND fails here.
        if (at + 12 > file.size())
            return false;
        const size_t n = GetU32(file.data() + at);
        // Compared by subtraction, which cannot wrap because at + 12 was just checked against the
        // size.
        if (n > file.size() - at - 12)
            return false;
        const u8* pType = file.data() + at + 4;
        if (GetU32(pType + 4 + n) != Crc32(pType, 4 + n))
            return false;
        if (std::memcmp(pType, "IHDR", 4) == 0) {
            if (n != 13 || pType[12] != 8 || pType[13] != 6 || pType[16] != 0)
                return false;
            w = (i32)GetU32(pType + 4);
            h = (i32)GetU32(pType + 8);
            bHeader = w > 0 && h > 0;
        } else if (std::memcmp(pType, "IDAT", 4) == 0) {
            z.insert(z.end(), pType + 4, pType + 4 + n);
        } else if (std::memcmp(pType, "IEND", 4) == 0) {
            bEnd = true;
        }
        at += 12 + n;
    }
    std::vector<u8> raw;
    // The exact size is checked before any row is addressed: 2 x 2 pixels need (8 + 1) * 2 = 18
    // bytes.
    if (!bHeader || !Unstore(z, raw) || raw.size() != ((size_t)w * 4 + 1) * (size_t)h)
        return false;
    rgba.clear();
    for (i32 y = 0; y < h; ++y) {
        const u8* pRow = raw.data() + (size_t)y * ((size_t)w * 4 + 1);
        if (pRow[0] != 0)
            return false;
        rgba.insert(rgba.end(), pRow + 1, pRow + 1 + (size_t)w * 4);
    }
    return true;
}
