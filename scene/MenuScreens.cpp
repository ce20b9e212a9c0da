#include "scene/MenuScreens.h"

#include "game/AboutTexts.h"
#include "game/Fonts.h"
#include "scene/BackBuffer.h"
#include "scene/ControlLayout.h"
#include "scene/MouseInput.h"
#include "scene/RecordsScreen.h"
#include "scene/ShownFrame.h"
#include "scene/TextOut.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace {


constexpr int TitleSize = 100;
constexpr int ItemSize = 40;
constexpr int CaptionSize = 16;
constexpr int AboutSize = 25;

void Caption(QPainter& Canvas, const QRect& Control, const QString& Text)
{
    TextOut(Canvas, Control.left() + Layout::CaptionGap, Control.top(), Text);
}

// The clickable items: their texts and font sizes, [TMenuItem].
struct TItemLook {
    const char* Text;
    int Size;
};
const TItemLook ItemLooks[MenuItemCount + 1] = {
    {"", 0},
    //: Menu item at the bottom left of a screen, 40-pixel font; about 200 pixels of room.
    {QT_TRANSLATE_NOOP("Menu", "Back"), ItemSize},
    //: Menu item at the bottom right of the set-up screen, 40-pixel font; about 300 pixels of room.
    {QT_TRANSLATE_NOOP("Menu", "Start Game"), ItemSize},
    //: Main menu item: every player fills a card of their own.
    {QT_TRANSLATE_NOOP("Menu", "Classic Game"), ItemSize},
    //: Main menu item: two players share one card. 40-pixel font; at most about 560 pixels wide.
    {QT_TRANSLATE_NOOP("Menu", "Professional Game"), ItemSize},
    {QT_TRANSLATE_NOOP("Menu", "Options"), ItemSize},
    {QT_TRANSLATE_NOOP("Menu", "Help"), ItemSize},
    {QT_TRANSLATE_NOOP("Menu", "About"), ItemSize},
    //: Main menu item that closes the program.
    {QT_TRANSLATE_NOOP("Menu", "Exit"), ItemSize},
    {AboutEmailLine, AboutSize}, {AboutWebLine, AboutSize},
    // The window sizes are check boxes; their focus ring marks the lit one.
    {"", 0}, {"", 0}, {"", 0},
    //: Main menu item: go on with the game left unfinished.
    {QT_TRANSLATE_NOOP("Menu", "Continue"), ItemSize},
    {QT_TRANSLATE_NOOP("Menu", "Records"), ItemSize},
    //: Records screen: the page before. 40-pixel font, bottom centre.
    {QT_TRANSLATE_NOOP("Menu", "Previous"), ItemSize},
    //: Records screen: the page after. 40-pixel font, bottom right.
    {QT_TRANSLATE_NOOP("Menu", "Next"), ItemSize},
    // The language's name, which is not a text to translate (LanguageName).
    {"", AboutSize},
};

// A language by its own name, as its speakers look for it in a list; the
// desktop's language is the one choice that is not a name.
QString LanguageName(const QString& Code)
{
    if (Code.isEmpty())
        //: Options screen: the language choice that follows the desktop's language. 25-pixel font.
        return QCoreApplication::translate("Options", "Desktop's language");
    const QLocale locale(Code);
    QString name = locale.nativeLanguageName();
    // A language spoken in more than one country names the one it is for.
    if (Code.contains(QLatin1Char('_')))
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    if (Code == QLatin1String("en"))
        name = QStringLiteral("English");
    return name.left(1).toUpper() + name.mid(1);
}

QString ItemText(int Item) { return QCoreApplication::translate("Menu", ItemLooks[Item].Text); }

// The main menu's items, top to bottom: the saved game to continue first
// when there is one.
std::vector<TMenuItem> MainItems(const TGameState& State)
{
    std::vector<TMenuItem> items;
    if (State.Menu.ContinueShown)
        items.push_back(miContinue);
    for (TMenuItem item : {miClassicGame, miProfessionalGame, miRecords, miOptions, miHelp, miAbout, miExit})
        items.push_back(item);
    return items;
}

TMainMenuLayout MainLayout(const TGameState& State)
{
    std::vector<QString> texts;
    for (TMenuItem item : MainItems(State))
        texts.push_back(ItemText(item));
    return MainMenuLayout(State.Frame, texts);
}

