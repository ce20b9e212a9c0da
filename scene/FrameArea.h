#pragma once

#include "dice/Dice.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <functional>
#include <utility>
#include <vector>

// A frame composed in part: only the pixels inside an area are drawn again,
// the rest stand as the frame before left them.
//
// Plain fills, untransformed pictures and text give the same pixels under a
// clip as without one. A picture mapped through a transform does not: Qt
// steps its texels from where each span starts, so a clip that cuts a span
// shifts the texels of the pixels after the cut. Such a picture is drawn
// whole and unclipped, after the area has been grown to take in every one of
// them that it meets.

// Area grown by the bounds of each mapped picture that meets it, until none
// lies partly outside it.
QRegion AreaWithWholePictures(QRegion Area, const std::vector<QRegion>& MappedPictures);

// Whether Target can be composed in part over what it holds: it has
// Source's size, format and ratio, and the ratio is a whole number, so that
// a logical area covers whole device pixels and nothing drawn inside it
// spills into a device pixel the area only partly covers.
bool CanComposeInPart(const QImage& Target, const QImage& Source);

// The device columns [first, last) of a device row that an opaque fill
// drawn next paints for certain; copying the background there is wasted.
using TRowCover = std::function<std::pair<int, int>(int DeviceRow)>;

// Copies the logical Area of Source into Target (CanComposeInPart holds),
// leaving out what Covered names.
void CopyAreaIntoBackBuffer(QImage& Target, const QImage& Source, const QRegion& Area,
                            const TRowCover& Covered = nullptr);

// Where a frame is composed: the whole client, or a part of it. Within a
// part, plain pictures and fills are drawn rectangle by rectangle of the
// part, and only polygon fills and texts under the part as a clip: Qt takes
// a slow path for pictures and rectangles under a clip of many rectangles.
class TComposeArea {
public:
    TComposeArea() = default;   // the whole client
    explicit TComposeArea(QRegion Part) : InPart(true), Area(std::move(Part)) {}

    bool Whole() const { return !InPart; }
    bool Meets(const QRect& Rect) const { return !InPart || Area.intersects(Rect); }
    bool Meets(const QRegion& Region) const { return !InPart || Area.intersects(Region); }
    bool Holds(const QRegion& Region) const { return !InPart || Region.subtracted(Area).isEmpty(); }

    // Covered: the device pixels the next fill paints for certain, which
    // are not copied over, in a part or in a whole frame.
    void CopyBackground(QImage& Frame, const QImage& Background, const TRowCover& Covered = nullptr) const;
    // An unmapped picture with its top left at Origin.
    void DrawPicture(QPainter& Canvas, const QPointF& Origin, const QImage& Picture) const;
    // A shadow, whose bands are the frame's device pixels.
    void PaintShadowWithin(QPainter& Canvas, const TShadowFill& Shadow) const;

    // Draws under the area as a clip.
    template <typename TDraw>
    void Clipped(QPainter& Canvas, TDraw Draw) const
    {
        if (InPart) {
            Canvas.save();
            Canvas.setClipRegion(Area);
        }
        Draw();
        if (InPart)
            Canvas.restore();
    }

    // Draws what lies within Bounds under the area as a clip, cut to Bounds:
    // the same pixels as under the whole area, for a drawing that stays
    // inside Bounds, and a clip of a few rectangles instead of the many of a
    // tray's outline, which Qt's text and pictures are slow under.
    template <typename TDraw>
    void ClippedWithin(QPainter& Canvas, const QRect& Bounds, TDraw Draw) const
    {
        if (InPart) {
            Canvas.save();
            Canvas.setClipRegion(Area.intersected(Bounds));
        }
        Draw();
        if (InPart)
            Canvas.restore();
    }

private:
    // A picture at the frame's ratio with its corner on a device pixel, laid
    // on the frame's pixels one for one; false, with nothing drawn, when the
    // painter or the picture does not allow it.
    bool LayPicture(QPainter& Canvas, const QPointF& Origin, const QImage& Picture) const;

    bool InPart = false;
    QRegion Area;
};
