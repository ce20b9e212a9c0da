#include "scene/FrameTick.h"

#include "game/DrawnReach.h"
#include "dice/Dice.h"
#include "game/Fonts.h"
#include "rules/GameState.h"
#include "game/ScoreSheetLayout.h"
#include "rules/PlayStep.h"
#include "rules/Refusal.h"
#include "scene/BackBuffer.h"
#include "scene/DieNumbers.h"
#include "scene/FrameArea.h"
#include "scene/RefusalLine.h"
#include "scene/ResultsPicture.h"
#include "scene/ShownFrame.h"
#include "scene/TextOut.h"
#include "scene/TrayWalls.h"
#include "scene/WallLayers.h"
#include "view3d/Camera.h"
#include "view3d/Shading.h"

#include <QFontMetrics>
#include <QPainter>
#include <optional>
#include <cmath>

namespace {

int ScoreRowY(const TGameState& State, int Row) { return State.View.ScoreY + ScoreSheet::RowTop(Row); }

void DrawScoreNumbers(const TGameState& State, QPainter& Canvas)
{
    const int x = State.View.ScoreX + ScoreSheet::ValueLeft;
    auto write = [&](int X, int Row, int Value) { TextOut(Canvas, X, ScoreRowY(State, Row), QString::number(Value)); };

    if (!State.Play.ProfessionalGame) {
        Canvas.setPen(ToQColor(State.Theme.ScoreColor));
        for (int row = 1; row <= TotalsRow; ++row)
            if (State.Play.ScoreTable[row][State.Play.CurrentPlayer] != EmptyCell)
                write(x, row, State.Play.ScoreTable[row][State.Play.CurrentPlayer]);
    } else {
        // Two players share one card; a category belongs to whoever took it,
        // so the two colours never meet on a row.
        Canvas.setPen(ToQColor(State.Theme.ScoreColor));
        for (int row = 1; row <= TotalsRow; ++row)
            if (State.Play.ScoreTable[row][1] != EmptyCell)
                write(x, row, State.Play.ScoreTable[row][1]);
        Canvas.setPen(ToQColor(State.Theme.ScoreColor2));
        for (int row = 1; row <= CategoryCount; ++row)
            if (State.Play.ScoreTable[row][2] != EmptyCell)
                write(x, row, State.Play.ScoreTable[row][2]);
        write(State.View.ScoreX + ScoreSheet::SecondTotalLeft, TotalsRow, State.Play.Totals()[2]);
    }

    if (State.Input.HoverCategory != 0 && State.Play.DiceAtRest) {
        Canvas.setPen(ToQColor(State.Theme.HoverScoreColor));
        write(x, State.Input.HoverCategory, State.Play.Potential[State.Input.HoverCategory]);
    }
}

// A line of the frame's texts: the top left of its text cell, and the text.
struct TTextLine {
    QPoint At;
    QString Text;
};

// The prompt and the hint along the bottom, whose turn it is and who plays
// along the top.
std::array<TTextLine, 4> StatusAndPlayerLines(const TGameState& State)
{
    const int line = LineHeight;
    return {{{QPoint(line, State.Frame.ClientH - 2 * line), State.Play.PromptText},
             {QPoint(line, State.Frame.ClientH - (State.Play.PromptText.isEmpty() ? 2 : 3) * line), State.Play.HintText},
             {QPoint(line, line), State.Play.PlayerNames[State.Play.CurrentPlayer]},
             {QPoint(line, 2 * line),
              State.Play.IsComputer[State.Play.CurrentPlayer] ? QStringLiteral("Computer") : QStringLiteral("Human")}}};
}

// The pixels each line can cover: Qt's bounding rectangle of a text covers
// every pixel it draws, and a margin takes in the smoothed edges.
std::array<QRect, 4> StatusAndPlayerRects(const TGameState& State)
{
    const QFont font = GameFont(16);
    const QFontMetrics metrics = State.Theme.BackgroundBitmap.isNull() ? QFontMetrics(font)
                                                                 : QFontMetrics(font, &State.Theme.BackgroundBitmap);
    const std::array<TTextLine, 4> lines = StatusAndPlayerLines(State);
    std::array<QRect, 4> rects;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].Text.isEmpty())
            rects[i] = metrics.boundingRect(lines[i].Text)
                           .translated(lines[i].At.x(), lines[i].At.y() + metrics.ascent())
                           .adjusted(-DrawnReach, -DrawnReach, DrawnReach, DrawnReach);
    return rects;
}