void DrawMainItems(TGameState& State, QPainter& Canvas)
{
    const TMainMenuLayout layout = MainLayout(State);
    Canvas.setFont(GameFont(layout.Points));
    int y = layout.FirstY;
    for (TMenuItem item : MainItems(State)) {
        State.Menu.MenuRects[item] = DrawMenuText(State.Frame, Canvas, ItemText(item), mpCentredAtY, 0, y, 2);
        y += layout.Step;
    }
}

// The size Item is drawn at on the screen shown.
int ItemPoints(const TGameState& State, int Item)
{
    const std::vector<TMenuItem> items = MainItems(State);
    if (State.Menu.MenuScreen == msMain && std::find(items.begin(), items.end(), Item) != items.end())
        return MainLayout(State).Points;
    return ItemLooks[Item].Size;
}

// The item that Up and Down lit: its face text again, in the light of the
// emboss, where the screen drew it. Only keys light an item, so a screen
// used with the mouse alone never shows it.
void DrawLitItem(TGameState& State)
{
    const int item = State.Input.KeyMenuItem;
    const TRect& r = State.Menu.MenuRects[item];
    if (!State.Input.KeysInUse || item == 0 || IsWindowSizeItem(item) || !MenuItemHit(State.Menu, item, r.Left, r.Top))
        return;
    QPainter canvas(&State.Frame.BackBuffer);
    canvas.setFont(GameFont(ItemPoints(State, item)));
    canvas.setPen(EmbossLight);
    TextOut(canvas, r.Left, r.Top, item == miLanguage ? LanguageName(State.Options.Language) : ItemText(item));
}

void DrawSetupCaptions(const TGameState& State, QPainter& Canvas)
{
    const int rows = State.Menu.MenuScreen == msClassicSetup ? MaxPlayers : 2;
    for (int player = 1; player <= rows; ++player) {
        //: Set-up screen: caption beside a player's name box; %1 is the player's number.
        Caption(Canvas, Layout::PlayerBox(player), QCoreApplication::translate("SetUp", "Player %1").arg(player));
        //: Set-up screen: caption beside the check box that lets the computer play for this player.
        Caption(Canvas, Layout::PlayerAuto(player), QCoreApplication::translate("SetUp", "Computer"));
    }
}

// The window sizes' captions: "Window size" before the row, as "Theme"
// stands before its pair, and the percentage beside each box.
void DrawWindowSizeCaptions(const TGameState& State, QPainter& Canvas)
{
    //: Options screen: caption before the row of window-size check boxes, 21-pixel font.
    const QString label = QCoreApplication::translate("Options", "Window size");
    const QRect first = Layout::WindowSizeBtn(0);
    TextOut(Canvas, first.left() - Canvas.fontMetrics().horizontalAdvance(label) - 10, first.top(), label);
    for (int choice = 0; choice < WindowSizeCount; ++choice)
        if (State.Options.WindowSizeOffered[choice])
            //: Options screen: a window size; %1 is the percentage (100, 150, 200).
            Caption(Canvas, Layout::WindowSizeBtn(choice), QCoreApplication::translate("Options", "%1 %").arg(WindowSizePercents[choice]));
}

void DrawOptionCaptions(QPainter& Canvas)
{
    Canvas.setFont(GameFont(CaptionSize));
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

// The language choice: "Language" before it, as "Theme" stands before its
// pair, and the language in force by its own name as an item that a click
// moves on to the next.
void DrawLanguageChoice(TGameState& State, QPainter& Canvas)
{
    Canvas.setFont(GameFont(CaptionSize));
    Canvas.setPen(MenuCaptionColour);
    //: Options screen: caption before the language choice, 21-pixel font; about 280 pixels of room.
    const QString label = QCoreApplication::translate("Options", "Language");
    const int top = Layout::LanguageTop;
    TextOut(Canvas, Layout::SoundBtn.left() - Canvas.fontMetrics().horizontalAdvance(label) - 10, top, label);
    Canvas.setFont(GameFont(AboutSize));
    State.Menu.MenuRects[miLanguage] =
        DrawMenuText(State.Frame, Canvas, LanguageName(State.Options.Language), mpAtXY, Layout::SoundBtn.left(), top - 6, 2);
}

void DrawAbout(TGameState& State, QPainter& Canvas)
{
    Canvas.setFont(GameFont(AboutSize));
    // The version number comes from the build; only the word around it is the translator's.
    const QString version = QString::fromUtf8(AboutVersionLine).section(QLatin1Char(' '), 1);
    //: About screen; %1 is the version number.
    DrawMenuText(State.Frame, Canvas, QCoreApplication::translate("About", "Version %1").arg(version), mpCentredAtY, 0, 200, 2);
    DrawMenuText(State.Frame, Canvas, QCoreApplication::translate("About", AboutAuthorLine), mpCentredAtY, 0, 250, 2);
    State.Menu.MenuRects[miEmail] = DrawMenuText(State.Frame, Canvas, ItemText(miEmail), mpCentredAtY, 0, 300, 2);
    State.Menu.MenuRects[miWeb] = DrawMenuText(State.Frame, Canvas, ItemText(miWeb), mpCentredAtY, 0, 350, 2);
    DrawMenuText(State.Frame, Canvas, QCoreApplication::translate("About", AboutCopyrightLine), mpCentredAtY, 0, 400, 2);
    //: About screen: the F1 key opens the help page.
    DrawMenuText(State.Frame, Canvas, QCoreApplication::translate("About", "F1: keys and rules"), mpCentredAtY, 0, 450, 2);
}

} // namespace

