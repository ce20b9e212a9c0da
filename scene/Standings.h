#pragma once

#include "game/Theme.h"
#include "rules/Standings.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QFontMetrics;
class QPainter;

// The standings at the top left of a Classic Game of more than one player,
// where the name of the one player stands otherwise: every player's name and
// total at once, in playing order, the player whose turn it is on a plate in
// the sheet's ink. The sheet shows one player's card at a time; these say
// how the others stand. Above the Advice button, left of the tray, in one
// column of up to three rows, or two columns for four and five players.
struct TStandingsLook {
    std::uint8_t Count = 0;   // the players shown; 0 when there are no standings
    std::uint8_t Current = 0;
    TShownNames Names;        // [1..Count], as typed
    std::array<std::int32_t, MaxPlayers + 1> Totals{};
    bool Shown() const { return Count != 0; }
    bool operator==(const TStandingsLook&) const = default;
};
TStandingsLook StandingsLookOf(const TGameInPlay& Play);

// The font the standings are written in: a little smaller than the status
// lines', so that three rows stand above the Advice button.
QFont StandingsFont();

// One player's place in the standings, in client pixels: the cell, its name
// (cut short with an ellipsis where it would run into the total) and its
// total, each by the top left of its text cell; the current player's cell
// is plated.
struct TStandingCell {
    QRect Cell;
    QPoint NameAt, TotalAt;
    QString Name, Total;
    bool Current = false;
};
// Metrics are those of StandingsFont on the picture drawn into.
std::vector<TStandingCell> StandingCells(const TStandingsLook& Look, const QFontMetrics& Metrics);

// The band of the window the standings may touch, whatever they say: the
// other lines at the top keep out of it.
QRect StandingsBand();

// The players' names as the lines that name them write them (the record's
// line, the winner above the results): each cut short with an ellipsis to
// NameRoomInLines of the status lines' font, so that the longest such line
// with two names stays inside the window.
constexpr int NameRoomInLines = 220;
TShownNames NamesForLines(const TGameInPlay& Play);

// The rows of the winner's line (WinnerLine) over the results table of
// TableSize, centred in the client like the table, the last half a line
// above it; a line too long for the window is broken between words.
// Metrics are those of the results' font.
struct TPlacedRow {
    QPoint At;   // the top left of its text cell
    QString Text;
};
std::vector<TPlacedRow> WinnerLineRows(const QString& Line, QSize Client, QSize TableSize, const QFontMetrics& Metrics);

// Writes the standings in the theme's text colour, the current player in the
// score ink on a plate of the sheet's light.
void DrawStandings(const TStandingsLook& Look, const TTheme& Theme, QPainter& Canvas);
