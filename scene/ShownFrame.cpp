#include "scene/ShownFrame.h"

#include "scene/BackBuffer.h"
#include "rules/Advice.h"

#include <QCoreApplication>

namespace {

bool SameVector(const TVector3& A, const TVector3& B) { return A.X == B.X && A.Y == B.Y && A.Z == B.Z; }

} // namespace

QRect StatusLinesBand(int ClientW, int ClientH, int LineHeight)
{
    return QRect(0, ClientH - 4 * LineHeight, ClientW, 4 * LineHeight);
}

QRect PlayerLinesBand(int ClientW, int LineHeight) { return QRect(0, 0, ClientW, 4 * LineHeight); }

QRegion TextBands(int ClientW, int ClientH, int LineHeight)
{
    return QRegion(PlayerLinesBand(ClientW, LineHeight)).united(StatusLinesBand(ClientW, ClientH, LineHeight));
}

bool operator==(const TDieLook& A, const TDieLook& B)
{
    if (A.Held != B.Held || !SameVector(A.Position, B.Position))
        return false;
    for (int k = 1; k <= 8; ++k)
        if (!SameVector(A.Corners[k], B.Corners[k]))
            return false;
    return true;
}

TDieLook LookOf(const TDice& Die) { return {Die.Position, Die.Corners, Die.Held}; }

bool SameButCamera(const TTrayScene& A, const TTrayScene& B)
{
    return A.ClientW == B.ClientW && A.ClientH == B.ClientH && A.PixelRatio == B.PixelRatio && A.Tray == B.Tray
        && A.Pictures == B.Pictures
        && A.Colours == B.Colours && A.DrawShadows == B.DrawShadows;
}

bool operator==(const TTrayScene& A, const TTrayScene& B)
{
    return A.Azimuth == B.Azimuth && A.Elevation == B.Elevation && A.Scale == B.Scale
        && SameVector(A.Light, B.Light) && SameButCamera(A, B);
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
    scene.Colours = {State.Theme.FloorColor, State.Theme.TextColor,  State.Theme.ScoreColor,  State.Theme.ScoreColor2,
                     State.Theme.HoverScoreColor, State.Light.LightColor, State.Light.AmbientColor};
    scene.Light = State.Light.LightDirection;
    scene.DrawShadows = State.Options.DrawShadows;
    return scene;
}

TSheetLook SheetLookOf(const TGameState& State)
{
    TSheetLook sheet;
    sheet.ScoreX = State.View.ScoreX;
    sheet.ScoreY = State.View.ScoreY;
    sheet.CurrentPlayer = State.Play.CurrentPlayer;
    sheet.ProfessionalGame = State.Play.ProfessionalGame;
    sheet.ScoreTable = State.Play.ScoreTable;
    // The hover number is written only over dice at rest.
    if (State.Input.HoverCategory != 0 && State.Play.DiceAtRest) {
        sheet.HoverCategory = State.Input.HoverCategory;
        sheet.HoverValue = State.Play.Potential[State.Input.HoverCategory];
    }
    return sheet;
}

TTextLook TextLookOf(const TGameState& State)
{
    return {State.Play.HintText, State.Play.PromptText, State.Play.PlayerNames[State.Play.CurrentPlayer],
            //: Top left of the game screen, under the player's name: this player is played by the computer.
            State.Play.IsComputer[State.Play.CurrentPlayer] ? QCoreApplication::translate("Game", "Computer")
                                                            //: Top left of the game screen: this player is a person.
                                                            : QCoreApplication::translate("Game", "Human"),
            TopRightLine(State)};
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
        && A.Advice == B.Advice && A.DieNumberRects == B.DieNumberRects
        && A.ShadowLooks == B.ShadowLooks && A.DieLooks == B.DieLooks;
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
        && (cameraMoved || !(Shown->DieLooks == Next.DieLooks) || Shown->DieNumberRects != Next.DieNumberRects))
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
    }
    if (!(Shown->Sheet == Next.Sheet))
        changed = changed.united(Shown->SheetRect).united(Next.SheetRect);
    if (!(Shown->Texts == Next.Texts))
        changed = changed.united(TextBands(Next.Scene.ClientW, Next.Scene.ClientH, LineHeight));
    return changed.intersected(client);
}