void DrawResults(TGameState& State, QPainter& Canvas)
{
    if (!State.Frame.ResultBitmap)
        State.Frame.ResultBitmap = ComposeResultsPicture(State);
    const QImage& results = *State.Frame.ResultBitmap;
    const QSize size = results.deviceIndependentSize().toSize();
    Canvas.drawImage((State.Frame.ClientW - size.width()) / 2, (State.Frame.ClientH - size.height()) / 2, results);
    Canvas.setPen(ToQColor(State.Theme.TextColor));
    TextOut(Canvas, LineHeight, State.Frame.ClientH - 2 * LineHeight, QStringLiteral("Click to quit game."));
    // What the records made of the game, in one line above it.
    if (!State.Records.ResultsLine.isEmpty())
        TextOut(Canvas, LineHeight, State.Frame.ClientH - 3 * LineHeight,
                Canvas.fontMetrics().elidedText(State.Records.ResultsLine, Qt::ElideRight,
                                                State.Frame.ClientW - 2 * LineHeight));
}

// Where a tray frame's parts land on screen, noted before it is composed, so
// that a frame changing a little is composed only where it changes.
struct TFrameParts {
    // The walls are mapped straight into the frame while the camera moves,
    // and copied from layers kept for a still camera otherwise.
    const TWallLayers* WallLayers = nullptr;
    // A sheet with more pixels than the frame (a 2x sheet in a 1.5x frame)
    // is reduced smoothly; at equal ratios it is copied pixel for pixel.
    bool SheetReduced = false;
};

// The shadows are those of where the dice were before the tick's step
// (Before); one that stands where the frame on screen has it is taken from
// that frame, as is the tray's area while the camera stands.
TFrameParts NoteFrameParts(TGameState& State, const std::array<TDice, DiceCount + 1>& Before,
                           const TShownFrame::TTrayFrame* OnScreen, TShownFrame::TTrayFrame& Frame)
{
    TFrameParts parts;
    const bool sameScene = OnScreen && OnScreen->Scene == Frame.Scene;
    for (int i = 1; i <= DiceCount; ++i) {
        if (sameScene && OnScreen->ShadowLooks[i] == Frame.ShadowLooks[i]) {
            Frame.Shadows[i] = OnScreen->Shadows[i];
            Frame.ShadowRects[i] = OnScreen->ShadowRects[i];
        } else if (State.Options.DrawShadows && (Frame.Shadows[i] = ShadowFill(DiceView(State), State.Theme.FloorColor, Before[i]))) {
            Frame.ShadowRects[i] = Frame.Shadows[i]->Bounds();
        }
        Frame.DieRects[i] = State.Play.Dice[i]->ScreenBounds(CameraView(State));
    }
    Frame.TrayArea = sameScene ? OnScreen->TrayArea : TrayArea(State);
    Frame.SheetRect = QRect(QPoint(State.View.ScoreX, State.View.ScoreY), State.Theme.ScoreSheetBitmap.deviceIndependentSize().toSize())
                          .adjusted(-DrawnReach, -DrawnReach, DrawnReach, DrawnReach);
    const bool sameTexts = OnScreen && OnScreen->Texts == Frame.Texts && OnScreen->Scene.ClientW == Frame.Scene.ClientW
                           && OnScreen->Scene.ClientH == Frame.Scene.ClientH;
    Frame.TextRects = sameTexts ? OnScreen->TextRects : StatusAndPlayerRects(State);
    parts.WallLayers = CacheOf(State.Caches.WallLayerCache).SettledLayers(State);
    parts.SheetReduced = State.Theme.ScoreSheetBitmap.devicePixelRatio() > State.Frame.PixelRatio;
    return parts;
}

