#include "scene/FrameTick.h"

#include "game/DrawnReach.h"
#include "dice/Dice.h"
#include "game/Fonts.h"
#include "rules/GameState.h"
#include "game/ScoreSheetLayout.h"
#include "rules/Advice.h"
#include "rules/GameTick.h"
#include "rules/PlayStep.h"
#include "rules/Refusal.h"
#include "scene/AdviceMarks.h"
#include "scene/BackBuffer.h"
#include "scene/DevicePixels.h"
#include "scene/DieNumbers.h"
#include "scene/FrameArea.h"
#include "scene/FramePace.h"
#include "scene/HaloText.h"
#include "scene/RefusalLine.h"
#include "scene/ResultsPicture.h"
#include "scene/ResultsReview.h"
#include "scene/SheetNumbers.h"
#include "scene/Standings.h"
#include "scene/ShownFrame.h"
#include "scene/TextOut.h"
#include "scene/ThrowLine.h"
#include "scene/TextWrap.h"
#include "scene/TrayWalls.h"
#include "scene/WallLayers.h"
#include "view3d/Camera.h"
#include "view3d/Shading.h"

#include <QFontMetrics>
#include <QPainter>
#include <optional>
#include <cmath>

namespace {

// A line of the frame's texts: the top left of its text cell, and the text.
struct TTextLine {
    QPoint At;
    QString Text;
};

// The prompt and the hint along the bottom, whose turn it is and who plays
// along the top, which throw it is beside End Game, and the last record's
// line above the hint (the prompt is empty while it stands).
constexpr std::size_t PlayerLine = 2;
std::array<TTextLine, 6> StatusAndPlayerLines(const TTextLook& Texts, int ClientH)
{
    const int line = LineHeight;
    return {{{QPoint(line, ClientH - 2 * line), Texts.Prompt},
             {QPoint(line, ClientH - (Texts.Prompt.isEmpty() ? 2 : 3) * line), Texts.Hint},
             {QPoint(line, line), Texts.Player},
             {QPoint(line, 2 * line), Texts.Kind},
             {ThrowLinePlace(ClientH), Texts.Throw},
             {QPoint(line, ClientH - 3 * line), Texts.Record}}};
}

// The pixels each line can cover: Qt's bounding rectangle of a text covers
// every pixel it draws, and a margin takes in the smoothed edges and the
// dark ring around the glyphs.
// They are measured on the picture they are drawn over (Background).
std::array<QRect, 6> StatusAndPlayerRects(const TTextLook& Texts, int ClientH, const QImage& Background)
{
    const QFont font = GameFont(16);
    const QFontMetrics metrics = Background.isNull() ? QFontMetrics(font) : QFontMetrics(font, &Background);
    const std::array<TTextLine, 6> lines = StatusAndPlayerLines(Texts, ClientH);
    std::array<QRect, 6> rects;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].Text.isEmpty())
            rects[i] = metrics.boundingRect(lines[i].Text)
                           .translated(lines[i].At.x(), lines[i].At.y() + metrics.ascent())
                           .adjusted(-DrawnReach - TextHaloReach, -DrawnReach - TextHaloReach,
                                     DrawnReach + TextHaloReach, DrawnReach + TextHaloReach);
    // A name in its player's ink stands on a plate, which reaches a little
    // past the ring another line has.
    if (Texts.PlayerInk && !Texts.Player.isEmpty())
        rects[PlayerLine] |= PlateOver(metrics, lines[PlayerLine].At, Texts.Player)
                                 .adjusted(-DrawnReach, -DrawnReach, DrawnReach, DrawnReach);
    return rects;
}

QStringList ResultsLineRows(const QString& Line, int ClientW, const QFontMetrics& Metrics)
{
    return WrappedLines(Metrics, Line, ClientW - 2 * LineHeight);
}

// The results table centred over the background, with its lines below it.
void DrawResults(const TResultsLook& Look, const QImage& Table, const TTheme& Theme, QPainter& Canvas)
{
    const QSize size = Table.deviceIndependentSize().toSize();
    if (Look.Review.Page == 0)
        Canvas.drawImage((Look.ClientW - size.width()) / 2, (Look.ClientH - size.height()) / 2, Table);
    Canvas.setPen(ToQColor(Theme.TextColor));
    DrawResultsReview(Look.Review, Look.ClientW, Canvas);
    HaloTextOut(Canvas, LineHeight, Look.ClientH - 2 * LineHeight, Look.QuitLine);
    // What the records made of the game, above it: on as many lines as it
    // takes, rising from the one above, since a line cut short would cut a
    // name or a word in two.
    const QStringList lines = ResultsLineRows(Look.RecordsLine, Look.ClientW, Canvas.fontMetrics());
    for (int i = 0; i < lines.size(); ++i)
        HaloTextOut(Canvas, LineHeight, Look.ClientH - (2 + int(lines.size()) - i) * LineHeight, lines[i]);
    // Who won stands over the table, in the middle like the table.
    for (const TPlacedRow& row : WinnerLineRows(Look.WinnerLine, {Look.ClientW, Look.ClientH}, size, Canvas.fontMetrics()))
        HaloTextOut(Canvas, row.At.x(), row.At.y(), row.Text);
}

