#pragma once
// Little-endian binary records, read and written field by field through a
// bounds-checked reader and writer. A record is described once, as a table
// of its fields (name, type, offset in the struct, count); one reader and
// one writer walk that table, and tests check the table against the
// documented offsets and sizes.
#include "core/vyoTypes.h"
#include <cstddef>

enum eFieldType : u8 {
    eField_U8,
    eField_I8,
    eField_U16,
    eField_I16,
    eField_U32,
    eField_I32,
    eField_U64,
    eField_I64,
    eField_F32,
    eField_F64,
    eField_Char, // bytes copied as they stand (texts, magic numbers)
};

struct vyoRecordField {
    const char* szName;
    eFieldType type;
    u32 uOffset; // in the struct in memory
    u32 uCount;  // elements of an array field, 1 for a scalar
};

// One row of a field table: VYO_FIELD(Struct, member, eField_I32, 1).
#define VYO_FIELD(Struct, member, kind, count) \
    vyoRecordField { #member, kind, (u32)offsetof(Struct, member), (u32)(count) }

u32 FieldTypeSize(eFieldType type);
// Bytes of the record in a file, and the file offset of field iIndex.
u32 RecordFileSize(const vyoRecordField* pFields, size_t uCount);
u32 RecordFileOffset(const vyoRecordField* pFields, size_t uCount, size_t uIndex);

class vyoByteReader {
public:
    vyoByteReader(const void* pData, size_t uSize);
    // Each read fails (and leaves out alone) when fewer bytes remain; after a
    // failure every further read fails too.
    bool ReadU8(u8& out);
    bool ReadU16(u16& out);
    bool ReadU32(u32& out);
    bool ReadU64(u64& out);
    bool ReadI32(i32& out);
    bool ReadI64(i64& out);
    bool ReadF32(f32& out);
    bool ReadBytes(void* pOut, size_t uSize);
    bool Skip(size_t uSize);
    size_t Position() const { return m_uPos; }
    size_t Remaining() const { return m_uSize - m_uPos; }
    bool Failed() const { return m_bFailed; }

private:
    const u8* Take(size_t uSize);
    const u8* m_pData;
    size_t m_uSize;
    size_t m_uPos = 0;
    bool m_bFailed = false;
};

class vyoByteWriter {
public:
    vyoByteWriter(void* pData, size_t uSize);
    bool WriteU8(u8 v);
    bool WriteU16(u16 v);
    bool WriteU32(u32 v);
    bool WriteU64(u64 v);
    bool WriteI32(i32 v) { return WriteU32((u32)v); }
    bool WriteI64(i64 v) { return WriteU64((u64)v); }
    bool WriteF32(f32 v);
    bool WriteBytes(const void* pData, size_t uSize);
    size_t Position() const { return m_uPos; }
    bool Failed() const { return m_bFailed; }

private:
    u8* Take(size_t uSize);
    u8* m_pData;
    size_t m_uSize;
    size_t m_uPos = 0;
    bool m_bFailed = false;
};

// Walk a field table. A read checks first that the whole record is there,
// so the struct is untouched when it fails.
bool ReadRecord(vyoByteReader& reader, void* pRecord, const vyoRecordField* pFields, size_t uCount);
bool WriteRecord(vyoByteWriter& writer, const void* pRecord, const vyoRecordField* pFields, size_t uCount);
