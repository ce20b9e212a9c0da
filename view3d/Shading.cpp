#include "view3d/Shading.h"

#include "view3d/Camera.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

int BlendChannel(int Ambient, int Light, double F)
{
    return RoundHalfEven(Ambient + F * std::abs(Light - Ambient));
}

} // namespace

TShadeMultipliers ShadeMultipliers(double F, TColor LightColor, TColor AmbientColor)
{
    F = std::clamp(F, 0.0, 1.0);
    return {BlendChannel(RedOf(AmbientColor), RedOf(LightColor), F),
            BlendChannel(GreenOf(AmbientColor), GreenOf(LightColor), F),
            BlendChannel(BlueOf(AmbientColor), BlueOf(LightColor), F)};
}

TColor ShadeColor(TColor Color, double F, TColor LightColor, TColor AmbientColor)
{
    const TShadeMultipliers m = ShadeMultipliers(F, LightColor, AmbientColor);
    return RGB(RedOf(Color) * m.Red / 255, GreenOf(Color) * m.Green / 255, BlueOf(Color) * m.Blue / 255);
}

namespace {

// v * M div 255 for v and M up to 255, without a division; plain
// arithmetic on each channel, so the compiler can shade several pixels at
// once, where table lookups go one pixel at a time.
constexpr std::uint32_t Div255(std::uint32_t Product)
{
    return (Product + 1 + (Product >> 8)) >> 8;
}

struct TShadeLine {
    std::uint32_t Red, Green, Blue;
    explicit TShadeLine(const TShadeMultipliers& M) : Red(std::uint32_t(M.Red)), Green(std::uint32_t(M.Green)), Blue(std::uint32_t(M.Blue)) {}
    void operator()(const QRgb* From, QRgb* To, int Width) const
    {
        if (Red > 255 || Green > 255 || Blue > 255) {
            // A light dimmer than the ambient colour: the blend passes 255
            // and each channel keeps its low byte, as it always has.
            for (int x = 0; x < Width; ++x) {
                const QRgb p = From[x];
                To[x] = qRgb(int(qRed(p) * Red / 255), int(qGreen(p) * Green / 255), int(qBlue(p) * Blue / 255));
            }
            return;
        }
        int x = ShadeFourAtATime(From, To, Width);
        for (; x < Width; ++x) {
            const QRgb p = From[x];
            To[x] = 0xff000000u | (Div255(qRed(p) * Red) << 16) | (Div255(qGreen(p) * Green) << 8)
                    | Div255(qBlue(p) * Blue);
        }
    }

private:
    // The same sums on four pixels at once, their bytes widened to 16 bits
    // (v * M stays below 65536): while the camera turns the walls are shaded
    // anew every frame, and one channel at a time took half the frame.
    // Returns how many pixels it shaded.
    int ShadeFourAtATime(const QRgb* From, QRgb* To, int Width) const
    {
#if defined(__GNUC__) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        using TBytes = std::uint8_t __attribute__((vector_size(16)));
        using TWords = std::uint16_t __attribute__((vector_size(32)));
        const auto red = std::uint16_t(Red), green = std::uint16_t(Green), blue = std::uint16_t(Blue);
        // Memory holds each pixel blue, green, red, alpha.
        const TWords multipliers = {blue, green, red, 0, blue, green, red, 0, blue, green, red, 0, blue, green, red, 0};
        const TBytes opaque = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
        int x = 0;
        for (; x + 4 <= Width; x += 4) {
            TBytes pixels;
            std::memcpy(&pixels, From + x, sizeof pixels);
            const TWords products = __builtin_convertvector(pixels, TWords) * multipliers;
            const TWords shares = (products + 1 + (products >> 8)) >> 8;
            const TBytes shaded = __builtin_convertvector(shares, TBytes) | opaque;
            std::memcpy(To + x, &shaded, sizeof shaded);
        }
        return x;
#else
        Q_UNUSED(From);
        Q_UNUSED(To);
        Q_UNUSED(Width);
        return 0;
#endif
    }
};

// Source shaded into a new picture in one pass: a copy shaded in place
// would write every pixel twice, and while the camera turns the walls and
// faces are shaded anew every frame.
QImage ShadedCopy(const QImage& Source, const TShadeMultipliers& M)
{
    const QImage source = Source.format() == QImage::Format_RGB32 ? Source : Source.convertToFormat(QImage::Format_RGB32);
    QImage shaded(source.size(), QImage::Format_RGB32);
    if (shaded.isNull())
        return shaded;
    shaded.setDevicePixelRatio(source.devicePixelRatio());
    const TShadeLine shadeLine(M);
    for (int y = 0; y < source.height(); ++y)
        shadeLine(reinterpret_cast<const QRgb*>(source.constScanLine(y)), reinterpret_cast<QRgb*>(shaded.scanLine(y)),
                         source.width());
    return shaded;
}

} // namespace

void ShadeBitmap(QImage& Picture, const TShadeMultipliers& M)
{
    if (Picture.format() != QImage::Format_RGB32)
        Picture = Picture.convertToFormat(QImage::Format_RGB32);
    const TShadeLine shadeLine(M);
    for (int y = 0; y < Picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(Picture.scanLine(y));
        shadeLine(line, line, Picture.width());
    }
}

