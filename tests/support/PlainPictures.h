#pragma once

#include "rules/GameState.h"

#include <QImage>
#include <QRect>
#include <QRgb>

// The flat colours of the plain pictures.
constexpr QRgb PlainTable = qRgb(20, 20, 90);
constexpr QRgb PlainSheet = qRgb(250, 250, 250);

// Pictures enough to draw a tray frame without reading a theme, each of one
// flat colour: the table as large as the client, the score sheet, the wall
// and the six die faces.
void ApplyPlainPictures(TGameState& State);

// The smallest rectangle that holds every pixel where A and B differ, empty
// when they are alike.
QRect DifferingArea(const QImage& A, const QImage& B);

// A frame of Width x Height client pixels at Ratio over a background of many
// colours, so that a text blended or placed otherwise shows in some pixel.
QImage TexturedFrame(int Width, int Height, double Ratio);
