#include "scene/TextCopies.h"

#include "scene/DevicePixels.h"
#include "scene/TextOut.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtGlobal>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// Qt draws a glyph from its cache while the font's pixel size, scaled to
// device pixels, is at most 64 (or what QT_MAX_CACHED_GLYPH_SIZE says), and
// fills its outline past that. Only outlines are worth filling once: cached
// glyphs cost little more than a copy of their pixels already.
bool DrawnAsOutlines(const QFont& Font, double Ratio)
{
    static const int largestCached = [] {
        const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return set ? set : 64;
    }();
    const double devicePixels = Font.pixelSize() * Ratio;
    return Font.pixelSize() > 0 && devicePixels * devicePixels > double(largestCached) * largestCached;
}

// Where a copy's baseline starts in device pixels: the whole pixel, and how
// far past it across and down, which decides how the outline's edges are
// smoothed.
struct TDevicePlace {
    QPoint Whole;
    QPointF Within;
};

TDevicePlace DevicePlaceOf(const QPoint& Baseline, double Ratio)
{
    const QPointF device(Baseline.x() * Ratio, Baseline.y() * Ratio);
    const QPoint whole(int(std::floor(device.x())), int(std::floor(device.y())));
    return {whole, device - QPointF(whole)};
}

// Text's pixels in one colour, premultiplied: filled over transparent
// pixels, each is the colour scaled by its coverage, as the painter's fill
// scales its colour over a span before it blends it. Corner is their top
// left in device pixels from the whole pixel of the baseline's start.
struct TTextPicture {
    QImage Pixels;
    QPoint Corner;
};

TTextPicture TextPictureOf(const QPainter& Canvas, const QString& Text, const QColor& Colour, double Ratio,
                           QPointF Within)
{
    // Every pixel the outline can reach, with room for the edge's smoothing.
    const QFont font = Canvas.font();
    QPainterPath outline;
    outline.addText(0, 0, font, Text);
    const QRectF logical = outline.boundingRect() | QFontMetricsF(font).boundingRect(Text);
    const QRect area = QRectF(logical.left() * Ratio + Within.x(), logical.top() * Ratio + Within.y(),
                              logical.width() * Ratio, logical.height() * Ratio)
                           .toAlignedRect()
                           .adjusted(-2, -2, 2, 2);
    TTextPicture picture{QImage(area.size(), QImage::Format_ARGB32_Premultiplied), area.topLeft()};
    picture.Pixels.fill(Qt::transparent);
    // The frame's own scale, shifted by whole device pixels only, so that
    // the outline falls on the same places between pixels as on the frame.
    QPainter painter(&picture.Pixels);
    painter.setRenderHints(Canvas.renderHints());
    painter.setFont(font);
    painter.setPen(Colour);
    painter.setTransform(QTransform(Ratio, 0, 0, Ratio, Within.x() - area.left(), Within.y() - area.top()));
    painter.drawText(QPoint(0, 0), Text);
    return picture;
}

// The texts' pictures, kept for the whole run as Qt keeps its glyph cache:
// they depend on the text, its font, colour, ratio and place between device
// pixels alone, never on a game. Kept once, a text also looks the same on
// every screen: Qt's own outlines of a large text can come out a shade
// apart depending on which texts it laid out just before. One set to a
// thread, as painters may work on images in other threads.
class TTextPictures {
public:
    const TTextPicture& Of(const QPainter& Canvas, const QString& Text, const QColor& Colour, double Ratio,
                           QPointF Within)
    {
        const TKey key{Text, Canvas.font().key(), int(Canvas.renderHints()), Colour.rgba(), Ratio, Within.x(),
                       Within.y()};
        auto kept = Pictures.find(key);
        if (kept != Pictures.end())
            return kept->second;
        if (Bytes > KeptBytes) {
            Pictures.clear();
            Bytes = 0;
        }
        TTextPicture picture = TextPictureOf(Canvas, Text, Colour, Ratio, Within);
        Bytes += picture.Pixels.sizeInBytes();
        return Pictures.emplace(key, std::move(picture)).first->second;
    }

private:
    // The pictures of a long run's menu texts in every language stay well
    // under this; past it they are all made afresh as they are needed.
    static constexpr qsizetype KeptBytes = 64 * 1024 * 1024;
    using TKey = std::tuple<QString, QString, int, QRgb, double, double, double>;
    std::map<TKey, TTextPicture> Pictures;
    qsizetype Bytes = 0;
};

TTextPictures& KeptTextPictures()
{
    thread_local TTextPictures pictures;
    return pictures;
}

bool AllOpaque(std::initializer_list<TTextCopy> Copies)
{
    for (const TTextCopy& copy : Copies)
        if (copy.Colour.alpha() != 255)
            return false;
    return true;
}

} // namespace

void WriteTextCopies(QPainter& Canvas, const QString& Text, std::initializer_list<TTextCopy> Copies)
{
    QImage* frame = PlainFrameOf(Canvas);
    const double ratio = frame ? frame->devicePixelRatio() : 1.0;
    const bool kept = frame && !Text.isEmpty() && AllOpaque(Copies) && DrawnAsOutlines(Canvas.font(), ratio);
    const int ascent = Canvas.fontMetrics().ascent();
    for (const TTextCopy& copy : Copies) {
        Canvas.setPen(copy.Colour);
        if (kept) {
            const TDevicePlace place = DevicePlaceOf(copy.At + QPoint(0, ascent), ratio);
            const TTextPicture& picture = KeptTextPictures().Of(Canvas, Text, copy.Colour, ratio, place.Within);
            if (LayDevicePixels(*frame, place.Whole + picture.Corner, picture.Pixels, frame->rect()))
                continue;
        }
        TextOut(Canvas, copy.At.x(), copy.At.y(), Text);
    }
}
