/*
 * Checks the reading of PVR texture files in three stages: the header check on bytes in memory,
 * the upload to OpenGL ES, and the drawn result of a page loaded from disk. Files are built with
 * atlas::MakePvrRaw and then damaged on purpose where a refusal is expected. The header tests need
 * no graphics context; the PvrUpload tests do and get theirs from GLTestContext. The last test
 * uses the upload from memory as its reference for the upload in bands from a file.
 */
#include "atlas/PvrWriter.h"
#include "graphics/vyoTexture.h"
#include "support/GLTestContext.h"
#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {

// Writes the value lowest byte first, the byte order of the header fields; at + 3 must lie inside
// the file.
void Set32(std::vector<u8>& f, size_t at, u32 v)
{
    for (int i = 0; i < 4; ++i)
        f[at + i] = (u8)(v >> (8 * i));
}

// A valid 8 x 8 file of the format, with enough data.
std::vector<u8> ValidPvr(u32 format, u32 bpp, u32 alphaMask)
{
    // 256 bytes suit 32 bits per pixel and are more than the smaller formats need, so one buffer
    // serves them all.
    std::vector<u8> level((size_t)8 * 8 * 4, 0x7F);
    return atlas::MakePvrRaw(format, 8, 8, bpp, alphaMask, level);
}

struct Lie {
    const char* what;
    size_t offset; // header field to overwrite; SIZE_MAX: cut the file instead
    u32 value;
    ePvrCheck expected;
};

} // namespace

TEST(PvrHeader, RefusesEveryBrokenFieldAndLyingSizes)
{
    // The header takes 52 bytes and the valid image 8 * 8 * 4 = 256. A width of 16 would need 512
    // bytes, a claim of 257 exceeds the file, and one of 255 is too small for the image. Cutting
    // to 52 + 100 leaves a whole header with too little data, while 40 bytes do not even hold the
    // header.
    const Lie lies[] = {
        {"header length 44", 0, 44, ePvrCheck_HeaderLength},
        {"tag", 44, 0x21525651, ePvrCheck_Tag},
        {"one mipmap", 12, 1, ePvrCheck_Mipmaps},
        {"cube map", 16, 0x1000 | 0x12, ePvrCheck_CubeMap},
        {"format 0x14", 16, 0x14, ePvrCheck_Format},
        {"format 0x15", 16, 0x15, ePvrCheck_Format},
        {"format 0x17", 16, 0x17, ePvrCheck_Format},
        {"format 0x1A", 16, 0x1A, ePvrCheck_Format},
        {"format 0x0D", 16, 0x0D, ePvrCheck_Format},
        {"width 0", 8, 0, ePvrCheck_Size},
        {"height 8192", 4, 8192, ePvrCheck_Size},
        {"data size beyond the file", 20, 8 * 8 * 4 + 1, ePvrCheck_DataSize},
        {"data size too small for the image", 20, 8 * 8 * 4 - 1, ePvrCheck_DataSize},
        {"dimensions larger than the data", 8, 16, ePvrCheck_DataSize},
        {"file cut inside the data", SIZE_MAX, 52 + 100, ePvrCheck_DataSize},
        {"file cut inside the header", SIZE_MAX, 40, ePvrCheck_Short},
    };
    for (const Lie& lie : lies) {
        std::vector<u8> f = ValidPvr(0x12, 32, 0xFF000000u);
        // Proves that the untouched file passes, so the refusal below is due to the one changed
        // field or the cut.
        ASSERT_EQ(vyoTexture::CheckPvr(f.data(), f.size()), ePvrCheck_Ok);
        if (lie.offset == SIZE_MAX)
            f.resize(lie.value);
        else
            Set32(f, lie.offset, lie.value);
        EXPECT_EQ(vyoTexture::CheckPvr(f.data(), f.size()), lie.expected) << lie.what;
    }
    // Bits above the format byte other than the cube map are ignored.
    std::vector<u8> f = ValidPvr(0x12 | 0x8000, 32, 0);
    EXPECT_EQ(vyoTexture::CheckPvr(f.data(), f.size()), ePvrCheck_Ok);
}

