#pragma once

#include "game/Theme.h"
#include "scene/ShownFrame.h"

#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

// The numbers on the sheet, as the frame's sheet look has them, over the
// sheet's picture at its place: the current player's card in a Classic Game;
// on the card two players share, each category in the ink of whoever took
// it, each total in a column of its own with its player's name on a plate
// under it.
void DrawScoreNumbers(const TSheetLook& Sheet, const TTheme& Theme, QPainter& Canvas);

// Where a player's name plate stands under the shared card's totals, in
// client pixels, and the name as it fits there (cut short with an ellipsis
// when it is too long), for Player 1 or 2 in Metrics, those of the plate's
// font.
struct TNamePlate {
    QRect Plate;
    QPoint TextAt;   // the top left of its text cell
    QString Text;
};
TNamePlate SharedNamePlate(const TSheetLook& Sheet, int Player, const QFontMetrics& Metrics);

// The plate a name is written on in a player's ink: a rounded rectangle in
// the sheet's light, edged in the ink. PlateAround is the plate of a text
// cell (the cell's width, the font's height); PlateOver that of Text written
// with its cell's top left at At, around the text's own pixels.
void DrawNamePlate(const QRect& Plate, TColor Ink, TColor Paper, QPainter& Canvas);
QRect PlateAround(const QRect& Cell);
QRect PlateOver(const QFontMetrics& Metrics, QPoint At, const QString& Text);
