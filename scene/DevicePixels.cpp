#include "scene/DevicePixels.h"

#include <QPainter>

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
