#pragma once
// Where the graphics facade's image and shape drawing ends up: the renderer,
// unless a test installs a sink that records the calls.
#include "core/vyoTypes.h"

struct vyoAtlasEntry;

class vyoDrawSink {
public:
    virtual ~vyoDrawSink() = default;
    virtual bool DrawQuad(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL, vyoPoint srcBR,
                          u8 uCentre, f32 r, f32 g, f32 b, f32 a, f32 fScale) = 0;
    virtual bool FillRect(vyoPoint topLeft, vyoPoint bottomRight, f32 r, f32 g, f32 b, f32 a) = 0;
    virtual bool DrawLine(f32 x1, f32 y1, f32 x2, f32 y2, f32 r1, f32 g1, f32 b1, f32 a1, f32 r2, f32 g2, f32 b2,
                          f32 a2) = 0;
    virtual bool IsClipEnabled() = 0;

    // The sink in use; the renderer's by default.
    static vyoDrawSink* Current();
    // nullptr restores the renderer.
    static void Install(vyoDrawSink* pSink);
};
