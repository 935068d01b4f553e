#pragma once
// Collects every primitive of a frame (textured quads from atlas pages,
// filled rectangles, lines) in vertex arrays and draws them at the end of
// the frame with few GL calls. Quads of opaque pages go to their page's
// buffer and are drawn first without blending; everything else is drawn
// afterwards in submission order with blending. Each primitive is a little
// nearer than the one before, so the depth test keeps the painter's order
// across both passes.
#include "core/vyoTypes.h"
#include "graphics/vyoTexturePages.h"
#include <memory>

// The vertex layout handed to GL (24 bytes).
struct vyoBatchVertex {
    f32 x, y, z;
    f32 s, t;
    u8 r, g, b, a;
};
static_assert(sizeof(vyoBatchVertex) == 24, "GL reads vertices with stride 24");

enum eBatchKind {
    eBatchKind_Textured = 0,
    eBatchKind_Solid = 1, // untextured quads
    eBatchKind_Lines = 3,
};

// One draw call of the blended pass.
struct vyoBatchRecord {
    i32 kind = 0;
    i32 first = 0;   // first quad in the shared buffer, or first line
    i32 count = 0;
    i32 texture = 0; // GL name; -1 solid quads, -2 lines
    i32 srcFactor = 0;
    i32 dstFactor = 0;
};

// Vertices of one buffer with the GL element-array buffer of its quads.
struct vyoPrimitiveBuffer {
    i32 growthStep = 32;  // in primitives
    std::unique_ptr<vyoBatchVertex[]> vertices;
    i32 capacity = 0;     // in vertices
    i32 used = 0;         // vertices written this frame
    u32 indexBuffer = 0;  // quads only
    i32 indexCapacity = 0;
    i32 indicesUsed = 0;
};

constexpr f32 SpriteBatcher_c_fDepthStep = 0.00001f;
constexpr i32 SpriteBatcher_c_iRecordStep = 32;
// 16-bit indices address 65536 vertices: the draw of a larger buffer is split
// into runs of this many quads.
constexpr i32 SpriteBatcher_c_iMaxIndexedQuads = 16384;

class vyoSpriteBatcher {
public:
    // Needs a current GL context.
    vyoSpriteBatcher();
    ~vyoSpriteBatcher();
    vyoSpriteBatcher(const vyoSpriteBatcher&) = delete;
    vyoSpriteBatcher& operator=(const vyoSpriteBatcher&) = delete;

    void Reset();
    bool AddQuad(i32 iPage, i32 iSourceX, i32 iSourceY, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL,
                 vyoPoint srcBR, u8 uCentre, bool bPremultiplied, bool bRotated, f32 r, f32 g, f32 b, f32 a,
                 f32 fScale);
    bool AddSolidRect(vyoPoint topLeft, vyoPoint bottomRight, f32 r, f32 g, f32 b, f32 a);
    bool AddLine(f32 x1, f32 y1, f32 x2, f32 y2, f32 r1, f32 g1, f32 b1, f32 a1, f32 r2, f32 g2, f32 b2,
                 f32 a2);
    void Flush();

    void SetClipEnabled(bool bOn) { m_bClipEnabled = bOn; }
    void SetClipRect(vyoPoint topLeft, vyoPoint bottomRight);
    bool IsClipEnabled() const { return m_bClipEnabled; }
    const vyoRect& GetClipRect() const { return m_clip; }
    void SetBlendFunc(i32 iSrc, i32 iDst);

    // Read-only views for tests and benchmarks.
    f32 GetDepth() const { return m_fDepth; }
    i32 GetRecordCount() const { return m_iRecordCount; }
    const vyoBatchRecord& GetRecord(i32 i) const { return m_pRecords[i]; }
    const vyoPrimitiveBuffer& GetPageBuffer(i32 iPage) const { return m_pageBuffers[iPage]; }
    const vyoPrimitiveBuffer& GetSharedBuffer() const { return m_shared; }
    const vyoPrimitiveBuffer& GetLineBuffer() const { return m_lines; }
    i32 GetBlendSrc() const { return m_iBlendSrc; }
    i32 GetBlendDst() const { return m_iBlendDst; }

private:
    bool GrowQuads(vyoPrimitiveBuffer& buffer);
    bool GrowLines(vyoPrimitiveBuffer& buffer);
    bool GrowVertices(vyoPrimitiveBuffer& buffer, i32 iVerticesPerPrimitive);
    bool FillIndexBuffer(vyoPrimitiveBuffer& buffer);
    // Extends the last record when it draws the same texture (and, when
    // asked, with the same blend), else opens a new one.
    bool AddToRecord(const vyoBatchRecord& primitive, bool bSameFactors);
    bool OpenRecord(const vyoBatchRecord& primitive);
    void WriteQuad(vyoPrimitiveBuffer& buffer, const f32 xy[4], const f32 st[4], bool bRotated,
                   const u8 rgba[4]);
    void StepDepth();
    void DrawQuadRange(const vyoPrimitiveBuffer& buffer, i32 iFirstQuad, i32 iQuadCount);
    void DrawRecord(const vyoBatchRecord& record);

    vyoPrimitiveBuffer m_pageBuffers[TexturePages_c_iMaxPages];
    vyoPrimitiveBuffer m_shared;
    std::unique_ptr<vyoBatchRecord[]> m_pRecords;
    i32 m_iRecordCapacity = 0;
    i32 m_iRecordCount = 0;
    vyoPrimitiveBuffer m_lines;
    f32 m_fDepth = 1.0f;
    bool m_bClipEnabled = false;
    vyoRect m_clip = {0, 0, 0, 0};
    i32 m_iBlendSrc;
    i32 m_iBlendDst;
};