TEST(PvrHeader, PvrtcNeedsPowerOfTwoSidesAndWholeBlocks)
{
    std::vector<u8> blocks(64, 0);
    // A width of 12 is a multiple of the 4-pixel block but no power of two, and is refused for its
    // size before the amount of data matters.
    std::vector<u8> f = atlas::MakePvrRaw(0x19, 12, 8, 4, 0, blocks);
    EXPECT_EQ(vyoTexture::CheckPvr(f.data(), f.size()), ePvrCheck_Size);
    // An 8 x 8 image at 4 bpp is 2 x 2 blocks of 8 bytes.
    f = atlas::MakePvrRaw(0x19, 8, 8, 4, 0, std::vector<u8>(16, 0));
    // Four blocks of 8 bytes need 32 bytes, so 16 are refused and 32 accepted.
    EXPECT_EQ(vyoTexture::CheckPvr(f.data(), f.size()), ePvrCheck_DataSize);
    f = atlas::MakePvrRaw(0x19, 8, 8, 4, 0, std::vector<u8>(32, 0));
    EXPECT_EQ(vyoTexture::CheckPvr(f.data(), f.size()), ePvrCheck_Ok);
}

TEST(PvrHeader, CompressedSizeGivenToGlCountsWholeBlocks)
{
    vyoPvrHeader h;
    h.width = h.height = 4;
    h.formatFlags = 0x19;
    // At least 2 x 2 blocks are counted: a 4 x 4 image fills one 8-byte block by its pixels, yet
    // its level is 32 bytes. At 64 x 64 and 2 bits per pixel the minimum no longer matters: 64 *
    // 64 * 2 / 8 = 1024.
    EXPECT_EQ(vyoTexture::LevelSize(h), 32u);
    h.formatFlags = 0x18;
    EXPECT_EQ(vyoTexture::LevelSize(h), 32u);
    h.width = h.height = 64;
    EXPECT_EQ(vyoTexture::LevelSize(h), 1024u);
}

class PvrUpload : public GLTestContext {};

TEST_F(PvrUpload, EveryAcceptedFormatUploadsWithItsOpacity)
{
    // Opacity follows the alpha mask, not the format alone: 0x18 and 0x19 appear with mask 0 as
    // opaque and with mask 1 as translucent.
    struct Case {
        u32 format, bpp, alphaMask;
        bool opaque;
    } cases[] = {
        {0x10, 16, 0xF, false}, {0x11, 16, 1, false},  {0x12, 32, 0xFF000000u, false}, {0x13, 16, 0, true},
        {0x16, 8, 0xFF, false}, {0x18, 2, 0, true},    {0x18, 2, 1, false},            {0x19, 4, 0, true},
        {0x19, 4, 1, false},
    };
    for (const Case& c : cases) {
        std::vector<u8> f = ValidPvr(c.format, c.bpp, c.alphaMask);
        u32 name = 0;
        // Starts with the wrong answer, so the check fails if UploadPvr does not write the flag.
        bool opaque = !c.opaque;
        EXPECT_TRUE(vyoTexture::UploadPvr(f.data(), f.size(), name, opaque)) << std::hex << c.format;
        EXPECT_NE(name, 0u);
        EXPECT_EQ(opaque, c.opaque) << std::hex << c.format << " mask " << c.alphaMask;
        glDeleteTextures(1, &name);
    }
}

TEST_F(PvrUpload, RefusedFileLeavesNoTexture)
{
    std::vector<u8> f = ValidPvr(0x12, 32, 0);
    // Leaves the 52-byte header and 8 bytes of data.
    f.resize(60);
    u32 name = 0;
    bool opaque = false;
    EXPECT_FALSE(vyoTexture::UploadPvr(f.data(), f.size(), name, opaque));
    EXPECT_EQ(name, 0u);
    vyoTexture missing("/nonexistent/tp0.pvr");
    EXPECT_EQ(missing.GetName(), 0u);
    EXPECT_FALSE(missing.IsOpaque());
}

