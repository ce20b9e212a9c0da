#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

// Lays Picture onto Frame one picture pixel onto one frame pixel, with the
// picture's top left at the device pixel At, only within DeviceArea (device
// pixels of Frame): copied where it is opaque, laid over by source-over
// where it is premultiplied. These are the pixels a painter gives at a whole
// ratio, at any ratio: a picture already at the frame's own pixels is never
// resampled, which at a ratio such as 1.5 would step through it texel by
// texel, several times slower than a copy.
//
// False, with nothing drawn, for formats it does not handle (frame and
// picture RGB32 or premultiplied ARGB).
bool LayDevicePixels(QImage& Frame, QPoint At, const QImage& Picture, const QRect& DeviceArea);

// The frame a painter draws on, when it draws straight onto a picture's
// pixels with nothing between (no clip, source-over), else null: only then
// may pixels be laid on it by hand without changing what it would draw.
QImage* PlainFrameOf(QPainter& Canvas);

// Picture, which has more pixels than a frame of Ratio (a 2x sheet in a 1.5x
// frame), reduced smoothly to the frame's own pixels, once for as long as
// the picture and the ratio stay. The result stays valid until a few other
// pictures or ratios have been reduced.
const QImage& ReducedToRatio(const QImage& Picture, double Ratio);
