#include "scene/FrameArea.h"

#include "scene/BackBuffer.h"

#include <cmath>
#include <cstring>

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

void CopyAreaIntoBackBuffer(QImage& Target, const QImage& Source, const QRegion& Area)
{
    const double ratio = Source.devicePixelRatio();
    const int bytesPerPixel = Source.depth() / 8;
    for (const QRect& logical : Area) {
        const QRect device = DeviceRect(logical, ratio).intersected(Source.rect());
        if (device.isEmpty())
            continue;
        for (int y = device.top(); y <= device.bottom(); ++y)
            std::memcpy(Target.scanLine(y) + device.left() * bytesPerPixel,
                        Source.constScanLine(y) + device.left() * bytesPerPixel,
                        std::size_t(device.width()) * bytesPerPixel);
    }
}
