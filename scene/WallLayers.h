#pragma once

#include <QImage>
#include <QPointF>
#include <array>
#include <cstdint>

struct TGameState;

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
    const TWallLayers& Layers(TGameState& State);
    // The layers once the camera has stood still for a frame; none while it
    // moves, when the walls are cheaper drawn straight into the frame than
    // drawn into layers that the next frame throws away.
    const TWallLayers* SettledLayers(TGameState& State);
    int BuildCount() const { return Builds; }

private:
    struct TKey {
        double Azimuth = -1, Elevation = 0, Scale = 0;
        int ClientW = 0, ClientH = 0;
        double PixelRatio = 1;
        qint64 Wall = 0;
        std::uint32_t LightColor = 0, AmbientColor = 0, FloorColor = 0;
        std::array<int, 8> Tray{};
        bool operator==(const TKey&) const = default;
    };
    static TKey KeyOf(const TGameState& State);

    TKey Key;
    TKey LastSeen;
    TWallLayers Cached;
    int Builds = 0;
};
