#pragma once

struct TWindowFrame;

// The ranges the mouse keeps the camera, the zoom and the score sheet in. A
// drag that would leave one is refused, and a stored setting outside one is
// refused at start-up, so no other value ever reaches the drawing.

// Tilt of the camera, radians: from straight down (-pi/2) to level (0).
bool ElevationInRange(double Elevation);

// Pixels per world unit.
bool ScaleInRange(double Scale);

// Top-left corner of the score sheet, client pixels. Whatever its size, the
// sheet keeps a part on screen that the cursor can grab. Taken as 64-bit so
// that any 32-bit position plus any move can be tested without overflow.
bool SheetXInRange(const TWindowFrame& Frame, long long X);
bool SheetYInRange(const TWindowFrame& Frame, long long Y);
