#include "scene/TrayWalls.h"

#include "scene/DevicePixels.h"

#include "game/DrawnReach.h"
#include "game/Angles.h"
#include "game/TrayGeometry.h"
#include "view3d/Camera.h"
#include "view3d/QuadArea.h"
#include "view3d/Shading.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPolygon>
#include <QRegion>
#include <algorithm>
#include <limits>
#include <utility>
#include <climits>
#include <vector>
#include <cmath>

namespace {

// The light factor the walls across x and across z share: what one gains
// as the camera turns, the other loses, so that the tray as a whole grows
// neither lighter nor darker while it turns.
constexpr double WallShadeTotal = 0.7;

// The rows of a rim mapped at once: Qt shares out a fill of 96 rows or more
// among its threads.
constexpr int RimBandRows = 95;

// Area cut into bands of Rows rows, top to bottom. The rectangles come
// sorted band by band, so each is cut where it crosses a band's edge.
std::vector<QRegion> RowBands(const QRegion& Area, int Rows)
{
    std::vector<QRegion> bands;
    if (Area.isEmpty())
        return bands;
    const QRect bounds = Area.boundingRect();
    if (Rows >= bounds.height())
        return {Area};
    std::vector<QRect> inBand;
    for (int top = bounds.top(); top <= bounds.bottom(); top += Rows) {
        const int bottom = top + Rows - 1;
        inBand.clear();
        for (const QRect& rect : Area)
            if (rect.bottom() >= top && rect.top() <= bottom)
                inBand.emplace_back(QPoint(rect.left(), std::max(rect.top(), top)),
                                    QPoint(rect.right(), std::min(rect.bottom(), bottom)));
        if (!inBand.empty()) {
            bands.emplace_back();
            bands.back().setRects(inBand.data(), int(inBand.size()));
        }
    }
    return bands;
}

// The quadrant bounds at extended precision, so that the choice of walls is
// never ambiguous.
constexpr long double HalfPi = PiExtended / 2;
constexpr long double ThreeHalfPi = 3 * PiExtended / 2;
constexpr long double TwoPi = 2 * PiExtended;

bool FacingMaxZ(double Azimuth)
{
    const long double a = Azimuth;
    return HalfPi < a && a < ThreeHalfPi;
}

bool FacingMaxX(double Azimuth)
{
    const long double a = Azimuth;
    return PiExtended < a && a < TwoPi;
}

} // namespace

TWall FarZWall(double Azimuth) { return FacingMaxZ(Azimuth) ? wFarMaxZ : wFarMinZ; }
TWall FarXWall(double Azimuth) { return FacingMaxX(Azimuth) ? wFarMaxX : wFarMinX; }
TWall NearZWall(double Azimuth) { return FacingMaxZ(Azimuth) ? wNearMinZ : wNearMaxZ; }
TWall NearXWall(double Azimuth) { return FacingMaxX(Azimuth) ? wNearMinX : wNearMaxX; }

