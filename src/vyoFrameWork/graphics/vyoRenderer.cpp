/*
 * Turns game pixel coordinates into GL matrices once per frame and passes drawing calls to a
 * sprite batcher, which holds them until the frame ends. Init comes first, with a GL context
 * current; each frame then runs BeginFrame, the draw, clip and blend calls, and EndFrame. The
 * static methods share one object, reached through Self(), that keeps the zoom, the pan and the
 * batcher pointers. A zoom or pan change touches no GL state until the next BeginFrame, so it acts
 * on whole frames. Without a batcher the drawing calls return false.
 */
#include "graphics/vyoRenderer.h"
#include "graphics/vyoSpriteBatcher.h"
#include "graphics/vyoTexturePages.h"
#include <GLES/gl.h>

namespace {

constexpr f32 c_fMinZoom = 1.0f;
constexpr f32 c_fMaxZoom = 2.0f;

} // namespace

vyoRenderer& vyoRenderer::Self()
{
    static vyoRenderer s_renderer;
    return s_renderer;
}

// After Shutdown the pointer is null and this delete does nothing. Otherwise the batcher's
// destructor makes its GL calls while static objects are being destroyed at program exit.
vyoRenderer::~vyoRenderer() { delete m_pMainBatcher; }

void vyoRenderer::Init(i32 iScreenWidth, i32 iScreenHeight)
{
    vyoRenderer& r = Self();
    // Lets Init run again without leaking the previous batcher; on the first call the pointer is
    // null.
    delete r.m_pMainBatcher;
    r.m_pMainBatcher = new vyoSpriteBatcher();
    r.m_pCurrentBatcher = r.m_pMainBatcher;
    r.m_fZoom = 1.0f;
    r.m_pan = vyoPoint(0, 0);
    r.m_zoomAnchor = vyoPoint(0, 0);
    r.m_iHalfWidth = iScreenWidth / 2;
    r.m_iHalfHeight = iScreenHeight / 2;
}

void vyoRenderer::Shutdown()
{
    vyoRenderer& r = Self();
    delete r.m_pMainBatcher;
    r.m_pMainBatcher = nullptr;
    r.m_pCurrentBatcher = nullptr;
}

// With zoom 1.5, a factor of 0.9 gives 1.35 while a factor of 1.3 gives 1.3. The result is held
// within 1 to 2, so the picture never shrinks below the screen.
void vyoRenderer::SetZoom(f32 fFactor)
{
    vyoRenderer& r = Self();
    // Zooming out is relative, zooming in sets the factor.
    f32 zoom = fFactor < 1.0f ? r.m_fZoom * fFactor : fFactor;
    zoom = zoom < c_fMinZoom ? c_fMinZoom : (zoom > c_fMaxZoom ? c_fMaxZoom : zoom);
    r.m_fZoom = zoom;
    // Chooses the pan that leaves the anchor where it is on screen, since a landscape frame shows
    // x at x * zoom - pan. Anchor 100 at zoom 1.5 gives pan 50, and 150 - 50 is 100 again.
    r.m_pan.x = (i32)((f32)r.m_zoomAnchor.x * zoom) - r.m_zoomAnchor.x;
    r.m_pan.y = (i32)((f32)r.m_zoomAnchor.y * zoom) - r.m_zoomAnchor.y;
}

// A positive dx lowers the pan, so the picture follows the movement. Only the lower bound of 0 is
// applied here; the upper bound depends on the zoom and is applied by SetUpLandscape, so GetPan
// can return a larger value until then.
void vyoRenderer::Pan(i32 dx, i32 dy)
{
    vyoRenderer& r = Self();
    r.m_pan.x = (i32)((f32)r.m_pan.x - (f32)dx * r.m_fZoom);
    r.m_pan.y = (i32)((f32)r.m_pan.y - (f32)dy * r.m_fZoom);
    r.m_pan.x = r.m_pan.x < 0 ? 0 : r.m_pan.x;
    r.m_pan.y = r.m_pan.y < 0 ? 0 : r.m_pan.y;
}

void vyoRenderer::SetZoomAnchor(vyoPoint anchor) { Self().m_zoomAnchor = anchor; }
f32 vyoRenderer::GetZoom() { return Self().m_fZoom; }
vyoPoint vyoRenderer::GetPan() { return Self().m_pan; }
vyoPoint vyoRenderer::GetZoomAnchor() { return Self().m_zoomAnchor; }
i32 vyoRenderer::GetHalfWidth() { return Self().m_iHalfWidth; }
i32 vyoRenderer::GetHalfHeight() { return Self().m_iHalfHeight; }
vyoSpriteBatcher* vyoRenderer::GetBatcher() { return Self().m_pCurrentBatcher; }

