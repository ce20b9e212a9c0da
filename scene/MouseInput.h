#pragma once

#include "scene/MenuLayout.h"

struct TGameState;
struct TInput;
struct TLight;
struct TPlayerView;
struct TTimers;
struct TWindowFrame;

// The mouse handlers only change state (camera, zoom, sheet position, the
// category under the cursor, the drag flags); the next frame shows it.
// A press starts a drag only in play: the menus never drag (Timers).
void FormMouseDown(TInput& Input, const TTimers& Timers, bool LeftButton, int X, int Y);
// Returns whether the cursor should be the hand (over a menu item that is
// there: MenuItemHit in scene/MenuLayout.h). The item under the cursor is
// lit as Up and Down light one (LightItemUnderMouse).
bool FormMouseMove(TGameState& State, bool CtrlHeld, int X, int Y);
void FormMouseUp(TInput& Input);

// The menu item under the mouse (Input.MouseX, MouseY) is lit, with the
// light the keys use, so that one item is lit at a time and Up and Down go
// on from it; beside every item none is. The light follows the mouse only
// while the keys are not in use (MouseTakesOver hands it back): a light the
// keys moved stays until the mouse moves. Called after every move, and
// after a click that changed the screen under a mouse at rest.
void LightItemUnderMouse(TGameState& State);
// The mouse left the window or went into one of its controls: the item it
// lit and the row of the sheet it pointed at are no longer under it (a move
// that leaves the sheet says so as well, but the last move the window sees
// may still be over a row). What the keys lit stays theirs.
void MouseLeftWindow(TInput& Input);

// The camera as a drag moves it, by a number of pixels: the azimuth grows
// with AzimuthPixels (a drag to the left) and wraps; the elevation grows with
// ElevationPixels (a drag down) and a step out of its range is refused whole.
// The keys turn it by the same rules. The light turns with the camera,
// which Frame's client size completes.
void TurnCameraBy(TPlayerView& View, TLight& Light, const TWindowFrame& Frame, int AzimuthPixels, int ElevationPixels);
// The zoom as a drag with Ctrl to the right by Pixels; refused whole out of range.
void ZoomBy(TPlayerView& View, int Pixels);
