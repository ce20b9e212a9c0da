#pragma once

#include "game/Colors.h"
#include "game/SceneView.h"
#include "game/Vector3.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <array>
#include <utility>

class TShadedPictureCache;

// The four tray walls as the camera sees them: the two far walls show their
// inner faces and are drawn before the dice, the two near walls their outer
// faces and are drawn after.
enum TWall { wFarMaxZ, wFarMinZ, wFarMaxX, wFarMinX, wNearMinZ, wNearMaxZ, wNearMaxX, wNearMinX };

struct TWallGeometry {
    std::array<TVector3, 4> Face;   // P0..P3: texture top-left at P0, top-right P1, bottom-left P3
    std::array<TVector3, 4> Rim;    // R0..R3: the top of the wall, a trapezoid
};

// Which walls are far and near follows from the azimuth alone.
TWall FarZWall(double Azimuth);
TWall FarXWall(double Azimuth);
TWall NearZWall(double Azimuth);
TWall NearXWall(double Azimuth);

TWallGeometry WallGeometry(TWall Wall);


class QPainter;

// The wall picture shaded for the walls across x and across z: the light on
// them follows the azimuth, and the two directions share a total of 0.7.
// Held by value (pictures share their pixels): a later lookup in the shade
// cache may drop the entries these came from.
struct TWallTextures {
    QImage X;
    QImage Z;
};
// The wall picture a frame of Ratio draws its walls from: the theme's own,
// or, where it has more than 1.5 pixels to each device pixel of the frame
// (a 2x picture in a 1.25x frame), the theme's reduced once to the frame's
// pixels. The walls are shaded afresh on every frame of a turning camera,
// and pixels the frame never shows cost as much to shade as those it does.
const QImage& WallPictureAt(const QImage& WallBitmap, double Ratio);

// WallBitmap is the theme's wall picture; Shades keeps the shaded copies.
TWallTextures ShadedWallTextures(const TSceneView& View, const QImage& WallBitmap, TShadedPictureCache& Shades);

// Fills the tray's floor, outline and all, in the floor colour.
void DrawTrayFloor(const TSceneView& View, TColor FloorColor, QPainter& Canvas);

// The device columns of a device row that DrawTrayFloor paints for certain,
// [first, last), empty where it is not sure: a pixel counts only when the
// floor reaches two device pixels past it every way, well beyond any
// rounding of where the fill's edges fall.
class TFloorInterior {
public:
    explicit TFloorInterior(const TSceneView& View);
    std::pair<int, int> operator()(int DeviceRow) const;

private:
    std::array<QPointF, 4> Corners;   // device pixels, in order round the floor
    bool Convex = false;
    // Where the floor's outline crosses the height Y: its least and
    // greatest x, or an empty span when it does not reach Y.
    std::pair<double, double> ExtentAt(double Y) const;
};

// Draws one wall: its face with the shaded texture, then its rim, a
// trapezoid, with the unshaded picture clipped to it.
void DrawTrayWall(const TSceneView& View, const QImage& WallBitmap, QPainter& Canvas, TWall Wall,
                  const QImage& FaceTexture);

// The window rectangle a wall's drawing can touch.
QRect WallBounds(const TCameraView& Camera, TWall Wall);

// The part of the window the floor and the four walls can touch: the tray's
// outline cut into bands of rows, each as wide as the outline is within it,
// with the margin of WallBounds. Beside a turned tray this leaves out the
// corners of its bounding rectangle, where the texts often stand.
QRegion TrayArea(const TCameraView& Camera);
