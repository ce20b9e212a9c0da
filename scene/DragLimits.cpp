#include "scene/DragLimits.h"

#include "game/Angles.h"
#include "game/WindowFrame.h"

namespace {

constexpr double MinScale = 0.5, MaxScale = 2.0;

// The sheet may go this far past the left and top edges (exclusive)...
constexpr long long SheetMinX = -150, SheetMinY = -300;
// ...and must start this far inside the right and bottom edges.
constexpr long long SheetKeptInside = 50;

} // namespace

bool ElevationInRange(double Elevation) { return Elevation >= -Pi / 2 && Elevation <= 0; }

bool ScaleInRange(double Scale) { return Scale >= MinScale && Scale <= MaxScale; }

bool SheetXInRange(const TWindowFrame& Frame, long long X) { return X < Frame.ClientW - SheetKeptInside && X > SheetMinX; }

bool SheetYInRange(const TWindowFrame& Frame, long long Y) { return Y < Frame.ClientH - SheetKeptInside && Y > SheetMinY; }
