/*
 * Reads little-endian numbers out of raw record bytes and tests a table of range rules against
 * them, stopping at the first value out of range.
 */
#include "Game/RecordChecks.h"
#include <cstring>

u16 RecordU16At(const u8* p, u32 uOffset) { return (u16)(p[uOffset] | (p[uOffset + 1] << 8)); }

u32 RecordU32At(const u8* p, u32 uOffset)
{
    return (u32)p[uOffset] | ((u32)p[uOffset + 1] << 8) | ((u32)p[uOffset + 2] << 16) | ((u32)p[uOffset + 3] << 24);
}

i32 RecordI32At(const u8* p, u32 uOffset) { return (i32)RecordU32At(p, uOffset); }

bool RecordTextEnds(const u8* p, u32 uSize) { return std::memchr(p, 0, uSize) != nullptr; }

namespace {

// Every type is widened to i64, so a u32 of 4294967295 stays positive and an i32 of -1 stays
// negative when compared with the limits.
i64 FieldAt(const u8* p, u32 uOffset, eFieldType type)
{
    switch (type) {
    case eField_U8:
        return p[uOffset];
    case eField_U16:
        return RecordU16At(p, uOffset);
    case eField_I32:
        return RecordI32At(p, uOffset);
    default:
        return RecordU32At(p, uOffset);
    }
}

} // namespace

bool RecordRulesHold(const u8* pBlock, const RecordRule* pRules, size_t uCount)
{
    for (size_t i = 0; i < uCount; ++i) {
        const RecordRule& rule = pRules[i];
        u32 uRecords = rule.uRecords;
        if (rule.uCountAt != RecordRule_c_uUncounted) {
            const i32 iCounted = RecordI32At(pBlock, rule.uCountAt);
            // The stored count can lower the number of records checked but not raise it: with
            // uRecords 10, a count of -3 checks none, 4 checks four and 500 checks ten.
            uRecords = iCounted < 0 ? 0 : ((u32)iCounted < uRecords ? (u32)iCounted : uRecords);
        }
        for (u32 r = 0; r < uRecords; ++r) {
            const i64 iValue = FieldAt(pBlock, rule.uOffset + r * rule.uStride, rule.type);
            if (iValue < rule.iMin || iValue > rule.iMax)
                return false;
        }
    }
    return true;
}