TWallGeometry WallGeometry(TWall Wall)
{
    const double f = FloorLevel;
    const double top = FloorLevel + WallHeight;
    const double t = WallThickness;
    const double x0 = TrayMinX, x1 = TrayMaxX;
    const double z0 = TrayMinZ, z1 = TrayMaxZ;
    switch (Wall) {
    case wFarMaxZ:
        return {{{{x1, f, z1}, {x0, f, z1}, {x0, top, z1}, {x1, top, z1}}},
                {{{x1 + t, top, z1 + t}, {x0 - t, top, z1 + t}, {x0, top, z1}, {x1, top, z1}}}};
    case wFarMinZ:
        return {{{{x0, f, z0}, {x1, f, z0}, {x1, top, z0}, {x0, top, z0}}},
                {{{x0 - t, top, z0 - t}, {x1 + t, top, z0 - t}, {x1, top, z0}, {x0, top, z0}}}};
    case wFarMaxX:
        return {{{{x1, f, z1}, {x1, f, z0}, {x1, top, z0}, {x1, top, z1}}},
                {{{x1 + t, top, z1 + t}, {x1 + t, top, z0 - t}, {x1, top, z0}, {x1, top, z1}}}};
    case wFarMinX:
        return {{{{x0, f, z0}, {x0, f, z1}, {x0, top, z1}, {x0, top, z0}}},
                {{{x0 - t, top, z0 - t}, {x0 - t, top, z1 + t}, {x0, top, z1}, {x0, top, z0}}}};
    case wNearMinZ:
        return {{{{x0 - t, f, z0 - t}, {x1 + t, f, z0 - t}, {x1 + t, top, z0 - t}, {x0 - t, top, z0 - t}}},
                {{{x0, top, z0}, {x1, top, z0}, {x1 + t, top, z0 - t}, {x0 - t, top, z0 - t}}}};
    case wNearMaxZ:
        return {{{{x1 + t, f, z1 + t}, {x0 - t, f, z1 + t}, {x0 - t, top, z1 + t}, {x1 + t, top, z1 + t}}},
                {{{x1, top, z1}, {x0, top, z1}, {x0 - t, top, z1 + t}, {x1 + t, top, z1 + t}}}};
    case wNearMaxX:
        return {{{{x1 + t, f, z1 + t}, {x1 + t, f, z0 - t}, {x1 + t, top, z0 - t}, {x1 + t, top, z1 + t}}},
                {{{x1, top, z1}, {x1, top, z0}, {x1 + t, top, z0 - t}, {x1 + t, top, z1 + t}}}};
    case wNearMinX:
        return {{{{x0 - t, f, z0 - t}, {x0 - t, f, z1 + t}, {x0 - t, top, z1 + t}, {x0 - t, top, z0 - t}}},
                {{{x0, top, z0}, {x0, top, z1}, {x0 - t, top, z1 + t}, {x0 - t, top, z0 - t}}}};
    }
    return {};
}

namespace {

TQuad Project(const TCameraView& Camera, const std::array<TVector3, 4>& Corners)
{
    TQuad points;
    for (int i = 0; i < 4; ++i)
        points[i] = ProjectPoint(Camera, Corners[i].X, Corners[i].Y, Corners[i].Z);
    points[4] = points[0];
    return points;
}

// The corners as drawn on a frame with more than one device pixel to each
// client pixel.
TQuadF ProjectAt(const TSceneView& View, const std::array<TVector3, 4>& Corners)
{
    TQuadF points;
    for (int i = 0; i < 4; ++i)
        points[i] = ProjectPointAt(View.Camera, Corners[i].X, Corners[i].Y, Corners[i].Z, View.PixelRatio);
    points[4] = points[0];
    return points;
}

// A wall whose corners are client pixels. The rim is a trapezoid but the
// mapped picture a parallelogram: it is clipped to the rim, and mapped a
// band of rows at a time. Qt hands a fill of more rows to its thread pool
// and waits for it, which on a thin rim costs more than the fill; a band
// never cuts a row, so every pixel samples the same texel.
void DrawWallOnClientPixels(QPainter& Canvas, const QImage& FaceTexture, const QImage& RimTexture, const TQuad& Face,
                            const TQuad& Rim)
{
    DrawTexturedQuad(Canvas, FaceTexture, Face, false);
    const QRegion rimArea = QuadArea(Rim);
    Canvas.save();
    Canvas.setClipRegion(rimArea);
    OutlineTexturedQuad(Canvas, RimTexture, Rim);
    for (const QRegion& band : RowBands(rimArea, RimBandRows)) {
        Canvas.setClipRegion(band);
        MapOntoQuad(Canvas, RimTexture, Rim, true);
    }
    Canvas.restore();
}

// A wall whose corners lie between client pixels, on a denser frame: the
// rim is clipped to its outline as a path.
void DrawWallQuads(QPainter& Canvas, const QImage& FaceTexture, const QImage& RimTexture, const TQuadF& Face,
                   const TQuadF& Rim)
{
    DrawTexturedQuad(Canvas, FaceTexture, Face, false);
    Canvas.save();
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(Rim.begin(), Rim.end())));
    path.setFillRule(Qt::OddEvenFill);
    Canvas.setClipPath(path);
    OutlineTexturedQuad(Canvas, RimTexture, Rim);
    // Mapped a band of device rows at a time, as on client pixels; each
    // band's edges lie between device rows, so no row is cut.
    const double ratio = Canvas.device()->devicePixelRatio();
    const QRectF bounds = path.boundingRect();
    const int firstRow = int(std::floor(bounds.top() * ratio)), lastRow = int(std::ceil(bounds.bottom() * ratio));
    for (int row = firstRow; row < lastRow; row += RimBandRows) {
        Canvas.save();
        Canvas.setClipRect(QRectF(bounds.left() - 1, row / ratio, bounds.width() + 2, RimBandRows / ratio),
                           Qt::IntersectClip);
        MapOntoQuad(Canvas, RimTexture, Rim, true);
        Canvas.restore();
    }
    Canvas.restore();
}

} // namespace

