#include "scene/FrameTick.h"

#include "app/Fonts.h"
#include "app/GameState.h"
#include "dice/Dice.h"
#include "rules/Scoring.h"
#include "scene/BackBuffer.h"
#include "scene/TextOut.h"
#include "scene/TrayWalls.h"
#include "scene/WallLayers.h"
#include "view3d/Camera.h"
#include "view3d/Shading.h"

#include <QPainter>
#include <cmath>

namespace {

void DrawFloor(const TGameState& State, QPainter& Canvas)
{
    const double f = State.FloorLevel;
    const QPoint corners[4] = {ProjectPoint(State, State.TrayMaxX, f, State.TrayMaxZ),
                               ProjectPoint(State, State.TrayMinX, f, State.TrayMaxZ),
                               ProjectPoint(State, State.TrayMinX, f, State.TrayMinZ),
                               ProjectPoint(State, State.TrayMaxX, f, State.TrayMinZ)};
    const QColor floor = ToQColor(State.FloorColor);
    Canvas.setPen(floor);
    Canvas.setBrush(floor);
    Canvas.drawPolygon(corners, 4, Qt::OddEvenFill);
    Canvas.setBrush(Qt::NoBrush);
}

int ScoreRowY(const TGameState& State, int Row) { return State.ScoreY + 27 + (Row - 1) * State.LineHeight; }

void DrawScoreNumbers(const TGameState& State, QPainter& Canvas)
{
    const int x = State.ScoreX + 140;
    auto write = [&](int X, int Row, int Value) { TextOut(Canvas, X, ScoreRowY(State, Row), QString::number(Value)); };

    if (!State.ProfessionalGame) {
        Canvas.setPen(ToQColor(State.ScoreColor));
        for (int row = 1; row <= TotalsRow; ++row)
            if (State.ScoreTable[row][State.CurrentPlayer] != EmptyCell)
                write(x, row, State.ScoreTable[row][State.CurrentPlayer]);
    } else {
        // Two players share one card; a category belongs to whoever took it,
        // so the two colours never meet on a row.
        Canvas.setPen(ToQColor(State.ScoreColor));
        for (int row = 1; row <= TotalsRow; ++row)
            if (State.ScoreTable[row][1] != EmptyCell)
                write(x, row, State.ScoreTable[row][1]);
        Canvas.setPen(ToQColor(State.ScoreColor2));
        for (int row = 1; row <= CategoryCount; ++row)
            if (State.ScoreTable[row][2] != EmptyCell)
                write(x, row, State.ScoreTable[row][2]);
        write(State.ScoreX + 100, TotalsRow, State.Totals()[2]);
    }

    if (State.HoverCategory != 0 && State.DiceAtRest) {
        Canvas.setPen(ToQColor(State.HoverScoreColor));
        write(x, State.HoverCategory, State.Potential[State.HoverCategory]);
    }
}

void DrawStatusLines(const TGameState& State, QPainter& Canvas)
{
    const int line = State.LineHeight;
    Canvas.setPen(ToQColor(State.TextColor));
    TextOut(Canvas, line, State.ClientH - 2 * line, State.PromptText);
    TextOut(Canvas, line, State.ClientH - (State.PromptText.isEmpty() ? 2 : 3) * line, State.HintText);
    TextOut(Canvas, line, line, State.PlayerNames[State.CurrentPlayer]);
    TextOut(Canvas, line, 2 * line, State.IsComputer[State.CurrentPlayer] ? QStringLiteral("Computer")
                                                                          : QStringLiteral("Human"));
}

void DrawResults(TGameState& State, QPainter& Canvas)
{
    const QImage& results = *State.ResultBitmap;
    Canvas.drawImage((State.ClientW - results.width()) / 2, (State.ClientH - results.height()) / 2, results);
    Canvas.setPen(ToQColor(State.TextColor));
    TextOut(Canvas, State.LineHeight, State.ClientH - 2 * State.LineHeight, QStringLiteral("Click to quit game."));
}

void AdvanceClock(TGameState& State)
{
    if (State.LastTick == 0) {
        State.SimTime += 0.5;
    } else {
        const std::uint32_t elapsed = State.Host->TickCount() - State.LastTick;   // wraps safely
        State.SimTime += std::min(elapsed / 100.0, MaxClockAdvance);
    }
    State.LastTick = State.Host->TickCount();
}

} // namespace

std::array<int, 6> DepthOrder(const std::array<double, 6>& Depth)
{
    std::array<int, 6> order{0, 1, 2, 3, 4, 5};
    for (int j = 1; j <= DiceCount - 1; ++j)
        for (int k = j + 1; k <= DiceCount; ++k)
            if (Depth[order[j]] > Depth[order[k]])
                std::swap(order[j], order[k]);
    return order;
}

void GameTimerTimer(TGameState& State)
{
    CopyIntoBackBuffer(State.BackBuffer, State.BackgroundBitmap);
    QPainter canvas(&State.BackBuffer);
    canvas.setFont(GameFont(16));

    if (State.ResultBitmap) {
        DrawResults(State, canvas);
        return;   // the game is over: nothing moves and the clock stands still
    }

    DrawFloor(State, canvas);
    if (State.DrawShadows)
        for (int i = 1; i <= DiceCount; ++i)
            DrawShadow(State, canvas, i);

    const TWallLayers* layers = State.WallLayerCache->SettledLayers(State);
    if (layers) {
        canvas.drawImage(layers->FarOrigin, layers->Far);
    } else {
        const TWallTextures textures = ShadedWallTextures(State);
        DrawTrayWall(State, canvas, FarZWall(State.Azimuth), textures.Z);
        DrawTrayWall(State, canvas, FarXWall(State.Azimuth), textures.X);
    }

    // A die's step may push higher-numbered dice, so each depth key is taken
    // right after that die's own step.
    std::array<double, DiceCount + 1> depth{};
    bool anyMoving = false;
    for (int i = 1; i <= DiceCount; ++i) {
        TDice& die = *State.Dice[i];
        die.Step(State, State.SimTime);
        anyMoving = anyMoving || die.Moving;
        depth[i] = ToViewSpace(State, die.Position).Z;
    }
    State.DiceAtRest = !anyMoving;
    if (State.DiceAtRest)
        EvaluateDice(State);

    const std::array<int, DiceCount + 1> order = DepthOrder(depth);

    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 1; i <= DiceCount; ++i)
        if (!State.Dice[order[i]]->Held)
            State.Dice[order[i]]->Draw(State, canvas);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);

    if (layers) {
        canvas.drawImage(layers->NearOrigin, layers->Near);
    } else {
        const TWallTextures textures = ShadedWallTextures(State);
        DrawTrayWall(State, canvas, NearZWall(State.Azimuth), textures.Z);
        DrawTrayWall(State, canvas, NearXWall(State.Azimuth), textures.X);
    }

    // Held dice stand on the rim, in front of whichever walls are near.
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 1; i <= DiceCount; ++i)
        if (State.Dice[order[i]]->Held)
            State.Dice[order[i]]->Draw(State, canvas);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);

    canvas.drawImage(State.ScoreX, State.ScoreY, State.ScoreSheetBitmap);
    DrawScoreNumbers(State, canvas);
    DrawStatusLines(State, canvas);
    canvas.end();

    AdvanceClock(State);
}
