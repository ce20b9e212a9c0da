#include "dice/Dice.h"
#include "game/DrawnReach.h"
#include "game/GameConstants.h"
#include "game/TrayGeometry.h"
#include "view3d/Camera.h"
#include "view3d/QuadArea.h"
#include "view3d/Shading.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace {

// Which corners make a pair's first face the one turned to the camera.
bool FirstFaceFacesCamera(int Pair, int K)
{
    switch (Pair) {
    case 1: return K >= 1 && K <= 4;                        // +Z holds corners 1-4
    case 2: return K == 1 || K == 4 || K == 5 || K == 8;    // +X
    default: return K == 1 || K == 2 || K == 5 || K == 6;   // +Y
    }
}

QPolygon ToPolygon(const std::array<QPoint, 5>& Points) { return QPolygon(QList<QPoint>(Points.begin(), Points.end())); }

// Farthest from the client's corner a die's bounds reach, in client pixels:
// far past any screen, and small enough that rectangles made from the bounds
// (grown, joined, measured) stay well within an int.
constexpr double PixelReach = 1 << 24;

} // namespace

int TDice::NearestCorner(const TCameraView& Camera) const
{
    // Ties keep the lower-numbered corner, so a face seen exactly edge-on is
    // decided the same way every frame.
    int nearest = 1;
    double nearestDepth = ToViewSpace(Camera, Corners[1]).Z;
    for (int k = 2; k <= 8; ++k) {
        const double depth = ToViewSpace(Camera, Corners[k]).Z;
        if (depth > nearestDepth) {
            nearest = k;
            nearestDepth = depth;
        }
    }
    return nearest;
}

TVisibleFaces TDice::BuildFaces(const TSceneView& View, int K)
{
    TVisibleFaces faces;
    for (int pair = 1; pair <= 3; ++pair) {
        const bool first = FirstFaceFacesCamera(pair, K);
        const TFaceInfo& face = DieFaces[pair][first ? 0 : 1];
        TVisibleFace& visible = faces[pair];
        for (int i = 0; i < 4; ++i) {
            visible.Polygon[i] = ProjectCorner(View.Camera, Corners[face.Corners[i]]);
            visible.Drawn[i] = DrawnCorner(View.Camera, View.PixelRatio, Corners[face.Corners[i]]);
        }
        visible.Polygon[4] = visible.Polygon[0];
        visible.Drawn[4] = visible.Drawn[0];
        visible.Shade = FaceLightFactor(Corners[face.Corners[0]], Corners[face.Corners[1]],
                                        Corners[face.Corners[2]], View.Light.LightDirection);
        visible.Slot = face.Slot;
        FirstFaceVisible[pair] = first;
    }
    return faces;
}

void TDice::Draw(const TSceneView& View, const std::array<QImage, 7>& Faces, TShadedPictureCache& Shades,
                 QPainter& Canvas)
{
    const TVisibleFaces faces = BuildFaces(View, NearestCorner(View.Camera));
    for (int pair = 1; pair <= 3; ++pair) {
        const TVisibleFace& face = faces[pair];
        const QImage& picture = Faces[face.Slot];
        if (picture.isNull())
            continue;
        const QImage& shaded =
            Shades.Shaded(picture, ShadeMultipliers(face.Shade, View.Light.LightColor, View.Light.AmbientColor));
        // The corners on the frame's own device pixels.
        DrawTexturedQuad(Canvas, shaded, face.Drawn, false);
    }
}

QRect TDice::ScreenBounds(const TCameraView& Camera) const
{
    // The corners' pixels, as ProjectCorner places them, but a corner flung
    // past any screen is held at PixelReach before it becomes a whole number:
    // a real beyond an int's range has no int, and bounds near its ends
    // would overflow as they grow by DrawnReach. A corner that is no number
    // at all is nowhere, and so is the die.
    QPolygon corners;
    for (int k = 1; k <= 8; ++k) {
        const TVector3 at = VectorAdd(Position, VectorScale(Corners[k], DieHalfSize));
        const QPointF exact = ProjectExactly(Camera, at.X, at.Y, at.Z);
        if (!std::isfinite(exact.x()) || !std::isfinite(exact.y()))
            return QRect();
        corners << QPoint(RoundHalfEven(std::clamp(exact.x(), -PixelReach, PixelReach)),
                          RoundHalfEven(std::clamp(exact.y(), -PixelReach, PixelReach)));
    }
    return corners.boundingRect().adjusted(-DrawnReach, -DrawnReach, DrawnReach, DrawnReach);
}

