#pragma once

#include <QPainter>
#include <QRgb>
#include <QString>

// The texts drawn over the tray stand on whatever the camera puts behind
// them: the pale stone floor, the green cloth, a wall's rim. A dark ring one
// device pixel wide around every glyph keeps them readable on all of them
// while their own colour stays the theme's.
constexpr QRgb TextHaloColor = qRgb(0, 0, 0);
// How far past the text's own pixels the ring reaches, in client pixels:
// one device pixel, which is at most one client pixel.
constexpr int TextHaloReach = 1;

// Writes Text like TextOut, in the painter's font and pen, over a ring in
// Halo (dark unless told) that covers every pixel next to a glyph pixel at
// least half covered. A dark ink takes a light ring.
// The painter must draw in the device's logical pixels, untransformed.
void HaloTextOut(QPainter& Canvas, int X, int Y, const QString& Text, QRgb Halo = TextHaloColor);
