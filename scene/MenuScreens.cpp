#include "scene/MenuScreens.h"

#include "game/AboutTexts.h"
#include "game/Fonts.h"
#include "rules/PlayerSetup.h"
#include "scene/BackBuffer.h"
#include "scene/ControlLayout.h"
#include "scene/RecordsScreen.h"
#include "scene/ShownFrame.h"
#include "scene/TextCopies.h"
#include "scene/TextOut.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

// Light up-left, dark down-right, the face on top: an embossed look.
void DrawEmbossedText(QPainter& Canvas, const QString& Text, int X, int Y, int Offset)
{
    WriteTextCopies(Canvas, Text,
                    {{QPoint(X - Offset, Y - Offset), EmbossLight},
                     {QPoint(X + Offset, Y + Offset), EmbossDark},
                     {QPoint(X, Y), EmbossFace}});
}

// An item where the layout puts it, as large as the layout measured it.
void DrawItem(const TMenuLayout& Layout, int Item, QPainter& Canvas)
{
    const TMenuItemPlace& place = Layout.Items[Item];
    Canvas.setFont(GameFont(place.Points));
    DrawEmbossedText(Canvas, place.Text, place.Rect.Left, place.Rect.Top, 2);
}

void DrawItems(const TMenuLayout& Layout, std::initializer_list<TMenuItem> Items, QPainter& Canvas)
{
    for (TMenuItem item : Items)
        if (Layout.Shown(item))
            DrawItem(Layout, item, Canvas);
}

void Caption(QPainter& Canvas, const QRect& Control, const QString& Text)
{
    TextOut(Canvas, Control.left() + Layout::CaptionGap, Control.top(), Text);
}

// The item that Up and Down or the mouse lit: its face text again, in the
// light of the emboss, where the screen drew it. A screen where the mouse
// rests on no item and no key was pressed shows none.
void DrawLitItem(const TMenuLook& Look, QImage& BackBuffer)
{
    const int item = Look.LitItem;
    if (item == 0 || IsWindowSizeItem(item) || !Look.Layout.Shown(item))
        return;
    const TMenuItemPlace& place = Look.Layout.Items[item];
    QPainter canvas(&BackBuffer);
    canvas.setFont(GameFont(place.Points));
    WriteTextCopies(canvas, place.Text, {{QPoint(place.Rect.Left, place.Rect.Top), EmbossLight}});
}

void DrawSetupCaptions(int Screen, const std::array<bool, MaxPlayers + 1>& ExpertShown, QPainter& Canvas)
{
    const int rows = Screen == msClassicSetup ? MaxPlayers : 2;
    for (int player = 1; player <= rows; ++player) {
        //: Set-up screen: caption beside a player's name box; %1 is the player's number.
        Caption(Canvas, Layout::PlayerBox(player), QCoreApplication::translate("SetUp", "Player %1").arg(player));
        //: Set-up screen: caption beside the check box that lets the computer play for this player.
        Caption(Canvas, Layout::PlayerAuto(player), QCoreApplication::translate("SetUp", "Computer"));
        if (ExpertShown[player])
            //: Set-up screen: caption beside the check box, shown while the computer plays this player, that makes it
            //: play perfectly. 21-pixel font; about 120 pixels of room.
            Caption(Canvas, Layout::PlayerExpert(player), QCoreApplication::translate("SetUp", "Expert"));
    }
}

// The window sizes' captions, when the screen has their row: "Window
// size" before the row, as "Theme" stands before its pair, and the
// percentage beside each box there is.
void DrawWindowSizeCaptions(const TMenuLayout& Layout, QPainter& Canvas)
{
    bool row = false;
    for (int choice = 0; choice < WindowSizeCount; ++choice)
        row = row || Layout.Shown(WindowSizeItem(choice));
    if (!row)
        return;
    //: Options screen: caption before the row of window-size check boxes, 21-pixel font.
    const QString label = QCoreApplication::translate("Options", "Window size");
    const QRect first = Layout::WindowSizeBtn(0);
    TextOut(Canvas, first.left() - Canvas.fontMetrics().horizontalAdvance(label) - 10, first.top(), label);
    for (int choice = 0; choice < WindowSizeCount; ++choice)
        if (Layout.Shown(WindowSizeItem(choice)))
            //: Options screen: a window size; %1 is the percentage (100, 150, 200).
            Caption(Canvas, Layout::WindowSizeBtn(choice), QCoreApplication::translate("Options", "%1 %").arg(WindowSizePercents[choice]));
}

