#pragma once
// Header-only helpers for the image tests: a fake atlas whose entries the image handles
// find by exact name, a sink that records what the facade hands to the
// renderer, and a bundle folder of the test's own for mask files.
#include "graphics/vyoDrawSink.h"
#include "graphics/vyoImage.h"
#include "graphics/vyoTexturePages.h"

#include "Platform/PlatformPaths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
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
    static vyoAtlasEntry* Find(const char* szName);
    std::vector<std::unique_ptr<vyoAtlasEntry>> m_entries;
    static inline FakeAtlas* sm_pCurrent = nullptr;
};

struct RecordedQuad {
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

    bool bClip = false;
    std::vector<RecordedQuad> quads;
    std::vector<RecordedFill> fills;
    std::vector<RecordedLine> lines;
};

// Points the bundle folder at a fresh temporary directory for its lifetime.
class TempBundle {
public:
    TempBundle();
    ~TempBundle();
    const std::string& Folder() const { return m_folder; }
    void WriteFile(const std::string& name, const std::vector<u8>& bytes) const;
    // Writes little-endian words.
    void WriteWords(const std::string& name, const std::vector<u16>& words) const;

private:
    std::string m_folder;
    std::string m_previous;
    bool m_bHadPrevious = false;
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
    std::snprintf(pEntry->name, sizeof(pEntry->name), "%s", szName);
    pEntry->x = 10;
    pEntry->y = 20;
    pEntry->width = w;
    pEntry->height = h;
    pEntry->drawnWidth = dw ? dw : w;
    pEntry->drawnHeight = dh ? dh : h;
    m_entries.push_back(std::move(pEntry));
    return m_entries.back().get();
}

inline vyoAtlasEntry* FakeAtlas::AddFrames(const char* szName, i16 w, i16 h, const std::vector<vyoAtlasFrame>& frames, i16 dw,
                                    i16 dh)
{
    vyoAtlasEntry* pEntry = Add(szName, w, h, dw, dh);
    pEntry->flags |= eAtlasFlag_Frames12;
    pEntry->frameCount = (i16)frames.size();
    pEntry->frames.reset(new vyoAtlasFrame[frames.size()]);
    for (size_t i = 0; i < frames.size(); ++i)
        pEntry->frames[i] = frames[i];
    return pEntry;
}

inline vyoAtlasEntry* FakeAtlas::Find(const char* szName)
{
    if (!sm_pCurrent)
        return nullptr;
    for (auto& pEntry : sm_pCurrent->m_entries) {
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

inline TempBundle::TempBundle()
{
    const char* szPrevious = std::getenv("KINHOLLOW_BUNDLE");
    m_bHadPrevious = szPrevious != nullptr;
    if (szPrevious)
        m_previous = szPrevious;
    char szTemplate[] = KH_TEST_TMP "/bundle-XXXXXX";
    const char* szFolder = mkdtemp(szTemplate);
    m_folder = szFolder ? szFolder : KH_TEST_TMP;
    setenv("KINHOLLOW_BUNDLE", m_folder.c_str(), 1);
    PlatformResetPaths();
}

inline TempBundle::~TempBundle()
{
    if (m_bHadPrevious)
        setenv("KINHOLLOW_BUNDLE", m_previous.c_str(), 1);
    else
        unsetenv("KINHOLLOW_BUNDLE");
    PlatformResetPaths();
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
}

inline void TempBundle::WriteFile(const std::string& name, const std::vector<u8>& bytes) const
{
    std::FILE* pFile = std::fopen((m_folder + "/" + name).c_str(), "wb");
    if (!pFile)
        return;
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), pFile);
    std::fclose(pFile);
}

inline void TempBundle::WriteWords(const std::string& name, const std::vector<u16>& words) const
{
    std::vector<u8> bytes;
    for (u16 w : words) {
        bytes.push_back((u8)(w & 0xFF));
        bytes.push_back((u8)(w >> 8));
    }
    WriteFile(name, bytes);
}
