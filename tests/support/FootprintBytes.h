#pragma once
// Footprint files built word by word for tests: a header and views laid out
// one after the other, and a way to overwrite any word afterwards to make a
// file bad in exactly one place.
#include "House/FootprintFile.h"
#include <string>
#include <vector>

struct TestFootprintView {
    i32 originX = 0, originY = 0, width = 0, height = 0;
    std::vector<u32> cells;
};

inline void PutFootprintWord(std::string& s, u32 v)
{
    for (int i = 0; i < 4; ++i)
        s += (char)(u8)(v >> (8 * i));
}

inline void SetFootprintWord(std::string& s, size_t uOffset, u32 v)
{
    for (int i = 0; i < 4; ++i)
        s[uOffset + i] = (char)(u8)(v >> (8 * i));
}

inline u32 FootprintViewBytes(const TestFootprintView& v) { return 16 + 4 * (u32)v.cells.size(); }

// Header, view A at 16 and view B after it (or at A's offset when there is
// no B: a file whose only view is also its last).
inline std::string FootprintFileBytes(u32 uMagic, const TestFootprintView& a, const TestFootprintView* pB)
{
    std::string s;
    PutFootprintWord(s, uMagic);
    PutFootprintWord(s, 0);
    PutFootprintWord(s, 16);
    PutFootprintWord(s, pB ? 16 + FootprintViewBytes(a) : 16);
    for (const TestFootprintView* v : {&a, pB}) {
        if (!v)
            continue;
        PutFootprintWord(s, (u32)v->originX);
        PutFootprintWord(s, (u32)v->originY);
        PutFootprintWord(s, (u32)v->width);
        PutFootprintWord(s, (u32)v->height);
        for (u32 c : v->cells)
            PutFootprintWord(s, c);
    }
    return s;
}

// A 3 x 2 view whose cells tell their places apart.
inline TestFootprintView NumberedFootprintView(i32 iOriginX, i32 iOriginY, u32 uFirst)
{
    TestFootprintView v{iOriginX, iOriginY, 3, 2, {}};
    for (u32 i = 0; i < 6; ++i)
        v.cells.push_back(uFirst + i);
    return v;
}