void DrawOptionCaptions(QPainter& Canvas)
{
    Canvas.setFont(GameFont(MenuCaptionPoints));
    //: Options screen: caption before the two theme radio buttons, 21-pixel font.
    const QString theme = QCoreApplication::translate("Options", "Theme");
    TextOut(Canvas, Layout::Theme1Btn.left() - Canvas.fontMetrics().horizontalAdvance(theme) - 10,
            Layout::Theme1Btn.top() + Layout::Theme1Btn.height() - 5, theme);
    //: Options screen: the theme of wooden dice and a green tray.
    Caption(Canvas, Layout::Theme1Btn, QCoreApplication::translate("Options", "Classic"));
    //: Options screen: the theme of granite dice in a limestone tray.
    Caption(Canvas, Layout::Theme2Btn, QCoreApplication::translate("Options", "Stone"));
    //: Options screen: check box for the drop sound of the dice.
    Caption(Canvas, Layout::SoundBtn, QCoreApplication::translate("Options", "Play Sounds"));
    //: Options screen: check box for the background music.
    Caption(Canvas, Layout::MusicBtn, QCoreApplication::translate("Options", "Play Musics"));
    //: Options screen: check box for the dice's shadows on the tray floor.
    Caption(Canvas, Layout::ShadowBtn, QCoreApplication::translate("Options", "Draw Shadows"));
}

// A caption before a row's choice, as "Theme" stands before its pair; the
// choice itself is an item, which a click moves on to the next.
void DrawRowCaption(QPainter& Canvas, const QString& Label, int Top)
{
    Canvas.setFont(GameFont(MenuCaptionPoints));
    Canvas.setPen(MenuCaptionColour);
    TextOut(Canvas, Layout::SoundBtn.left() - Canvas.fontMetrics().horizontalAdvance(Label) - 10, Top, Label);
}

void DrawRowCaptions(QPainter& Canvas)
{
    //: Options screen: caption before the language choice, 21-pixel font; about 280 pixels of room.
    DrawRowCaption(Canvas, QCoreApplication::translate("Options", "Language"), Layout::LanguageTop);
    //: Options screen: caption before the computer's pace (Normal or Fast), 21-pixel font; about 280 pixels of room.
    DrawRowCaption(Canvas, QCoreApplication::translate("Options", "Computer speed"), ComputerSpeedTop);
}

// Once "Reset view" is chosen, a short line over it says it was done: the
// camera may already have stood where it is put back, and nothing else shows
// that the click was taken.
void DrawViewResetNote(const TMenuLayout& Layout, QPainter& Canvas)
{
    const TRect item = Layout.Rect(miResetView);
    Canvas.setFont(GameFont(MenuCaptionPoints));
    Canvas.setPen(MenuCaptionColour);
    //: Options screen: said over "Reset view" once it is chosen, 21-pixel font, right-aligned; about 240 pixels of room.
    const QString note = QCoreApplication::translate("Options", "View reset.");
    const QFontMetrics metrics = Canvas.fontMetrics();
    TextOut(Canvas, item.Right - metrics.horizontalAdvance(note), item.Top - metrics.height(), note);
}

// The About screen's lines, with the address items between them.
void DrawAbout(const TMenuLook& Look, QPainter& Canvas)
{
    Canvas.setFont(GameFont(MenuLinePoints));
    const QStringList lines = AboutLines();
    DrawMenuText(Look.Client, Canvas, lines[0], mpCentredAtY, 0, 200, 2);
    DrawMenuText(Look.Client, Canvas, lines[1], mpCentredAtY, 0, 250, 2);
    DrawItems(Look.Layout, {miEmail, miWeb}, Canvas);
    DrawMenuText(Look.Client, Canvas, lines[2], mpCentredAtY, 0, 400, 2);
    DrawMenuText(Look.Client, Canvas, lines[3], mpCentredAtY, 0, 450, 2);
}

// The screen of Look without its lit item, back to front.
void DrawScreen(const TMenuLook& Look, QPainter& Canvas)
{
    const TMenuLayout& layout = Look.Layout;
    const int screen = layout.Screen;
    Canvas.setFont(GameFont(MenuTitlePoints));
    DrawMenuText(Look.Client, Canvas, QStringLiteral("Quintor"), mpCentredAtY, 0, 3, 3);
    DrawItems(layout, {miBack, miContinue, miClassicGame, miProfessionalGame, miRecords, miOptions, miHelp, miAbout, miExit},
              Canvas);

    Canvas.setFont(GameFont(MenuCaptionPoints));
    Canvas.setPen(MenuCaptionColour);
    if (layout.Shown(miStartGame)) {
        DrawSetupCaptions(screen, Look.ExpertShown, Canvas);
        DrawItem(layout, miStartGame, Canvas);
    }
    if (screen == msOptions) {
        Canvas.setPen(MenuCaptionColour);
        DrawOptionCaptions(Canvas);
        DrawWindowSizeCaptions(layout, Canvas);
        DrawRowCaptions(Canvas);
        DrawItems(layout, {miLanguage, miComputerSpeed, miResetView}, Canvas);
        if (Look.ViewResetSaid && layout.Shown(miResetView))
            DrawViewResetNote(layout, Canvas);
    }
    if (screen == msAbout)
        DrawAbout(Look, Canvas);
    if (screen == msRecords) {
        DrawRecordsScreen(Look.Records, Look.Client, Canvas);
        DrawItems(layout, {miRecordsPrevious, miRecordsNext}, Canvas);
    }
}

} // namespace

