#include "scene/FrameTick.h"

#include "dice/Dice.h"
#include "game/Fonts.h"
#include "game/GameState.h"
#include "game/ScoreSheetLayout.h"
#include "rules/PlayStep.h"
#include "rules/Refusal.h"
#include "scene/BackBuffer.h"
#include "scene/DieNumbers.h"
#include "scene/RefusalLine.h"
#include "scene/ResultsPicture.h"
#include "scene/ShownFrame.h"
#include "scene/TextOut.h"
#include "scene/TrayWalls.h"
#include "scene/WallLayers.h"
#include "view3d/Camera.h"
#include "view3d/Shading.h"

#include <QPainter>
#include <optional>
#include <cmath>

namespace {

void DrawFloor(const TGameState& State, QPainter& Canvas)
{
    const double f = State.FloorLevel;
    const double xs[4] = {double(State.TrayMaxX), double(State.TrayMinX), double(State.TrayMinX), double(State.TrayMaxX)};
    const double zs[4] = {double(State.TrayMaxZ), double(State.TrayMaxZ), double(State.TrayMinZ), double(State.TrayMinZ)};
    const QColor floor = ToQColor(State.FloorColor);
    Canvas.setPen(floor);
    Canvas.setBrush(floor);
    if (State.PixelRatio == 1.0) {
        QPoint corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = ProjectPoint(CameraView(State), xs[i], f, zs[i]);
        Canvas.drawPolygon(corners, 4, Qt::OddEvenFill);
    } else {
        // A denser frame places the corners at its own pixels, as the walls'.
        QPointF corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = ProjectPointAt(CameraView(State), xs[i], f, zs[i], State.PixelRatio);
        Canvas.drawPolygon(corners, 4, Qt::OddEvenFill);
    }
    Canvas.setBrush(Qt::NoBrush);
}

int ScoreRowY(const TGameState& State, int Row) { return State.ScoreY + ScoreSheet::RowTop(Row, State.LineHeight); }

void DrawScoreNumbers(const TGameState& State, QPainter& Canvas)
{
    const int x = State.ScoreX + ScoreSheet::ValueLeft;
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
        write(State.ScoreX + ScoreSheet::SecondTotalLeft, TotalsRow, State.Totals()[2]);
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
    if (!State.ResultBitmap)
        State.ResultBitmap = ComposeResultsPicture(State);
    const QImage& results = *State.ResultBitmap;
    const QSize size = results.deviceIndependentSize().toSize();
    Canvas.drawImage((State.ClientW - size.width()) / 2, (State.ClientH - size.height()) / 2, results);
    Canvas.setPen(ToQColor(State.TextColor));
    TextOut(Canvas, State.LineHeight, State.ClientH - 2 * State.LineHeight, QStringLiteral("Click to quit game."));
}

// The tray frame in the design's order: floor, shadows, far walls, dice far
// to near, near walls, held dice, the sheet and the texts. Notes in Frame
// where each die, its shadow and the sheet landed.
void ComposeTrayFrame(TGameState& State, const std::array<TDice, DiceCount + 1>& Before,
                      const std::array<int, DiceCount + 1>& Order, TShownFrame::TTrayFrame& Frame);

enum class TWallPair { Far, Near };

// A pair of walls, from the layers kept for a still camera, or drawn
// straight into the frame with Textures while it turns.
void DrawWallPair(const TGameState& State, QPainter& Canvas, const TWallLayers* Layers,
                  const std::optional<TWallTextures>& Textures, TWallPair Pair)
{
    const bool far = Pair == TWallPair::Far;
    if (Layers) {
        Canvas.drawImage(far ? Layers->FarOrigin : Layers->NearOrigin, far ? Layers->Far : Layers->Near);
        return;
    }
    const TWallTextures& textures = *Textures;
    DrawTrayWall(State, Canvas, far ? FarZWall(State.Azimuth) : NearZWall(State.Azimuth), textures.Z);
    DrawTrayWall(State, Canvas, far ? FarXWall(State.Azimuth) : NearXWall(State.Azimuth), textures.X);
}

// The dice in the tray, or those held on the rim, far to near.
void DrawDice(const TGameState& State, QPainter& Canvas, const std::array<int, DiceCount + 1>& Order, bool Held)
{
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 1; i <= DiceCount; ++i)
        if (State.Dice[Order[i]]->Held == Held)
            State.Dice[Order[i]]->Draw(State, Canvas);
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void ComposeTrayFrame(TGameState& State, const std::array<TDice, DiceCount + 1>& Before,
                      const std::array<int, DiceCount + 1>& Order, TShownFrame::TTrayFrame& Frame)
{
    CopyIntoBackBuffer(State.BackBuffer, State.BackgroundBitmap);
    QPainter canvas(&State.BackBuffer);
    canvas.setFont(GameFont(16));

    DrawFloor(State, canvas);
    if (State.DrawShadows) {
        for (int i = 1; i <= DiceCount; ++i) {
            if (const std::optional<TShadowFill> shadow = ShadowFill(State, Before[i])) {
                PaintShadow(canvas, *shadow);
                Frame.ShadowRects[i] = shadow->Bounds();
            }
        }
    }

    const TWallLayers* layers = CacheOf(State.WallLayerCache).SettledLayers(State);
    std::optional<TWallTextures> textures;
    if (!layers)
        textures = ShadedWallTextures(State);   // once for both pairs
    DrawWallPair(State, canvas, layers, textures, TWallPair::Far);
    DrawDice(State, canvas, Order, false);
    DrawWallPair(State, canvas, layers, textures, TWallPair::Near);
    // Held dice stand on the rim, in front of whichever walls are near.
    DrawDice(State, canvas, Order, true);
    for (int i = 1; i <= DiceCount; ++i)
        Frame.DieRects[i] = State.Dice[i]->ScreenBounds(State);
    Frame.TrayRect = WallBounds(State, FarZWall(State.Azimuth))
                         .united(WallBounds(State, FarXWall(State.Azimuth)))
                         .united(WallBounds(State, NearZWall(State.Azimuth)))
                         .united(WallBounds(State, NearXWall(State.Azimuth)));

    // A sheet with more pixels than the frame (a 2x sheet in a 1.5x frame)
    // is reduced smoothly; at equal ratios it is copied pixel for pixel.
    const bool reduced = State.ScoreSheetBitmap.devicePixelRatio() > State.PixelRatio;
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, reduced);
    canvas.drawImage(State.ScoreX, State.ScoreY, State.ScoreSheetBitmap);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    DrawScoreNumbers(State, canvas);
    DrawStatusLines(State, canvas);
    DrawDieNumbers(State, canvas);
    DrawRefusalLine(State, canvas);
    Frame.SheetRect = QRect(QPoint(State.ScoreX, State.ScoreY), State.ScoreSheetBitmap.deviceIndependentSize().toSize())
                          .adjusted(-2, -2, 2, 2);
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

QRegion GameTimerTimer(TGameState& State)
{
    ExpireRefusal(State);
    TShownFrame& shown = CacheOf(State.ShownFrame);
    const QRect client(0, 0, State.ClientW, State.ClientH);
    if (State.GameOver) {
        // The game is over: nothing moves and the clock stands still.
        if (shown.ShowsResults())
            return {};
        CopyIntoBackBuffer(State.BackBuffer, State.BackgroundBitmap);
        QPainter canvas(&State.BackBuffer);
        canvas.setFont(GameFont(16));
        DrawResults(State, canvas);
        shown.SetResults();
        return client;
    }

    // The shadows are drawn where the dice were before this tick's step.
    std::array<TDice, DiceCount + 1> before;
    for (int i = 1; i <= DiceCount; ++i)
        before[i] = *State.Dice[i];
    std::array<double, DiceCount + 1> depth{};
    StepPlay(State, &depth);

    TShownFrame::TTrayFrame next;
    next.Scene = TraySceneOf(State);
    next.Sheet = SheetLookOf(State);
    next.Texts = TextLookOf(State);
    next.DieNumbers = DieNumbersShown(State);
    for (int i = 1; i <= DiceCount; ++i) {
        next.ShadowLooks[i] = LookOf(before[i]);
        next.DieLooks[i] = LookOf(*State.Dice[i]);
    }

    QRegion changed;
    const TShownFrame::TTrayFrame* onScreen = shown.Tray();
    if (!onScreen || !SamePicture(*onScreen, next)) {
        ComposeTrayFrame(State, before, DepthOrder(depth), next);
        changed = ChangedArea(onScreen, next, State.LineHeight);
        shown.SetTray(std::move(next));
    }
    AdvanceClock(State);
    return changed;
}
