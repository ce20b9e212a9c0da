#include "scene/RecordsScreen.h"

#include "game/Fonts.h"
#include "scene/MenuScreens.h"
#include "scene/TextOut.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr int HeadingSize = 25;   // the About screen's lines
constexpr int BodySize = 14;      // the name boxes' size
constexpr int NoteSize = 16;      // the captions' size
constexpr int HeadingY = 160;     // under the title
constexpr int BodyTop = 210;
constexpr int RowPitch = 24;      // a line of BodySize
constexpr int CategoryPitch = 22; // twelve of them fit above the page items
constexpr int SideMargin = 30;
constexpr int ColumnGap = 20;

// One table's columns, from its left edge: the place (right-aligned), the
// name, the total (right-aligned), the date, the players (right-aligned).
constexpr int PlaceRight = 24;
constexpr int NameLeft = 32;
constexpr int NameWidth = 140;
constexpr int TotalRight = 222;
constexpr int DateLeft = 234;
constexpr int PlayersRight = 360;

void WriteLeft(QPainter& Canvas, int X, int Y, const QString& Text) { TextOut(Canvas, X, Y, Text); }

void WriteRight(QPainter& Canvas, int Right, int Y, const QString& Text)
{
    TextOut(Canvas, Right - Canvas.fontMetrics().horizontalAdvance(Text), Y, Text);
}

// An embossed heading centred on CentreX.
void Heading(QSize Client, QPainter& Canvas, const QString& Text, int CentreX, int Y)
{
    Canvas.setFont(GameFont(HeadingSize));
    const QString shown = Canvas.fontMetrics().elidedText(Text, Qt::ElideRight, Client.width() - 2 * SideMargin);
    DrawMenuText(Client, Canvas, shown, mpAtXY, CentreX - Canvas.fontMetrics().horizontalAdvance(shown) / 2, Y, 2);
}

void DrawTable(const TRecordsPageLook& Look, QSize Client, QPainter& Canvas, TGameKind Kind, int Left, int Width)
{
    Heading(Client, Canvas, QCoreApplication::translate("Records", "Best %1 games").arg(GameKindName(Kind)), Left + Width / 2, HeadingY);
    Canvas.setFont(GameFont(BodySize));
    Canvas.setPen(MenuCaptionColour);
    const std::vector<THighScore>& table = Look.HighScores[int(Kind)];
    if (table.empty()) {
        WriteLeft(Canvas, Left + NameLeft, BodyTop, QCoreApplication::translate("Records", "No games yet."));
        return;
    }
    WriteLeft(Canvas, Left + NameLeft, BodyTop, QCoreApplication::translate("Records", "Name"));
    WriteRight(Canvas, Left + TotalRight, BodyTop, QCoreApplication::translate("Records", "Total"));
    WriteLeft(Canvas, Left + DateLeft, BodyTop, QCoreApplication::translate("Records", "Date"));
    WriteRight(Canvas, Left + PlayersRight, BodyTop, QCoreApplication::translate("Records", "Players"));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int y = BodyTop + RowPitch * (int(i) + 1);
        WriteRight(Canvas, Left + PlaceRight, y, QStringLiteral("%1.").arg(i + 1));
        WriteLeft(Canvas, Left + NameLeft, y, Canvas.fontMetrics().elidedText(table[i].Name, Qt::ElideRight, NameWidth));
        WriteRight(Canvas, Left + TotalRight, y, QString::number(table[i].Total));
        WriteLeft(Canvas, Left + DateLeft, y, RecordDateText(table[i].Ended));
        WriteRight(Canvas, Left + PlayersRight, y, QString::number(table[i].PlayerCount));
    }
}

