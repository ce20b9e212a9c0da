#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <cmath>
#include <cstring>

// A full-window picture of Width x Height logical pixels holding Ratio device
// pixels per logical pixel. A painter on it works in logical pixels; text,
// lines and polygons come out at the full device resolution.
inline QImage NewFramePicture(int Width, int Height, double Ratio)
{
    QImage picture(int(std::ceil(Width * Ratio)), int(std::ceil(Height * Ratio)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(Ratio);
    return picture;
}

// The device pixels that cover a logical rectangle of a picture at Ratio.
inline QRect DeviceRect(const QRect& Logical, double Ratio)
{
    const int left = int(std::floor(Logical.left() * Ratio));
    const int top = int(std::floor(Logical.top() * Ratio));
    const int right = int(std::ceil((Logical.right() + 1) * Ratio));
    const int bottom = int(std::ceil((Logical.bottom() + 1) * Ratio));
    return QRect(left, top, right - left, bottom - top);
}

// Sends the logical Area of Frame to a painter in logical coordinates, one
// frame pixel onto one device pixel when the two ratios agree.
//
// The copy is made where the painter maps straight onto the device, clipped
// to the area alone: then Qt's raster engine copies lines. Through the
// painter's scale, or within a window's paint region of many rectangles, it
// runs its general spans instead, handing every large area to a pool of
// threads (dozens of wake-ups a frame). It draws a view of the frame's pixels
// that carries no ratio, and undoes the painter's scale.
inline void PresentFrameArea(QPainter& Painter, const QImage& Frame, const QRect& Area)
{
    const double ratio = Frame.devicePixelRatio();
    const QRect source = DeviceRect(Area, ratio);
    Painter.save();
    Painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio), true);
    if (Painter.combinedTransform().type() == QTransform::TxNone) {
        Painter.setClipRect(source);
        const QImage pixels(Frame.constBits(), Frame.width(), Frame.height(), Frame.bytesPerLine(), Frame.format());
        Painter.drawImage(source.topLeft(), pixels, source);
        Painter.restore();
        return;
    }
    Painter.restore();
    Painter.drawImage(QRectF(source.left() / ratio, source.top() / ratio, source.width() / ratio,
                             source.height() / ratio),
                      Frame, source);
}

// Makes Target a pixel copy of Source, reusing Target's memory when it can:
// every frame starts this way, and a fresh 800 x 600 allocation per tick is
// wasted work.
inline void CopyIntoBackBuffer(QImage& Target, const QImage& Source)
{
    if (Target.size() != Source.size() || Target.format() != Source.format()
        || Target.devicePixelRatio() != Source.devicePixelRatio() || !Target.isDetached()) {
        Target = Source.copy();
        return;
    }
    std::memcpy(Target.bits(), Source.constBits(), std::size_t(Source.sizeInBytes()));
}