const QImage& WallPictureAt(const QImage& WallBitmap, double Ratio)
{
    // Up to 1.5 pixels to a device pixel each way (a 2x picture in a frame
    // of 1.34 and up, the 150 % size among them) the picture read for the
    // frame is mapped as it is, and the walls keep the pixels they had.
    constexpr double MostPixelsToADevicePixel = 1.5;
    if (WallBitmap.isNull() || WallBitmap.devicePixelRatio() <= MostPixelsToADevicePixel * Ratio)
        return WallBitmap;
    return ReducedToRatio(WallBitmap, Ratio);
}

TWallTextures ShadedWallTextures(const TSceneView& View, const QImage& WallBitmap, TShadedPictureCache& Shades)
{
    // The azimuth taken into (0, pi] when above pi: one remainder rather than
    // repeated subtraction, which for a huge azimuth would never end. A
    // remainder of 0 stands for pi, where subtracting pi would have stopped.
    double a = View.Camera.Azimuth;
    if (a > Pi) {
        a = std::fmod(a, Pi);
        if (a == 0)
            a = Pi;
    }
    const double xShade = WallShadeTotal * std::sin(a);
    const TLight& light = View.Light;
    const QImage x = Shades.Shaded(WallBitmap, ShadeMultipliers(xShade, light.LightColor, light.AmbientColor));
    const QImage z = Shades.Shaded(WallBitmap, ShadeMultipliers(WallShadeTotal - xShade, light.LightColor, light.AmbientColor));
    return {x, z};
}

namespace {

// The floor's corners in order round it, on the floor's level.
constexpr double FloorXs[4] = {double(TrayMaxX), double(TrayMinX), double(TrayMinX), double(TrayMaxX)};
constexpr double FloorZs[4] = {double(TrayMaxZ), double(TrayMaxZ), double(TrayMinZ), double(TrayMinZ)};

} // namespace

void DrawTrayFloor(const TSceneView& View, TColor FloorColor, QPainter& Canvas)
{
    const double f = FloorLevel;
    const auto& xs = FloorXs;
    const auto& zs = FloorZs;
    const QColor floor = ToQColor(FloorColor);
    Canvas.setPen(floor);
    Canvas.setBrush(floor);
    // The corners at the frame's own device pixels, as the walls'.
    QPointF corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = ProjectPointAt(View.Camera, xs[i], f, zs[i], View.PixelRatio);
    Canvas.drawPolygon(corners, 4, Qt::OddEvenFill);
    Canvas.setBrush(Qt::NoBrush);
}

