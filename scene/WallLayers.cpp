#include "scene/WallLayers.h"

#include "rules/GameState.h"
#include "scene/BackBuffer.h"
#include "view3d/Shading.h"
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

// Cuts the logical bounds of a frame drawn over Key into a layer, on whole
// device pixels, so that it lands on the frame's pixels one for one at any
// ratio.
QImage CutLayer(const TGameState& State, const QImage& Frame, QRgb Key, const QRect& Logical, QPointF& Origin)
{
    const QRect bounds = DeviceRect(Logical, State.Frame.PixelRatio).intersected(Frame.rect());
    Origin = QPointF(bounds.left() / State.Frame.PixelRatio, bounds.top() / State.Frame.PixelRatio);
    QImage layer(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(State.Frame.PixelRatio);
    for (int y = 0; y < bounds.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(Frame.constScanLine(bounds.top() + y)) + bounds.left();
        auto* to = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < bounds.width(); ++x)
            to[x] = from[x] == Key ? 0u : (from[x] | 0xFF000000u);
    }
    return layer;
}

// A layer is drawn onto a frame of the client's size, so that every
// transform is the frame's own (a shifted origin would change which texel a
// pixel samples), filled first with a colour the drawing cannot leave. What
// the drawing covers becomes opaque, the rest transparent.
template <typename TDraw>
QImage DrawLayer(const TGameState& State, QRgb Key, const QRect& Logical, QPointF& Origin, TDraw Draw)
{
    QImage frame = NewFramePicture(State.Frame.ClientW, State.Frame.ClientH, State.Frame.PixelRatio);
    frame.fill(Key);
    QPainter canvas(&frame);
    Draw(canvas);
    canvas.end();
    return CutLayer(State, frame, Key, Logical, Origin);
}

QImage DrawPair(const TGameState& State, TWall First, const QImage& FirstTexture, TWall Second,
                const QImage& SecondTexture, QPointF& Origin)
{
    const QRgb key = UnusedColour({&FirstTexture, &SecondTexture, &State.Theme.WallBitmap});
    return DrawLayer(State, key, WallBounds(CameraView(State), First).united(WallBounds(CameraView(State), Second)), Origin,
                     [&](QPainter& Canvas) {
                         DrawTrayWall(SceneView(State), State.Theme.WallBitmap, Canvas, First, FirstTexture);
                         DrawTrayWall(SceneView(State), State.Theme.WallBitmap, Canvas, Second, SecondTexture);
                     });
}

QImage DrawFloorLayer(const TGameState& State, QPointF& Origin)
{
    // The floor is one opaque colour; any other colour shows what it covers.
    const QRgb key = 0xFF000000u | (~ToQColor(State.Theme.FloorColor).rgb() & 0xFFFFFFu);
    // Its corners are the walls' inner corners at floor level.
    QRect logical;
    for (TWall wall : {FarZWall(State.View.Azimuth), FarXWall(State.View.Azimuth), NearZWall(State.View.Azimuth), NearXWall(State.View.Azimuth)})
        logical = logical.united(WallBounds(CameraView(State), wall));
    return DrawLayer(State, key, logical, Origin, [&](QPainter& Canvas) { DrawTrayFloor(SceneView(State), State.Theme.FloorColor, Canvas); });
}

} // namespace

const TWallLayers* TWallLayerCache::SettledLayers(TGameState& State)
{
    const TTrayScene key = TraySceneOf(State);
    const bool settled = key == LastSeen;
    LastSeen = key;
    if (!settled && !(Builds > 0 && key == Key))
        return nullptr;
    return &Layers(State);
}

const TWallLayers& TWallLayerCache::Layers(TGameState& State)
{
    const TTrayScene key = TraySceneOf(State);
    if (Builds > 0 && key == Key)
        return Cached;
    Key = key;
    ++Builds;
    const TWallTextures textures = ShadedWallTextures(SceneView(State), State.Theme.WallBitmap, CacheOf(State.Caches.ShadeCache));
    Cached.Far = DrawPair(State, FarZWall(State.View.Azimuth), textures.Z, FarXWall(State.View.Azimuth), textures.X,
                          Cached.FarOrigin);
    Cached.Near = DrawPair(State, NearZWall(State.View.Azimuth), textures.Z, NearXWall(State.View.Azimuth), textures.X,
                           Cached.NearOrigin);
    Cached.Floor = DrawFloorLayer(State, Cached.FloorOrigin);
    return Cached;
}
