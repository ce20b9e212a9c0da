#include "scene/TrayWalls.h"

#include "game/Angles.h"
#include "game/GameState.h"
#include "view3d/Camera.h"
#include "view3d/Shading.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPolygon>
#include <QRegion>
#include <cmath>

namespace {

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

TWallGeometry WallGeometry(const TGameState& State, TWall Wall)
{
    const double f = State.FloorLevel;
    const double top = State.FloorLevel + State.WallHeight;
    const double t = State.WallThickness;
    const double x0 = State.TrayMinX, x1 = State.TrayMaxX;
    const double z0 = State.TrayMinZ, z1 = State.TrayMaxZ;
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

TQuad Project(const TGameState& State, const std::array<TVector3, 4>& Corners)
{
    TQuad points;
    for (int i = 0; i < 4; ++i)
        points[i] = ProjectPoint(CameraView(State), Corners[i].X, Corners[i].Y, Corners[i].Z);
    points[4] = points[0];
    return points;
}

// The corners as drawn on a frame with more than one device pixel to each
// client pixel.
TQuadF ProjectAt(const TGameState& State, const std::array<TVector3, 4>& Corners)
{
    TQuadF points;
    for (int i = 0; i < 4; ++i)
        points[i] = ProjectPointAt(CameraView(State), Corners[i].X, Corners[i].Y, Corners[i].Z, State.PixelRatio);
    points[4] = points[0];
    return points;
}

// The rim is a trapezoid but the mapped picture a parallelogram: clip it.
void ClipTo(QPainter& Canvas, const TQuad& Rim)
{
    Canvas.setClipRegion(QRegion(QPolygon(QList<QPoint>(Rim.begin(), Rim.end())), Qt::OddEvenFill));
}

void ClipTo(QPainter& Canvas, const TQuadF& Rim)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(Rim.begin(), Rim.end())));
    path.setFillRule(Qt::OddEvenFill);
    Canvas.setClipPath(path);
}

template <class TQuadType>
void DrawWallQuads(QPainter& Canvas, const QImage& FaceTexture, const QImage& RimTexture, const TQuadType& Face,
                   const TQuadType& Rim)
{
    DrawTexturedQuad(Canvas, FaceTexture, Face, false);
    Canvas.save();
    ClipTo(Canvas, Rim);
    DrawTexturedQuad(Canvas, RimTexture, Rim, true);
    Canvas.restore();
}

} // namespace

TWallTextures ShadedWallTextures(const TGameState& State)
{
    // The azimuth taken into (0, pi] when above pi: one remainder rather than
    // repeated subtraction, which for a huge azimuth would never end. A
    // remainder of 0 stands for pi, where subtracting pi would have stopped.
    double a = State.Azimuth;
    if (a > Pi) {
        a = std::fmod(a, Pi);
        if (a == 0)
            a = Pi;
    }
    const double xShade = 0.7 * std::sin(a);
    TShadedPictureCache& cache = CacheOf(State.ShadeCache);
    const QImage x = cache.Shaded(State.WallBitmap, ShadeMultipliers(xShade, State.LightColor, State.AmbientColor));
    const QImage z = cache.Shaded(State.WallBitmap, ShadeMultipliers(0.7 - xShade, State.LightColor, State.AmbientColor));
    return {x, z};
}

void DrawTrayWall(const TGameState& State, QPainter& Canvas, TWall Wall, const QImage& FaceTexture)
{
    const TWallGeometry geometry = WallGeometry(State, Wall);
    // At one device pixel to a client pixel the corners are the client
    // pixels the game works with; a denser frame places them finer.
    if (State.PixelRatio == 1.0)
        DrawWallQuads(Canvas, FaceTexture, State.WallBitmap, Project(State, geometry.Face),
                      Project(State, geometry.Rim));
    else
        DrawWallQuads(Canvas, FaceTexture, State.WallBitmap, ProjectAt(State, geometry.Face),
                      ProjectAt(State, geometry.Rim));
}

QRect WallBounds(const TGameState& State, TWall Wall)
{
    const TWallGeometry geometry = WallGeometry(State, Wall);
    const TQuad face = Project(State, geometry.Face);
    const TQuad rim = Project(State, geometry.Rim);
    QRect bounds = QPolygon(QList<QPoint>(face.begin(), face.end())).boundingRect();
    bounds = bounds.united(QPolygon(QList<QPoint>(rim.begin(), rim.end())).boundingRect());
    // The outline pen and the picture's edge pixels may reach a pixel past the corners.
    return bounds.adjusted(-2, -2, 2, 2);
}
