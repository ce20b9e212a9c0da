#pragma once

#include "scene/ShownFrame.h"

#include <QImage>
#include <QPointF>
#include <array>
#include <cstdint>

struct TTheme;
class TShadedPictureCache;

// The far and the near pair of tray walls, each drawn once into a layer with
// transparent surroundings, for as long as the camera and the wall picture
// stay the same. Mapping the wall pictures is most of a frame's work, and the
// camera only moves while the player drags; a layer composited onto the frame
// gives the very pixels that drawing the walls there would.
//
// The floor has a layer too, so that a frame composed in part copies the
// floor's pixels within the part instead of filling the whole polygon under
// a clip of many rectangles.
struct TWallLayers {
    QImage Far, Near, Floor;   // premultiplied ARGB; opaque where a wall or the floor is
    QPointF FarOrigin, NearOrigin, FloorOrigin;   // logical
};

class TWallLayerCache {
public:
    // The layers of Scene, drawn with the theme's wall picture and floor
    // colour (which the scene holds by key and value); Shades keeps the
    // shaded walls.
    const TWallLayers& Layers(const TTrayScene& Scene, const TTheme& Theme, TShadedPictureCache& Shades);
    // The layers once the camera has stood still for a frame; none while it
    // moves, when the walls are cheaper drawn straight into the frame than
    // drawn into layers that the next frame throws away.
    const TWallLayers* SettledLayers(const TTrayScene& Scene, const TTheme& Theme, TShadedPictureCache& Shades);
    int BuildCount() const { return Builds; }

private:
    // The layers are drawn for one scene: the camera, the window, the
    // pictures, the colours and the tray, as the frame sees them.
    TTrayScene Key;
    TTrayScene LastSeen;
    TWallLayers Cached;
    int Builds = 0;
};
