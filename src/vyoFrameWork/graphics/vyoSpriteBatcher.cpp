/*
 * Gathers a frame's quads, rectangles and lines in client memory and replays them in two passes.
 * AddQuad, AddSolidRect and AddLine make room, write vertices at the current depth and step the
 * depth nearer. Quads of opaque pages need only their page's buffer, while everything else is also
 * listed in records that keep the submission order and the blend factors. Flush draws the page
 * buffers first and then the records, relying on the depth test to settle what covers what. It
 * empties nothing, so Reset must run before the next frame's primitives are added.
 */
#include "graphics/vyoSpriteBatcher.h"
#include <GLES/gl.h>
#include <cstring>
#include <new>

namespace {

constexpr i32 c_iFirstStep = 32;
constexpr GLenum c_eDefaultSrc = GL_SRC_ALPHA;
constexpr GLenum c_eDefaultDst = GL_ONE_MINUS_SRC_ALPHA;
// 16384 quads of 4 vertices make 65536, exactly the range of indices 0 to 65535.
constexpr i32 c_iVerticesPerIndexRun = SpriteBatcher_c_iMaxIndexedQuads * 4;

// The negated test sends NaN to 0 along with zero and negative values, so the cast only sees
// values between 0 and 1. It truncates: 0.5 gives 127.
inline u8 ToByte(f32 v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 1.0f ? 255 : (u8)(v * 255.0f);
}

inline i32 QuadCount(const vyoPrimitiveBuffer& b) { return b.used / 4; }

// GL reads these arrays from client memory at the draw call, which requires that no
// GL_ARRAY_BUFFER is bound. The pointers are set again for every draw because growing a buffer
// moves its vertices.
void PointArrays(const vyoBatchVertex* v)
{
    glVertexPointer(3, GL_FLOAT, sizeof(vyoBatchVertex), &v->x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(vyoBatchVertex), &v->s);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(vyoBatchVertex), &v->r);
}

} // namespace

// Gives every buffer its first 32 primitives up front. The GL state set here is what Flush and
// DrawRecord assume and restore: vertex arrays and texturing on, blending off, default blend
// factors.
vyoSpriteBatcher::vyoSpriteBatcher() : m_iBlendSrc((i32)c_eDefaultSrc), m_iBlendDst((i32)c_eDefaultDst)
{
    for (vyoPrimitiveBuffer& b : m_pageBuffers)
        GrowQuads(b);
    GrowQuads(m_shared);
    GrowLines(m_lines);
    m_pRecords.reset(new (std::nothrow) vyoBatchRecord[SpriteBatcher_c_iRecordStep]);
    // After a failed allocation the capacity is 0, so the first OpenRecord tries again.
    m_iRecordCapacity = m_pRecords ? SpriteBatcher_c_iRecordStep : 0;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(c_eDefaultSrc, c_eDefaultDst);
    glDisable(GL_BLEND);
    Reset();
}

// Needs the GL context still current. The line buffer has no index buffer to delete.
vyoSpriteBatcher::~vyoSpriteBatcher()
{
    for (vyoPrimitiveBuffer& b : m_pageBuffers)
        if (b.indexBuffer)
            glDeleteBuffers(1, &b.indexBuffer);
    if (m_shared.indexBuffer)
        glDeleteBuffers(1, &m_shared.indexBuffer);
}

// Only the counters go back; the memory and index buffers stay for the next frame. The clip
// rectangle also keeps its value, though clipping is switched off.
void vyoSpriteBatcher::Reset()
{
    for (vyoPrimitiveBuffer& b : m_pageBuffers)
        b.used = b.indicesUsed = 0;
    m_shared.used = m_shared.indicesUsed = 0;
    m_lines.used = 0;
    m_iRecordCount = 0;
    m_fDepth = 1.0f;
    m_bClipEnabled = false;
    m_iBlendSrc = (i32)c_eDefaultSrc;
    m_iBlendDst = (i32)c_eDefaultDst;
}

