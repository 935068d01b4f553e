/*
 * Supplies colour arithmetic, repeatable pseudo-random numbers, Cairo shapes and the pixel
 * read-out for drawn pictures. RoundRect, Ellipse and TopPath only add to the current path, which
 * the caller then fills or strokes, while ContactShadow, Glow and DrawBox paint at once. The
 * painting helpers leave their own source set on the context, so a caller sets its colour again
 * afterwards. Surface owns the image and its context, and Pixels turns the finished drawing into
 * straight-alpha values.
 */
#include "art/ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace art {

// Linear and not clamped: t = 0 gives a, t = 1 gives b, and a t outside that range runs past them.
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Shade(Rgb c, double f)
{
    if (f <= 1.0)
        return {c.r * f, c.g * f, c.b * f};
    // Above 1 the excess is the share of white mixed in, at most all of it. Shade(0.5 grey, 1.12)
    // gives 0.5 + 0.5 * 0.12 = 0.56.
    return Mix(c, {1, 1, 1}, std::min(1.0, f - 1.0));
}

Rgb Grey(Rgb c, double amount)
{
    // The weights add up to 1, so a colour that is already grey stays as it is.
    const double y = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return Mix(c, {y, y, y}, amount);
}

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c)
{
    // Relies on unsigned 32-bit wrap-around. The arguments are folded in one after another, so
    // their order matters; changing any constant moves everything scattered by it.
    uint32_t h = 2166136261u;
    for (uint32_t v : {a, b, c}) {
        h ^= v + 0x9E3779B9u + (h << 6) + (h >> 2);
        h *= 16777619u;
    }
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// Keeps 24 bits and divides by 2^24, so the result can be 0 but stays below 1.
double Unit(uint32_t a, uint32_t b, uint32_t c) { return (Hash(a, b, c) & 0xFFFFFF) / double(0x1000000); }

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // A radius over half the shorter side would make the corners overlap: for 10 x 4 a radius of 5
    // becomes 2.
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    // Without a new sub-path Cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A zero scale would put the Cairo context into an error state, after which it draws nothing
    // more.
    if (rx <= 0 || ry <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restored before the caller strokes, so the line width is not stretched with the circle. The
    // path itself keeps its shape.
    cairo_restore(cr);
}

void ContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    if (rx <= 0 || ry <= 0)
        return;
    // A unit radial ramp, stretched over the ellipse by the pattern's matrix.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0, 0, 0, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_matrix_t m;
    // A pattern matrix maps from the drawing to the pattern, hence the inverse scale and the
    // negative offset. The point (cx + rx, cy) lands on (1, 0), where the ramp reaches zero.
    cairo_matrix_init_scale(&m, 1 / rx, 1 / ry);
    cairo_matrix_translate(&m, -cx, -cy);
    cairo_pattern_set_matrix(p, &m);
    Ellipse(cr, cx, cy, rx, ry);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Drops this function's reference only; the context keeps the pattern until another source is
    // set.
    cairo_pattern_destroy(p);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha)
{
    // The ramp runs between y0 and y1 whatever the path covers; beyond them the end colours
    // continue.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a0)
{
    if (r <= 0)
        return;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a0);
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, a0 * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

namespace {

void Quad(cairo_t* cr, const double p[8])
{
    cairo_move_to(cr, p[0], p[1]);
    for (int i = 2; i < 8; i += 2)
        cairo_line_to(cr, p[i], p[i + 1]);
    cairo_close_path(cr);
}

} // namespace

void TopPath(cairo_t* cr, const Box& b)
{
    // The back edge is shifted sideways and up, and up is negative y. With x 10, y 100, w 40, h
    // 30, d 20 and side 1, dx is 6, dy is -11 and top is 70, so the corners are (10, 70), (50,
    // 70), (56, 59) and (16, 59).
    const double dx = b.side * c_dDepthX * b.d, dy = -c_dDepthY * b.d, top = b.y - b.h;
    const double q[8] = {b.x, top, b.x + b.w, top, b.x + b.w + dx, top + dy, b.x + dx, top + dy};
    Quad(cr, q);
}

void DrawBox(cairo_t* cr, const Box& b, Rgb c)
{
    const double dx = b.side * c_dDepthX * b.d, dy = -c_dDepthY * b.d, top = b.y - b.h;
    // The visible side hangs on the right edge of the front for side +1, otherwise on the left
    // edge.
    const double sideX = b.side > 0 ? b.x + b.w : b.x;
    const double side[8] = {sideX, b.y, sideX + dx, b.y + dy, sideX + dx, top + dy, sideX, top};
    Quad(cr, side);
    SetColour(cr, Shade(c, 0.62));
    cairo_fill(cr);
    cairo_rectangle(cr, b.x, top, b.w, b.h);
    FillVertical(cr, top, b.y, Shade(c, 0.9), Shade(c, 0.74));
    TopPath(cr, b);
    SetColour(cr, Shade(c, 1.12));
    cairo_fill(cr);
    // A fine darker edge where the faces meet, so the box reads at any zoom.
    cairo_set_line_width(cr, std::max(0.35, std::min(b.w, b.h) * 0.04));
    SetColour(cr, Shade(c, 0.45), 0.6);
    cairo_move_to(cr, b.x, top);
    cairo_line_to(cr, b.x + b.w, top);
    cairo_stroke(cr);
}

Surface::Surface(int w, int h) : m_w(w), m_h(h)
{
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    m_cr = cairo_create(m_surface);
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GOOD);
}

Surface::~Surface()
{
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

std::vector<uint32_t> Surface::Pixels()
{
    // Cairo may hold back drawing, so it must be flushed before the memory is read directly.
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    std::vector<uint32_t> out((size_t)m_w * m_h);
    for (int y = 0; y < m_h; ++y) {
        // Rows are stride bytes apart, which need not equal the width times four.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + (size_t)y * stride);
        for (int x = 0; x < m_w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a == 0) {
                r = g = b = 0;
            } else if (a < 255) {
                // Undoes the premultiplication with rounding: a stored 64 at alpha 128 gives (64 *
                // 255 + 64) / 128 = 128. The cap holds the result within a byte.
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            // Red and blue change places here, from Cairo's 0xAARRGGBB to 0xAABBGGRR.
            out[(size_t)y * m_w + x] = r | (g << 8) | (b << 16) | (a << 24);
        }
    }
    return out;
}

} // namespace art
