#include "scene/HaloText.h"

#include "scene/BackBuffer.h"
#include "scene/DevicePixels.h"
#include "scene/TextOut.h"

#include <QImage>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The glyphs' coverage over DeviceArea of the canvas, rendered alone, so
// that it matches pixel for pixel the glyphs the canvas draws.
QImage GlyphCoverage(const QPainter& Canvas, const QRect& DeviceArea, double Ratio, int X, int Y, const QString& Text)
{
    QImage coverage(DeviceArea.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    coverage.setDevicePixelRatio(Ratio);
    QPainter mask(&coverage);
    mask.setFont(Canvas.font());
    mask.setPen(Qt::white);
    // A whole number of device pixels, so that each glyph lands on the same
    // fraction of a pixel as on the canvas and is smoothed alike.
    mask.translate(-DeviceArea.left() / Ratio, -DeviceArea.top() / Ratio);
    TextOut(mask, X, Y, Text);
    return coverage;
}

// The ring: each pixel takes the strongest coverage among itself and its
// eight neighbours, doubled, so a neighbour of a glyph pixel covered at
// least half is covered wholly; fainter edges fade out. The 3 x 3 maximum is
// taken along the rows, then down the columns.
QImage RingAround(const QImage& Coverage, QRgb Halo)
{
    const int w = Coverage.width();
    const int h = Coverage.height();
    std::vector<std::uint8_t> across(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(Coverage.constScanLine(y));
        std::uint8_t* row = &across[std::size_t(y) * w];
        for (int x = 0; x < w; ++x) {
            int strongest = qAlpha(in[x]);
            if (x > 0)
                strongest = std::max(strongest, qAlpha(in[x - 1]));
            if (x + 1 < w)
                strongest = std::max(strongest, qAlpha(in[x + 1]));
            row[x] = std::uint8_t(strongest);
        }
    }
    QImage ring(Coverage.size(), QImage::Format_ARGB32_Premultiplied);
    ring.setDevicePixelRatio(Coverage.devicePixelRatio());
    const QRgb halo = Halo & 0xFFFFFF;
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(ring.scanLine(y));
        const std::uint8_t* above = &across[std::size_t(std::max(0, y - 1)) * w];
        const std::uint8_t* here = &across[std::size_t(y) * w];
        const std::uint8_t* below = &across[std::size_t(std::min(h - 1, y + 1)) * w];
        for (int x = 0; x < w; ++x) {
            const int alpha = std::min(255, 2 * std::max({above[x], here[x], below[x]}));
            out[x] = halo == 0 ? QRgb(alpha) << 24 : qPremultiply(qRgba(qRed(halo), qGreen(halo), qBlue(halo), alpha));
        }
    }
    return ring;
}

// A ring and where it goes, for one text at one place in one font and colour.
struct TRing {
    QString FontKey;
    QRgb Halo = 0;
    double Ratio = 0;
    int X = 0, Y = 0;
    QString Text;
    QPointF At;
    QPoint DeviceAt;   // At in the device pixels of the ratio
    QImage Picture;
};

// The rings drawn lately, latest first. While the camera turns the texts
// stand still over a tray that changes every frame, so each frame draws the
// same few rings again; laying a text out to measure it and rendering its
// glyphs alone for the ring cost more than the rest of the text.
// A ring depends only on what an entry holds: the font, the text, its
// place, its colour and the device pixels it lands on. The card two players
// share rings each of its numbers too. One list to a thread, as painters may
// work on images in other threads.
constexpr std::size_t KeptRings = 32;
thread_local std::vector<TRing> RecentRings;

const TRing& RingFor(const QPainter& Canvas, double Ratio, int X, int Y, const QString& Text, QRgb Halo)
{
    const QString fontKey = Canvas.font().key();
    for (std::size_t i = 0; i < RecentRings.size(); ++i) {
        const TRing& kept = RecentRings[i];
        if (kept.X == X && kept.Y == Y && kept.Ratio == Ratio && kept.Text == Text && kept.FontKey == fontKey
            && kept.Halo == Halo) {
            std::rotate(RecentRings.begin(), RecentRings.begin() + std::ptrdiff_t(i), RecentRings.begin() + std::ptrdiff_t(i) + 1);
            return RecentRings.front();
        }
    }
    const QFontMetrics metrics = Canvas.fontMetrics();
    // Room for the smoothed edges and the ring on every side.
    const int margin = 2 + TextHaloReach;
    const QRect ink = metrics.boundingRect(Text).translated(X, Y + metrics.ascent()).adjusted(-margin, -margin, margin, margin);
    const QRect area = DeviceRect(ink, Ratio);
    TRing made{fontKey, Halo, Ratio, X, Y, Text, QPointF(area.left() / Ratio, area.top() / Ratio), area.topLeft(),
               RingAround(GlyphCoverage(Canvas, area, Ratio, X, Y, Text), Halo)};
    if (RecentRings.size() == KeptRings)
        RecentRings.pop_back();
    RecentRings.insert(RecentRings.begin(), std::move(made));
    return RecentRings.front();
}

} // namespace

void HaloTextOut(QPainter& Canvas, int X, int Y, const QString& Text, QRgb Halo)
{
    if (Text.isEmpty())
        return;
    const TRing& ring = RingFor(Canvas, Canvas.device()->devicePixelRatio(), X, Y, Text, Halo);
    // The ring is made on the frame's device pixels: laid on them one for
    // one where nothing stands between, as a painter at a ratio such as 1.5
    // would step through it texel by texel.
    QImage* frame = PlainFrameOf(Canvas);
    if (!frame || !LayDevicePixels(*frame, ring.DeviceAt, ring.Picture, frame->rect()))
        Canvas.drawImage(ring.At, ring.Picture);
    TextOut(Canvas, X, Y, Text);
}
