#include "scene/WallLayers.h"

#include "game/Theme.h"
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
QImage CutLayer(double Ratio, const QImage& Frame, QRgb Key, const QRect& Logical, QPointF& Origin)
{
    const QRect bounds = DeviceRect(Logical, Ratio).intersected(Frame.rect());
    Origin = QPointF(bounds.left() / Ratio, bounds.top() / Ratio);
    QImage layer(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(Ratio);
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
QImage DrawLayer(const TSceneView& View, QRgb Key, const QRect& Logical, QPointF& Origin, TDraw Draw)
{
    QImage frame = NewFramePicture(View.Camera.ClientW, View.Camera.ClientH, View.PixelRatio);
    frame.fill(Key);
    QPainter canvas(&frame);
    Draw(canvas);
    canvas.end();
    return CutLayer(View.PixelRatio, frame, Key, Logical, Origin);
}

QImage DrawPair(const TSceneView& View, const QImage& WallBitmap, TWall First, const QImage& FirstTexture, TWall Second,
                const QImage& SecondTexture, QPointF& Origin)
{
    const QRgb key = UnusedColour({&FirstTexture, &SecondTexture, &WallBitmap});
    return DrawLayer(View, key, WallBounds(View.Camera, First).united(WallBounds(View.Camera, Second)), Origin,
                     [&](QPainter& Canvas) {
                         DrawTrayWall(View, WallBitmap, Canvas, First, FirstTexture);
                         DrawTrayWall(View, WallBitmap, Canvas, Second, SecondTexture);
                     });
}

QImage DrawFloorLayer(const TSceneView& View, TColor FloorColor, QPointF& Origin)
{
    // The floor is one opaque colour; any other colour shows what it covers.
    const QRgb key = 0xFF000000u | (~ToQColor(FloorColor).rgb() & 0xFFFFFFu);
    // Its corners are the walls' inner corners at floor level.
    const double azimuth = View.Camera.Azimuth;
    QRect logical;
    for (TWall wall : {FarZWall(azimuth), FarXWall(azimuth), NearZWall(azimuth), NearXWall(azimuth)})
        logical = logical.united(WallBounds(View.Camera, wall));
    return DrawLayer(View, key, logical, Origin, [&](QPainter& Canvas) { DrawTrayFloor(View, FloorColor, Canvas); });
}

} // namespace

const TWallLayers* TWallLayerCache::SettledLayers(const TTrayScene& Scene, const TTheme& Theme,
                                                  TShadedPictureCache& Shades)
{
    const bool settled = Scene == LastSeen;
    LastSeen = Scene;
    if (!settled && !(Builds > 0 && Scene == Key))
        return nullptr;
    return &Layers(Scene, Theme, Shades);
}

const TWallLayers& TWallLayerCache::Layers(const TTrayScene& Scene, const TTheme& Theme, TShadedPictureCache& Shades)
{
    if (Builds > 0 && Scene == Key)
        return Cached;
    Key = Scene;
    ++Builds;
    const TSceneView view = SceneViewOf(Scene);
    const double azimuth = Scene.Azimuth;
    const QImage& wall = WallPictureAt(Theme.WallBitmap, view.PixelRatio);
    const TWallTextures textures = ShadedWallTextures(view, wall, Shades);
    Cached.Far = DrawPair(view, wall, FarZWall(azimuth), textures.Z, FarXWall(azimuth), textures.X, Cached.FarOrigin);
    Cached.Near = DrawPair(view, wall, NearZWall(azimuth), textures.Z, NearXWall(azimuth), textures.X, Cached.NearOrigin);
    Cached.Floor = DrawFloorLayer(view, Theme.FloorColor, Cached.FloorOrigin);
    return Cached;
}