// Expects the projection matrix to be current and freshly reset, and leaves the modelview matrix
// current for the scale in BeginFrame. The near and far values map z 1 to the farthest depth and z
// 0 to the nearest, the range the batcher counts down through.
void vyoRenderer::SetUpLandscape()
{
    const f32 hw = (f32)m_iHalfWidth, hh = (f32)m_iHalfHeight;
    glOrthof(-hw, hw, -hh, hh, 0.0f, -1.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The pan may not go past the part of the enlarged picture that overhangs the screen. With a
    // half width of 240 and zoom 1.5 that is 720 - 480 = 240; at zoom 1 it is 0, which forces the
    // pan back to 0.
    const i32 maxX = (i32)(m_fZoom * 2 * hw - 2 * hw);
    const i32 maxY = (i32)(m_fZoom * 2 * hh - 2 * hh);
    m_pan.x = m_pan.x > maxX ? maxX : m_pan.x;
    m_pan.y = m_pan.y > maxY ? maxY : m_pan.y;
    glTranslatef(-((f32)m_pan.x + hw), (f32)m_pan.y + hh, 0.0f);
}

// Turns the game's landscape picture by a quarter: the origin lands in the top right corner, x
// runs down and y runs left. The half sizes therefore swap places in the projection. Zoom still
// applies, but the pan is not used.
void vyoRenderer::SetUpPortrait()
{
    const f32 hw = (f32)m_iHalfWidth, hh = (f32)m_iHalfHeight;
    glOrthof(-hh, hh, -hw, hw, 10.0f, -10.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(hh, hw, 0.0f);
    glRotatef(270.0f, 0.0f, 0.0f, 1.0f);
}

void vyoRenderer::BeginFrame(u32 uFramebuffer, i32 iBackingWidth, i32 iBackingHeight)
{
    vyoRenderer& r = Self();
    // SDL draws into the window's own framebuffer (name 0), which stays
    // bound; the name is only remembered.
    glViewport(0, 0, iBackingWidth, iBackingHeight);
    // The order matters: the set-up methods multiply their projection onto this identity, then
    // switch to the modelview matrix, where the scale below must land.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (iBackingWidth > iBackingHeight)
        r.SetUpLandscape();
    else
        r.SetUpPortrait();
    // The negative y factor makes game y point down, while GL's points up.
    glScalef(r.m_fZoom, -r.m_fZoom, 1.0f);
    glEnable(GL_DEPTH_TEST);
    // The first primitive has depth 1, equal to the cleared depth, so GL_LESS would reject it.
    // Equality also keeps later primitives visible once the batcher's depth has stopped at 0.
    glDepthFunc(GL_LEQUAL);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    r.m_pCurrentBatcher = r.m_pMainBatcher;
    if (r.m_pCurrentBatcher)
        r.m_pCurrentBatcher->Reset();
    r.m_iBackingWidth = iBackingWidth;
    r.m_iBackingHeight = iBackingHeight;
    r.m_uFramebuffer = uFramebuffer;
}

void vyoRenderer::EndFrame()
{
    if (vyoSpriteBatcher* b = GetBatcher())
        b->Flush();
}

// False does not always mean a failure: the batcher also returns it for a quad wholly outside the
// clip rectangle.
bool vyoRenderer::DrawQuad(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL, vyoPoint srcBR,
                           u8 uCentre, f32 r, f32 g, f32 b, f32 a, f32 fScale)
{
    vyoSpriteBatcher* batcher = GetBatcher();
    if (!pEntry || !batcher)
        return false;
    if (pEntry->IsRotated()) {
        // A rotated entry lies turned in its page: (x1, y1, x2, y2) -> (y2, x1, y1, x2).
        const vyoPoint tl(srcBR.y, srcTL.x), br(srcTL.y, srcBR.x);
        // A source of (0, 0)-(10, 20) becomes (20, 0)-(0, 10); the batcher's rotated corner table
        // expects this order.
        srcTL = tl;
        srcBR = br;
    }
    return batcher->AddQuad(pEntry->page, pEntry->x, pEntry->y, destTL, destBR, srcTL, srcBR, uCentre,
                            pEntry->IsPremultiplied(), pEntry->IsRotated(), r, g, b, a, fScale);
}

bool vyoRenderer::DrawQuadScaled(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL,
                                 vyoPoint srcBR, u8 uCentre, f32 fScale)
{
    return DrawQuad(pEntry, destTL, destBR, srcTL, srcBR, uCentre, 1, 1, 1, 1, fScale);
}

// The alpha only becomes part of the vertex colour, so it shows on pages drawn with blending; the
// batcher draws opaque pages with blending off.
bool vyoRenderer::DrawQuadAlpha(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL,
                                vyoPoint srcBR, f32 fAlpha)
{
    return DrawQuad(pEntry, destTL, destBR, srcTL, srcBR, 0, 1, 1, 1, fAlpha, 1);
}

bool vyoRenderer::DrawQuadPlain(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL,
                                vyoPoint srcBR)
{
    return DrawQuad(pEntry, destTL, destBR, srcTL, srcBR, 0, 1, 1, 1, 1, 1);
}

bool vyoRenderer::FillRect(vyoPoint topLeft, vyoPoint bottomRight, f32 r, f32 g, f32 b, f32 a)
{
    vyoSpriteBatcher* batcher = GetBatcher();
    return batcher && batcher->AddSolidRect(topLeft, bottomRight, r, g, b, a);
}

bool vyoRenderer::DrawLine(f32 x1, f32 y1, f32 x2, f32 y2, f32 r1, f32 g1, f32 b1, f32 a1, f32 r2, f32 g2, f32 b2,
                           f32 a2)
{
    vyoSpriteBatcher* batcher = GetBatcher();
    return batcher && batcher->AddLine(x1, y1, x2, y2, r1, g1, b1, a1, r2, g2, b2, a2);
}

// Clipping trims textured quads as they are added. Filled rectangles and lines are not clipped.
void vyoRenderer::EnableClip(bool bOn)
{
    if (vyoSpriteBatcher* b = GetBatcher())
        b->SetClipEnabled(bOn);
}

void vyoRenderer::SetClipRect(vyoPoint topLeft, vyoPoint bottomRight)
{
    if (vyoSpriteBatcher* b = GetBatcher())
        b->SetClipRect(topLeft, bottomRight);
}

bool vyoRenderer::IsClipEnabled()
{
    vyoSpriteBatcher* b = GetBatcher();
    return b && b->IsClipEnabled();
}

// The factors wait in the batcher for a following quad or rectangle and return to the default as
// soon as a new record opens.
void vyoRenderer::SetBlendFunc(i32 iSrc, i32 iDst)
{
    if (vyoSpriteBatcher* b = GetBatcher())
        b->SetBlendFunc(iSrc, iDst);
}