void DrawNothingYet(QSize Client, QPainter& Canvas)
{
    Heading(Client, Canvas, QCoreApplication::translate("Records", "No games yet."), Client.width() / 2, 220);
    Canvas.setFont(GameFont(NoteSize));
    Canvas.setPen(MenuCaptionColour);
    const QString lines[] = {QCoreApplication::translate("Records", "Play a game until its card is full:"),
                             QCoreApplication::translate("Records", "the best totals and each player's statistics will be here.")};
    for (int i = 0; i < 2; ++i)
        TextOut(Canvas, (Client.width() - Canvas.fontMetrics().horizontalAdvance(lines[i])) / 2, 290 + 30 * i,
                lines[i]);
}

void DrawPlayerPage(QSize Client, QPainter& Canvas, const TPlayerStats& Stats)
{
    const int clientW = Client.width();
    Heading(Client, Canvas, Stats.Name, clientW / 2, HeadingY);
    Canvas.setFont(GameFont(BodySize));
    Canvas.setPen(MenuCaptionColour);

    // The figures down the left half, the categories down the right.
    const int half = clientW / 2;
    const int valueRight = half - ColumnGap;
    int y = BodyTop;
    for (const auto& [label, value] : PlayerFigures(Stats)) {
        WriteLeft(Canvas, SideMargin, y, label);
        WriteRight(Canvas, valueRight, y, value);
        y += RowPitch;
    }
    const int categoriesLeft = half + ColumnGap;
    for (int c = 1; c <= CategoryCount; ++c) {
        const int rowY = BodyTop + CategoryPitch * (c - 1);
        WriteLeft(Canvas, categoriesLeft, rowY, CategoryName(c));
        WriteRight(Canvas, clientW - SideMargin, rowY, CategoryAverageText(Stats, c));
    }

    y += RowPitch / 2;
    WriteLeft(Canvas, SideMargin, y, QCoreApplication::translate("Records", "Recent totals, oldest first"));
    const int chartTop = y + RowPitch + 4;
    DrawTotalsChart(Canvas, QRect(SideMargin, chartTop, valueRight - SideMargin, 490 - chartTop), Stats.RecentTotals);
}

} // namespace

std::vector<std::pair<QString, QString>> PlayerFigures(const TPlayerStats& Stats)
{
    // Spelled out, not through a helper, so that lupdate finds each text.
    std::vector<std::pair<QString, QString>> figures{
        {QCoreApplication::translate("Records", "Games played"), QString::number(Stats.GamesPlayed)},
        {QCoreApplication::translate("Records", "Games won"),
         QCoreApplication::translate("Records", "%1 of %2 with others").arg(Stats.GamesWon).arg(Stats.GamesWithOthers)},
        {QCoreApplication::translate("Records", "Best total"), QString::number(Stats.BestTotal)},
        {QCoreApplication::translate("Records", "Average total"), OneDecimalText(AverageTotal(Stats))},
        {QCoreApplication::translate("Records", "Bonus reached"), QString::number(Stats.BonusReached)},
        {QCoreApplication::translate("Records", "Five of a kinds"), QString::number(Stats.FiveOfAKinds)},
    };
    // Games from before the review leave the page as it was.
    if (const std::optional<double> loss = AverageLoss(Stats))
        //: Records screen, a person's page: the expected points a game lost to perfect play on average; about
        //: 200 pixels of room for the label.
        figures.emplace_back(QCoreApplication::translate("Records", "Lost to perfect play"),
                             //: Records screen: %1 the average loss, e.g. "9.3 a game".
                             QCoreApplication::translate("Records", "%1 a game").arg(OneDecimalText(*loss)));
    return figures;
}

void SetShownRecords(TGameState& State, const TRecords& Records, const QString& Problem)
{
    State.Records.Shown = Records;
    State.Records.Problem = Problem;
    ShowRecordsPage(State, 0);
}

void ShowRecordsPage(TGameState& State, int Page)
{
    // The page is part of the menu's look: the next menu frame shows it.
    State.Records.Page = std::clamp(Page, 0, RecordsPageCount(State.Records) - 1);
}

