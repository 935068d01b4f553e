/*
 * Checks that a struct is written and read field by field from a table, giving a packed
 * little-endian image that does not depend on the struct's padding in memory. Writer and reader
 * move through a byte buffer of fixed size and refuse whatever does not fit.
 */
#include "core/vyoRecord.h"
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Sample {
    u8 kind;
    i32 values[3];
    f32 scale;
    i64 stamp;
    char tag[4];
    u16 small;
};

const vyoRecordField c_sampleFields[] = {
    VYO_FIELD(Sample, kind, eField_U8, 1),
    VYO_FIELD(Sample, values, eField_I32, 3),
    VYO_FIELD(Sample, scale, eField_F32, 1),
    VYO_FIELD(Sample, stamp, eField_I64, 1),
    VYO_FIELD(Sample, tag, eField_Char, 4),
    VYO_FIELD(Sample, small, eField_U16, 1),
};
constexpr size_t c_n = vyoCountOf(c_sampleFields);

TEST(RecordTest, FieldTableGivesPackedFileOffsets)
{
    // The three values count as one field of 12 bytes, so field 3 starts at 1 + 12 + 4 = 17 and
    // field 5 at 17 + 8 + 4 = 29.
    EXPECT_EQ(RecordFileSize(c_sampleFields, c_n), 1u + 12 + 4 + 8 + 4 + 2);
    EXPECT_EQ(RecordFileOffset(c_sampleFields, c_n, 1), 1u);
    EXPECT_EQ(RecordFileOffset(c_sampleFields, c_n, 3), 17u);
    EXPECT_EQ(RecordFileOffset(c_sampleFields, c_n, 5), 29u);
}

TEST(RecordTest, RoundTripIsLittleEndianFieldByField)
{
    Sample in{7, {-1, 0x01020304, 5}, 1.5f, -2, {'a', 'b', 'c', 'd'}, 0xBEEF};
    std::vector<u8> bytes(31);
    vyoByteWriter writer(bytes.data(), bytes.size());
    ASSERT_TRUE(WriteRecord(writer, &in, c_sampleFields, c_n));
    EXPECT_EQ(writer.Position(), 31u);
    EXPECT_EQ(bytes[0], 7);
    EXPECT_EQ(std::vector<u8>(bytes.begin() + 1, bytes.begin() + 5), (std::vector<u8>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(std::vector<u8>(bytes.begin() + 5, bytes.begin() + 9), (std::vector<u8>{4, 3, 2, 1}));
    EXPECT_EQ(bytes[29], 0xEF);
    EXPECT_EQ(bytes[30], 0xBE);

    Sample out{};
    vyoByteReader reader(bytes.data(), bytes.size());
    ASSERT_TRUE(ReadRecord(reader, &out, c_sampleFields, c_n));
    EXPECT_EQ(out.kind, 7);
    EXPECT_EQ(out.values[1], 0x01020304);
    EXPECT_EQ(out.values[0], -1);
    EXPECT_EQ(out.scale, 1.5f);
    EXPECT_EQ(out.stamp, -2);
    EXPECT_EQ(std::memcmp(out.tag, "abcd", 4), 0);
    EXPECT_EQ(out.small, 0xBEEF);
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(RecordTest, ShortDataIsRefusedAndNothingIsWrittenOutside)
{
    Sample in{1, {2, 3, 4}, 0, 5, {'w', 'x', 'y', 'z'}, 6};
    std::vector<u8> bytes(40, 0xAA);
    // The buffer has 40 bytes but the writer is told 30, so byte 30 serves as a guard for writes
    // past the limit.
    vyoByteWriter writer(bytes.data(), 30); // one byte too few
    EXPECT_FALSE(WriteRecord(writer, &in, c_sampleFields, c_n));
    EXPECT_EQ(bytes[30], 0xAA);

    Sample out{};
    out.kind = 99;
    vyoByteReader reader(bytes.data(), 30);
    EXPECT_FALSE(ReadRecord(reader, &out, c_sampleFields, c_n));
    // kind alone would have fitted in the data, so its old value shows that nothing is stored from
    // a record that is cut short.
    EXPECT_EQ(out.kind, 99);

    // After a failed read every further read fails too.
    vyoByteReader r2(bytes.data(), 3);
    u32 v = 17;
    EXPECT_FALSE(r2.ReadU32(v));
    EXPECT_EQ(v, 17u);
    u8 b = 0;
    EXPECT_FALSE(r2.ReadU8(b));
    EXPECT_TRUE(r2.Failed());
    // A null buffer fails even with a size of 100.
    vyoByteReader empty(nullptr, 100);
    EXPECT_FALSE(empty.ReadU8(b));
}

} // namespace
