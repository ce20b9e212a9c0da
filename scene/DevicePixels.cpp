#include "scene/DevicePixels.h"

#include <QPainter>
#include <array>
#include <cmath>

namespace {

bool Handled(QImage::Format Format)
{
    return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32_Premultiplied;
}

// The same pixels seen as a picture with no ratio, sharing its memory.
QImage PixelsOf(const QImage& Picture)
{
    return QImage(Picture.constBits(), Picture.width(), Picture.height(), Picture.bytesPerLine(), Picture.format());
}

} // namespace

bool LayDevicePixels(QImage& Frame, QPoint At, const QImage& Picture, const QRect& DeviceArea)
{
    if (!Handled(Frame.format()) || !Handled(Picture.format()))
        return false;
    const QRect target = QRect(At, Picture.size()).intersected(DeviceArea).intersected(Frame.rect());
    if (target.isEmpty())
        return true;
    // A painter on the frame's pixels with no ratio maps nothing: Qt copies
    // or blends the rows with its own vector code.
    QImage pixels(Frame.bits(), Frame.width(), Frame.height(), Frame.bytesPerLine(), Frame.format());
    QPainter canvas(&pixels);
    canvas.drawImage(target.topLeft(), PixelsOf(Picture), target.translated(-At));
    return true;
}

QImage* PlainFrameOf(QPainter& Canvas)
{
    QPaintDevice* device = Canvas.device();
    if (!device || device->devType() != QInternal::Image || Canvas.hasClipping()
        || Canvas.compositionMode() != QPainter::CompositionMode_SourceOver || Canvas.opacity() != 1.0
        || Canvas.worldTransform().type() != QTransform::TxNone)
        return nullptr;
    return static_cast<QImage*>(device);
}

// Reducing a picture anew on every frame cost more than all the rest of the
// frame, and a corner between device pixels smeared every line of the sheet
// over two of them.
const QImage& ReducedToRatio(const QImage& Picture, double Ratio)
{
    struct TReduced {
        qint64 Source = 0;
        double Ratio = 0;
        QImage Picture;
    };
    // A frame reduces a few pictures (the sheet, the walls): one slot each,
    // the oldest given up for a new one. One set to a thread, as painters
    // may work on images in other threads.
    constexpr std::size_t Slots = 4;
    thread_local std::array<TReduced, Slots> kept;
    thread_local std::size_t next = 0;
    for (const TReduced& reduced : kept)
        if (reduced.Source == Picture.cacheKey() && reduced.Ratio == Ratio && !reduced.Picture.isNull())
            return reduced.Picture;
    const QSizeF logical = Picture.deviceIndependentSize();
    const bool opaque = !Picture.hasAlphaChannel();
    QImage reduced(int(std::ceil(logical.width() * Ratio)), int(std::ceil(logical.height() * Ratio)),
                   opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    reduced.setDevicePixelRatio(Ratio);
    reduced.fill(Qt::transparent);
    {
        QPainter canvas(&reduced);
        canvas.setRenderHint(QPainter::SmoothPixmapTransform);
        canvas.drawImage(0, 0, Picture);
    }
    TReduced& slot = kept[next];
    next = (next + 1) % Slots;
    slot = {Picture.cacheKey(), Ratio, std::move(reduced)};
    return slot.Picture;
}
