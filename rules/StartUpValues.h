#pragma once

#include "rules/GameState.h"

// The values StartUp gives before any picture is read: line height, tray and
// die constants, mouse and menu flags, the first-run camera and options, the
// light and its colours, empty status lines. Tests build on it.
void InitStartUpValues(TGameState& State);

// Carries the camera-fixed light into world space; call after every turn of
// the camera.
void UpdateLight(TLight& Light, const TCameraView& Camera);

// Puts the camera and the score sheet back where a first start puts them
// (FirstRunView), the zoom a small screen forces included, and the light
// with the camera: a view turned, zoomed or moved out of sight is whole
// again, and is kept so from then on.
void ResetView(TPlayerView& View, TLight& Light, const TWindowFrame& Frame);
