#pragma once

#include "game/CameraView.h"
#include "game/Light.h"

// How the tray is seen in a frame: the camera, the density of the frame
// (device pixels to a client pixel) and the light. Everything the dice, the
// floor and the walls need to be drawn besides their own pictures.
struct TSceneView {
    TCameraView Camera;
    double PixelRatio = 1.0;
    TLight Light;
};