namespace {

// The texture drawn 1:1 into the window's bottom-left corner with nearest
// sampling, read back row by row from the bottom (texture row 0 first).
std::vector<u32> DrawnTexels(u32 name, i32 w, i32 h)
{
    // With identity matrices the quad from -1 to 1 fills exactly this viewport, so each texel
    // covers one pixel. The image must fit into the window, since pixels read from outside it are
    // undefined.
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Blending off and GL_REPLACE below let the texel's own colour and alpha reach the framebuffer
    // unchanged.
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The default minifying filter expects mipmaps; a texture with a single level would count as
    // incomplete and not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    const GLfloat aVertices[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    const GLfloat aTexels[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, aVertices);
    glTexCoordPointer(2, GL_FLOAT, 0, aTexels);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
    std::vector<u32> texels((size_t)w * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

// A page read from its file is uploaded a band of rows at a time; what it
// draws must be what the same bytes uploaded whole draw. The sizes span
// several bands and rows padded to the 8-byte stride.
TEST_F(PvrUpload, AFileUploadedInBandsDrawsLikeTheWholeImage)
{
    struct Case {
        u32 format, bpp, alphaMask;
        i32 w, h, bytesPerPixel;
    } cases[] = {
        {0x12, 32, 0xFF000000u, 256, 300, 4}, // 64 rows a band: five bands
        {0x13, 16, 0, 131, 520, 2},           // 262-byte rows padded to 264
        {0x10, 16, 0xF, 7, 9, 2},             // one band, a padded row
        {0x16, 8, 0xFF, 600, 500, 1},
    };
    // One path serves all cases: each full file overwrites the cut one left by the case before.
    const std::string path = std::string(KH_TEST_TMP) + "/banded-page.pvr";
    for (const Case& c : cases) {
        // Rounds the row up to a multiple of 8: 131 * 2 = 262 gives (262 + 7) / 8 * 8 = 264.
        const size_t row = (size_t)c.w * c.bytesPerPixel, stride = (row + 7) / 8 * 8;
        // The last row carries no padding: for 131 x 520 that is 264 * 519 + 262 = 137278 bytes.
        std::vector<u8> level(stride * (c.h - 1) + row);
        // A fixed, scattered byte pattern, so a shifted, repeated or skipped row changes the
        // picture and a failure repeats on the next run.
        for (size_t i = 0; i < level.size(); ++i)
            level[i] = (u8)((i * 2654435761u) >> 13);
        const std::vector<u8> file = atlas::MakePvrRaw(c.format, c.w, c.h, c.bpp, c.alphaMask, level);
        ASSERT_TRUE(atlas::WriteFile(path, file));
        u32 whole = 0;
        bool opaque = false;
        ASSERT_TRUE(vyoTexture::UploadPvr(file.data(), file.size(), whole, opaque)) << std::hex << c.format;
        const std::vector<u32> expected = DrawnTexels(whole, c.w, c.h);
        glDeleteTextures(1, &whole);

        vyoTexture banded(path.c_str());
        ASSERT_NE(banded.GetName(), 0u) << std::hex << c.format;
        EXPECT_EQ(banded.IsOpaque(), opaque);
        EXPECT_EQ(banded.GetWidth(), c.w);
        EXPECT_EQ(banded.GetHeight(), c.h);
        const std::vector<u32> drawn = DrawnTexels(banded.GetName(), c.w, c.h);
        // Mismatches are counted rather than checked one by one, which could print 300000 failures
        // for the 600 x 500 case.
        size_t uDiffering = 0;
        for (size_t i = 0; i < drawn.size(); ++i)
            uDiffering += drawn[i] != expected[i];
        EXPECT_EQ(uDiffering, 0u) << std::hex << c.format << std::dec << " " << c.w << " x " << c.h;

        // The same file cut short in its last band leaves no texture.
        std::vector<u8> cut = file;
        // One missing byte is enough: bands uploaded before the end is reached must not leave a
        // half-filled texture behind.
        cut.resize(cut.size() - 1);
        ASSERT_TRUE(atlas::WriteFile(path, cut));
        EXPECT_EQ(vyoTexture(path.c_str()).GetName(), 0u);
    }
}

} // namespace
