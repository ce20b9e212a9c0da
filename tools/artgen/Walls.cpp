// Wall textures of the tray and the carved cornice of the stone theme.

#include "ArtKit.h"
#include "Pictures.h"

#include <cmath>

namespace Art {

namespace {

constexpr int WallWidth = 512, WallHeight = 64;

// Shared by both walls: a lit top arris and a shadowed bottom one, each a
// few pixels wide. The game maps the whole picture onto walls and rims of
// very different sizes, sampling it sparsely, so nothing here is a single
// pixel thin: a one-pixel line would break up into dashes.
double BevelShade(int X, int Y)
{
    double shade = 1;
    if (Y < 5)
        shade *= 1.2 - 0.04 * Y;
    if (Y >= WallHeight - 6)
        shade *= 0.92 - 0.045 * (Y - (WallHeight - 6));
    if (X < 3 || X >= WallWidth - 3)
        shade *= 0.82;
    return shade;
}

// The picture's top-left pixel gives the colour of the outline drawn around
// every wall; a denser picture holds it in the whole top-left plain pixel.
void SetOutlineColour(QImage& Picture, int Scale, QRgb Colour)
{
    for (int y = 0; y < Scale; ++y)
        for (int x = 0; x < Scale; ++x)
            Picture.setPixel(x, y, Colour);
}

} // namespace

QImage WoodWall(int Scale)
{
    // Polished cherry, lighter and redder than the walnut table so that the
    // tray stands out, with broad, soft grain that survives being squeezed
    // onto the narrow rim.
    QImage picture = NewPicture(WallWidth * Scale, WallHeight * Scale);
    const QColor dark(100, 44, 22), mid(152, 74, 38), light(196, 112, 60);
    for (int py = 0; py < WallHeight * Scale; ++py)
        for (int px = 0; px < WallWidth * Scale; ++px) {
            const double x = SampleAt(px, Scale), y = SampleAt(py, Scale);
            const double warp = 16 * Fbm(x / 140.0, y / 26.0, 0, 0, 3, 501);
            const double phase = (y + 6 * std::sin(x / 110.0) + warp) / 10.0;
            const double ring = phase - std::floor(phase);
            const double late = std::exp(-std::pow((ring - 0.75) / 0.17, 2));
            const double figure = Fbm(x / 60.0, y / 14.0, 0, 0, 3, 502);
            const double t = 0.6 + 0.4 * (figure - 0.5) - 0.3 * late;
            QColor c = t < 0.5 ? Mix(dark, mid, Clamp01(t * 2)) : Mix(mid, light, Clamp01(t * 2 - 1));
            // A broad soft highlight along the length, like lacquer.
            const double shade = BevelShade(PlainPixel(px, Scale), PlainPixel(py, Scale))
                                 * (1 + 0.12 * std::exp(-std::pow((y - 18) / 10.0, 2)));
            picture.setPixel(px, py, Pack(c.red() * shade, c.green() * shade, c.blue() * shade));
        }
    SetOutlineColour(picture, Scale, qRgb(62, 26, 12));
    return picture;
}

QImage StoneWall(int Scale)
{
    // Pale limestone ashlar, four blocks to a wall, with chisel-dressed faces.
    constexpr int Block = 128, Joint = 3;
    QImage picture = NewPicture(WallWidth * Scale, WallHeight * Scale);
    const QColor stone(176, 170, 160), mortar(96, 92, 86);
    for (int py = 0; py < WallHeight * Scale; ++py)
        for (int px = 0; px < WallWidth * Scale; ++px) {
            const int x = PlainPixel(px, Scale), y = PlainPixel(py, Scale);
            const double fx = SampleAt(px, Scale), fy = SampleAt(py, Scale);
            const int block = x / Block;
            const int lx = x % Block;
            const double tone = 0.92 + 0.14 * Lattice(block, 0, 601);
            const double cloud = Fbm(fx / 40.0, fy / 40.0, 0, 0, 5, 602);
            const double grain = ValueNoise(fx / 1.3, fy / 1.3, 0, 0, 603) - 0.5;
            const double pit = ValueNoise(fx / 4.0, fy / 4.0, 0, 0, 604);
            double shade = tone * (0.86 + 0.26 * cloud) + 0.04 * grain - 0.1 * SmoothStep(0.8, 0.95, pit);
            QColor c = Scaled(stone, shade * BevelShade(x, y));
            if (lx < Joint)
                c = Scaled(mortar, 0.9 + 0.2 * cloud);
            else if (lx < Joint + 2)
                c = Scaled(c, 1.12);
            else if (lx >= Block - 2)
                c = Scaled(c, 0.8);
            picture.setPixel(px, py, c.rgb());
        }
    SetOutlineColour(picture, Scale, qRgb(70, 66, 60));
    return picture;
}

QRgb CorniceTexel(int X, int Y, int Height, bool Upside)
{
    // Profile from the outer edge inward: a dark arris, a fillet, a row of
    // dentils one tile apart and a plain fascia. Everything varies with x only
    // through X mod 19, so any 19-pixel piece tiles without a seam.
    const int row = Upside ? Height - 1 - Y : Y;
    const int u = ((X % CorniceTile) + CorniceTile) % CorniceTile;
    const QColor stone(150, 147, 138);
    const double grain = Fbm(u / 4.75, Y / 3.0, 4, 0, 3, 701) - 0.5;
    double shade = 1 + 0.14 * grain;
    const int dentilTop = 8, dentilBottom = 19;
    if (row == 0)
        shade = 0.38;
    else if (row <= 2)
        shade *= 1.25;                       // lit upper edge of the fillet
    else if (row <= 6)
        shade *= 1.05;
    else if (row == 7)
        shade *= 0.55;                       // shadow under the fillet
    else if (row <= dentilBottom) {
        const int toothLeft = 3, toothRight = 15;
        if (u < toothLeft || u > toothRight)
            shade *= 0.5 + 0.04 * (row - dentilTop);   // recess between teeth
        else if (u == toothLeft)
            shade *= 1.3;
        else if (u == toothRight)
            shade *= 0.7;
        else if (row == dentilTop)
            shade *= 1.25;
        else if (row == dentilBottom)
            shade *= 0.72;
        else
            shade *= 1.08;
    } else if (row == dentilBottom + 1)
        shade *= 1.2;
    else if (row >= Height - 2)
        shade *= row == Height - 1 ? 0.5 : 0.75; // the edge toward the tablet
    return Scaled(stone, shade).rgb();
}

} // namespace Art
