#pragma once
// Small pieces for the checks of saved blocks: little-endian reads at an
// offset, text terminators, and rules that hold a field of every record of
// a block within a range. A check only looks; it never changes a byte.
#include "core/vyoRecord.h"
#include "core/vyoTypes.h"
#include <cstddef>

u16 RecordU16At(const u8* p, u32 uOffset);
u32 RecordU32At(const u8* p, u32 uOffset);
i32 RecordI32At(const u8* p, u32 uOffset);
// Whether a NUL lies within the first uSize bytes.
bool RecordTextEnds(const u8* p, u32 uSize);

constexpr u32 RecordRule_c_uUncounted = 0xFFFFFFFFu;

// Field uOffset of uRecords records uStride bytes apart lies in
// [iMin, iMax]. With uCountAt set, only as many records are checked as the
// i32 at that offset says (a rule before it holds that count in range).
struct RecordRule {
    u32 uOffset;
    u32 uStride;
    u32 uRecords;
    u32 uCountAt;
    eFieldType type; // eField_U8, eField_U16, eField_I32 or eField_U32
    i64 iMin;
    i64 iMax;
};

bool RecordRulesHold(const u8* pBlock, const RecordRule* pRules, size_t uCount);
