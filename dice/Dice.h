#pragma once

#include "game/CameraView.h"
#include "game/GameConstants.h"
#include "game/Light.h"
#include "game/SceneView.h"
#include "game/Vector3.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <array>
#include <cstdint>
#include <optional>

class QImage;
class QPainter;
class TShadedPictureCache;

// Corners of a face in drawing order, as indices 1..8 into Corners.
using TFaceCorners = std::array<int, 4>;

// The six faces as three pairs of opposites: for each pair the first face,
// then the second. The order of each face's corners makes the normal
// (E1 x E2) point into the die. Picture slots follow the pips: 1, 6, 2, 5, 3, 4.
struct TFaceInfo {
    TFaceCorners Corners;
    int Pips;
    int Slot;
};
extern const std::array<std::array<TFaceInfo, 2>, 4> DieFaces;   // [pair 1..3][0 first, 1 second]

// One visible face of a die as the camera sees it.
struct TVisibleFace {
    std::array<QPoint, 5> Polygon;   // four projected corners and the first again
    // The same corners as drawn at the frame's density (ProjectPointAt); the
    // hit test keeps to Polygon.
    std::array<QPointF, 5> Drawn;
    double Shade = 0.0;              // light factor 0..1
    int Slot = 0;                    // picture slot in FaceBitmaps
};
using TVisibleFaces = std::array<TVisibleFace, 4>;   // [pair 1..3]


// What one step of a die did that the world outside the dice may answer.
struct TDieStepEvents {
    bool TouchedFloor = false;   // each floor contact asks for the drop sound
};

// The longest step a die integrates, in clock units (100 ms). A moving die
// steps every tick (a clock unit at most), and one knocked awake integrates
// the time it lay idle, which within a throw is less than the throw lasts:
// the rules stop every throw after a minute, 600 units. A longer step is no
// throw's but a clock from elsewhere, a damaged saved game's or that of a
// die set back where it lay in an earlier throw, and integrated whole it
// could fling the die past any real number.
constexpr double LongestDieStep = 1000.0;

class TDice;
// The five dice of the tray, [1..5]; a slot is empty until its die is first
// thrown.
using TDiceSet = std::array<std::optional<TDice>, DiceCount + 1>;

// A die: where it is, how it is turned, how it moves. A plain value that can
// be copied and compared; what it does is in the member functions.
class TDice {
public:
    TDice();

    // Corner offsets from the centre in die units (world units / DieHalfSize), [1..8].
    std::array<TVector3, 9> Corners;
    std::array<bool, 4> FirstFaceVisible{};   // [pair 1..3]
    TVector3 Velocity;       // world units per clock unit
    TVector3 Position;       // world coordinates of the centre
    TVector3 Spin;           // axis and rate: pi/20 rad per clock unit per unit of length
    TVector3 StartAngles;    // radians, applied by Launch
    TVector3 PrevPosition;   // Position before the last SetPosition
    TVector3 WallCornerX;    // corner last reported by MinX / MaxX
    TVector3 WallCornerZ;    // corner last reported by MinZ / MaxZ
    double LastTime = 0.0;   // clock of the last completed step
    double AirTime = 0.0;    // clock of the last step spent off the floor
    bool Moving = false;
    bool OnFloor = false;
    bool Held = false;
    std::uint8_t Index = 0;  // 1..5

    bool operator==(const TDice&) const = default;

    // Model
    void SetPosition(TVector3 P);
    void Launch();
    int Value() const;
    QPoint ProjectCorner(const TCameraView& Camera, TVector3 C) const;
    // The corner as drawn on a frame of Ratio device pixels to a client pixel.
    QPointF DrawnCorner(const TCameraView& Camera, double Ratio, TVector3 C) const;

    // Physics. A step also settles collisions with the dice of Dice numbered
    // after this one, which it may push. It integrates the time since
    // LastTime, never less than none nor more than LongestDieStep, whatever
    // Now and LastTime hold.
    TDieStepEvents Step(TDiceSet& Dice, double Now);
    double LowestY() const;
    double HighestY() const;
    double MinX();
    double MaxX();
    double MinZ();
    double MaxZ();
    TVector3 ContactPoint() const;
    void ApplyContact(TVector3 P);
    void BounceFloor();
    void BounceWallX();
    void BounceWallZ();
    void RotateBySpin(double Dt);
    // Brings a die that will not come to rest by itself to rest at once: it
    // stops, is turned onto the face nearest to lying flat, and a die in the
    // tray is set down on the floor where it is. A held die stays on the rim.
    void SettleWhereItLies();

    // Drawing, hit test and shadow
    int NearestCorner(const TCameraView& Camera) const;
    TVisibleFaces BuildFaces(const TSceneView& View, int K);
    // Faces: the theme's face pictures, [1..6] in slot order; Shades keeps
    // their shaded copies from frame to frame.
    void Draw(const TSceneView& View, const std::array<QImage, 7>& Faces, TShadedPictureCache& Shades,
              QPainter& Canvas);
    bool HitTest(const TSceneView& View, int X, int Y);
    // The pixels the drawn die may touch.
    QRect ScreenBounds(const TCameraView& Camera) const;
    // The floor the die's shadow covers, in the pixels of a frame of Ratio
    // device pixels to a client pixel (client pixels at ratio 1).
    std::optional<QRegion> ShadowRegion(const TSceneView& View, double Ratio = 1.0) const;
};

// Where the ray from P along the light meets the floor.
TVector3 ShadowPoint(const TLight& Light, TVector3 P);
// A die's shadow as it falls now: the floor it covers and its colour. None
// for a held die, a die whose centre's shadow misses the floor, or a light
// parallel to the floor.
struct TShadowFill {
    QRegion Region;        // in device pixels of the frame at Ratio
    QColor Colour;
    double Ratio = 1.0;
    // The client pixels the shadow touches.
    QRect Bounds() const;
};
// FloorColor is the colour the shadow darkens.
std::optional<TShadowFill> ShadowFill(const TSceneView& View, TColor FloorColor, const TDice& Die);
void PaintShadow(QPainter& Canvas, const TShadowFill& Shadow);
// Fills the die's shadow on the canvas.
void DrawShadow(const TSceneView& View, TColor FloorColor, const TDice& Die, QPainter& Canvas);