// The area a frame is composed in: the whole client, or only Changed grown
// over each mapped picture it meets.
TComposeArea ComposeAreaOf(const QRegion& Changed, const TFrameParts& Parts, const TShownFrame::TTrayFrame& Frame)
{
    std::vector<QRegion> mapped(Frame.DieRects.begin() + 1, Frame.DieRects.end());
    if (!Parts.WallLayers)
        mapped.push_back(Frame.TrayArea);
    if (Parts.SheetReduced)
        mapped.push_back(Frame.SheetRect);
    return TComposeArea(AreaWithWholePictures(Changed, mapped));
}

enum class TWallPair { Far, Near };

// A pair of walls, from the layers kept for a still camera, or mapped
// straight into the frame with Textures while it turns (the area then holds
// the whole tray).
void DrawWallPair(const TGameState& State, QPainter& Canvas, const TWallLayers* Layers,
                  const std::optional<TWallTextures>& Textures, TWallPair Pair, const TComposeArea& Area)
{
    const bool far = Pair == TWallPair::Far;
    if (Layers) {
        Area.DrawPicture(Canvas, far ? Layers->FarOrigin : Layers->NearOrigin, far ? Layers->Far : Layers->Near);
        return;
    }
    const TWallTextures& textures = *Textures;
    DrawTrayWall(State, Canvas, far ? FarZWall(State.View.Azimuth) : NearZWall(State.View.Azimuth), textures.Z);
    DrawTrayWall(State, Canvas, far ? FarXWall(State.View.Azimuth) : NearXWall(State.View.Azimuth), textures.X);
}

// The dice in the tray, or those held on the rim, far to near; each die
// the area meets is drawn whole, the others stand.
void DrawDice(TGameState& State, QPainter& Canvas, const std::array<int, DiceCount + 1>& Order, bool Held,
              const TShownFrame::TTrayFrame& Frame, const TComposeArea& Area)
{
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 1; i <= DiceCount; ++i) {
        const int die = Order[i];
        if (State.Play.Dice[die]->Held == Held && Area.Meets(Frame.DieRects[die]))
            State.Play.Dice[die]->Draw(DiceView(State), State.Theme.FaceBitmaps, CacheOf(State.Caches.ShadeCache), Canvas);
    }
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// The tray frame in the design's order: floor, shadows, far walls, dice far
// to near, near walls, held dice, the sheet and the texts, within Area.
void ComposeTrayFrame(TGameState& State, const TFrameParts& Parts, const std::array<int, DiceCount + 1>& Order,
                      const TShownFrame::TTrayFrame& Frame, const TComposeArea& Area)
{
    Area.CopyBackground(State.Frame.BackBuffer, State.Theme.BackgroundBitmap);
    QPainter canvas(&State.Frame.BackBuffer);
    canvas.setFont(GameFont(16));

    const bool trayMet = Area.Meets(Frame.TrayArea);
    if (Area.Holds(Frame.TrayArea))
        DrawTrayFloor(State, canvas);
    else if (trayMet && Parts.WallLayers)
        Area.DrawPicture(canvas, Parts.WallLayers->FloorOrigin, Parts.WallLayers->Floor);
    else if (trayMet)
        Area.Clipped(canvas, [&] { DrawTrayFloor(State, canvas); });
    for (int i = 1; i <= DiceCount; ++i)
        if (Frame.Shadows[i] && Area.Meets(Frame.ShadowRects[i]))
            Area.PaintShadowWithin(canvas, *Frame.Shadows[i]);

    std::optional<TWallTextures> textures;
    if (!Parts.WallLayers && trayMet)
        textures = ShadedWallTextures(State);   // once for both pairs
    if (trayMet)
        DrawWallPair(State, canvas, Parts.WallLayers, textures, TWallPair::Far, Area);
    DrawDice(State, canvas, Order, false, Frame, Area);
    if (trayMet)
        DrawWallPair(State, canvas, Parts.WallLayers, textures, TWallPair::Near, Area);
    // Held dice stand on the rim, in front of whichever walls are near.
    DrawDice(State, canvas, Order, true, Frame, Area);

    if (Area.Meets(Frame.SheetRect)) {
        const QPoint sheetAt(State.View.ScoreX, State.View.ScoreY);
        if (Parts.SheetReduced) {
            // Reduced smoothly: a mapped picture, drawn whole.
            canvas.setRenderHint(QPainter::SmoothPixmapTransform);
            canvas.drawImage(sheetAt, State.Theme.ScoreSheetBitmap);
            canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
        } else {
            Area.DrawPicture(canvas, sheetAt, State.Theme.ScoreSheetBitmap);
        }
        Area.Clipped(canvas, [&] { DrawScoreNumbers(State, canvas); });
    }
    Area.Clipped(canvas, [&] {
        canvas.setPen(ToQColor(State.Theme.TextColor));
        const std::array<TTextLine, 4> lines = StatusAndPlayerLines(State);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (Area.Meets(Frame.TextRects[i]))
                TextOut(canvas, lines[i].At.x(), lines[i].At.y(), lines[i].Text);
        if (Area.Meets(PlayerLinesBand(State.Frame.ClientW, LineHeight)))
            DrawRefusalLine(State, canvas);
        DrawDieNumbers(State, canvas);
    });
}