bool TDice::HitTest(const TSceneView& View, int X, int Y)
{
    const TVisibleFaces faces = BuildFaces(View, NearestCorner(View.Camera));
    bool hit = false;
    for (int pair = 1; pair <= 3; ++pair)
        if (QRegion(ToPolygon(faces[pair].Polygon), Qt::OddEvenFill).contains(QPoint(X, Y)))
            hit = true;
    return hit;
}

TVector3 ShadowPoint(const TLight& Light, TVector3 P)
{
    const TVector3& light = Light.LightDirection;
    const double t = (FloorLevel - P.Y) / light.Y;
    return {P.X + t * light.X, double(FloorLevel), P.Z + t * light.Z};
}

std::optional<QRegion> TDice::ShadowRegion(const TSceneView& View, double Ratio) const
{
    if (View.Light.LightDirection.Y == 0.0)
        return std::nullopt;
    // Only a die whose centre throws its shadow onto the floor casts one;
    // the walls drawn afterwards cover whatever of it reaches past the floor.
    const TVector3 centre = ShadowPoint(View.Light, Position);
    if (centre.X > TrayMaxX || centre.X < TrayMinX || centre.Z > TrayMaxZ
        || centre.Z < TrayMinZ)
        return std::nullopt;

    std::array<QPoint, 9> s;
    for (int k = 1; k <= 8; ++k) {
        const TVector3 corner = VectorAdd(Position, VectorScale(Corners[k], DieHalfSize));
        const TVector3 onFloor = ShadowPoint(View.Light, corner);
        // The point's own device pixel: ProjectPointAt gives whole
        // multiples of 1 / Ratio.
        const QPointF at = ProjectPointAt(View.Camera, onFloor.X, FloorLevel, onFloor.Z, Ratio);
        s[k] = QPoint(RoundHalfEven(at.x() * Ratio), RoundHalfEven(at.y() * Ratio));
    }
    // The shadow of every face, whichever way it is turned.
    std::vector<std::array<QPoint, 5>> faces;
    for (int pair = 1; pair <= 3; ++pair) {
        for (const TFaceInfo& face : DieFaces[pair]) {
            const TFaceCorners& c = face.Corners;
            faces.push_back({s[c[0]], s[c[1]], s[c[2]], s[c[3]], s[c[0]]});
        }
    }
    return QuadsArea(faces);
}

std::optional<TShadowFill> ShadowFill(const TSceneView& View, TColor FloorColor, const TDice& Die)
{
    if (View.Light.LightDirection.Y == 0.0)
        return std::nullopt;
    const TDice& die = Die;
    if (die.Held)
        return std::nullopt;
    // The higher the die, the paler its shadow.
    const double factor = die.Position.Y / 600.0 + 0.8;
    // Made at the frame's own pixels, so that a dense frame has its edges
    // as fine as the dice's.
    std::optional<QRegion> region = die.ShadowRegion(View, View.PixelRatio);
    if (!region)
        return std::nullopt;
    return TShadowFill{std::move(*region),
                       ToQColor(ShadeColor(FloorColor, factor, View.Light.LightColor, View.Light.AmbientColor)),
                       View.PixelRatio};
}

QRect TShadowFill::Bounds() const
{
    const QRect device = Region.boundingRect();
    if (device.isEmpty())
        return device;
    const int left = int(std::floor(device.left() / Ratio));
    const int top = int(std::floor(device.top() / Ratio));
    const int right = int(std::ceil((device.right() + 1) / Ratio));
    const int bottom = int(std::ceil((device.bottom() + 1) / Ratio));
    return QRect(left, top, right - left, bottom - top);
}

void PaintShadow(QPainter& Canvas, const TShadowFill& Shadow)
{
    // The bands are device pixels of the frame; the painter works in client
    // pixels, so they are handed over at 1 / Ratio.
    Canvas.save();
    Canvas.scale(1.0 / Shadow.Ratio, 1.0 / Shadow.Ratio);
    for (const QRect& band : Shadow.Region)
        Canvas.fillRect(band, Shadow.Colour);
    Canvas.restore();
}

void DrawShadow(const TSceneView& View, TColor FloorColor, const TDice& Die, QPainter& Canvas)
{
    if (const std::optional<TShadowFill> shadow = ShadowFill(View, FloorColor, Die))
        PaintShadow(Canvas, *shadow);
}