TRecordsPageLook RecordsPageLookOf(const TRecordsView& Records)
{
    TRecordsPageLook look;
    look.NothingYet = Records.Shown.Empty() && Records.Problem.isEmpty();
    look.Page = Records.Page;
    if (look.NothingYet)
        return look;
    if (Records.Page == 0) {
        look.HighScores = Records.Shown.HighScores;
        look.Problem = Records.Problem;
    } else {
        look.Player = Records.Shown.Players[std::size_t(Records.Page - 1)];
    }
    return look;
}

void DrawRecordsScreen(const TRecordsPageLook& Look, QSize Client, QPainter& Canvas)
{
    if (Look.NothingYet)
        DrawNothingYet(Client, Canvas);
    else if (Look.Page == 0) {
        const int width = (Client.width() - 2 * SideMargin - ColumnGap) / 2;
        DrawTable(Look, Client, Canvas, TGameKind::Classic, SideMargin, width);
        DrawTable(Look, Client, Canvas, TGameKind::Professional, SideMargin + width + ColumnGap, width);
    } else {
        DrawPlayerPage(Client, Canvas, Look.Player);
    }
    if (!Look.Problem.isEmpty()) {
        Canvas.setFont(GameFont(BodySize));
        Canvas.setPen(MenuCaptionColour);
        const int width = Client.width() - 2 * SideMargin;
        const QString line = Canvas.fontMetrics().elidedText(Look.Problem, Qt::ElideMiddle, width);
        TextOut(Canvas, (Client.width() - Canvas.fontMetrics().horizontalAdvance(line)) / 2,
                BodyTop + RowPitch * (HighScoreCount + 1) + 4, line);
    }
}

void DrawTotalsChart(QPainter& Canvas, const QRect& Area, const std::vector<int>& Totals)
{
    if (Totals.empty() || Area.width() < 40 || Area.height() < 20)
        return;
    Canvas.save();
    Canvas.setRenderHint(QPainter::Antialiasing);
    Canvas.setFont(GameFont(BodySize));
    const QFontMetrics metrics = Canvas.fontMetrics();
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("-888"));
    // The dots reach past the plot by their radius and pen.
    constexpr double DotRadius = 3.5;
    constexpr int PlotInset = 6;
    const QRect plot = Area.adjusted(labelWidth + 8, PlotInset, -PlotInset, -PlotInset);
    const auto [lowest, highest] = std::minmax_element(Totals.begin(), Totals.end());
    // A flat run still gets a band to sit in.
    const int bottomValue = *lowest;
    const int topValue = std::max(*highest, *lowest + 1);
    auto pointOf = [&](std::size_t Index, int Total) {
        const double across = Totals.size() == 1 ? 0.5 : double(Index) / double(Totals.size() - 1);
        const double up = double(Total - bottomValue) / double(topValue - bottomValue);
        return QPointF(plot.left() + across * plot.width(), plot.bottom() - up * plot.height());
    };

    Canvas.setPen(QPen(MenuCaptionColour, 1));
    Canvas.drawLine(plot.bottomLeft(), plot.bottomRight());
    Canvas.drawLine(plot.bottomLeft(), plot.topLeft());
    // The highest and lowest totals label the top and the bottom.
    TextOut(Canvas, Area.left(), Area.top(), QString::number(topValue));
    TextOut(Canvas, Area.left(), Area.bottom() + 1 - metrics.height(), QString::number(bottomValue));

    QPainterPath line;
    for (std::size_t i = 0; i < Totals.size(); ++i)
        i == 0 ? line.moveTo(pointOf(i, Totals[i])) : line.lineTo(pointOf(i, Totals[i]));
    Canvas.setBrush(Qt::NoBrush);
    Canvas.setPen(QPen(EmbossDark, 2));
    Canvas.drawPath(line);
    Canvas.setPen(QPen(EmbossDark, 1));
    Canvas.setBrush(EmbossFace);
    for (std::size_t i = 0; i < Totals.size(); ++i)
        Canvas.drawEllipse(pointOf(i, Totals[i]), DotRadius, DotRadius);
    Canvas.restore();
}
