#include "scene/WallLayers.h"

#include "game/GameState.h"
#include "scene/BackBuffer.h"
#include "scene/TrayWalls.h"

#include <QPainter>
#include <algorithm>
#include <initializer_list>

namespace {

// A colour that none of the pictures the walls are drawn from contains.
// Mapping a picture onto an opaque frame copies texels without blending, so
// every pixel a wall touches carries one of their colours, and a frame
// filled with this colour shows exactly which pixels the walls cover.
QRgb UnusedColour(std::initializer_list<const QImage*> Pictures)
{
    std::uint32_t candidate = 0xFF00FF;
    for (;;) {
        const QRgb key = 0xFF000000u | candidate;
        bool used = false;
        for (const QImage* picture : Pictures)
            for (int y = 0; y < picture->height() && !used; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(picture->constScanLine(y));
                used = std::find(line, line + picture->width(), key) != line + picture->width();
            }
        if (!used)
            return key;
        candidate = (candidate * 1664525u + 1013904223u) & 0xFFFFFF;
    }
}

// The walls are drawn onto a frame of the client's size, so that every
// transform is the frame's own (a shifted origin would change which texel a
// pixel samples). What they cover becomes opaque, the rest transparent.
QImage DrawPair(const TGameState& State, TWall First, const QImage& FirstTexture, TWall Second,
                const QImage& SecondTexture, QPointF& Origin)
{
    const QRgb key = UnusedColour({&FirstTexture, &SecondTexture, &State.WallBitmap});
    QImage frame = NewFramePicture(State.ClientW, State.ClientH, State.PixelRatio);
    frame.fill(key);
    QPainter canvas(&frame);
    DrawTrayWall(State, canvas, First, FirstTexture);
    DrawTrayWall(State, canvas, Second, SecondTexture);
    canvas.end();

    // The layer is cut on whole device pixels, so that it lands on the
    // frame's pixels one for one at any ratio.
    const QRect logical = WallBounds(State, First).united(WallBounds(State, Second));
    const QRect bounds = DeviceRect(logical, State.PixelRatio).intersected(frame.rect());
    Origin = QPointF(bounds.left() / State.PixelRatio, bounds.top() / State.PixelRatio);
    QImage layer(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(State.PixelRatio);
    for (int y = 0; y < bounds.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(frame.constScanLine(bounds.top() + y)) + bounds.left();
        auto* to = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < bounds.width(); ++x)
            to[x] = from[x] == key ? 0u : (from[x] | 0xFF000000u);
    }
    return layer;
}

} // namespace

TWallLayerCache::TKey TWallLayerCache::KeyOf(const TGameState& State)
{
    return {State.Azimuth, State.Elevation, State.Scale, State.ClientW, State.ClientH,
            State.PixelRatio, State.WallBitmap.cacheKey(), State.LightColor, State.AmbientColor,
            {State.FloorLevel, State.WallHeight, State.WallThickness, State.TrayMinX, State.TrayMaxX,
             State.TrayMinZ, State.TrayMaxZ, 0}};
}

const TWallLayers* TWallLayerCache::SettledLayers(const TGameState& State)
{
    const TKey key = KeyOf(State);
    const bool settled = key == LastSeen;
    LastSeen = key;
    if (!settled && !(Builds > 0 && key == Key))
        return nullptr;
    return &Layers(State);
}

const TWallLayers& TWallLayerCache::Layers(const TGameState& State)
{
    const TKey key = KeyOf(State);
    if (Builds > 0 && key == Key)
        return Cached;
    Key = key;
    ++Builds;
    const TWallTextures textures = ShadedWallTextures(State);
    Cached.Far = DrawPair(State, FarZWall(State.Azimuth), textures.Z, FarXWall(State.Azimuth), textures.X,
                          Cached.FarOrigin);
    Cached.Near = DrawPair(State, NearZWall(State.Azimuth), textures.Z, NearXWall(State.Azimuth), textures.X,
                           Cached.NearOrigin);
    return Cached;
}
