#pragma once

#include "game/Colors.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <array>
#include <cstdint>
#include <unordered_map>

class QPainter;

// A quadrilateral as drawn: four corners in order around it and the first
// again, so that its outline closes.
using TQuad = std::array<QPoint, 5>;
// The same with corners between client pixels: a frame with more than one
// device pixel to each client pixel places edges at its own pixels.
using TQuadF = std::array<QPointF, 5>;

// Per-channel multipliers of the light blend: Ambient + F * |Light - Ambient|,
// rounded half to even. F is clamped to 0..1: a die high above the floor
// would otherwise push a channel past 255.
struct TShadeMultipliers {
    int Red = 255, Green = 255, Blue = 255;
    bool operator==(const TShadeMultipliers&) const = default;
};
TShadeMultipliers ShadeMultipliers(double F, TColor LightColor, TColor AmbientColor);

// A colour and a whole picture darkened by the blend (v * M div 255 per channel).
TColor ShadeColor(TColor Color, double F, TColor LightColor, TColor AmbientColor);
void ShadeBitmap(QImage& Picture, double F, TColor LightColor, TColor AmbientColor);
void ShadeBitmap(QImage& Picture, const TShadeMultipliers& M);

// Pictures shaded by a given blend, kept until their source changes. The blend
// has only 129 distinct results with the game's light and ambient colours, so
// a frame's faces and walls are shaded once and then reused, pixel for pixel
// the same as shading afresh.
class TShadedPictureCache {
public:
    // What the kept pictures may hold together, in bytes. Every blend of a
    // theme's pictures would take 29 MiB at one pixel per client pixel (129
    // blends of a 512 x 64 wall and six 64 x 64 faces) and four times that on
    // a dense screen; a frame needs only a few of them, and those it keeps
    // asking for stay (see Shaded). A larger bound measured slower on a dense
    // screen: more memory touched for pictures used once.
    static constexpr qsizetype MaxBytes = qsizetype(32) * 1024 * 1024;

    // The picture returned stays valid until the cache has started over twice
    // more, which takes at least half of MaxBytes of newly shaded pictures:
    // long enough for a caller that shades a few pictures and draws them.
    const QImage& Shaded(const QImage& Source, const TShadeMultipliers& M);
    void Clear()
    {
        Entries.clear();
        Retired.clear();
        Bytes = RetiredBytes = 0;
    }
    // The bytes of pixels kept now.
    qsizetype KeptBytes() const { return Bytes + RetiredBytes; }

private:
    struct TKey {
        qint64 Source;
        std::uint32_t Multipliers;
        bool operator==(const TKey&) const = default;
    };
    struct TKeyHash {
        std::size_t operator()(const TKey& Key) const
        {
            return std::hash<qint64>()(Key.Source) ^ (std::size_t(Key.Multipliers) * 0x9E3779B97F4A7C15ull);
        }
    };
    using TEntries = std::unordered_map<TKey, QImage, TKeyHash>;
    // The pictures shaded since the cache last started over, and the ones
    // before, kept only so that pictures handed out just before a fresh
    // start stay valid. Each holds at most half of MaxBytes (a single larger
    // picture alone excepted).
    TEntries Entries, Retired;
    qsizetype Bytes = 0, RetiredBytes = 0;
};

// Maps the whole picture onto the parallelogram with upper-left P0,
// upper-right P1 and lower-left P3 (P2 follows from the orthographic view).
// A picture with more pixels than its logical size (a "@2x" picture) covers
// the same parallelogram.
void BlitOntoParallelogram(QPainter& Canvas, const QImage& Picture, QPointF P0, QPointF P1, QPointF P3);

// Outlines the quadrilateral in the colour of the picture's top-left pixel,
// then maps the picture onto it; the picture covers the outline where both
// overlap. With FlipToLonger the picture's upper edge goes onto the longer of
// the edges P0-P1 and P2-P3 (strictly longer P2-P3 flips it).
void DrawTexturedQuad(QPainter& Canvas, const QImage& Picture, const TQuad& Points, bool FlipToLonger);
void DrawTexturedQuad(QPainter& Canvas, const QImage& Picture, const TQuadF& Points, bool FlipToLonger);

// The two steps of DrawTexturedQuad, for a caller that maps the picture in
// parts: the outline, and the picture mapped as DrawTexturedQuad maps it.
void OutlineTexturedQuad(QPainter& Canvas, const QImage& Picture, const TQuad& Points);
void MapOntoQuad(QPainter& Canvas, const QImage& Picture, const TQuad& Points, bool FlipToLonger);
void OutlineTexturedQuad(QPainter& Canvas, const QImage& Picture, const TQuadF& Points);
void MapOntoQuad(QPainter& Canvas, const QImage& Picture, const TQuadF& Points, bool FlipToLonger);
