#include "scene/HaloText.h"

#include "scene/BackBuffer.h"
#include "scene/TextOut.h"

#include <QImage>
#include <algorithm>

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
// least half is covered wholly; fainter edges fade out.
QImage RingAround(const QImage& Coverage)
{
    const int w = Coverage.width();
    const int h = Coverage.height();
    QImage ring(Coverage.size(), QImage::Format_ARGB32_Premultiplied);
    ring.setDevicePixelRatio(Coverage.devicePixelRatio());
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(ring.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int strongest = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                const auto* in = reinterpret_cast<const QRgb*>(Coverage.constScanLine(ny));
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx)
                    strongest = std::max(strongest, qAlpha(in[nx]));
            }
            const int alpha = std::min(255, 2 * strongest);
            out[x] = qPremultiply(qRgba(qRed(TextHaloColor), qGreen(TextHaloColor), qBlue(TextHaloColor), alpha));
        }
    }
    return ring;
}

} // namespace

void HaloTextOut(QPainter& Canvas, int X, int Y, const QString& Text)
{
    if (Text.isEmpty())
        return;
    const double ratio = Canvas.device()->devicePixelRatio();
    const QFontMetrics metrics = Canvas.fontMetrics();
    // Room for the smoothed edges and the ring on every side.
    const int margin = 2 + TextHaloReach;
    const QRect ink = metrics.boundingRect(Text).translated(X, Y + metrics.ascent()).adjusted(-margin, -margin, margin, margin);
    const QRect area = DeviceRect(ink, ratio);
    const QImage ring = RingAround(GlyphCoverage(Canvas, area, ratio, X, Y, Text));
    Canvas.drawImage(QPointF(area.left() / ratio, area.top() / ratio), ring);
    TextOut(Canvas, X, Y, Text);
}