TRect DrawMenuText(const TWindowFrame& Frame, QPainter& Canvas, const QString& Text, int Mode, int X, int Y,
                   int Offset)
{
    const QFontMetrics metrics = Canvas.fontMetrics();
    const int width = metrics.horizontalAdvance(Text);
    const int height = metrics.height();
    int x = X, y = Y;
    switch (Mode % 10) {
    case 1: x = 20; break;
    case 2: x = (Frame.ClientW - width) / 2; break;
    case 3: x = Frame.ClientW - 20 - width; break;
    }
    switch (Mode / 10) {
    case 1: y = 20; break;
    case 2: y = (Frame.ClientH - height) / 2; break;
    case 3: y = Frame.ClientH - 20 - height; break;
    }
    // Light up-left, dark down-right, the face on top: an embossed look.
    Canvas.setPen(EmbossLight);
    TextOut(Canvas, x - Offset, y - Offset, Text);
    Canvas.setPen(EmbossDark);
    TextOut(Canvas, x + Offset, y + Offset, Text);
    Canvas.setPen(EmbossFace);
    TextOut(Canvas, x, y, Text);
    return TRect{x, y, x + width, y + height};
}

TMainMenuLayout MainMenuLayout(const TWindowFrame& Frame, const std::vector<QString>& Texts)
{
    constexpr int UsualItems = 6;
    constexpr TMainMenuLayout UsualLayout{};
    if (int(Texts.size()) <= UsualItems)
        return UsualLayout;
    // The band six items keep: from the first item's letters to
    // 20 pixels above the bottom edge, as "Back" keeps.
    constexpr int BandTop = 185;
    const int bandBottom = Frame.ClientH - 20;
    constexpr int LetterGap = 7;   // between one item's lowest letter and the next one's highest
    for (int points = UsualLayout.Points; points > CaptionSize; --points) {
        const QFontMetrics metrics(GameFont(points));
        QRect ink;
        for (const QString& text : Texts)
            ink |= metrics.tightBoundingRect(text);
        // The emboss reaches two pixels past the face on each side.
        const int inkHeight = ink.height() + 4;
        const int step = inkHeight + LetterGap;
        const int block = step * (int(Texts.size()) - 1) + inkHeight;
        if (block > bandBottom - BandTop)
            continue;
        // Centred in the band; the cell's top lies above its letters.
        const int firstInkTop = BandTop + (bandBottom - BandTop - block) / 2;
        return {points, firstInkTop + 2 - (metrics.ascent() + ink.top()), step};
    }
    return {CaptionSize, BandTop, PointsToPixels(CaptionSize) + LetterGap};
}

bool WindowSizeRowShown(const TOptions& Options)
{
    // A choice of one is no choice: on a screen with room for the smallest
    // window only, the options screen stays as it was.
    return std::count(Options.WindowSizeOffered.begin(), Options.WindowSizeOffered.end(), true) > 1;
}

TMenuScreenKey MenuScreenKeyOf(const TMenu& Menu, const TTheme& Theme, const TOptions& Options)
{
    return {Menu.MenuScreen, Theme.MenuBackground.cacheKey(), Options.WindowSizeOffered, Menu.ContinueShown,
            Options.Language};
}

bool TMenuFrameCache::Matches(const TMenuScreenKey& Screen) const { return Key == Screen; }

bool TMenuFrameCache::Restore(const TMenuScreenKey& Screen, QImage& BackBuffer,
                              std::array<TRect, MenuItemCount + 1>& ItemRects) const
{
    if (!Matches(Screen))
        return false;
    CopyIntoBackBuffer(BackBuffer, Frame);
    ItemRects = Rects;
    return true;
}

