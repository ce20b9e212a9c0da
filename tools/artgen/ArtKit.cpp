#include "ArtKit.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace Art {

std::uint32_t Hash(int X, int Y, std::uint32_t Seed)
{
    std::uint32_t h = Seed * 0x27D4EB2Du;
    h ^= std::uint32_t(X) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= std::uint32_t(Y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double Lattice(int X, int Y, std::uint32_t Seed) { return Hash(X, Y, Seed) / 4294967296.0; }

static int Wrap(int Value, int Period)
{
    if (Period <= 0)
        return Value;
    int r = Value % Period;
    return r < 0 ? r + Period : r;
}

double ValueNoise(double X, double Y, int PeriodX, int PeriodY, std::uint32_t Seed)
{
    const double fx = std::floor(X), fy = std::floor(Y);
    const int x0 = int(fx), y0 = int(fy);
    const double tx = X - fx, ty = Y - fy;
    // Quintic fade keeps the gradient continuous across cells, so no grid shows.
    const double sx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    const double sy = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const int xa = Wrap(x0, PeriodX), xb = Wrap(x0 + 1, PeriodX);
    const int ya = Wrap(y0, PeriodY), yb = Wrap(y0 + 1, PeriodY);
    const double v00 = Lattice(xa, ya, Seed), v10 = Lattice(xb, ya, Seed);
    const double v01 = Lattice(xa, yb, Seed), v11 = Lattice(xb, yb, Seed);
    const double top = v00 + (v10 - v00) * sx;
    const double bottom = v01 + (v11 - v01) * sx;
    return top + (bottom - top) * sy;
}

double Fbm(double X, double Y, int PeriodX, int PeriodY, int Octaves, std::uint32_t Seed)
{
    double sum = 0, weight = 1, total = 0;
    for (int octave = 0; octave < Octaves; ++octave) {
        sum += weight * ValueNoise(X, Y, PeriodX, PeriodY, Seed + 1013u * std::uint32_t(octave));
        total += weight;
        weight *= 0.5;
        X *= 2;
        Y *= 2;
        PeriodX *= 2;
        PeriodY *= 2;
    }
    return sum / total;
}

std::uint32_t TRng::Next()
{
    // SplitMix64: tiny, fast and the same everywhere.
    std::uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

int Clamp255(double Value) { return int(std::clamp(std::lround(Value), 0L, 255L)); }
double Clamp01(double Value) { return std::clamp(Value, 0.0, 1.0); }

double SmoothStep(double Edge0, double Edge1, double X)
{
    const double t = Clamp01((X - Edge0) / (Edge1 - Edge0));
    return t * t * (3 - 2 * t);
}

QColor Mix(const QColor& A, const QColor& B, double T)
{
    return QColor(Clamp255(A.red() + (B.red() - A.red()) * T),
                  Clamp255(A.green() + (B.green() - A.green()) * T),
                  Clamp255(A.blue() + (B.blue() - A.blue()) * T));
}

QColor Scaled(const QColor& C, double Factor)
{
    return QColor(Clamp255(C.red() * Factor), Clamp255(C.green() * Factor), Clamp255(C.blue() * Factor));
}

QRgb Pack(double R, double G, double B) { return qRgb(Clamp255(R), Clamp255(G), Clamp255(B)); }

QImage NewPicture(int Width, int Height, const QColor& Fill)
{
    QImage picture(Width, Height, QImage::Format_RGB888);
    picture.fill(Fill);
    return picture;
}

bool SaveBmp(const QImage& Picture, const QString& Path)
{
    // RGB888 has no alpha channel, so Qt's writer stores 24 bits per pixel.
    return Picture.convertToFormat(QImage::Format_RGB888).save(Path, "BMP");
}

QFont LabelFont(int PixelSize)
{
    static const bool Loaded = [] {
        // Prefer the installed family; fall back to the file itself when the
        // platform's font database does not list it.
        if (!QFontDatabase::families().contains("Lobster Two"))
            QFontDatabase::addApplicationFont("/usr/share/fonts/opentype/lobster/lobster.otf");
        return true;
    }();
    (void)Loaded;
    QFont font("Lobster Two");
    font.setPixelSize(PixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace Art
