/*
 * Routes image and shape drawing to whichever sink s_pSink names. RendererSink forwards each call
 * unchanged to the static vyoRenderer functions and is in place from the start, so Current has a
 * sink to return before any Install.
 */
#include "graphics/vyoDrawSink.h"

#include "graphics/vyoRenderer.h"

namespace {

class RendererSink : public vyoDrawSink {
public:
    bool DrawQuad(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL, vyoPoint srcBR, u8 uCentre,
                  f32 r, f32 g, f32 b, f32 a, f32 fScale) override
    {
        return vyoRenderer::DrawQuad(pEntry, destTL, destBR, srcTL, srcBR, uCentre, r, g, b, a, fScale);
    }
    bool FillRect(vyoPoint topLeft, vyoPoint bottomRight, f32 r, f32 g, f32 b, f32 a) override
    {
        return vyoRenderer::FillRect(topLeft, bottomRight, r, g, b, a);
    }
    bool DrawLine(f32 x1, f32 y1, f32 x2, f32 y2, f32 r1, f32 g1, f32 b1, f32 a1, f32 r2, f32 g2, f32 b2,
                  f32 a2) override
    {
        return vyoRenderer::DrawLine(x1, y1, x2, y2, r1, g1, b1, a1, r2, g2, b2, a2);
    }
    bool IsClipEnabled() override { return vyoRenderer::IsClipEnabled(); }
};

RendererSink s_rendererSink;
vyoDrawSink* s_pSink = &s_rendererSink;

} // namespace

vyoDrawSink* vyoDrawSink::Current()
{
    return s_pSink;
}

void vyoDrawSink::Install(vyoDrawSink* pSink)
{
    // The sink is not owned: whoever installs one must restore the renderer before destroying it.
    s_pSink = pSink ? pSink : &s_rendererSink;
}
