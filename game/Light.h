#pragma once

#include "game/Colors.h"
#include "game/Vector3.h"

// The scene's one light. It is fixed to the camera, so its direction in the
// world follows every turn of the view (UpdateLight).
struct TLight {
    TVector3 CameraLight;          // direction of travel, camera space
    TVector3 LightDirection;       // the same in world space
    TColor LightColor = 0;
    TColor AmbientColor = 0;
    bool operator==(const TLight&) const = default;
};
