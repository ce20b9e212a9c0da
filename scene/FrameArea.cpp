#include "scene/FrameArea.h"

#include "scene/BackBuffer.h"
#include "scene/DevicePixels.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

QRegion AreaWithWholePictures(QRegion Area, const std::vector<QRegion>& MappedPictures)
{
    // Each pass takes in at least one more picture whole, so it ends.
    for (bool grown = true; grown;) {
        grown = false;
        for (const QRegion& picture : MappedPictures) {
            if (picture.isEmpty() || !Area.intersects(picture) || picture.subtracted(Area).isEmpty())
                continue;
            Area = Area.united(picture);
            grown = true;
        }
    }
    return Area;
}

bool CanComposeInPart(const QImage& Target, const QImage& Source)
{
    const double ratio = Source.devicePixelRatio();
    return !Target.isNull() && Target.size() == Source.size() && Target.format() == Source.format()
           && Target.devicePixelRatio() == ratio && ratio == std::floor(ratio) && ratio >= 1;
}

namespace {

// Copies the device pixels of Device from Source into Target, leaving out
// what Covered names in each row.
void CopyDeviceRows(QImage& Target, const QImage& Source, const QRect& Device, const TRowCover& Covered)
{
    const int bytesPerPixel = Source.depth() / 8;
    const auto copy = [&](int Y, int First, int Last) {
        if (First < Last)
            std::memcpy(Target.scanLine(Y) + First * bytesPerPixel, Source.constScanLine(Y) + First * bytesPerPixel,
                        std::size_t(Last - First) * bytesPerPixel);
    };
    const int left = Device.left(), end = Device.right() + 1;
    for (int y = Device.top(); y <= Device.bottom(); ++y) {
        const auto [first, last] = Covered ? Covered(y) : std::pair(0, 0);
        if (first >= last || last <= left || first >= end) {
            copy(y, left, end);
        } else {
            copy(y, left, std::max(left, first));
            copy(y, std::min(end, last), end);
        }
    }
}

} // namespace

void CopyAreaIntoBackBuffer(QImage& Target, const QImage& Source, const QRegion& Area, const TRowCover& Covered)
{
    const double ratio = Source.devicePixelRatio();
    for (const QRect& logical : Area) {
        const QRect device = DeviceRect(logical, ratio).intersected(Source.rect());
        if (!device.isEmpty())
            CopyDeviceRows(Target, Source, device, Covered);
    }
}

void TComposeArea::CopyBackground(QImage& Frame, const QImage& Background, const TRowCover& Covered) const
{
    if (InPart) {
        CopyAreaIntoBackBuffer(Frame, Background, Area, Covered);
        return;
    }
    // A whole frame at any ratio is copied row by row around what the next
    // fill paints, as a part is: on a frame composed whole every time (at a
    // ratio such as 1.5, whose logical edges fall inside device pixels) the
    // tray's floor is a large share of the pixels copied for nothing.
    const bool sameShape = Frame.size() == Background.size() && Frame.format() == Background.format()
                           && Frame.devicePixelRatio() == Background.devicePixelRatio() && Frame.isDetached();
    if (Covered && sameShape)
        CopyDeviceRows(Frame, Background, Background.rect(), Covered);
    else
        CopyIntoBackBuffer(Frame, Background);
}

namespace {

// The device pixel a logical point of a frame at Ratio lies on, if it lies
// on one.
std::optional<QPoint> OnDevicePixel(const QPointF& Logical, double Ratio)
{
    const QPointF device = Logical * Ratio;
    const QPoint pixel(int(std::lround(device.x())), int(std::lround(device.y())));
    if (std::abs(device.x() - pixel.x()) > 1e-6 || std::abs(device.y() - pixel.y()) > 1e-6)
        return std::nullopt;
    return pixel;
}

} // namespace

bool TComposeArea::LayPicture(QPainter& Canvas, const QPointF& Origin, const QImage& Picture) const
{
    QImage* frame = PlainFrameOf(Canvas);
    const double ratio = Picture.devicePixelRatio();
    if (!frame || frame->devicePixelRatio() != ratio)
        return false;
    const std::optional<QPoint> at = OnDevicePixel(Origin, ratio);
    if (!at)
        return false;
    if (!InPart)
        return LayDevicePixels(*frame, *at, Picture, frame->rect());
    // Formats are checked before anything is drawn: the first part lays
    // its pixels or refuses them all.
    bool laid = true;
    for (const QRect& part : Area)
        laid = laid && LayDevicePixels(*frame, *at, Picture, DeviceRect(part, ratio));
    return laid;
}

void TComposeArea::DrawPicture(QPainter& Canvas, const QPointF& Origin, const QImage& Picture) const
{
    if (LayPicture(Canvas, Origin, Picture))
        return;
    if (!InPart) {
        Canvas.drawImage(Origin, Picture);
        return;
    }
    const double ratio = Picture.devicePixelRatio();
    const QRectF bounds(Origin, Picture.deviceIndependentSize());
    for (const QRect& part : Area.intersected(bounds.toAlignedRect())) {
        const QRectF within = QRectF(part).intersected(bounds);
        const QRectF source((within.topLeft() - Origin) * ratio, within.size() * ratio);
        Canvas.drawImage(within, Picture, source);
    }
}

void TComposeArea::PaintShadowWithin(QPainter& Canvas, const TShadowFill& Shadow) const
{
    if (!InPart) {
        PaintShadow(Canvas, Shadow);
        return;
    }
    // The part in device pixels: exact, as the ratio is a whole number.
    const QRegion area = QTransform::fromScale(Shadow.Ratio, Shadow.Ratio).map(Area);
    PaintShadow(Canvas, TShadowFill{Shadow.Region.intersected(area), Shadow.Colour, Shadow.Ratio});
}