namespace {

// The floor's corners as DrawTrayFloor places them, in device pixels.
std::array<QPointF, 4> FloorCorners(const TSceneView& View)
{
    std::array<QPointF, 4> corners;
    for (int i = 0; i < 4; ++i)
        corners[i] = ProjectPointAt(View.Camera, FloorXs[i], FloorLevel, FloorZs[i], View.PixelRatio) * View.PixelRatio;
    return corners;
}

// The reach, in device pixels, that a pixel needs inside the floor every way.
constexpr int FloorInteriorMargin = 2;

} // namespace

TFloorInterior::TFloorInterior(const TSceneView& View) : Corners(FloorCorners(View))
{
    int left = 0, right = 0;
    for (int i = 0; i < 4; ++i) {
        const QPointF a = Corners[i], b = Corners[(i + 1) % 4], c = Corners[(i + 2) % 4];
        const double cross = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
        left += cross > 0;
        right += cross < 0;
    }
    // A floor seen edge on, or folded by an extreme camera, covers nothing for sure.
    Convex = (left == 4) != (right == 4);
}

std::pair<double, double> TFloorInterior::ExtentAt(double Y) const
{
    double least = std::numeric_limits<double>::max(), greatest = std::numeric_limits<double>::lowest();
    for (int i = 0; i < 4; ++i) {
        const QPointF a = Corners[i], b = Corners[(i + 1) % 4];
        if ((a.y() < Y && b.y() < Y) || (a.y() > Y && b.y() > Y))
            continue;
        if (a.y() == b.y()) {
            least = std::min({least, a.x(), b.x()});
            greatest = std::max({greatest, a.x(), b.x()});
            continue;
        }
        const double x = a.x() + (b.x() - a.x()) * (Y - a.y()) / (b.y() - a.y());
        least = std::min(least, x);
        greatest = std::max(greatest, x);
    }
    return {least, greatest};
}

std::pair<int, int> TFloorInterior::operator()(int DeviceRow) const
{
    if (!Convex)
        return {0, 0};
    // In a convex floor, a column inside at both heights is inside between
    // them, so the row's pixels from DeviceRow - margin to the bottom of
    // DeviceRow + margin lie inside wherever both spans hold them.
    const auto [upperLeast, upperGreatest] = ExtentAt(DeviceRow - FloorInteriorMargin);
    const auto [lowerLeast, lowerGreatest] = ExtentAt(DeviceRow + 1 + FloorInteriorMargin);
    const double least = std::max(upperLeast, lowerLeast), greatest = std::min(upperGreatest, lowerGreatest);
    if (!(least < greatest))
        return {0, 0};
    const int first = int(std::ceil(least)) + FloorInteriorMargin;
    const int last = int(std::floor(greatest)) - FloorInteriorMargin;
    return first < last ? std::pair(first, last) : std::pair(0, 0);
}

void DrawTrayWall(const TSceneView& View, const QImage& WallBitmap, QPainter& Canvas, TWall Wall,
                  const QImage& FaceTexture)
{
    const TWallGeometry geometry = WallGeometry(Wall);
    // At one device pixel to a client pixel the corners are the client
    // pixels the game works with; a denser frame places them finer.
    if (View.PixelRatio == 1.0)
        DrawWallOnClientPixels(Canvas, FaceTexture, WallBitmap, Project(View.Camera, geometry.Face),
                               Project(View.Camera, geometry.Rim));
    else
        DrawWallQuads(Canvas, FaceTexture, WallBitmap, ProjectAt(View, geometry.Face), ProjectAt(View, geometry.Rim));
}

QRect WallBounds(const TCameraView& Camera, TWall Wall)
{
    const TWallGeometry geometry = WallGeometry(Wall);
    const TQuad face = Project(Camera, geometry.Face);
    const TQuad rim = Project(Camera, geometry.Rim);
    QRect bounds = QPolygon(QList<QPoint>(face.begin(), face.end())).boundingRect();
    bounds = bounds.united(QPolygon(QList<QPoint>(rim.begin(), rim.end())).boundingRect());
    return bounds.adjusted(-DrawnReach, -DrawnReach, DrawnReach, DrawnReach);
}

