#pragma once

#include <QPainter>
#include <QString>

// Writes Text with the top-left corner of its text cell at (X, Y), in the
// painter's current font and pen, on a transparent background.
void TextOut(QPainter& Canvas, int X, int Y, const QString& Text);
