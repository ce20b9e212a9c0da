#include "scene/DieNumbers.h"

#include "dice/Dice.h"
#include "scene/TextOut.h"
#include "view3d/Camera.h"

#include <QPainter>
#include <algorithm>

namespace {

QPoint OnScreen(const TGameState& State, const TVector3& P)
{
    return ProjectPoint(CameraView(State), P.X, P.Y, P.Z);
}

} // namespace

std::array<int, DiceCount + 1> DiceLeftToRight(const TGameState& State)
{
    std::array<int, DiceCount + 1> order{0, 1, 2, 3, 4, 5};
    std::array<QPoint, DiceCount + 1> at{};
    for (int i = 1; i <= DiceCount; ++i) {
        const TDice& die = *State.Play.Dice[i];
        at[i] = OnScreen(State, die.Held ? die.PrevPosition : die.Position);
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

bool DieNumbersShown(const TGameState& State)
{
    return State.Input.KeysInUse && !State.Play.GameOver && !State.Play.ThrowPending && State.Play.DiceAtRest
           && !State.Play.IsComputer[State.Play.CurrentPlayer];
}

void DrawDieNumbers(const TGameState& State, QPainter& Canvas)
{
    if (!DieNumbersShown(State))
        return;
    const std::array<int, DiceCount + 1> order = DiceLeftToRight(State);
    const QFontMetrics metrics = Canvas.fontMetrics();
    // A die's outline reaches this far from its centre at most, in pixels.
    const int reach = int(DieRadius * State.View.Scale);
    Canvas.setPen(ToQColor(State.Theme.TextColor));
    for (int number = 1; number <= DiceCount; ++number) {
        const QPoint centre = OnScreen(State, State.Play.Dice[order[number]]->Position);
        const QString text = QString::number(number);
        // Above the die; below it where the window ends above, as it does
        // for dice held on a rim at the top of the picture.
        int y = centre.y() - reach - metrics.height();
        if (y < 0)
            y = centre.y() + reach;
        TextOut(Canvas, centre.x() - metrics.horizontalAdvance(text) / 2, y, text);
    }
}