void AdvanceClock(TGameState& State)
{
    if (State.Timers.LastTick == 0) {
        State.Play.SimTime += 0.5;
    } else {
        const std::uint32_t elapsed = State.Host->TickCount() - State.Timers.LastTick;   // wraps safely
        State.Play.SimTime += std::min(elapsed / 100.0, MaxClockAdvance);
    }
    State.Timers.LastTick = State.Host->TickCount();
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

QRegion GameTimerTimer(TGameState& State, TPlayStep* Step)
{
    ExpireRefusal(State);
    TShownFrame& shown = CacheOf(State.Caches.ShownFrame);
    const QRect client(0, 0, State.Frame.ClientW, State.Frame.ClientH);
    if (State.Play.GameOver) {
        // The game is over: nothing moves and the clock stands still.
        if (shown.ShowsResults())
            return {};
        CopyIntoBackBuffer(State.Frame.BackBuffer, State.Theme.BackgroundBitmap);
        QPainter canvas(&State.Frame.BackBuffer);
        canvas.setFont(GameFont(16));
        DrawResults(State, canvas);
        shown.SetResults();
        return client;
    }

    // The shadows are drawn where the dice were before this tick's step.
    std::array<TDice, DiceCount + 1> before;
    for (int i = 1; i <= DiceCount; ++i)
        before[i] = *State.Play.Dice[i];
    const TPlayStep step = StepPlay(State);
    if (Step)
        *Step = step;

    TShownFrame::TTrayFrame next;
    next.Scene = TraySceneOf(State);
    next.Sheet = SheetLookOf(State);
    next.Texts = TextLookOf(State);
    next.DieNumbers = DieNumbersShown(State);
    for (int i = 1; i <= DiceCount; ++i) {
        next.ShadowLooks[i] = LookOf(before[i]);
        next.DieLooks[i] = LookOf(*State.Play.Dice[i]);
    }

    QRegion changed;
    const TShownFrame::TTrayFrame* onScreen = shown.Tray();
    if (!onScreen || !SamePicture(*onScreen, next)) {
        const TFrameParts parts = NoteFrameParts(State, before, onScreen, next);
        changed = ChangedArea(onScreen, next, LineHeight);
        // A frame that changes a little is composed only there, over the
        // frame before it still in the back buffer.
        const bool inPart = onScreen && changed != QRegion(client)
                            && CanComposeInPart(State.Frame.BackBuffer, State.Theme.BackgroundBitmap);
        ComposeTrayFrame(State, parts, DepthOrder(step.Depth), next,
                         inPart ? ComposeAreaOf(changed, parts, next) : TComposeArea());
        shown.SetTray(std::move(next));
    }
    AdvanceClock(State);
    return changed;
}
