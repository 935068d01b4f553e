#pragma once
// The framework's single OpenGL ES 1.1 renderer: sets up each frame
// (viewport, projection, zoom and pan, depth test, clear), hands every
// textured quad, filled rectangle and line to the sprite batcher and flushes
// it at the end of the frame. All coordinates are game pixels with y
// pointing down; colours are floats 0..1. One object for the whole run,
// reached through static operations.
#include "core/vyoTypes.h"

struct vyoAtlasEntry;
class vyoSpriteBatcher;

class vyoRenderer {
public:
    // Creates the main batcher (needs a current GL context), zoom 1, pan
    // (0, 0) and the halves of the game's logical screen size.
    static void Init(i32 iScreenWidth, i32 iScreenHeight);
    // Deletes the batcher while the GL context is still current.
    static void Shutdown();

    static void SetZoom(f32 fFactor);
    static void Pan(i32 dx, i32 dy);
    static void SetZoomAnchor(vyoPoint anchor);
    static f32 GetZoom();
    static vyoPoint GetPan();
    static vyoPoint GetZoomAnchor();
    static i32 GetHalfWidth();
    static i32 GetHalfHeight();

    static void BeginFrame(u32 uFramebuffer, i32 iBackingWidth, i32 iBackingHeight);
    static void EndFrame();

    // One textured quad from an atlas entry; the source rectangle is in the
    // entry's own pixels. A null entry draws nothing and returns false.
    static bool DrawQuad(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL, vyoPoint srcBR,
                         u8 uCentre, f32 r, f32 g, f32 b, f32 a, f32 fScale);
    static bool DrawQuadScaled(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL,
                               vyoPoint srcBR, u8 uCentre, f32 fScale);
    static bool DrawQuadAlpha(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL,
                              vyoPoint srcBR, f32 fAlpha);
    static bool DrawQuadPlain(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL,
                              vyoPoint srcBR);
    static bool FillRect(vyoPoint topLeft, vyoPoint bottomRight, f32 r, f32 g, f32 b, f32 a);
    static bool DrawLine(f32 x1, f32 y1, f32 x2, f32 y2, f32 r1, f32 g1, f32 b1, f32 a1, f32 r2, f32 g2, f32 b2,
                         f32 a2);

    // Forwarded to the current batcher. Clipping goes off and the blend
    // factors return to (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) at every frame begin.
    static void EnableClip(bool bOn);
    static void SetClipRect(vyoPoint topLeft, vyoPoint bottomRight);
    static bool IsClipEnabled();
    static void SetBlendFunc(i32 iSrc, i32 iDst);

    // The batcher that receives primitives (null before Init).
    static vyoSpriteBatcher* GetBatcher();

private:
    vyoRenderer() = default;
    ~vyoRenderer();
    static vyoRenderer& Self();
    void SetUpLandscape();
    void SetUpPortrait();

    i32 m_iBackingWidth = 0;
    i32 m_iBackingHeight = 0;
    u32 m_uFramebuffer = 0;
    i32 m_iHalfHeight = 0;
    i32 m_iHalfWidth = 0;
    f32 m_fZoom = 1.0f;
    vyoPoint m_zoomAnchor;
    vyoPoint m_pan;
    vyoSpriteBatcher* m_pMainBatcher = nullptr;
    vyoSpriteBatcher* m_pCurrentBatcher = nullptr;
};
