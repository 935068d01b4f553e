/*
 * Checks finished pictures, writes their hit masks and lays out a numbered contact sheet for
 * viewing. CheckPicture answers with a reason for refusal, or an empty string when the picture
 * passes. WriteMask samples the stored pixels at drawn size and saves the opaque runs of each row.
 * MakeThumb copies a reduced picture into plain memory, still in Cairo's premultiplied format, so
 * that WriteContactSheet can later wrap the same pixels as a surface without converting them.
 */
#include "art/ArtStage.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace art {

namespace {

constexpr uint32_t c_uMaxSide = 2048;
constexpr int c_iThumb = 72;   // the side of a picture on the contact sheet
constexpr int c_iLabel = 12;   // the line under it with the id
constexpr int c_iSheetColumns = 40;

// A number drawn in seven-segment strokes, so that the sheet needs no font.
void DrawNumber(cairo_t* cr, double x, double y, double h, int n)
{
    // Segments a-g of each digit as bits, a the top, going clockwise, g the middle.
    static constexpr unsigned char c_digits[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // The number must not be negative, as each character is used as an index into the digit table.
    const std::string text = std::to_string(n);
    const double w = h * 0.5;
    cairo_set_line_width(cr, std::max(1.0, h * 0.14));
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned bits = c_digits[text[i] - '0'];
        const double l = x + i * (w + h * 0.3), r = l + w, t = y, m = y + h / 2, b = y + h;
        // The strokes stand in the order of the bits, a to g, so seg[k] belongs to bit k.
        const double seg[7][4] = {{l, t, r, t}, {r, t, r, m}, {r, m, r, b}, {l, b, r, b}, {l, m, l, b}, {l, t, l, m}, {l, m, r, m}};
        for (int k = 0; k < 7; ++k)
            if (bits & (1u << k)) {
                cairo_move_to(cr, seg[k][0], seg[k][1]);
                cairo_line_to(cr, seg[k][2], seg[k][3]);
            }
    }
    cairo_stroke(cr);
}

} // namespace

std::string CheckPicture(const khi::Image& img, bool bMayBeEmpty)
{
    if (img.width == 0 || img.height == 0)
        return "no pixels";
    if (img.width > c_uMaxSide || img.height > c_uMaxSide)
        return "larger than an atlas page";
    // A drawn size of 0 means none was given, and that side is then not compared.
    if ((img.drawnWidth && img.width > img.drawnWidth) || (img.drawnHeight && img.height > img.drawnHeight))
        return "stored larger than it is drawn";
    if (bMayBeEmpty)
        return "";
    for (uint32_t px : img.rgba)
        if (px >> 24)
            return "";
    return "empty: fully transparent";
}

