// The three tiled backgrounds: menu paper, walnut table, slate floor.

#include "ArtKit.h"
#include "Pictures.h"

#include <cmath>
#include <numbers>

namespace Art {

namespace {

constexpr double Pi = std::numbers::pi;

// Height of a soft round dimple of radius R centred on (Cx, Cy); 0 outside.
double Dimple(double X, double Y, double Cx, double Cy, double R)
{
    const double d2 = ((X - Cx) * (X - Cx) + (Y - Cy) * (Y - Cy)) / (R * R);
    return d2 >= 1 ? 0 : -(1 - d2) * (1 - d2);
}

} // namespace

QImage MenuBackground(int Scale)
{
    // Warm mid-light linen: light enough for the maroon captions, dark enough
    // for the title's pale highlight to show.
    constexpr int Size = 256;
    constexpr int Cell = 64;
    QImage picture = NewPicture(Size * Scale, Size * Scale);
    const QColor base(206, 197, 178);

    // A faint pressed pattern of quincunxes, every other cell, like a
    // damask cloth: it tiles with the 256-pixel picture.
    auto height = [&](double x, double y) {
        const int cx = int(std::floor(x / Cell)), cy = int(std::floor(y / Cell));
        double h = 0;
        for (int ox = -1; ox <= 1; ++ox)
            for (int oy = -1; oy <= 1; ++oy) {
                const int gx = cx + ox, gy = cy + oy;
                const double mx = gx * Cell + Cell / 2.0 + ((gy & 1) ? Cell / 2.0 : 0);
                const double my = gy * Cell + Cell / 2.0;
                if (((gx + gy) & 1) != 0)
                    continue;
                constexpr double Spacing = 8.5;
                const double offsets[5][2] = {{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
                for (const auto& o : offsets)
                    h += Dimple(x, y, mx + o[0] * Spacing, my + o[1] * Spacing, 3.4);
                // A thin diamond frame around the pips.
                const double d = std::abs(x - mx) + std::abs(y - my);
                h += -0.35 * std::exp(-std::pow((d - 21) / 1.1, 2));
            }
        return h;
    };

    for (int py = 0; py < Size * Scale; ++py) {
        const double y = SampleAt(py, Scale);
        for (int px = 0; px < Size * Scale; ++px) {
            const double x = SampleAt(px, Scale);
            const double cloud = Fbm(x / 64.0, y / 64.0, 4, 4, 4, 11) - 0.5;
            const double weaveX = ValueNoise(x / 2.0, y / 16.0, 128, 16, 12) - 0.5;
            const double weaveY = ValueNoise(x / 16.0, y / 2.0, 16, 128, 13) - 0.5;
            const double gx = height(x + 0.5, y) - height(x - 0.5, y);
            const double gy = height(x, y + 0.5) - height(x, y - 0.5);
            // Light from the top left, as on the title's embossing.
            const double emboss = (-gx - gy) * 22;
            const double shade = 1 + cloud * 0.07 + (weaveX + weaveY) * 0.035;
            picture.setPixel(px, py,
                             Pack(base.red() * shade + emboss, base.green() * shade + emboss,
                                  base.blue() * shade + emboss * 0.9));
        }
    }
    return picture;
}

QImage ClassicTable(int Scale)
{
    // Walnut planks running across the window; four boards per tile, each
    // with its own grain and a butt joint at a staggered place.
    constexpr int Width = 512, Height = 256, Board = 64;
    QImage picture = NewPicture(Width * Scale, Height * Scale);
    const QColor dark(44, 26, 15), mid(88, 55, 32), light(126, 82, 48);
    const int joints[4] = {70, 330, 190, 450};
    const double tones[4] = {1.0, 0.92, 1.06, 0.96};

    for (int py = 0; py < Height * Scale; ++py) {
        const int y = PlainPixel(py, Scale);
        const double fy = SampleAt(py, Scale);
        const int board = y / Board;
        const int v = y % Board;
        const double fv = v + (fy - y);   // v at the device pixel's centre
        const std::uint32_t seed = 100 + 17 * board;
        for (int px = 0; px < Width * Scale; ++px) {
            const int x = PlainPixel(px, Scale);
            const double fx = SampleAt(px, Scale);
            const int u = ((x - joints[board]) % Width + Width) % Width;
            const double fu = u + (fx - x);
            const double warp = 22 * Fbm(fu / 110.0, fv / 30.0, 0, 0, 4, seed);
            const double phase = (fv + 9 * std::sin(fu / 140.0 + board * 1.7) + warp) / 6.5;
            const double ring = phase - std::floor(phase);
            // Early wood is soft and pale, the late-wood line narrow and dark.
            const double late = std::exp(-std::pow((ring - 0.8) / 0.09, 2));
            const double figure = Fbm(fu / 60.0, fv / 12.0, 0, 0, 3, seed + 5);
            const double pores = ValueNoise(fu / 9.0, fv / 0.9, 0, 0, seed + 9);
            double t = 0.55 + 0.45 * (figure - 0.5) - 0.42 * late - 0.12 * (pores > 0.82 ? 1 : 0);
            QColor c = t < 0.5 ? Mix(dark, mid, Clamp01(t * 2)) : Mix(mid, light, Clamp01(t * 2 - 1));
            double shade = tones[board];
            // Board edges: a dark gap, a soft highlight on the upper arris and a
            // shadow toward the lower one.
            if (v == 0)
                shade *= 0.35;
            else if (v == 1)
                shade *= 1.18;
            else if (v >= Board - 3)
                shade *= 0.9 - 0.05 * (v - (Board - 3));
            if (u == 0)
                shade *= 0.4;
            else if (u == 1)
                shade *= 1.15;
            else if (u == Width - 1)
                shade *= 0.8;
            // A faint varnish sheen across the boards.
            shade *= 1 + 0.05 * std::sin(2 * Pi * (fx / double(Width) + fy / double(Height)));
            picture.setPixel(px, py, Pack(c.red() * shade, c.green() * shade, c.blue() * shade));
        }
    }
    return picture;
}

QImage StoneFloor(int Scale)
{
    // Dark slate flags in a running bond, grey-blue so that the yellow status
    // lines stand out; the pale tray floor reads as a marble inlay.
    constexpr int Size = 256, Slab = 128, Grout = 3;
    QImage picture = NewPicture(Size * Scale, Size * Scale);
    const QColor slate(72, 79, 90), grout(28, 30, 34);

    for (int py = 0; py < Size * Scale; ++py) {
        const int y = PlainPixel(py, Scale);
        const double fy = SampleAt(py, Scale);
        const int row = y / Slab;
        const int ly = y % Slab;
        const int shift = (row & 1) ? Slab / 2 : 0;
        for (int px = 0; px < Size * Scale; ++px) {
            const int x = PlainPixel(px, Scale);
            const double fx = SampleAt(px, Scale);
            const int sx = ((x + shift) % Size);
            const int col = sx / Slab;
            const int lx = sx % Slab;
            const double tone = 0.88 + 0.24 * Lattice(col, row, 401);
            const double cloud = Fbm(fx / 64.0, fy / 64.0, 4, 4, 5, 402);
            const double ridge = 1 - std::abs(2 * Fbm(fx / 48.0, fy / 96.0, 5, 3, 4, 403) - 1);
            const double vein = std::pow(ridge, 14);
            const double grain = ValueNoise(fx / 1.5, fy / 1.5, 171, 171, 404) - 0.5;
            double shade = tone * (0.82 + 0.36 * cloud) + 0.06 * grain + 0.22 * vein;
            QColor c = Scaled(slate, shade);
            // Cut edges: grout, then a lit upper-left arris and a shadowed lower-right one.
            const int edgeLeft = lx, edgeTop = ly, edgeRight = Slab - 1 - lx, edgeBottom = Slab - 1 - ly;
            if (edgeLeft < Grout || edgeTop < Grout) {
                c = Scaled(grout, 0.9 + 0.2 * cloud);
            } else {
                if (edgeLeft == Grout || edgeTop == Grout)
                    c = Scaled(c, 1.3);
                else if (edgeRight == 0 || edgeBottom == 0)
                    c = Scaled(c, 0.7);
            }
            picture.setPixel(px, py, c.rgb());
        }
    }
    return picture;
}

} // namespace Art
