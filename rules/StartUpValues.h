#pragma once

#include "rules/GameState.h"

// The values StartUp gives before any picture is read: line height, tray and
// die constants, mouse and menu flags, the first-run camera and options, the
// light and its colours, empty status lines. Tests build on it.
void InitStartUpValues(TGameState& State);

// Carries the camera-fixed light into world space; call after every turn of
// the camera.
void UpdateLight(TLight& Light, const TCameraView& Camera);