void ShadeBitmap(QImage& Picture, double F, TColor LightColor, TColor AmbientColor)
{
    ShadeBitmap(Picture, ShadeMultipliers(F, LightColor, AmbientColor));
}

const QImage& TShadedPictureCache::Shaded(const QImage& Source, const TShadeMultipliers& M)
{
    const TKey key{Source.cacheKey(),
                   std::uint32_t(M.Red) | (std::uint32_t(M.Green) << 8) | (std::uint32_t(M.Blue) << 16)};
    auto found = Entries.find(key);
    if (found != Entries.end())
        return found->second;
    found = Retired.find(key);
    if (found != Retired.end()) {
        // Still in use: it moves among the newer pictures, node and all, so
        // that it stays where it is and outlives the next fresh start, and a
        // picture every frame asks for is not shaded again after each one.
        const qsizetype bytes = found->second.sizeInBytes();
        auto node = Retired.extract(found);
        RetiredBytes -= bytes;
        Bytes += bytes;
        return Entries.insert(std::move(node)).position->second;
    }
    QImage shaded = ShadedCopy(Source, M);
    // Theme switches bring new sources and pictures may be large; keep the
    // cache from growing without bound, in entries and in bytes. Moving the
    // map moves its nodes whole, so pictures handed out stay where they are.
    if (!Entries.empty() && (Entries.size() > 2048 || Bytes + shaded.sizeInBytes() > MaxBytes / 2)) {
        Retired = std::move(Entries);
        RetiredBytes = Bytes;
        Entries.clear();
        Bytes = 0;
    }
    Bytes += shaded.sizeInBytes();
    return Entries.emplace(key, std::move(shaded)).first->second;
}

void BlitOntoParallelogram(QPainter& Canvas, const QImage& Picture, QPointF P0, QPointF P1, QPointF P3)
{
    // Logical size: a picture with more pixels for a high-density screen
    // covers the same parallelogram.
    const double w = Picture.deviceIndependentSize().width();
    const double h = Picture.deviceIndependentSize().height();
    if (w <= 0 || h <= 0)
        return;
    const QTransform map((P1.x() - P0.x()) / w, (P1.y() - P0.y()) / w,
                         (P3.x() - P0.x()) / h, (P3.y() - P0.y()) / h,
                         P0.x(), P0.y());
    Canvas.save();
    Canvas.setTransform(map, true);
    Canvas.drawImage(0, 0, Picture);
    Canvas.restore();
}

namespace {

// 64-bit squares: far-off corners must not overflow the comparison.
qint64 LengthSquared(QPoint V) { return qint64(V.x()) * V.x() + qint64(V.y()) * V.y(); }
double LengthSquared(QPointF V) { return V.x() * V.x() + V.y() * V.y(); }

template <class TPoint>
void OutlineQuad(QPainter& Canvas, const QImage& Picture, const std::array<TPoint, 5>& Points)
{
    if (Picture.isNull())
        return;
    Canvas.setPen(QColor::fromRgb(Picture.pixel(0, 0)));
    Canvas.drawPolyline(Points.data(), int(Points.size()));
}

template <class TPoint>
void MapOnto(QPainter& Canvas, const QImage& Picture, const std::array<TPoint, 5>& Points, bool FlipToLonger)
{
    TPoint p0 = Points[0], p1 = Points[1], p3 = Points[3];
    if (FlipToLonger && LengthSquared(Points[2] - Points[3]) > LengthSquared(Points[0] - Points[1])) {
        p0 = Points[3];
        p1 = Points[2];
        p3 = Points[0];
    }
    if (Picture.isNull())
        return;
    BlitOntoParallelogram(Canvas, Picture, p0, p1, p3);
}

} // namespace

void OutlineTexturedQuad(QPainter& Canvas, const QImage& Picture, const TQuad& Points)
{
    OutlineQuad(Canvas, Picture, Points);
}

void MapOntoQuad(QPainter& Canvas, const QImage& Picture, const TQuad& Points, bool FlipToLonger)
{
    MapOnto(Canvas, Picture, Points, FlipToLonger);
}

void OutlineTexturedQuad(QPainter& Canvas, const QImage& Picture, const TQuadF& Points)
{
    OutlineQuad(Canvas, Picture, Points);
}

void MapOntoQuad(QPainter& Canvas, const QImage& Picture, const TQuadF& Points, bool FlipToLonger)
{
    MapOnto(Canvas, Picture, Points, FlipToLonger);
}

void DrawTexturedQuad(QPainter& Canvas, const QImage& Picture, const TQuad& Points, bool FlipToLonger)
{
    OutlineQuad(Canvas, Picture, Points);
    MapOnto(Canvas, Picture, Points, FlipToLonger);
}

void DrawTexturedQuad(QPainter& Canvas, const QImage& Picture, const TQuadF& Points, bool FlipToLonger)
{
    OutlineQuad(Canvas, Picture, Points);
    MapOnto(Canvas, Picture, Points, FlipToLonger);
}