namespace {

// The convex hull of Points, corners in order round it (Andrew's monotone chain).
std::vector<QPoint> ConvexHull(std::vector<QPoint> Points)
{
    std::sort(Points.begin(), Points.end(),
              [](QPoint A, QPoint B) { return A.x() != B.x() ? A.x() < B.x() : A.y() < B.y(); });
    Points.erase(std::unique(Points.begin(), Points.end()), Points.end());
    if (Points.size() < 3)
        return Points;
    auto turn = [](QPoint O, QPoint A, QPoint B) {
        return (long long)(A.x() - O.x()) * (B.y() - O.y()) - (long long)(A.y() - O.y()) * (B.x() - O.x());
    };
    std::vector<QPoint> hull(2 * Points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], Points[i]) <= 0)
            --k;
        hull[k++] = Points[i];
    }
    for (std::size_t i = Points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], Points[i - 1]) <= 0)
            --k;
        hull[k++] = Points[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

// The least and greatest x of a convex polygon over the heights [Top, Bottom].
std::pair<double, double> ExtentWithin(const std::vector<QPoint>& Hull, double Top, double Bottom)
{
    double least = std::numeric_limits<double>::max(), greatest = std::numeric_limits<double>::lowest();
    auto take = [&](double X) {
        least = std::min(least, X);
        greatest = std::max(greatest, X);
    };
    for (std::size_t i = 0; i < Hull.size(); ++i) {
        const QPointF a = Hull[i], b = Hull[(i + 1) % Hull.size()];
        if (a.y() >= Top && a.y() <= Bottom)
            take(a.x());
        for (const double y : {Top, Bottom})
            if ((a.y() < y && b.y() > y) || (a.y() > y && b.y() < y))
                take(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()));
    }
    return {least, greatest};
}

} // namespace

QRegion TrayArea(const TCameraView& Camera)
{
    std::vector<QPoint> corners;
    const double azimuth = Camera.Azimuth;
    for (const TWall wall : {FarZWall(azimuth), FarXWall(azimuth), NearZWall(azimuth), NearXWall(azimuth)}) {
        const TWallGeometry geometry = WallGeometry(wall);
        for (const TQuad& quad : {Project(Camera, geometry.Face), Project(Camera, geometry.Rim)})
            corners.insert(corners.end(), quad.begin(), quad.begin() + 4);
    }
    // The floor's corners are the far walls' lower ones, inside the outline.
    const std::vector<QPoint> hull = ConvexHull(corners);
    const QRect bounds = QPolygon(QList<QPoint>(hull.begin(), hull.end())).boundingRect().adjusted(0, -DrawnReach, 0, DrawnReach);
    constexpr int Bands = 12, Margin = DrawnReach;
    const int rows = std::max(1, (bounds.height() + Bands - 1) / Bands);
    std::vector<QRect> bands;
    for (int top = bounds.top(); top <= bounds.bottom(); top += rows) {
        const int bottom = std::min(top + rows - 1, bounds.bottom());
        // A pixel row y covers the heights [y, y + 1); the margin reaches past both.
        const auto [least, greatest] = ExtentWithin(hull, top - Margin, bottom + 1 + Margin);
        if (least > greatest)
            continue;
        const int left = int(std::floor(least)) - Margin, right = int(std::ceil(greatest)) + Margin;
        if (!bands.empty() && bands.back().left() == left && bands.back().right() == right
            && bands.back().bottom() == top - 1)
            bands.back().setBottom(bottom);
        else
            bands.emplace_back(QPoint(left, top), QPoint(right, bottom));
    }
    QRegion area;
    if (!bands.empty())
        area.setRects(bands.data(), int(bands.size()));
    return area;
}
