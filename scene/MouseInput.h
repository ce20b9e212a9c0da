#pragma once

struct TGameState;

// The mouse handlers only change state (camera, zoom, sheet position, the
// category under the cursor, the drag flags); the next frame shows it.
void FormMouseDown(TGameState& State, bool LeftButton, int X, int Y);
// Returns whether the cursor should be the hand (over a menu item).
bool FormMouseMove(TGameState& State, bool CtrlHeld, int X, int Y);
void FormMouseUp(TGameState& State);

// Whether the point lies on a menu item that is on screen now.
bool MenuItemHit(const TGameState& State, int Item, int X, int Y);
