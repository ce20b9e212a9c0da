#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <initializer_list>

class QPainter;

// One writing of a text: the top left of its text cell, as TextOut takes
// it, and its colour.
struct TTextCopy {
    QPoint At;
    QColor Colour;
};

// Writes Text at every copy's place in its colour, in the painter's font,
// one after another, as TextOut would. Past the size its glyph cache holds,
// Qt fills each glyph's outline anew on every writing, at a cost out of all
// proportion to the pixels, and an embossed menu text is written three
// times. Such a text's pixels are filled once for each colour, ratio and
// place between device pixels, kept, and laid onto the frame by source-over:
// the rule by which the fill blends its spans, so the pixels are the
// painter's own. The painter leaves with the last copy's colour.
void WriteTextCopies(QPainter& Canvas, const QString& Text, std::initializer_list<TTextCopy> Copies);
