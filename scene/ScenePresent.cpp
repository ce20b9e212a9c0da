#include "scene/ScenePresent.h"

#include <QRegion>
#include <QTransform>
#include <cmath>

namespace {

// The device pixels under a rectangle of window pixels.
QRect DeviceArea(const QRect& WindowArea, double DeviceRatio)
{
    const int left = int(std::floor(WindowArea.left() * DeviceRatio));
    const int top = int(std::floor(WindowArea.top() * DeviceRatio));
    const int right = int(std::ceil((WindowArea.right() + 1) * DeviceRatio));
    const int bottom = int(std::ceil((WindowArea.bottom() + 1) * DeviceRatio));
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

void PresentSceneArea(QPainter& Painter, const QImage& Frame, const TSceneFit& Fit, const QRect& WindowArea,
                      const QColor& Band)
{
    const QRect area = DeviceArea(WindowArea, Fit.DeviceRatio);
    const QRect scene = Fit.SceneDeviceRect();
    Painter.save();
    // In device pixels from here on: where the painter then maps straight
    // onto the device, Qt's raster engine copies lines of the frame instead
    // of running its general (and threaded) spans.
    Painter.setWorldTransform(QTransform::fromScale(1.0 / Fit.DeviceRatio, 1.0 / Fit.DeviceRatio), true);
    Painter.setClipRect(area);
    for (const QRect& band : QRegion(area).subtracted(QRegion(scene)))
        Painter.fillRect(band, Band);
    const QRect shown = area & scene;
    if (!shown.isEmpty() && !Frame.isNull()) {
        // A view of the frame's pixels that carries no ratio: the painter is
        // in device pixels already.
        const QImage pixels(Frame.constBits(), Frame.width(), Frame.height(), Frame.bytesPerLine(), Frame.format());
        if (Frame.size() == Fit.Scene) {
            Painter.setClipRect(shown);
            Painter.drawImage(shown.topLeft(), pixels, shown.translated(-Fit.Offset));
        } else {
            Painter.setClipRect(shown);
            Painter.setRenderHint(QPainter::SmoothPixmapTransform);
            Painter.drawImage(QRectF(scene), pixels, QRectF(pixels.rect()));
        }
    }
    Painter.restore();
}

QColor BandColorOf(const QImage& Background)
{
    if (Background.isNull())
        return Qt::black;
    const QImage mean = Background.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QColor(mean.pixel(0, 0));
}
