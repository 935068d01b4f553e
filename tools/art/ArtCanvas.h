#pragma once
// The drawing surface of the art tool: a Cairo image surface with the few
// shape helpers every painter shares, and the conversion of its
// premultiplied pixels into the staged-image layout (0xAABBGGRR, straight
// alpha). Cairo's software rasteriser gives the same bytes on every run.
#include <cairo.h>
#include <cstdint>
#include <vector>

namespace art {

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Shade(Rgb c, double factor); // factor < 1 darker, > 1 lighter
Rgb Grey(Rgb c, double amount);  // towards its own grey
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// A small deterministic hash, for the scatter of stains, leaves and stars.
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
double Unit(uint32_t a, uint32_t b = 0, uint32_t c = 0); // 0..1

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A soft contact shadow on the floor under a piece.
void ContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path with a vertical gradient from top to bottom colour.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
// A radial glow: alpha a0 at the centre fading to nothing at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a0);

// A box standing on the floor in the game's three-quarter view: its front
// face upright, its top seen from above, one side showing towards the
// viewer's right (side +1) or left (side -1). (x, y) is the front bottom
// left corner; depth runs back and up the picture.
struct Box {
    double x, y, w, d, h;
    int side;
};
constexpr double c_dDepthX = 0.30; // of the depth, sideways
constexpr double c_dDepthY = 0.55; // of the depth, up the picture
void DrawBox(cairo_t* cr, const Box& b, Rgb c);
// The path of the box's top face only (for patterns laid on it).
void TopPath(cairo_t* cr, const Box& b);

class Surface {
public:
    Surface(int w, int h);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    cairo_t* Cr() { return m_cr; }
    int Width() const { return m_w; }
    int Height() const { return m_h; }
    // Straight-alpha pixels 0xAABBGGRR, top row first.
    std::vector<uint32_t> Pixels();
    cairo_surface_t* Raw() { return m_surface; }

private:
    int m_w, m_h;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

} // namespace art