TRect DrawMenuText(QSize Client, QPainter& Canvas, const QString& Text, int Mode, int X, int Y, int Offset)
{
    const TRect place = MenuTextRect(Client, Canvas.fontMetrics(), Text, Mode, X, Y);
    DrawEmbossedText(Canvas, Text, place.Left, place.Top, Offset);
    return place;
}

TMenuLook MenuLookOf(const TGameState& State)
{
    TMenuLook look;
    look.Layout = MenuLayoutOf(State);
    look.Client = QSize(State.Frame.ClientW, State.Frame.ClientH);
    look.Language = State.Options.Language;
    if (State.Menu.MenuScreen == msRecords)
        look.Records = RecordsPageLookOf(State.Records);
    look.LitItem = State.Input.KeyMenuItem;
    look.ViewResetSaid = State.Menu.ViewResetSaid;
    if (look.Layout.Shown(miStartGame))
        for (int p = 1; p <= MaxPlayers; ++p)
            look.ExpertShown[p] = ExpertBoxShown(State.Menu.Setup, p);
    return look;
}

TMenuScreenKey MenuScreenKeyOf(const TMenuLook& Look, const TTheme& Theme)
{
    TMenuScreenKey key{Look, Theme.MenuBackground.cacheKey()};
    key.Look.LitItem = 0;
    return key;
}

bool TMenuFrameCache::Matches(const TMenuScreenKey& Screen) const { return Key == Screen; }

bool TMenuFrameCache::Restore(const TMenuScreenKey& Screen, QImage& BackBuffer) const
{
    if (!Matches(Screen))
        return false;
    CopyIntoBackBuffer(BackBuffer, Frame);
    return true;
}

void TMenuFrameCache::Store(const TMenuScreenKey& Screen, const QImage& BackBuffer)
{
    Key = Screen;
    Frame = BackBuffer.copy();
}

bool DrawMenuScreen(const TMenuLook& Look, const TTheme& Theme, TSceneCaches& Caches, QImage& BackBuffer)
{
    const int screen = Look.Layout.Screen;
    const qint64 background = Theme.MenuBackground.cacheKey();
    TShownFrame& shown = CacheOf(Caches.ShownFrame);
    TMenuFrameCache& kept = CacheOf(Caches.MenuFrameCache);
    // A saved game that comes or goes, another page of the records or
    // another language changes the screen on show.
    const TMenuScreenKey key = MenuScreenKeyOf(Look, Theme);
    if (!kept.Matches(key))
        shown.Forget();
    // The lit item comes and goes over the kept frame of the screen.
    if (shown.ShowsMenu(screen, background, Look.LitItem))
        return false;
    shown.SetMenu(screen, background, Look.LitItem);
    if (kept.Restore(key, BackBuffer)) {
        DrawLitItem(Look, BackBuffer);
        return true;
    }

    CopyIntoBackBuffer(BackBuffer, Theme.MenuBackground);
    {
        QPainter canvas(&BackBuffer);
        DrawScreen(Look, canvas);
    }
    // The kept frame is the screen without the lit item.
    kept.Store(key, BackBuffer);
    DrawLitItem(Look, BackBuffer);
    return true;
}

bool ComposeMenuFrame(TGameState& State)
{
    return DrawMenuScreen(MenuLookOf(State), State.Theme, State.Caches, State.Frame.BackBuffer);
}

QStringList AboutLines()
{
    // The version number comes from the build; only the word around it is the translator's.
    const QString version = QString::fromUtf8(AboutVersionLine).section(QLatin1Char(' '), 1);
    //: About screen; %1 is the version number.
    return {QCoreApplication::translate("About", "Version %1").arg(version),
            QCoreApplication::translate("About", AboutAuthorLine), QCoreApplication::translate("About", AboutCopyrightLine),
            //: About screen: the F1 key opens the help page.
            QCoreApplication::translate("About", "F1: keys and rules")};
}
