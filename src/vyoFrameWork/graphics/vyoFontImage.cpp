/*
 * Turns an entry name into the picture that a bitmap font draws from. CreateFontImage hands the
 * name to the installed factory, or to the atlas factory while none is set. An atlas image holds
 * its own image data and sends each glyph to the current draw sink as one quad.
 */
#include "graphics/vyoFontImage.h"
#include "graphics/vyoDrawSink.h"
#include "graphics/vyoImage.h"

namespace {
vyoFontImageFactory s_pFactory = nullptr;
}

vyoFontImage* CreateFontImage(const char* szName)
{
    if (!szName)
        return nullptr;
    return s_pFactory ? s_pFactory(szName) : CreateAtlasFontImage(szName);
}

void SetFontImageFactory(vyoFontImageFactory pFactory)
{
    s_pFactory = pFactory;
}

// --- the texture-atlas font image ---------------------------------------------

namespace {

class vyoFontAtlasImage : public vyoFontImage {
public:
    explicit vyoFontAtlasImage(const char* szName) : m_data(szName) {}
    bool HasEntry() const { return m_data.GetEntry() != nullptr; }
    i32 GetWidth() const override { return m_data.GetDrawnWidth(); }
    i32 GetHeight() const override { return m_data.GetDrawnHeight(); }
    void DrawPart(const vyoRect& dst, const vyoRect& src, const vyoGlyphColor& color) override
    {
        // The destination is already at the text's scale, so the quad goes out uncentred at scale
        // 1.
        vyoDrawSink::Current()->DrawQuad(m_data.GetEntry(), vyoPoint(dst.x1, dst.y1), vyoPoint(dst.x2, dst.y2),
                                         vyoPoint(src.x1, src.y1), vyoPoint(src.x2, src.y2), 0, color.r, color.g,
                                         color.b, color.a, 1.0f);
    }

private:
    vyoImageData m_data;
};

} // namespace

vyoFontImage* CreateAtlasFontImage(const char* szName)
{
    vyoFontAtlasImage* pImage = new vyoFontAtlasImage(szName);
    // An image without an entry is deleted here, so the caller sees null.
    if (!pImage->HasEntry()) {
        delete pImage;
        return nullptr;
    }
    return pImage;
}