// The rectangle is applied by AddQuad on the CPU, so a change affects only later quads and needs
// no flush.
void vyoSpriteBatcher::SetClipRect(vyoPoint topLeft, vyoPoint bottomRight)
{
    m_clip = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void vyoSpriteBatcher::SetBlendFunc(i32 iSrc, i32 iDst)
{
    m_iBlendSrc = iSrc;
    m_iBlendDst = iDst;
}

// Enlarges a buffer by its growth step, which doubles after each success: quads go from 0 to 128,
// 384 and then 896 vertices. On failure nothing has changed and the vertices already written
// remain usable.
bool vyoSpriteBatcher::GrowVertices(vyoPrimitiveBuffer& buffer, i32 iVerticesPerPrimitive)
{
    // Computed in 64 bits so that the sum cannot overflow before it is compared with the limit.
    const i64 capacity = (i64)buffer.capacity + (i64)buffer.growthStep * iVerticesPerPrimitive;
    if (capacity > (1 << 28))
        return false;
    std::unique_ptr<vyoBatchVertex[]> vertices(new (std::nothrow) vyoBatchVertex[(size_t)capacity]);
    if (!vertices)
        return false;
    if (buffer.used)
        std::memcpy(vertices.get(), buffer.vertices.get(), sizeof(vyoBatchVertex) * (size_t)buffer.used);
    buffer.vertices = std::move(vertices);
    buffer.capacity = (i32)capacity;
    buffer.growthStep *= 2;
    return true;
}

// Indices depend only on a quad's position, so they are written once per growth and never per
// frame.
bool vyoSpriteBatcher::FillIndexBuffer(vyoPrimitiveBuffer& buffer)
{
    // 16-bit indices reach one run of quads; longer buffers are drawn in runs
    // that all share these indices.
    i32 quads = buffer.capacity / 4;
    if (quads > SpriteBatcher_c_iMaxIndexedQuads)
        quads = SpriteBatcher_c_iMaxIndexedQuads;
    // Once the buffer holds indices for 16384 quads it is never rebuilt, however far the vertices
    // grow.
    if (quads * 6 <= buffer.indexCapacity && buffer.indexBuffer)
        return true;
    std::unique_ptr<u16[]> indices(new (std::nothrow) u16[(size_t)quads * 6]);
    if (!indices)
        return false;
    for (i32 k = 0; k < quads; ++k) {
        // Corners are numbered top left, top right, bottom left, bottom right, and both triangles
        // share the diagonal from top left to bottom right. Quad 1 gets 4, 6, 7 and 4, 7, 5. The
        // last quad starts at 65532, so its highest index, 65535, still fits.
        const u16 v = (u16)(4 * k);
        u16* p = &indices[(size_t)k * 6];
        p[0] = v;
        p[1] = (u16)(v + 2);
        p[2] = (u16)(v + 3);
        p[3] = v;
        p[4] = (u16)(v + 3);
        p[5] = (u16)(v + 1);
    }
    if (buffer.indexBuffer)
        glDeleteBuffers(1, &buffer.indexBuffer);
    glGenBuffers(1, &buffer.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, (GLsizeiptr)(sizeof(u16) * (size_t)quads * 6), indices.get(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    buffer.indexCapacity = quads * 6;
    return true;
}

// The vertices must grow first, because the number of indices follows from the new capacity.
bool vyoSpriteBatcher::GrowQuads(vyoPrimitiveBuffer& buffer) { return GrowVertices(buffer, 4) && FillIndexBuffer(buffer); }

// Lines are drawn without indices, so only their vertices grow.
bool vyoSpriteBatcher::GrowLines(vyoPrimitiveBuffer& buffer) { return GrowVertices(buffer, 2); }

// Only the last record may be extended, because blended primitives must keep their order. With
// equal blending, textures 5, 5, 7, 5 give three records with counts 2, 1 and 1. The negative
// texture values keep rectangles and lines from joining textured quads.
bool vyoSpriteBatcher::AddToRecord(const vyoBatchRecord& primitive, bool bSameFactors)
{
    vyoBatchRecord* last = m_iRecordCount ? &m_pRecords[m_iRecordCount - 1] : nullptr;
    if (last && last->texture == primitive.texture &&
        (!bSameFactors || (last->srcFactor == primitive.srcFactor && last->dstFactor == primitive.dstFactor))) {
        ++last->count;
        return true;
    }
    return OpenRecord(primitive);
}

// Callers do this before writing vertices, so a failed allocation leaves no vertices without a
// record.
bool vyoSpriteBatcher::OpenRecord(const vyoBatchRecord& primitive)
{
    if (m_iRecordCount == m_iRecordCapacity) {
        const i32 capacity = m_iRecordCapacity + SpriteBatcher_c_iRecordStep;
        std::unique_ptr<vyoBatchRecord[]> records(new (std::nothrow) vyoBatchRecord[(size_t)capacity]);
        if (!records)
            return false;
        for (i32 i = 0; i < m_iRecordCount; ++i)
            records[i] = m_pRecords[i];
        m_pRecords = std::move(records);
        m_iRecordCapacity = capacity;
    }
    m_pRecords[m_iRecordCount++] = primitive;
    // A custom blend lasts for one record.
    m_iBlendSrc = (i32)c_eDefaultSrc;
    m_iBlendDst = (i32)c_eDefaultDst;
    return true;
}

// Runs after a primitive is written: the first lies at 1, the second at about 0.99999.
void vyoSpriteBatcher::StepDepth()
{
    // Past 100000 primitives the depth would leave the range and the
    // primitives would vanish; they stay on the nearest depth instead.
    m_fDepth -= SpriteBatcher_c_fDepthStep;
    if (m_fDepth < 0.0f)
        m_fDepth = 0.0f;
}

// The caller must have made room for four vertices. Depth comes from m_fDepth, and the indices are
// already in the index buffer, so only their count moves on.
void vyoSpriteBatcher::WriteQuad(vyoPrimitiveBuffer& buffer, const f32 xy[4], const f32 st[4], bool bRotated,
                                 const u8 rgba[4])
{
    // xy: x1, y1, x2, y2; st: s1, t1, s2, t2.
    const f32 px[4] = {xy[0], xy[2], xy[0], xy[2]};
    const f32 py[4] = {xy[1], xy[1], xy[3], xy[3]};
    // Each entry picks a value from st for one corner, in the order top left, top right, bottom
    // left, bottom right. In the plain table s follows x and t follows y. In the rotated one,
    // moving right changes t and moving down changes s, so the top left corner takes (s2, t2).
    static const i32 c_aiPlainS[4] = {0, 2, 0, 2}, c_aiPlainT[4] = {1, 1, 3, 3};
    static const i32 c_aiRotS[4] = {2, 2, 0, 0}, c_aiRotT[4] = {3, 1, 3, 1};
    const i32* sIdx = bRotated ? c_aiRotS : c_aiPlainS;
    const i32* tIdx = bRotated ? c_aiRotT : c_aiPlainT;
    vyoBatchVertex* v = &buffer.vertices[(size_t)buffer.used];
    for (i32 i = 0; i < 4; ++i)
        v[i] = {px[i], py[i], m_fDepth, st[sIdx[i]], st[tIdx[i]], rgba[0], rgba[1], rgba[2], rgba[3]};
    buffer.used += 4;
    buffer.indicesUsed += 6;
}

namespace {

// Trims a quad to the clip rectangle, moving the texture coordinates in
// proportion. False when it lies wholly outside.
bool ClipQuad(const vyoRect& c, f32 xy[4], f32 st[4])
{
    f32& x1 = xy[0];
    f32& y1 = xy[1];
    f32& x2 = xy[2];
    f32& y2 = xy[3];
    // The comparisons are strict, so a quad that only touches the rectangle passes and ends up
    // with no width or height.
    if (x2 < c.x1 || x1 > c.x2 || y2 < c.y1 || y1 > c.y2)
        return false;
    // Passing the test above means y2 is at least c.y1, so the divisor is positive here. For y 0
    // to 100 with t 1 to 0, a clip top of 25 moves t1 to 0.75.
    if (y1 < c.y1) {
        st[1] += (st[3] - st[1]) * (c.y1 - y1) / (y2 - y1);
        y1 = (f32)c.y1;
    }
    if (y2 > c.y2) {
        // Works from the already trimmed top, which keeps the proportion right. Continuing with y
        // 25 to 100 and t 0.75 to 0, a clip bottom of 50 takes off -0.75 * 50 / 75 and gives 0.5.
        st[3] -= (st[3] - st[1]) * (y2 - c.y2) / (y2 - y1);
        y2 = (f32)c.y2;
    }
    if (x1 < c.x1) {
        st[0] += (st[2] - st[0]) * (c.x1 - x1) / (x2 - x1);
        x1 = (f32)c.x1;
    }
    if (x2 > c.x2) {
        st[2] -= (st[2] - st[0]) * (x2 - c.x2) / (x2 - x1);
        x2 = (f32)c.x2;
    }
    return true;
}

} // namespace

// Nothing is written until the page has a size, the buffer has room, the page is resident and the
// quad has survived clipping. Any refusal returns false and leaves the depth as it was.
bool vyoSpriteBatcher::AddQuad(i32 iPage, i32 iSourceX, i32 iSourceY, vyoPoint destTL, vyoPoint destBR,
                               vyoPoint srcTL, vyoPoint srcBR, u8 uCentre, bool bPremultiplied, bool bRotated, f32 r,
                               f32 g, f32 b, f32 a, f32 fScale)
{
    // The range is tested first because the page number also indexes m_pageBuffers.
    const bool bOpaque = iPage >= 0 && iPage < TexturePages_c_iMaxPages && vyoTexturePages::IsOpaque(iPage);
    vyoPrimitiveBuffer& buffer = bOpaque ? m_pageBuffers[iPage] : m_shared;
    const i32 size = vyoTexturePages::GetPageSize(iPage);
    f32 xy[4] = {(f32)destTL.x, (f32)destTL.y, (f32)destBR.x, (f32)destBR.y};
    // Grows the quad about its centre by half the extra size on each side, then cuts to whole
    // pixels. From x 10 to 30, scale 1.5 gives 5 to 35. Without uCentre the scale has no effect.
    if (uCentre) {
        const f32 dw = ((xy[2] - xy[0]) * fScale - (xy[2] - xy[0])) / 2;
        const f32 dh = ((xy[3] - xy[1]) * fScale - (xy[3] - xy[1])) / 2;
        xy[0] = (f32)(i32)(xy[0] - dw);
        xy[1] = (f32)(i32)(xy[1] - dh);
        xy[2] = (f32)(i32)(xy[2] + dw);
        xy[3] = (f32)(i32)(xy[3] + dh);
    }
    if (size <= 0 || (buffer.used + 4 > buffer.capacity && !GrowQuads(buffer)))
        return false;
    if (!vyoTexturePages::EnsureResident(iPage))
        return false;
    // h is half a texel. On a 1024 page, a plain source from x 0 to 32 samples from 0.5 / 1024 to
    // 31.5 / 1024, the centres of its outer texels, so linear filtering does not reach the
    // neighbours. t runs opposite to the page's y, hence S minus y.
    const f32 S = (f32)size, h = 1.0f / (2.0f * S);
    f32 st[4] = {(iSourceX + srcTL.x) / S + h, (S - (iSourceY + srcTL.y)) / S - h, (iSourceX + srcBR.x) / S - h,
                 (S - (iSourceY + srcBR.y)) / S + h};
    if (m_bClipEnabled && !ClipQuad(m_clip, xy, st))
        return false;
    if (!bOpaque) {
        // Premultiplied texels already contain colour times alpha, and GL_SRC_ALPHA would multiply
        // by alpha again: 0.5 would turn into 0.25 at alpha 0.5. At any vertex alpha other than
        // exactly 1 the pending factors are used.
        const bool bPremultipliedOpaque = bPremultiplied && a == 1.0f;
        const i32 src = bPremultipliedOpaque ? (i32)GL_ONE : m_iBlendSrc;
        const i32 dst = bPremultipliedOpaque ? (i32)GL_ONE_MINUS_SRC_ALPHA : m_iBlendDst;
        const i32 texture = (i32)vyoTexturePages::GetTextureName(iPage);
        // QuadCount is taken before the write, so it is the index of the quad about to be added.
        if (!AddToRecord({eBatchKind_Textured, QuadCount(buffer), 1, texture, src, dst}, true))
            return false;
    }
    const u8 rgba[4] = {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
    WriteQuad(buffer, xy, st, bRotated, rgba);
    StepDepth();
    return true;
}

// Shares the buffer with textured quads, which keeps every record's quads in one unbroken range.
// The clip rectangle is not applied.
bool vyoSpriteBatcher::AddSolidRect(vyoPoint topLeft, vyoPoint bottomRight, f32 r, f32 g, f32 b, f32 a)
{
    if (m_shared.used + 4 > m_shared.capacity && !GrowQuads(m_shared))
        return false;
    // A blend set for this rectangle opens its own record, as it does for
    // textured quads; otherwise the blend would land on a later primitive.
    if (!AddToRecord({eBatchKind_Solid, QuadCount(m_shared), 1, -1, m_iBlendSrc, m_iBlendDst}, true))
        return false;
    const f32 xy[4] = {(f32)topLeft.x, (f32)topLeft.y, (f32)bottomRight.x, (f32)bottomRight.y};
    const f32 st[4] = {0, 0, 0, 0};
    const u8 rgba[4] = {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
    WriteQuad(m_shared, xy, st, false, rgba);
    StepDepth();
    return true;
}

// Each end has its own colour. Lines use the default blend factors whatever SetBlendFunc has set,
// so their records are compared by texture value alone.
bool vyoSpriteBatcher::AddLine(f32 x1, f32 y1, f32 x2, f32 y2, f32 r1, f32 g1, f32 b1, f32 a1, f32 r2, f32 g2,
                               f32 b2, f32 a2)
{
    if (m_lines.used + 2 > m_lines.capacity && !GrowLines(m_lines))
        return false;
    if (!AddToRecord({eBatchKind_Lines, m_lines.used / 2, 1, -2, (i32)c_eDefaultSrc, (i32)c_eDefaultDst}, false))
        return false;
    vyoBatchVertex* v = &m_lines.vertices[(size_t)m_lines.used];
    v[0] = {x1, y1, m_fDepth, 0, 0, ToByte(r1), ToByte(g1), ToByte(b1), ToByte(a1)};
    v[1] = {x2, y2, m_fDepth, 0, 0, ToByte(r2), ToByte(g2), ToByte(b2), ToByte(a2)};
    m_lines.used += 2;
    StepDepth();
    return true;
}

// For first quad 16380 and count 10, the loop draws 4 quads from run 0 and then 6 from the start
// of run 1. Moving the vertex pointer to the run's start lets each run reuse the same indices from
// 0.
void vyoSpriteBatcher::DrawQuadRange(const vyoPrimitiveBuffer& buffer, i32 iFirstQuad, i32 iQuadCount)
{
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.indexBuffer);
    while (iQuadCount > 0) {
        const i32 run = iFirstQuad / SpriteBatcher_c_iMaxIndexedQuads;
        const i32 local = iFirstQuad % SpriteBatcher_c_iMaxIndexedQuads;
        i32 n = SpriteBatcher_c_iMaxIndexedQuads - local;
        if (n > iQuadCount)
            n = iQuadCount;
        PointArrays(&buffer.vertices[(size_t)run * c_iVerticesPerIndexRun]);
        // With an index buffer bound, the last argument is a byte offset into it, not an address.
        glDrawElements(GL_TRIANGLES, n * 6, GL_UNSIGNED_SHORT, (const void*)(uintptr_t)(local * 6 * sizeof(u16)));
        iFirstQuad += n;
        iQuadCount -= n;
    }
}

void vyoSpriteBatcher::DrawRecord(const vyoBatchRecord& record)
{
    // Solid is 1 and lines are 3, so this bit is set for both untextured kinds and clear for
    // textured quads.
    const bool bUntextured = (record.kind & eBatchKind_Solid) != 0;
    if (bUntextured)
        glDisable(GL_TEXTURE_2D);
    else
        glBindTexture(GL_TEXTURE_2D, (GLuint)record.texture);
    if (record.kind == eBatchKind_Lines) {
        PointArrays(m_lines.vertices.get());
        glDrawArrays(GL_LINES, record.first * 2, record.count * 2);
    } else
        DrawQuadRange(m_shared, record.first, record.count);
    if (bUntextured)
        glEnable(GL_TEXTURE_2D);
}

// An opaque quad submitted after a blended one is drawn before it but lies nearer, so the depth
// test keeps the blended one from covering it.
void vyoSpriteBatcher::Flush()
{
    glDisable(GL_BLEND);
    for (i32 page = 0; page < TexturePages_c_iMaxPages; ++page) {
        const vyoPrimitiveBuffer& b = m_pageBuffers[page];
        if (b.used == 0 || !vyoTexturePages::IsOpaque(page))
            continue;
        glBindTexture(GL_TEXTURE_2D, vyoTexturePages::GetTextureName(page));
        DrawQuadRange(b, 0, QuadCount(b));
    }
    if (m_iRecordCount > 0) {
        glEnable(GL_BLEND);
        // These mirror the factors GL holds now, which the constructor and the end of this method
        // keep at the default; glBlendFunc is then called only when a record differs from the one
        // before.
        i32 src = (i32)c_eDefaultSrc, dst = (i32)c_eDefaultDst;
        for (i32 i = 0; i < m_iRecordCount; ++i) {
            const vyoBatchRecord& r = m_pRecords[i];
            if (r.srcFactor != src || r.dstFactor != dst) {
                src = r.srcFactor;
                dst = r.dstFactor;
                glBlendFunc((GLenum)src, (GLenum)dst);
            }
            DrawRecord(r);
        }
        glDisable(GL_BLEND);
        if (src != (i32)c_eDefaultSrc || dst != (i32)c_eDefaultDst)
            glBlendFunc(c_eDefaultSrc, c_eDefaultDst);
    }
    // Leaves no index buffer bound, so that later glDrawElements calls elsewhere can pass client
    // pointers.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}