// The looks of the frame of Tick: the tray after its step, the shadows where
// the dice stood before it. Everything the frame draws is read from them
// (and from the theme's pictures and colours that the scene holds by key).
TShownFrame::TTrayFrame TrayFrameOf(const TGameState& State, const TGameTick& Tick)
{
    TShownFrame::TTrayFrame frame;
    frame.Scene = TraySceneOf(State);
    frame.Sheet = SheetLookOf(State);
    frame.Texts = TextLookOf(State);
    frame.DieNumbers = DieNumbersShown(State.Input, State.Play);
    frame.Advice = AdviceLookOf(State.Advice);
    if (frame.DieNumbers)
        frame.DieNumberPlaces = DieNumberPlacesOf(State, QFontMetrics(GameFont(16), &State.Frame.BackBuffer));
    for (int i = 1; i <= DiceCount; ++i) {
        frame.ShadowLooks[i] = LookOf(Tick.Before[i]);
        frame.DieLooks[i] = LookOf(*State.Play.Dice[i]);
    }
    frame.DrawOrder = DepthOrder(Tick.Step.Depth);
    return frame;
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

// A shadow that stands where the frame on screen has it is taken from that
// frame, as is the tray's area while the camera stands.
TFrameParts NoteFrameParts(const TShownFrame::TTrayFrame* OnScreen, TShownFrame::TTrayFrame& Frame,
                           const TTheme& Theme, TWallLayerCache& WallLayers, TShadedPictureCache& Shades)
{
    TFrameParts parts;
    const TSceneView view = SceneViewOf(Frame.Scene);
    const bool sameScene = OnScreen && OnScreen->Scene == Frame.Scene;
    for (int i = 1; i <= DiceCount; ++i) {
        if (sameScene && OnScreen->ShadowLooks[i] == Frame.ShadowLooks[i]) {
            Frame.Shadows[i] = OnScreen->Shadows[i];
            Frame.ShadowRects[i] = OnScreen->ShadowRects[i];
        } else if (Frame.Scene.DrawShadows
                   && (Frame.Shadows[i] = ShadowFill(view, Theme.FloorColor, DieOf(Frame.ShadowLooks[i])))) {
            Frame.ShadowRects[i] = Frame.Shadows[i]->Bounds();
        }
        Frame.DieRects[i] = DieOf(Frame.DieLooks[i]).ScreenBounds(view.Camera);
    }
    Frame.TrayArea = sameScene ? OnScreen->TrayArea : TrayArea(view.Camera);
    Frame.SheetRect = SheetPlace(Frame.Sheet, Theme).adjusted(-DrawnReach, -DrawnReach, DrawnReach, DrawnReach);
    const bool sameTexts = OnScreen && OnScreen->Texts == Frame.Texts && OnScreen->Scene.ClientW == Frame.Scene.ClientW
                           && OnScreen->Scene.ClientH == Frame.Scene.ClientH;
    Frame.TextRects =
        sameTexts ? OnScreen->TextRects : StatusAndPlayerRects(Frame.Texts, Frame.Scene.ClientH, Theme.BackgroundBitmap);
    parts.WallLayers = WallLayers.SettledLayers(Frame.Scene, Theme, Shades);
    parts.SheetReduced = Theme.ScoreSheetBitmap.devicePixelRatio() > Frame.Scene.PixelRatio;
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
void DrawWallPair(const TSceneView& View, const QImage& WallBitmap, QPainter& Canvas, const TWallLayers* Layers,
                  const std::optional<TWallTextures>& Textures, TWallPair Pair, const TComposeArea& Area)
{
    const bool far = Pair == TWallPair::Far;
    if (Layers) {
        Area.DrawPicture(Canvas, far ? Layers->FarOrigin : Layers->NearOrigin, far ? Layers->Far : Layers->Near);
        return;
    }
    const TWallTextures& textures = *Textures;
    const double azimuth = View.Camera.Azimuth;
    DrawTrayWall(View, WallBitmap, Canvas, far ? FarZWall(azimuth) : NearZWall(azimuth), textures.Z);
    DrawTrayWall(View, WallBitmap, Canvas, far ? FarXWall(azimuth) : NearXWall(azimuth), textures.X);
}

// The dice in the tray, or those held on the rim, far to near; each die
// the area meets is drawn whole, the others stand.
void DrawDice(const TShownFrame::TTrayFrame& Frame, const TTheme& Theme, TShadedPictureCache& Shades, QPainter& Canvas,
              bool Held, const TComposeArea& Area)
{
    const TSceneView view = SceneViewOf(Frame.Scene);
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 1; i <= DiceCount; ++i) {
        const int die = Frame.DrawOrder[i];
        if (Frame.DieLooks[die].Held == Held && Area.Meets(Frame.DieRects[die]))
            DieOf(Frame.DieLooks[die]).Draw(view, Theme.FaceBitmaps, Shades, Canvas);
    }
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// The tray frame from back to front, each part over those it stands in
// front of: floor, shadows, far walls, dice far to near, near walls, held
// dice, the sheet and the texts, within Area of the back buffer.
void ComposeTrayFrame(const TShownFrame::TTrayFrame& Frame, const TFrameParts& Parts, const TTheme& Theme,
                      TShadedPictureCache& Shades, QImage& BackBuffer, const TComposeArea& Area)
{
    const TSceneView view = SceneViewOf(Frame.Scene);
    // The floor drawn whole paints over the background inside it: that
    // part is not copied first.
    const bool floorWhole = Area.Holds(Frame.TrayArea);
    Area.CopyBackground(BackBuffer, Theme.BackgroundBitmap, floorWhole ? TRowCover(TFloorInterior(view)) : TRowCover());
    QPainter canvas(&BackBuffer);
    canvas.setFont(GameFont(16));

    const bool trayMet = Area.Meets(Frame.TrayArea);
    if (floorWhole)
        DrawTrayFloor(view, Theme.FloorColor, canvas);
    else if (trayMet && Parts.WallLayers)
        Area.DrawPicture(canvas, Parts.WallLayers->FloorOrigin, Parts.WallLayers->Floor);
    else if (trayMet)
        Area.Clipped(canvas, [&] { DrawTrayFloor(view, Theme.FloorColor, canvas); });
    for (int i = 1; i <= DiceCount; ++i)
        if (Frame.Shadows[i] && Area.Meets(Frame.ShadowRects[i]))
            Area.PaintShadowWithin(canvas, *Frame.Shadows[i]);

    const QImage& wall = WallPictureAt(Theme.WallBitmap, view.PixelRatio);
    std::optional<TWallTextures> textures;
    if (!Parts.WallLayers && trayMet)
        textures = ShadedWallTextures(view, wall, Shades);   // once for both pairs
    if (trayMet)
        DrawWallPair(view, wall, canvas, Parts.WallLayers, textures, TWallPair::Far, Area);
    DrawDice(Frame, Theme, Shades, canvas, false, Area);
    if (trayMet)
        DrawWallPair(view, wall, canvas, Parts.WallLayers, textures, TWallPair::Near, Area);
    // Held dice stand on the rim, in front of whichever walls are near.
    DrawDice(Frame, Theme, Shades, canvas, true, Area);
    Area.Clipped(canvas, [&] { DrawAdviceRings(Frame.Advice, Frame.DieLooks, view, Theme.HoverScoreColor, canvas); });

    if (Area.Meets(Frame.SheetRect)) {
        const QPoint sheetAt(Frame.Sheet.ScoreX, Frame.Sheet.ScoreY);
        if (Parts.SheetReduced) {
            // Reduced once to the frame's pixels and laid on the device
            // pixel nearest the sheet's corner.
            const double ratio = Frame.Scene.PixelRatio;
            const QPointF at(RoundHalfEven(sheetAt.x() * ratio) / ratio, RoundHalfEven(sheetAt.y() * ratio) / ratio);
            Area.DrawPicture(canvas, at, ReducedToRatio(Theme.ScoreSheetBitmap, ratio));
        } else {
            Area.DrawPicture(canvas, sheetAt, Theme.ScoreSheetBitmap);
        }
        Area.ClippedWithin(canvas, Frame.SheetRect, [&] {
            DrawScoreNumbers(Frame.Sheet, Theme, canvas);
            DrawAdvisedRow(Frame.Advice, Frame.Sheet, Theme, canvas);
        });
    }
    // Each text is drawn under the area cut to its own reach; the player's
    // name in that player's ink stands on a plate of the sheet's light.
    const std::array<TTextLine, 6> lines = StatusAndPlayerLines(Frame.Texts, Frame.Scene.ClientH);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Area.Meets(Frame.TextRects[i]))
            Area.ClippedWithin(canvas, Frame.TextRects[i], [&] {
                const QPoint at = lines[i].At;
                if (i == PlayerLine && Frame.Texts.PlayerInk && !lines[i].Text.isEmpty()) {
                    DrawNamePlate(PlateOver(canvas.fontMetrics(), at, lines[i].Text), *Frame.Texts.PlayerInk,
                                  Theme.PaperColor, canvas);
                    canvas.setPen(ToQColor(*Frame.Texts.PlayerInk));
                    TextOut(canvas, at.x(), at.y(), lines[i].Text);
                    return;
                }
                canvas.setPen(ToQColor(Theme.TextColor));
                HaloTextOut(canvas, at.x(), at.y(), lines[i].Text);
            });
    if (Frame.Texts.Standings.Shown() && Area.Meets(StandingsBand()))
        Area.ClippedWithin(canvas, StandingsBand(), [&] { DrawStandings(Frame.Texts.Standings, Theme, canvas); });
    const QRect topRight = TopRightBand(Frame.Scene.ClientW);
    if (Area.Meets(topRight))
        Area.ClippedWithin(canvas, topRight,
                           [&] { DrawRefusalLine(Frame.Texts.Refusal, Frame.Scene.ClientW, Theme.TextColor, canvas); });
    if (Frame.DieNumbers)
        Area.Clipped(canvas, [&] { DrawDieNumbers(Frame.DieNumberPlaces, Theme.TextColor, canvas); });
}

// Drawing a die notes which face of each pair it showed
// (TDice::FirstFaceVisible), and a saved game keeps that. The frame draws
// copies made from the dice's looks, so each of the game's dice that the
// frame drew notes it here.
void NoteFacesShown(TDiceSet& Dice, const TShownFrame::TTrayFrame& Frame, const TComposeArea& Area)
{
    const TSceneView view = SceneViewOf(Frame.Scene);
    for (int i = 1; i <= DiceCount; ++i)
        if (Area.Meets(Frame.DieRects[i]))
            Dice[i]->BuildFaces(view, Dice[i]->NearestCorner(view.Camera));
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

QRegion ComposeGameFrame(TGameState& State, const TGameTick* Tick)
{
    TShownFrame& shown = CacheOf(State.Caches.ShownFrame);
    const QRect client(0, 0, State.Frame.ClientW, State.Frame.ClientH);
    if (!Tick) {
        // The game is over: the results stand until the click that leaves them.
        if (!State.Frame.ResultBitmap)
            State.Frame.ResultBitmap = ComposeResultsPicture(State.Play, State.Theme, State.Frame.PixelRatio);
        TResultsLook results = ResultsLookOf(State, *State.Frame.ResultBitmap);
        if (shown.ShowsResults(results))
            return {};
        CopyIntoBackBuffer(State.Frame.BackBuffer, State.Theme.BackgroundBitmap);
        QPainter canvas(&State.Frame.BackBuffer);
        canvas.setFont(GameFont(16));
        DrawResults(results, *State.Frame.ResultBitmap, State.Theme, canvas);
        shown.SetResults(std::move(results));
        return client;
    }

    TShownFrame::TTrayFrame next = TrayFrameOf(State, *Tick);
    QRegion changed;
    const TShownFrame::TTrayFrame* onScreen = shown.Tray();
    if (!onScreen || !SamePicture(*onScreen, next)) {
        TShadedPictureCache& shades = CacheOf(State.Caches.ShadeCache);
        const TFrameParts parts = NoteFrameParts(onScreen, next, State.Theme, CacheOf(State.Caches.WallLayerCache), shades);
        changed = ChangedArea(onScreen, next, LineHeight);
        // A frame that changes a little is composed only there, over the
        // frame before it still in the back buffer.
        const bool inPart = onScreen && changed != QRegion(client)
                            && CanComposeInPart(State.Frame.BackBuffer, State.Theme.BackgroundBitmap);
        const TComposeArea area = inPart ? ComposeAreaOf(changed, parts, next) : TComposeArea();
        ComposeTrayFrame(next, parts, State.Theme, shades, State.Frame.BackBuffer, area);
        NoteFacesShown(State.Play.Dice, next, area);
        shown.SetTray(std::move(next));
    }
    return changed;
}

QRegion GameTimerTimer(TGameState& State, TPlayStep* Step, TFramePace* Pace)
{
    // The clock is read once: the tick's logic, the throw's clock and the
    // display's pace all take this reading.
    const std::uint32_t now = State.Host->TickCount();
    const std::optional<TGameTick> tick = StepGameTick(State, now);
    if (Step && tick)
        *Step = tick->Step;
    QRegion changed;
    if (!Pace || !tick || Pace->Due(now)) {
        changed = ComposeGameFrame(State, tick ? &*tick : nullptr);
        if (Pace)
            Pace->Composed(now);
    } else {
        Pace->FrameWaits = true;
    }
    if (tick)
        AdvanceGameClock(State.Play, State.Timers, now);
    return changed;
}