bool WriteMask(const khi::Image& img, const std::filesystem::path& path)
{
    const int dw = (int)(img.drawnWidth ? img.drawnWidth : img.width);
    const int dh = (int)(img.drawnHeight ? img.drawnHeight : img.height);
    // The file starts with one word per drawn row: the index of the row's first run, or 0xFFFF for
    // a row with nothing opaque.
    std::vector<uint16_t> words((size_t)dh, 0xFFFF);
    for (int y = 0; y < dh; ++y) {
        // Picks the stored row for a drawn one by integer scaling: with 50 stored and 100 drawn
        // rows, row 99 reads row 49.
        const int py = y * (int)img.height / dh;
        const size_t start = words.size();
        auto opaque = [&](int xx) { return (img.rgba[(size_t)py * img.width + xx * (int)img.width / dw] >> 24) != 0; };
        // A run keeps its start in 10 bits, so columns from 1024 on are left out of the mask.
        for (int x = 0; x < dw && x < 1024;) {
            if (!opaque(x)) {
                ++x;
                continue;
            }
            int len = 0;
            while (x + len < dw && x + len < 1024 && len < 63 && opaque(x + len))
                ++len;
            // Start in the low 10 bits, length in the high 6, so a longer stretch is split. Pixels
            // 0 to 99 become 0 | 63 << 10 = 64512 and 63 | 37 << 10 = 37951.
            words.push_back((uint16_t)(x | (len << 10)));
            x += len;
        }
        if (words.size() > start) {
            // Zero ends the row. No run can look like it, because a run has a length of at least
            // 1.
            words.push_back(0);
            words[y] = (uint16_t)start;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // Row indices are 16-bit, so a longer table could not be addressed. The limit also keeps a
    // real index from equalling the 0xFFFF mark.
    if (words.size() > 0xFFFF)
        return false;
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f)
        return false;
    for (uint16_t w : words) {
        // Low byte first, whatever the byte order of the machine running the tool.
        unsigned char b[2] = {(unsigned char)(w & 0xFF), (unsigned char)(w >> 8)};
        std::fwrite(b, 1, 2, f);
    }
    return std::fclose(f) == 0;
}

Thumb MakeThumb(Surface& picture, int id, const std::string& entry)
{
    Thumb t;
    t.id = id;
    t.entry = entry;
    // Shrinks to fit but never enlarges: 144 x 36 gets the factor 0.5 and becomes 72 x 18.
    const double s = std::min(1.0, std::min((double)c_iThumb / picture.Width(), (double)c_iThumb / picture.Height()));
    // A very thin picture would round down to 0, so at least one pixel is kept each way.
    t.w = std::max(1, (int)(picture.Width() * s));
    t.h = std::max(1, (int)(picture.Height() * s));
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.w, t.h);
    cairo_t* cr = cairo_create(small);
    // Must come before the source is set, because Cairo fixes the source to the scale in force at
    // that moment.
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, picture.Raw(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(small);
    const unsigned char* data = cairo_image_surface_get_data(small);
    const int stride = cairo_image_surface_get_stride(small);
    t.argb.resize((size_t)t.w * t.h);
    // Copied row by row to drop any stride padding; the contact sheet counts on rows of exactly
    // t.w * 4 bytes.
    for (int y = 0; y < t.h; ++y)
        std::copy_n(reinterpret_cast<const uint32_t*>(data + (size_t)y * stride), t.w, &t.argb[(size_t)y * t.w]);
    cairo_surface_destroy(small);
    return t;
}

bool WriteContactSheet(const std::vector<Thumb>& thumbs, const std::string& path)
{
    const int pitchX = c_iThumb + 6, pitchY = c_iThumb + c_iLabel + 6;
    // Rounded up, so 41 pictures take two rows. An empty list gives 0, which is raised to 1 below
    // so that the sheet has a height.
    const int rows = ((int)thumbs.size() + c_iSheetColumns - 1) / c_iSheetColumns;
    Surface sheet(c_iSheetColumns * pitchX, std::max(1, rows) * pitchY);
    cairo_t* cr = sheet.Cr();
    SetColour(cr, {0.78, 0.80, 0.82});
    cairo_paint(cr);
    for (size_t i = 0; i < thumbs.size(); ++i) {
        const Thumb& t = thumbs[i];
        // Picture 41 is in column 1 of row 1, at x = 78 + 3 = 81 and y = 90 + 3 = 93.
        const int x = (int)(i % c_iSheetColumns) * pitchX + 3, y = (int)(i / c_iSheetColumns) * pitchY + 3;
        // A checker under each picture shows what is transparent.
        for (int cy = 0; cy < c_iThumb; cy += 8)
            for (int cx = 0; cx < c_iThumb; cx += 8) {
                SetColour(cr, ((cx + cy) / 8) % 2 ? Rgb{0.9, 0.9, 0.9} : Rgb{0.7, 0.7, 0.7});
                cairo_rectangle(cr, x + cx, y + cy, 8, 8);
                cairo_fill(cr);
            }
        // Borrows the thumb's memory instead of copying it, so the thumbs must stay alive and
        // unchanged while the sheet is drawn. The cast drops const, but the surface is only read.
        cairo_surface_t* img = cairo_image_surface_create_for_data(
            (unsigned char*)t.argb.data(), CAIRO_FORMAT_ARGB32, t.w, t.h, t.w * 4);
        cairo_set_source_surface(cr, img, x + (c_iThumb - t.w) / 2, y + (c_iThumb - t.h) / 2);
        cairo_paint(cr);
        cairo_surface_destroy(img);
        // Also replaces the picture as the source, which releases the context's last hold on the
        // borrowed pixels.
        SetColour(cr, {0.1, 0.1, 0.15});
        DrawNumber(cr, x + 2, y + c_iThumb + 2, c_iLabel - 4, t.id);
    }
    return cairo_surface_write_to_png(sheet.Raw(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace art
