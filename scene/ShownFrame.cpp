#include "scene/ShownFrame.h"

#include "scene/BackBuffer.h"
#include "rules/Advice.h"
#include "rules/MessageText.h"
#include "rules/ScorePreview.h"
#include "scene/RefusalLine.h"
#include "scene/ThrowLine.h"

#include <QCoreApplication>

QRect StatusLinesBand(int ClientW, int ClientH, int LineHeight)
{
    return QRect(0, ClientH - 4 * LineHeight, ClientW, 4 * LineHeight);
}

QRect PlayerLinesBand(int ClientW, int LineHeight) { return QRect(0, 0, ClientW, 4 * LineHeight); }

QRegion TextBands(int ClientW, int ClientH, int LineHeight)
{
    return QRegion(PlayerLinesBand(ClientW, LineHeight))
        .united(StatusLinesBand(ClientW, ClientH, LineHeight))
        .united(TopRightBand(ClientW));
}

bool SameButCamera(const TTrayScene& A, const TTrayScene& B)
{
    return A.Light.CameraLight == B.Light.CameraLight && A.Light.LightColor == B.Light.LightColor
        && A.Light.AmbientColor == B.Light.AmbientColor && A.ClientW == B.ClientW && A.ClientH == B.ClientH
        && A.PixelRatio == B.PixelRatio && A.Tray == B.Tray && A.Pictures == B.Pictures && A.Colours == B.Colours
        && A.DrawShadows == B.DrawShadows;
}

bool operator==(const TTrayScene& A, const TTrayScene& B)
{
    return A.Azimuth == B.Azimuth && A.Elevation == B.Elevation && A.Scale == B.Scale
        && A.Light.LightDirection == B.Light.LightDirection && SameButCamera(A, B);
}

TTrayScene TraySceneOf(const TGameState& State)
{
    TTrayScene scene;
    scene.Azimuth = State.View.Azimuth;
    scene.Elevation = State.View.Elevation;
    scene.Scale = State.View.Scale;
    scene.ClientW = State.Frame.ClientW;
    scene.ClientH = State.Frame.ClientH;
    scene.PixelRatio = State.Frame.PixelRatio;
    scene.Tray = {FloorLevel, TrayMinX, TrayMaxX, TrayMinZ,
                  TrayMaxZ,   WallHeight, WallThickness, DieHalfSize};
    scene.Pictures = {State.Theme.BackgroundBitmap.cacheKey(), State.Theme.ScoreSheetBitmap.cacheKey(),
                      State.Theme.WallBitmap.cacheKey()};
    for (int slot = 1; slot <= 6; ++slot)
        scene.Pictures.push_back(State.Theme.FaceBitmaps[slot].cacheKey());
    scene.Colours = {State.Theme.FloorColor, State.Theme.TextColor, State.Theme.ScoreColor, State.Theme.ScoreColor2,
                     State.Theme.HoverScoreColor, State.Theme.PaperColor};
    scene.Light = State.Light;
    scene.DrawShadows = State.Options.DrawShadows;
    return scene;
}

TCameraView CameraViewOf(const TTrayScene& Scene)
{
    return {Scene.Azimuth, Scene.Elevation, Scene.Scale, Scene.ClientW, Scene.ClientH, FloorLevel};
}

TSceneView SceneViewOf(const TTrayScene& Scene) { return {CameraViewOf(Scene), Scene.PixelRatio, Scene.Light}; }

TSheetLook SheetLookOf(const TGameState& State)
{
    TSheetLook sheet;
    sheet.ScoreX = State.View.ScoreX;
    sheet.ScoreY = State.View.ScoreY;
    sheet.CurrentPlayer = State.Play.CurrentPlayer;
    sheet.ProfessionalGame = State.Play.ProfessionalGame;
    sheet.ScoreTable = State.Play.ScoreTable;
    if (sheet.ProfessionalGame)
        sheet.Names = {QString(), State.Play.PlayerNames[1], State.Play.PlayerNames[2]};
    if (const int row = PreviewRow(State.Input, State.Play)) {
        sheet.HoverCategory = row;
        sheet.HoverValue = State.Play.Potential[row];
    }
    return sheet;
}

QRect SheetPlace(const TSheetLook& Sheet, const TTheme& Theme)
{
    return QRect(QPoint(Sheet.ScoreX, Sheet.ScoreY), Theme.ScoreSheetBitmap.deviceIndependentSize().toSize());
}

bool TTextLook::SameButThrow(const TTextLook& Other) const
{
    return Hint == Other.Hint && Prompt == Other.Prompt && Player == Other.Player && Kind == Other.Kind
        && Refusal == Other.Refusal && PlayerInk == Other.PlayerInk && Standings == Other.Standings
        && Record == Other.Record;
}

TTextLook TextLookOf(const TGameState& State)
{
    const std::uint8_t current = State.Play.CurrentPlayer;
    TTextLook texts{MessageText(State.Play.Hint), MessageText(State.Play.Prompt), State.Play.PlayerNames[current],
                    //: Top left of the game screen, under the player's name: this player is played by the computer.
                    State.Play.IsComputer[current] ? QCoreApplication::translate("Game", "Computer")
                                                   //: Top left of the game screen: this player is a person.
                                                   : QCoreApplication::translate("Game", "Human"),
                    MessageText(TopRightLine(State.Input, State.Advice)), ThrowLineText(ThrowStageOf(State.Play)), std::nullopt,
                    StandingsLookOf(State.Play), QString()};
    if (State.Play.ProfessionalGame)
        texts.PlayerInk = current == 2 ? State.Theme.ScoreColor2 : State.Theme.ScoreColor;
    // The standings name every player, the current one marked.
    if (texts.Standings.Shown())
        texts.Player = texts.Kind = QString();
    // The record's line stands while the next turn starts, when the prompt
    // is at most the last player's, left over until this one throws. Its
    // names are measured only while it stands.
    if (RecordLineShown(State.Play)) {
        texts.Record = RecordLineText(State.Play, NamesForLines(State.Play));
        texts.Prompt = QString();
    }
    return texts;
}