void TMenuFrameCache::Store(const TMenuScreenKey& Screen, const QImage& BackBuffer,
                            const std::array<TRect, MenuItemCount + 1>& ItemRects)
{
    Key = Screen;
    Frame = BackBuffer.copy();
    Rects = ItemRects;
}

bool DrawMenuScreen(TGameState& State)
{
    const int screen = State.Menu.MenuScreen;
    State.Menu.BackShown = screen != msMain;
    State.Menu.ClassicShown = State.Menu.ProfessionalShown = State.Menu.OptionsShown = screen == msMain;
    State.Menu.HelpShown = State.Menu.AboutShown = State.Menu.ExitShown = screen == msMain;
    State.Menu.StartShown = screen == msClassicSetup || screen == msProfessionalSetup;
    State.Menu.EmailShown = State.Menu.WebShown = screen == msAbout;
    State.Menu.ContinueShown = screen == msMain && State.Menu.ContinueOffered;
    State.Menu.RecordsShown = screen == msMain;
    State.Menu.RecordsPagesShown = screen == msRecords && RecordsPageCount(State.Records) > 1;
    State.Menu.LanguageShown = screen == msOptions;
    // The boxes themselves are the window's; as items they stand where the
    // window puts them.
    for (int choice = 0; choice < WindowSizeCount; ++choice) {
        State.Menu.WindowSizeShown[choice] =
            screen == msOptions && WindowSizeRowShown(State.Options) && State.Options.WindowSizeOffered[choice];
        const QRect box = Layout::WindowSizeBtn(choice);
        State.Menu.MenuRects[WindowSizeItem(choice)] = TRect{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    }
    // The lit item comes and goes over the kept frame of the screen.
    const int lit = State.Input.KeysInUse ? State.Input.KeyMenuItem : 0;
    TShownFrame& shown = CacheOf(State.Caches.ShownFrame);
    // A saved game that comes or goes changes the main menu on screen.
    const TMenuScreenKey key = MenuScreenKeyOf(State.Menu, State.Theme, State.Options);
    if (!CacheOf(State.Caches.MenuFrameCache).Matches(key))
        shown.Forget();
    if (shown.ShowsMenu(screen, State.Theme.MenuBackground.cacheKey(), lit))
        return false;
    shown.SetMenu(screen, State.Theme.MenuBackground.cacheKey(), lit);
    if (CacheOf(State.Caches.MenuFrameCache).Restore(key, State.Frame.BackBuffer, State.Menu.MenuRects)) {
        DrawLitItem(State);
        return true;
    }

    CopyIntoBackBuffer(State.Frame.BackBuffer, State.Theme.MenuBackground);
    QPainter canvas(&State.Frame.BackBuffer);

    canvas.setFont(GameFont(TitleSize));
    DrawMenuText(State.Frame, canvas, QStringLiteral("Quintor"), mpCentredAtY, 0, 3, 3);

    if (State.Menu.BackShown) {
        canvas.setFont(GameFont(ItemSize));
        State.Menu.MenuRects[miBack] = DrawMenuText(State.Frame, canvas, ItemText(miBack), mpBottomLeft, 0, 0, 2);
    }

    if (screen == msMain)
        DrawMainItems(State, canvas);

    canvas.setFont(GameFont(CaptionSize));
    canvas.setPen(MenuCaptionColour);
    if (State.Menu.StartShown)
        DrawSetupCaptions(State, canvas);
    if (State.Menu.StartShown) {
        canvas.setFont(GameFont(ItemSize));
        State.Menu.MenuRects[miStartGame] = DrawMenuText(State.Frame, canvas, ItemText(miStartGame), mpBottomRight, 0, 0, 2);
    }

    if (screen == msOptions) {
        canvas.setPen(MenuCaptionColour);
        DrawOptionCaptions(canvas);
        if (WindowSizeRowShown(State.Options))
            DrawWindowSizeCaptions(State, canvas);
        DrawLanguageChoice(State, canvas);
    }
    if (screen == msAbout)
        DrawAbout(State, canvas);
    if (screen == msRecords)
        DrawRecordsScreen(State.Records, State.Frame, State.Menu, canvas);
    canvas.end();
    // The kept frame is the screen without the lit item, which comes and goes.
    CacheOf(State.Caches.MenuFrameCache).Store(key, State.Frame.BackBuffer, State.Menu.MenuRects);
    DrawLitItem(State);
    return true;
}
