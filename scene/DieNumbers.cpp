#include "scene/DieNumbers.h"

#include "dice/Dice.h"
#include "game/DrawnReach.h"
#include "game/TrayGeometry.h"
#include "scene/ControlLayout.h"
#include "scene/HaloText.h"
#include "view3d/Camera.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool MeetsAny(const QRect& Cell, const std::vector<QRect>& Obstacles)
{
    return std::any_of(Obstacles.begin(), Obstacles.end(), [&](const QRect& R) { return R.intersects(Cell); });
}

// The four cells that touch Part on its sides, each centred along that side.
std::array<QPoint, 4> CellsBeside(const QRect& Part, int Width, int Height)
{
    const QPoint centre = Part.center();
    const int gap = DrawnReach + TextHaloReach;   // the cell's reach stays off the die
    return {{{centre.x() - Width / 2, Part.top() - gap - Height},
             {centre.x() - Width / 2, Part.bottom() + 1 + gap},
             {Part.left() - gap - Width, centre.y() - Height / 2},
             {Part.right() + 1 + gap, centre.y() - Height / 2}}};
}

} // namespace

std::array<int, DiceCount + 1> DiceLeftToRight(const TDiceSet& Dice, const TCameraView& Camera)
{
    std::array<int, DiceCount + 1> order{0, 1, 2, 3, 4, 5};
    std::array<QPoint, DiceCount + 1> at{};
    for (int i = 1; i <= DiceCount; ++i) {
        const TDice& die = *Dice[i];
        const TVector3& place = die.Held ? die.PrevPosition : die.Position;
        at[i] = ProjectPoint(Camera, place.X, place.Y, place.Z);
    }
    // Dice one above the other on screen go top first; the die number
    // settles an exact tie, so the order never depends on the sort.
    std::sort(order.begin() + 1, order.end(), [&](int A, int B) {
        if (at[A].x() != at[B].x())
            return at[A].x() < at[B].x();
        if (at[A].y() != at[B].y())
            return at[A].y() < at[B].y();
        return A < B;
    });
    return order;
}

bool DieNumbersShown(const TInput& Input, const TGameInPlay& Play)
{
    return Input.KeysInUse && !Play.GameOver && !Play.ThrowPending && Play.DiceAtRest
           && !Play.IsComputer[Play.CurrentPlayer];
}

std::vector<QRect> NumberObstacles(const QRect& Sheet, bool RollAgainVisible, bool EndGameVisible, int ClientH)
{
    std::vector<QRect> obstacles{Sheet};
    if (RollAgainVisible)
        obstacles.push_back(Layout::RollAgain);
    if (EndGameVisible)
        obstacles.push_back(QRect(QPoint(Layout::EndGameLeft, ClientH - Layout::EndGameAboveBottom), Layout::RollAgain.size()));
    return obstacles;
}

QRect TextCellReach(const QFontMetrics& Metrics, QPoint At, const QString& Text)
{
    const int margin = DrawnReach + TextHaloReach;
    return Metrics.boundingRect(Text).translated(At.x(), At.y() + Metrics.ascent()).adjusted(-margin, -margin, margin, margin);
}

TDieNumberPlaces DieNumberPlaces(const TDiceSet& Dice, const TCameraView& Camera, const std::vector<QRect>& Obstacles,
                                 const QFontMetrics& Metrics)
{
    TDieNumberPlaces places;
    const std::array<int, DiceCount + 1> order = DiceLeftToRight(Dice, Camera);
    const QRect client(0, 0, Camera.ClientW, Camera.ClientH);
    // A die's outline reaches this far from its centre at most, in pixels.
    const int reach = int(DieRadius * Camera.Scale);
    for (int number = 1; number <= DiceCount; ++number) {
        const TDice& die = *Dice[order[number]];
        const QPoint centre = ProjectPoint(Camera, die.Position.X, die.Position.Y, die.Position.Z);
        const QString text = QString::number(number);
        const int width = Metrics.horizontalAdvance(text);
        const int height = Metrics.height();
        // Above the die; below it where the window ends above, as it does
        // for dice held on a rim at the top of the picture.
        QPoint at(centre.x() - width / 2, centre.y() - reach - height);
        if (at.y() < 0)
            at.setY(centre.y() + reach);
        const QRect bounds = die.ScreenBounds(Camera);
        if (!MeetsAny(bounds, Obstacles) && !MeetsAny(TextCellReach(Metrics, at, text), Obstacles)) {
            places[number] = at;
            continue;
        }
        // The sheet or a button covers some of the die or stands where its
        // number would go: the number goes beside what can be seen of the
        // die, nearest its centre, or nowhere when nothing of it shows.
        QRegion visible(bounds.intersected(client));
        for (const QRect& obstacle : Obstacles)
            visible -= obstacle;
        double nearest = std::numeric_limits<double>::max();
        for (const QRect& part : visible) {
            for (const QPoint& cell : CellsBeside(part, width, height)) {
                const QRect cellReach = TextCellReach(Metrics, cell, text);
                if (!client.contains(cellReach) || MeetsAny(cellReach, Obstacles))
                    continue;
                const QPoint off = cellReach.center() - centre;
                const double distance = std::hypot(off.x(), off.y());
                if (distance < nearest) {
                    nearest = distance;
                    places[number] = cell;
                }
            }
        }
    }
    return places;
}

void DrawDieNumbers(const TDieNumberPlaces& Places, TColor TextColor, QPainter& Canvas)
{
    Canvas.setPen(ToQColor(TextColor));
    for (int number = 1; number <= DiceCount; ++number)
        if (Places[number])
            HaloTextOut(Canvas, Places[number]->x(), Places[number]->y(), QString::number(number));
}
