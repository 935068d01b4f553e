/*
 * Moves structs to and from little-endian file bytes. ReadRecord and WriteRecord walk a field
 * table and pass each field to a reader or writer, whose Take checks the bounds and advances the
 * position. A refused Take sets a flag that makes later ones fail, so a run of calls can be tested
 * once at its end. Fields are packed in table order, so padding in the struct never reaches the
 * file.
 */
#include "core/vyoRecord.h"
#include <bit>
#include <cstring>

// Field values are moved between the file form and the struct by their low
// bytes, which is the host's order only on little-endian machines.
static_assert(std::endian::native == std::endian::little, "little-endian host expected");

u32 FieldTypeSize(eFieldType type)
{
    switch (type) {
    case eField_U8:
    case eField_I8:
    case eField_Char:
        return 1;
    case eField_U16:
    case eField_I16:
        return 2;
    case eField_U32:
    case eField_I32:
    case eField_F32:
        return 4;
    case eField_U64:
    case eField_I64:
    case eField_F64:
        return 8;
    }
    // A value outside the enum counts as no bytes, so such a field neither shifts the ones after
    // it nor copies anything.
    return 0;
}

// Adds up the fields before uIndex; an index past the end gives the whole record's size, which
// RecordFileSize relies on. For four characters, an I64 and a U32, field 2 starts at 4 + 8 = 12
// and the record takes 16 bytes.
u32 RecordFileOffset(const vyoRecordField* pFields, size_t uCount, size_t uIndex)
{
    u32 uOffset = 0;
    for (size_t i = 0; i < uCount && i < uIndex; ++i)
        uOffset += FieldTypeSize(pFields[i].type) * pFields[i].uCount;
    return uOffset;
}

u32 RecordFileSize(const vyoRecordField* pFields, size_t uCount)
{
    return RecordFileOffset(pFields, uCount, uCount);
}

// --- reader -------------------------------------------------------------

vyoByteReader::vyoByteReader(const void* pData, size_t uSize)
    : m_pData(static_cast<const u8*>(pData)), m_uSize(pData ? uSize : 0)
{
}

const u8* vyoByteReader::Take(size_t uSize)
{
    // The position never passes the size, so this subtraction cannot wrap, while position plus
    // uSize could. At position 8 of 10, a request for 4 compares 4 > 2 and is refused, with the
    // position left at 8.
    if (m_bFailed || uSize > m_uSize - m_uPos) {
        m_bFailed = true;
        return nullptr;
    }
    const u8* p = m_pData + m_uPos;
    m_uPos += uSize;
    return p;
}

namespace {

u64 LoadLE(const u8* p, int iBytes)
{
    u64 v = 0;
    // Starts at the highest byte, which the later shifts carry up: bytes 34 12 give 0x12, then
    // 0x1234.
    for (int i = iBytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

void StoreLE(u8* p, u64 v, int iBytes)
{
    for (int i = 0; i < iBytes; ++i)
        p[i] = (u8)(v >> (8 * i));
}

} // namespace

bool vyoByteReader::ReadU8(u8& out)
{
    const u8* p = Take(1);
    if (p)
        out = *p;
    return p != nullptr;
}

bool vyoByteReader::ReadU16(u16& out)
{
    const u8* p = Take(2);
    if (p)
        out = (u16)LoadLE(p, 2);
    return p != nullptr;
}

bool vyoByteReader::ReadU32(u32& out)
{
    const u8* p = Take(4);
    if (p)
        out = (u32)LoadLE(p, 4);
    return p != nullptr;
}

bool vyoByteReader::ReadU64(u64& out)
{
    const u8* p = Take(8);
    if (p)
        out = LoadLE(p, 8);
    return p != nullptr;
}

bool vyoByteReader::ReadI32(i32& out)
{
    u32 v;
    if (!ReadU32(v))
        return false;
    out = (i32)v;
    return true;
}

bool vyoByteReader::ReadI64(i64& out)
{
    u64 v;
    if (!ReadU64(v))
        return false;
    out = (i64)v;
    return true;
}

bool vyoByteReader::ReadF32(f32& out)
{
    u32 v;
    if (!ReadU32(v))
        return false;
    // Copies the bit pattern; a cast would convert the integer's value instead.
    std::memcpy(&out, &v, 4);
    return true;
}

bool vyoByteReader::ReadBytes(void* pOut, size_t uSize)
{
    const u8* p = Take(uSize);
    if (p && uSize)
        std::memcpy(pOut, p, uSize);
    return p != nullptr;
}

bool vyoByteReader::Skip(size_t uSize) { return Take(uSize) != nullptr; }

// --- writer -------------------------------------------------------------

vyoByteWriter::vyoByteWriter(void* pData, size_t uSize)
    : m_pData(static_cast<u8*>(pData)), m_uSize(pData ? uSize : 0)
{
}

u8* vyoByteWriter::Take(size_t uSize)
{
    if (m_bFailed || uSize > m_uSize - m_uPos) {
        m_bFailed = true;
        return nullptr;
    }
    u8* p = m_pData + m_uPos;
    m_uPos += uSize;
    return p;
}

bool vyoByteWriter::WriteU8(u8 v)
{
    u8* p = Take(1);
    if (p)
        *p = v;
    return p != nullptr;
}

bool vyoByteWriter::WriteU16(u16 v)
{
    u8* p = Take(2);
    if (p)
        StoreLE(p, v, 2);
    return p != nullptr;
}

bool vyoByteWriter::WriteU32(u32 v)
{
    u8* p = Take(4);
    if (p)
        StoreLE(p, v, 4);
    return p != nullptr;
}

bool vyoByteWriter::WriteU64(u64 v)
{
    u8* p = Take(8);
    if (p)
        StoreLE(p, v, 8);
    return p != nullptr;
}

bool vyoByteWriter::WriteF32(f32 v)
{
    u32 u;
    std::memcpy(&u, &v, 4);
    return WriteU32(u);
}

bool vyoByteWriter::WriteBytes(const void* pData, size_t uSize)
{
    u8* p = Take(uSize);
    if (p && uSize)
        std::memcpy(p, pData, uSize);
    return p != nullptr;
}

// --- field tables -------------------------------------------------------

// On a little-endian host (asserted above) a field's elements lie in the
// struct exactly as in the file, so a whole field moves in one copy.
bool ReadRecord(vyoByteReader& reader, void* pRecord, const vyoRecordField* pFields, size_t uCount)
{
    // Returning here neither moves the reader nor sets its failed flag, so the caller learns of a
    // short record from the result.
    if (reader.Failed() || reader.Remaining() < RecordFileSize(pFields, uCount))
        return false;
    u8* pBase = static_cast<u8*>(pRecord);
    for (size_t f = 0; f < uCount; ++f) {
        const vyoRecordField& field = pFields[f];
        reader.ReadBytes(pBase + field.uOffset, (size_t)FieldTypeSize(field.type) * field.uCount);
    }
    return !reader.Failed();
}

bool WriteRecord(vyoByteWriter& writer, const void* pRecord, const vyoRecordField* pFields, size_t uCount)
{
    const u8* pBase = static_cast<const u8*>(pRecord);
    for (size_t f = 0; f < uCount; ++f) {
        const vyoRecordField& field = pFields[f];
        // There is no size check beforehand: when a later field does not fit, the earlier ones are
        // already in the buffer.
        if (!writer.WriteBytes(pBase + field.uOffset, (size_t)FieldTypeSize(field.type) * field.uCount))
            return false;
    }
    return true;
}
