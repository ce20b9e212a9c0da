#include "scene/Standings.h"

#include "game/DrawnReach.h"
#include "game/Fonts.h"
#include "scene/ControlLayout.h"
#include "scene/HaloText.h"
#include "scene/SheetNumbers.h"
#include "scene/TextOut.h"
#include "scene/TextWrap.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The cells line up with the sheet and the buttons below them: from their
// left edge to the sheet's right edge at its usual place, and down to the
// Advice button. The font's cell is one line high, and the rows leave room
// between them for the current player's plate (PlateAround), which reaches
// PlateReach past its cell on every side.
constexpr int StandingsPixels = 17;
constexpr int BandLeft = Layout::Advice.left();
constexpr int BandRight = BandLeft + 208;   // the sheet's width
constexpr int BandBottom = Layout::Advice.top();
constexpr int PlateReach = 3;
constexpr int RowPitch = 23;
constexpr int MaxRows = 3;
constexpr int ColumnGap = 4;
constexpr int CellInset = 4;   // the text from the cell's edges
constexpr int TotalGap = 6;    // the least between a name and its total

} // namespace

TStandingsLook StandingsLookOf(const TGameInPlay& Play)
{
    TStandingsLook look;
    if (Play.ProfessionalGame || Play.PlayerCount < 2 || Play.PlayerCount > MaxPlayers)
        return look;
    look.Count = Play.PlayerCount;
    look.Current = Play.CurrentPlayer;
    for (int p = 1; p <= look.Count; ++p) {
        look.Names[std::size_t(p)] = Play.PlayerNames[std::size_t(p)];
        look.Totals[std::size_t(p)] = Play.Totals()[std::size_t(p)];
    }
    return look;
}

TShownNames NamesForLines(const TGameInPlay& Play)
{
    const QFontMetrics metrics(GameFont(16));
    TShownNames names;
    for (int p = 1; p <= MaxPlayers; ++p)
        names[std::size_t(p)] = metrics.elidedText(Play.PlayerNames[std::size_t(p)], Qt::ElideRight, NameRoomInLines);
    return names;
}

QFont StandingsFont() { return GameFontPixels(StandingsPixels); }

QRect StandingsBand()
{
    const int reach = PlateReach + DrawnReach;
    return QRect(QPoint(BandLeft - reach, 0), QPoint(BandRight - 1 + reach, BandBottom - 1));
}

std::vector<TStandingCell> StandingCells(const TStandingsLook& Look, const QFontMetrics& Metrics)
{
    std::vector<TStandingCell> cells;
    if (!Look.Shown())
        return cells;
    const int columns = Look.Count > MaxRows ? 2 : 1;
    const int rows = (Look.Count + columns - 1) / columns;
    const int width = (BandRight - BandLeft - (columns - 1) * ColumnGap) / columns;
    const int height = Metrics.height();
    // The rows and their plates stand in the middle of the band above the
    // Advice button.
    const int block = (rows - 1) * RowPitch + height + 2 * (PlateReach - 1);
    const int top = (BandBottom - block) / 2 + PlateReach - 1;
    for (int p = 1; p <= Look.Count; ++p) {
        const int column = (p - 1) / rows, row = (p - 1) % rows;
        TStandingCell cell;
        cell.Cell = QRect(BandLeft + column * (width + ColumnGap), top + row * RowPitch, width, height);
        cell.Current = p == Look.Current;
        cell.Total = QString::number(Look.Totals[std::size_t(p)]);
        const int totalWidth = Metrics.horizontalAdvance(cell.Total);
        cell.TotalAt = QPoint(cell.Cell.right() + 1 - CellInset - totalWidth, cell.Cell.top());
        const int nameRoom = cell.Cell.width() - 2 * CellInset - totalWidth - TotalGap;
        cell.Name = Metrics.elidedText(Look.Names[std::size_t(p)], Qt::ElideRight, nameRoom);
        cell.NameAt = QPoint(cell.Cell.left() + CellInset, cell.Cell.top());
        cells.push_back(cell);
    }
    return cells;
}

std::vector<TPlacedRow> WinnerLineRows(const QString& Line, QSize Client, QSize TableSize, const QFontMetrics& Metrics)
{
    const QStringList texts = WrappedLines(Metrics, Line, Client.width() - 2 * LineHeight);
    const int tableTop = (Client.height() - TableSize.height()) / 2;
    std::vector<TPlacedRow> rows;
    for (int i = 0; i < texts.size(); ++i) {
        const int y = tableTop - LineHeight * 3 / 2 - (int(texts.size()) - 1 - i) * LineHeight;
        rows.push_back({QPoint((Client.width() - Metrics.horizontalAdvance(texts[i])) / 2, y), texts[i]});
    }
    return rows;
}

void DrawStandings(const TStandingsLook& Look, const TTheme& Theme, QPainter& Canvas)
{
    if (!Look.Shown())
        return;
    const QFont face = Canvas.font();
    Canvas.setFont(StandingsFont());
    const std::vector<TStandingCell> cells = StandingCells(Look, Canvas.fontMetrics());
    // The plate first: a descent of the row above stays whole over its edge.
    for (const TStandingCell& cell : cells)
        if (cell.Current)
            DrawNamePlate(PlateAround(cell.Cell), Theme.ScoreColor, Theme.PaperColor, Canvas);
    for (const TStandingCell& cell : cells) {
        if (cell.Current) {
            // In the sheet's ink on its light, as the sheet shows this
            // player's card.
            Canvas.setPen(ToQColor(Theme.ScoreColor));
            TextOut(Canvas, cell.NameAt.x(), cell.NameAt.y(), cell.Name);
            TextOut(Canvas, cell.TotalAt.x(), cell.TotalAt.y(), cell.Total);
            continue;
        }
        Canvas.setPen(ToQColor(Theme.TextColor));
        HaloTextOut(Canvas, cell.NameAt.x(), cell.NameAt.y(), cell.Name);
        HaloTextOut(Canvas, cell.TotalAt.x(), cell.TotalAt.y(), cell.Total);
    }
    Canvas.setFont(face);
}