std::vector<QRect> NumberObstaclesOf(const TGameState& State)
{
    return NumberObstacles(SheetPlace(SheetLookOf(State), State.Theme), State.Play.RollAgainVisible,
                           State.Play.EndGameVisible, State.Frame.ClientH);
}

TDieNumberPlaces DieNumberPlacesOf(const TGameState& State, const QFontMetrics& Metrics)
{
    return DieNumberPlaces(State.Play.Dice, CameraView(State), NumberObstaclesOf(State), Metrics);
}

TResultsLook ResultsLookOf(const TGameState& State, const QImage& Table)
{
    TResultsLook look;
    look.Table = Table.cacheKey();
    look.Background = State.Theme.BackgroundBitmap.cacheKey();
    look.ClientW = State.Frame.ClientW;
    look.ClientH = State.Frame.ClientH;
    look.TextColor = State.Theme.TextColor;
    look.RecordsLine = State.Records.ResultsLine;
    //: Bottom line under the results table: a click ends the game and goes back to the menu.
    look.QuitLine = QCoreApplication::translate("Game", "Click to quit game.");
    look.Review = ResultsReviewOf(State);
    // With a review, who won heads its lines (TResultsReview::Winner).
    if (!look.Review.Shown())
        look.WinnerLine = WinnerLine(State.Play, NamesForLines(State.Play));
    return look;
}

void StartBackBuffer(TGameState& State, double Ratio)
{
    State.Frame.PixelRatio = Ratio;
    State.Frame.BackBuffer = NewFramePicture(State.Frame.ClientW, State.Frame.ClientH, Ratio);
    State.Frame.BackBuffer.fill(Qt::black);
    State.Caches.ShownFrame.reset();
}

bool TShownFrame::ShowsMenu(int Screen, qint64 Background, int LitItem) const
{
    return Kind == TKind::Menu && MenuScreen == Screen && MenuBackground == Background && MenuLitItem == LitItem;
}

void TShownFrame::SetMenu(int Screen, qint64 Background, int LitItem)
{
    Kind = TKind::Menu;
    MenuScreen = Screen;
    MenuBackground = Background;
    MenuLitItem = LitItem;
}

void TShownFrame::SetTray(TTrayFrame Shown)
{
    Kind = TKind::Tray;
    Frame = std::move(Shown);
}

bool SamePicture(const TShownFrame::TTrayFrame& A, const TShownFrame::TTrayFrame& B)
{
    return A.Scene == B.Scene && A.Sheet == B.Sheet && A.Texts == B.Texts && A.DieNumbers == B.DieNumbers
        && A.Advice == B.Advice && A.DieNumberPlaces == B.DieNumberPlaces
        && A.ShadowLooks == B.ShadowLooks && A.DieLooks == B.DieLooks && A.DrawOrder == B.DrawOrder;
}

QRegion ChangedArea(const TShownFrame::TTrayFrame* Shown, const TShownFrame::TTrayFrame& Next, int LineHeight)
{
    const QRect client(0, 0, Next.Scene.ClientW, Next.Scene.ClientH);
    if (!Shown || !SameButCamera(Shown->Scene, Next.Scene) || Shown->DieNumbers != Next.DieNumbers)
        return client;
    // Advice is rare and short-lived: its frames are drawn whole.
    if (!(Shown->Advice == Next.Advice) || Next.Advice.Any())
        return client;
    const bool cameraMoved = !(Shown->Scene == Next.Scene);
    if (Next.DieNumbers
        && (cameraMoved || !(Shown->DieLooks == Next.DieLooks) || Shown->DieNumberPlaces != Next.DieNumberPlaces))
        return client;

    QRegion changed;
    if (cameraMoved) {
        // The whole tray turns: its old and new places, with every die and
        // shadow wherever they stood, on the rim or not.
        changed = changed.united(Shown->TrayArea).united(Next.TrayArea);
        for (int i = 1; i <= DiceCount; ++i)
            changed = changed.united(Shown->DieRects[i]).united(Next.DieRects[i])
                          .united(Shown->ShadowRects[i]).united(Next.ShadowRects[i]);
    }
    for (int i = 1; i <= DiceCount; ++i) {
        if (!(Shown->DieLooks[i] == Next.DieLooks[i]))
            changed = changed.united(Shown->DieRects[i]).united(Next.DieRects[i]);
        if (!(Shown->ShadowLooks[i] == Next.ShadowLooks[i]))
            changed = changed.united(Shown->ShadowRects[i]).united(Next.ShadowRects[i]);
        // Where two dice overlap, the order decides which shows.
        if (Shown->DrawOrder[i] != Next.DrawOrder[i])
            for (const int die : {Shown->DrawOrder[i], Next.DrawOrder[i]})
                changed = changed.united(Shown->DieRects[die]).united(Next.DieRects[die]);
    }
    if (!(Shown->Sheet == Next.Sheet))
        changed = changed.united(Shown->SheetRect).united(Next.SheetRect);
    if (!Shown->Texts.SameButThrow(Next.Texts))
        changed = changed.united(TextBands(Next.Scene.ClientW, Next.Scene.ClientH, LineHeight));
    if (Shown->Texts.Throw != Next.Texts.Throw)
        changed = changed.united(ThrowLineBand(Next.Scene.ClientW, Next.Scene.ClientH));
    return changed.intersected(client);
}
