/*
 * Replaces the two global hooks of the image code, the entry lookup and the draw sink, for the
 * length of a test. Both classes hook themselves in on construction and reset the hook to null on
 * destruction, without restoring a previous owner. They must therefore be created before the code
 * that uses them, and the one created last is in force.
 */
#pragma once
// Header-only helpers for the image tests: a fake atlas whose entries the
// image handles find by exact name, and a sink that records what the facade
// hands to the renderer.
#include "graphics/vyoDrawSink.h"
#include "graphics/vyoImage.h"
#include "graphics/vyoTexturePages.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

class FakeAtlas {
public:
    FakeAtlas();
    ~FakeAtlas();
    // An entry of w x h page pixels drawn at dw x dh (0: the page size).
    vyoAtlasEntry* Add(const char* szName, i16 w, i16 h, i16 dw = 0, i16 dh = 0);
    // The same with a frame table (12-byte records).
    vyoAtlasEntry* AddFrames(const char* szName, i16 w, i16 h, const std::vector<vyoAtlasFrame>& frames, i16 dw = 0,
                             i16 dh = 0);

private:
    // Static because the hook is a plain function that receives just a name; it reaches the
    // entries through sm_pCurrent.
    static vyoAtlasEntry* Find(const char* szName);
    // Entries are held by pointer, so the addresses that Add returns stay valid when the vector
    // grows. They die with the atlas.
    std::vector<std::unique_ptr<vyoAtlasEntry>> m_entries;
    static inline FakeAtlas* sm_pCurrent = nullptr;
};

struct RecordedQuad {
    // An address, not a copy: if a frame lookup moves the entry later, the recorded quad shows the
    // new position.
    vyoAtlasEntry* pEntry;
    vyoRect dest;
    vyoRect src;
    u8 uCentre;
    f32 r, g, b, a;
    f32 fScale;
};

struct RecordedFill {
    vyoRect rect;
    f32 r, g, b, a;
};

// Keeps one colour for the whole line but the alpha of both ends.
struct RecordedLine {
    f32 x1, y1, x2, y2;
    f32 r, g, b, a1, a2;
};

class RecordingSink : public vyoDrawSink {
public:
    RecordingSink() { vyoDrawSink::Install(this); }
    ~RecordingSink() override { vyoDrawSink::Install(nullptr); }
    bool DrawQuad(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL, vyoPoint srcBR, u8 uCentre,
                  f32 r, f32 g, f32 b, f32 a, f32 fScale) override;
    bool FillRect(vyoPoint topLeft, vyoPoint bottomRight, f32 r, f32 g, f32 b, f32 a) override;
    bool DrawLine(f32 x1, f32 y1, f32 x2, f32 y2, f32 r1, f32 g1, f32 b1, f32 a1, f32 r2, f32 g2, f32 b2,
                  f32 a2) override;
    bool IsClipEnabled() override { return bClip; }
    void Clear();

    // Set by the test to choose what IsClipEnabled answers; Clear leaves it as it is.
    bool bClip = false;
    std::vector<RecordedQuad> quads;
    std::vector<RecordedFill> fills;
    std::vector<RecordedLine> lines;
};


inline FakeAtlas::FakeAtlas()
{
    sm_pCurrent = this;
    vyoImageData::SetEntryLookup(&FakeAtlas::Find);
}

inline FakeAtlas::~FakeAtlas()
{
    vyoImageData::SetEntryLookup(nullptr);
    sm_pCurrent = nullptr;
}

inline vyoAtlasEntry* FakeAtlas::Add(const char* szName, i16 w, i16 h, i16 dw, i16 dh)
{
    auto pEntry = std::make_unique<vyoAtlasEntry>();
    // A name longer than the field is cut and still terminated, but a search for the full name
    // then fails.
    std::snprintf(pEntry->name, sizeof(pEntry->name), "%s", szName);
    // Each entry starts at this non-zero page position, which frame lookups may overwrite.
    pEntry->x = 10;
    pEntry->y = 20;
    pEntry->width = w;
    pEntry->height = h;
    pEntry->drawnWidth = dw ? dw : w;
    pEntry->drawnHeight = dh ? dh : h;
    m_entries.push_back(std::move(pEntry));
    // pEntry was moved from above, so the address has to come from the vector.
    return m_entries.back().get();
}

inline vyoAtlasEntry* FakeAtlas::AddFrames(const char* szName, i16 w, i16 h, const std::vector<vyoAtlasFrame>& frames, i16 dw,
                                    i16 dh)
{
    vyoAtlasEntry* pEntry = Add(szName, w, h, dw, dh);
    // Marks the entry as having a frame table; the count and the array below belong with the flag.
    pEntry->flags |= eAtlasFlag_Frames12;
    pEntry->frameCount = (i16)frames.size();
    pEntry->frames.reset(new vyoAtlasFrame[frames.size()]);
    for (size_t i = 0; i < frames.size(); ++i)
        pEntry->frames[i] = frames[i];
    return pEntry;
}

inline vyoAtlasEntry* FakeAtlas::Find(const char* szName)
{
    // Null once an atlas has been destroyed, even if an older one is still alive.
    if (!sm_pCurrent)
        return nullptr;
    for (auto& pEntry : sm_pCurrent->m_entries) {
        // The comparison is case-sensitive, and of two entries with the same name the first added
        // wins.
        if (std::strcmp(pEntry->name, szName) == 0)
            return pEntry.get();
    }
    return nullptr;
}

inline bool RecordingSink::DrawQuad(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL, vyoPoint srcBR,
                             u8 uCentre, f32 r, f32 g, f32 b, f32 a, f32 fScale)
{
    quads.push_back({pEntry, {destTL.x, destTL.y, destBR.x, destBR.y}, {srcTL.x, srcTL.y, srcBR.x, srcBR.y}, uCentre, r,
                     g, b, a, fScale});
    return true;
}

inline bool RecordingSink::FillRect(vyoPoint topLeft, vyoPoint bottomRight, f32 r, f32 g, f32 b, f32 a)
{
    fills.push_back({{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, r, g, b, a});
    return true;
}

inline bool RecordingSink::DrawLine(f32 x1, f32 y1, f32 x2, f32 y2, f32 r1, f32 g1, f32 b1, f32 a1, f32, f32, f32, f32 a2)
{
    lines.push_back({x1, y1, x2, y2, r1, g1, b1, a1, a2});
    return true;
}

inline void RecordingSink::Clear()
{
    quads.clear();
    fills.clear();
    lines.clear();
}
