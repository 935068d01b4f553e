#pragma once
// Basic value types shared by the framework and the game.
#include <cstdint>
#include <cstddef>

typedef int32_t i32;
typedef uint32_t u32;
typedef int16_t i16;
typedef uint16_t u16;
typedef int8_t i8;
typedef uint8_t u8;
typedef int64_t i64;
typedef uint64_t u64;
typedef float f32;
typedef double f64;

// A point in game or world pixels. In memory x is the low and y the high
// 32 bits of one 64-bit value, which is how saved records pack it.
struct vyoPoint {
    i32 x;
    i32 y;
    constexpr vyoPoint() : x(0), y(0) {}
    constexpr vyoPoint(i32 ix, i32 iy) : x(ix), y(iy) {}
    constexpr bool operator==(const vyoPoint&) const = default;
    static vyoPoint FromPacked(u64 v) { return vyoPoint((i32)(u32)(v & 0xFFFFFFFFu), (i32)(u32)(v >> 32)); }
    u64 Packed() const { return (u64)(u32)x | ((u64)(u32)y << 32); }
};
static_assert(sizeof(vyoPoint) == 8, "vyoPoint must pack into 64 bits");

// A rectangle given by two corners.
struct vyoRect {
    i32 x1;
    i32 y1;
    i32 x2;
    i32 y2;
    constexpr bool operator==(const vyoRect&) const = default;
    i32 Width() const { return x2 - x1; }
    i32 Height() const { return y2 - y1; }
};

// A colour 0xAABBGGRR: byte 0 is red, byte 3 alpha.
typedef u32 vyoColor;

constexpr vyoColor vyoMakeColor(u8 r, u8 g, u8 b, u8 a) {
    return (vyoColor)r | ((vyoColor)g << 8) | ((vyoColor)b << 16) | ((vyoColor)a << 24);
}

template <typename T, size_t N>
constexpr size_t vyoCountOf(const T (&)[N]) { return N; }
