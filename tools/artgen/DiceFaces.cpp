// Die faces: an ivory die with inked pips and a carved rose-granite die.

#include "ArtKit.h"
#include "Pictures.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <vector>

namespace Art {

namespace {

constexpr int FaceSize = 64;      // a die is at most 60 pixels wide on screen
constexpr int Supersample = 4;    // samples per pixel along each axis

// Pips as on a real die: two and three on a diagonal, six in two columns.
std::vector<TPip> PipLayout(int Pips, double Radius)
{
    constexpr double Lo = 0.25, Mid = 0.5, Hi = 0.75;
    std::vector<std::pair<double, double>> at;
    switch (Pips) {
    case 1: at = {{Mid, Mid}}; break;
    case 2: at = {{Hi, Lo}, {Lo, Hi}}; break;
    case 3: at = {{Hi, Lo}, {Mid, Mid}, {Lo, Hi}}; break;
    case 4: at = {{Lo, Lo}, {Hi, Lo}, {Lo, Hi}, {Hi, Hi}}; break;
    case 5: at = {{Lo, Lo}, {Hi, Lo}, {Mid, Mid}, {Lo, Hi}, {Hi, Hi}}; break;
    default: at = {{Lo, Lo}, {Lo, Mid}, {Lo, Hi}, {Hi, Lo}, {Hi, Mid}, {Hi, Hi}}; break;
    }
    std::vector<TPip> pips;
    for (auto [x, y] : at)
        pips.push_back({x, y, Radius});
    return pips;
}

// The nearest pip to (U, V): its offset and radius, in face units.
const TPip* NearestPip(const std::vector<TPip>& Pips, double U, double V, double& Dx, double& Dy)
{
    const TPip* best = nullptr;
    double bestD = 1e9;
    for (const TPip& p : Pips) {
        const double dx = U - p.X, dy = V - p.Y;
        const double d = dx * dx + dy * dy;
        if (d < bestD) {
            bestD = d;
            best = &p;
            Dx = dx;
            Dy = dy;
        }
    }
    return best;
}

// Brightness of the rounded edge: a quarter circle of Round pixels.
double EdgeShade(double U, double V, double Round, double Depth)
{
    const double e = std::min({U, 1 - U, V, 1 - V}) * FaceSize;
    if (e >= Round)
        return 1;
    const double t = 1 - e / Round;
    return 1 - Depth * (1 - std::sqrt(std::max(0.0, 1 - t * t)));
}

struct TFaceStyle {
    QColor Edge;                  // top-left pixel: the outline colour
    std::uint32_t Seed;
};

// Scale device pixels to each of the plain face's: the same face in face
// units, sampled as finely per device pixel.
QImage RenderFace(const TFaceStyle& Style, int Scale, const std::function<QRgb(double, double)>& Sample)
{
    const int side = FaceSize * Scale;
    QImage picture = NewPicture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double r = 0, g = 0, b = 0;
            for (int sy = 0; sy < Supersample; ++sy)
                for (int sx = 0; sx < Supersample; ++sx) {
                    const double u = (x + (sx + 0.5) / Supersample) / side;
                    const double v = (y + (sy + 0.5) / Supersample) / side;
                    const QRgb c = Sample(u, v);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            constexpr double N = Supersample * Supersample;
            picture.setPixel(x, y, Pack(r / N, g / N, b / N));
        }
    // A rim one plain pixel wide in the edge colour: it is also what the
    // outline takes. Corners lie on two sides and are mixed twice.
    for (int i = 0; i < side; ++i)
        for (int t = 0; t < Scale; ++t)
            for (auto [x, y] : {std::pair{i, t}, std::pair{i, side - 1 - t}, std::pair{t, i}, std::pair{side - 1 - t, i}})
                picture.setPixel(x, y, Mix(picture.pixelColor(x, y), Style.Edge, 0.75).rgb());
    for (int y = 0; y < Scale; ++y)
        for (int x = 0; x < Scale; ++x)
            picture.setPixel(x, y, Style.Edge.rgb());
    return picture;
}

QImage IvoryFace(int Pips, int Scale)
{
    const TFaceStyle style{Ivory::Edge, 700u + std::uint32_t(Pips)};
    const QColor ivory = Ivory::Body, warm = Ivory::Warm;
    const bool single = Pips == 1;
    const QColor ink = single ? Ivory::SingleInk : Ivory::Ink;
    const auto pips = IvoryPips(Pips);

    return RenderFace(style, Scale, [&](double u, double v) -> QRgb {
        const double cloud = Fbm(u * 3, v * 3, 0, 0, 3, style.Seed);
        QColor c = Mix(warm, ivory, 0.55 + 0.5 * (cloud - 0.5) + 0.25 * (1 - u - v) * 0.5);
        double shade = EdgeShade(u, v, 8.5, 0.34);
        double dx = 0, dy = 0;
        const TPip* pip = NearestPip(pips, u, v, dx, dy);
        const double d = std::sqrt(dx * dx + dy * dy) / pip->Radius;
        if (d < 1) {
            // A drilled, inked pip: darker at its upper-left inner wall, which
            // the light from the upper left cannot reach, lighter opposite.
            const double wall = SmoothStep(0.55, 1.0, d);
            const double facing = (dx + dy) / (std::sqrt(2.0) * pip->Radius * std::max(d, 1e-6));
            const double lift = 1 + wall * 0.9 * facing;
            QColor p = Scaled(ink, std::max(0.55, lift) * (single ? 1.0 : 1.6));
            if (single)
                p = Mix(p, QColor(230, 60, 60), 0.35 * wall * std::max(0.0, facing));
            c = p;
        } else if (d < 1.25) {
            // The lip of the hole catches a little shadow.
            shade *= 0.86 + 0.14 * SmoothStep(1.0, 1.25, d);
        }
        return Pack(c.red() * shade, c.green() * shade, c.blue() * shade);
    });
}

QImage GraniteFace(int Pips, int Scale)
{
    const TFaceStyle style{QColor(84, 64, 58), 900u + std::uint32_t(Pips)};
    const QColor rose(194, 164, 150), pale(222, 208, 196), black(48, 42, 44);
    const auto pips = PipLayout(Pips, Pips == 1 ? 0.13 : 0.1);

    auto granite = [&](double u, double v) {
        const double cloud = Fbm(u * 4, v * 4, 0, 0, 4, style.Seed);
        const double speck = ValueNoise(u * 40, v * 40, 0, 0, style.Seed + 7);
        const double fleck = ValueNoise(u * 28 + 3, v * 28, 0, 0, style.Seed + 8);
        QColor c = Scaled(rose, 0.9 + 0.22 * cloud);
        if (speck > 0.78)
            c = Mix(c, black, 0.6 * SmoothStep(0.78, 0.9, speck));
        if (fleck > 0.8)
            c = Mix(c, pale, 0.6 * SmoothStep(0.8, 0.92, fleck));
        return c;
    };

    return RenderFace(style, Scale, [&](double u, double v) -> QRgb {
        QColor c = granite(u, v);
        double shade = EdgeShade(u, v, 9, 0.42);
        double dx = 0, dy = 0;
        const TPip* pip = NearestPip(pips, u, v, dx, dy);
        const double d = std::sqrt(dx * dx + dy * dy) / pip->Radius;
        if (d < 1) {
            // A carved hemispherical dimple: the normal of the bowl points to
            // its centre, so the lower-right wall faces the upper-left light.
            const double nx = -dx / pip->Radius, ny = -dy / pip->Radius;
            const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
            const double lx = -0.45, ly = -0.45, lz = 0.77;
            const double lambert = std::max(0.0, nx * lx + ny * ly + nz * lz);
            // Chisel marks darken the bowl; it gathers dust toward the bottom.
            const double rough = 0.75 + 0.25 * ValueNoise(u * 60, v * 60, 0, 0, style.Seed + 11);
            c = Mix(c, QColor(96, 74, 66), 0.45);
            shade *= (0.22 + 0.78 * lambert) * rough * 0.9;
        } else if (d < 1.18) {
            // A bright chamfer where the chisel broke the surface.
            shade *= 1.08 - 0.08 * SmoothStep(1.0, 1.18, d);
        }
        return Pack(c.red() * shade, c.green() * shade, c.blue() * shade);
    });
}

} // namespace

std::vector<TPip> IvoryPips(int Pips) { return PipLayout(Pips, Pips == 1 ? 0.15 : 0.092); }

QImage DieFace(int Theme, int Pips, int Scale)
{
    return Theme == 1 ? IvoryFace(Pips, Scale) : GraniteFace(Pips, Scale);
}

} // namespace Art
