#include "scene/MenuLayout.h"

#include "game/AboutTexts.h"
#include "game/Fonts.h"
#include "scene/ControlLayout.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace {

// The clickable items' texts and font sizes, [TMenuItem]. The main menu's
// items are fitted to the screen (MainMenuLayout) instead.
struct TItemLook {
    const char* Text;
    int Points;
};
const TItemLook ItemLooks[MenuItemCount + 1] = {
    {"", 0},
    //: Menu item at the bottom left of a screen, 40-pixel font; about 200 pixels of room.
    {QT_TRANSLATE_NOOP("Menu", "Back"), MenuItemPoints},
    //: Menu item at the bottom right of the set-up screen, 40-pixel font; about 300 pixels of room.
    {QT_TRANSLATE_NOOP("Menu", "Start Game"), MenuItemPoints},
    //: Main menu item: every player fills a card of their own.
    {QT_TRANSLATE_NOOP("Menu", "Classic Game"), MenuItemPoints},
    //: Main menu item: two players share one card. 40-pixel font; at most about 560 pixels wide.
    {QT_TRANSLATE_NOOP("Menu", "Professional Game"), MenuItemPoints},
    {QT_TRANSLATE_NOOP("Menu", "Options"), MenuItemPoints},
    {QT_TRANSLATE_NOOP("Menu", "Help"), MenuItemPoints},
    {QT_TRANSLATE_NOOP("Menu", "About"), MenuItemPoints},
    //: Main menu item that closes the program.
    {QT_TRANSLATE_NOOP("Menu", "Exit"), MenuItemPoints},
    {AboutEmailLine, MenuLinePoints}, {AboutWebLine, MenuLinePoints},
    // The window sizes are check boxes; their focus ring marks the lit one.
    {"", 0}, {"", 0}, {"", 0},
    //: Main menu item: go on with the game left unfinished.
    {QT_TRANSLATE_NOOP("Menu", "Continue"), MenuItemPoints},
    {QT_TRANSLATE_NOOP("Menu", "Records"), MenuItemPoints},
    //: Records screen: the page before. 40-pixel font, bottom centre.
    {QT_TRANSLATE_NOOP("Menu", "Previous"), MenuItemPoints},
    //: Records screen: the page after. 40-pixel font, bottom right.
    {QT_TRANSLATE_NOOP("Menu", "Next"), MenuItemPoints},
    // The language's name, which is not a text to translate (LanguageName).
    {"", MenuLinePoints},
    // The pace chosen (ComputerSpeedName).
    {"", MenuLinePoints},
    //: Options screen item at the bottom right: puts the camera and the score sheet back as at the first start.
    //: 40-pixel font; about 300 pixels of room.
    {QT_TRANSLATE_NOOP("Menu", "Reset view"), MenuItemPoints},
};

QString ItemText(int Item) { return QCoreApplication::translate("Menu", ItemLooks[Item].Text); }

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

// The main menu's items, top to bottom: the saved game to continue first
// when there is one.
std::vector<TMenuItem> MainItems(const TMenu& Menu)
{
    std::vector<TMenuItem> items;
    if (Menu.ContinueOffered)
        items.push_back(miContinue);
    for (TMenuItem item : {miClassicGame, miProfessionalGame, miRecords, miOptions, miHelp, miAbout, miExit})
        items.push_back(item);
    return items;
}

// The advance and height of Text in Font on Device (a null image: the
// screen), as the device's painter measures them. Every menu frame and
// every mouse move lays the screen's items out again from the same few
// texts, and measuring a text lays it out anew each time: the answers are
// kept, one list to a thread as painters may work in other threads.
QSize MeasuredText(const QFont& Font, const QImage& Device, const QString& Text)
{
    struct TMeasured {
        QString FontKey;
        int Dpi = 0;
        QString Text;
        QSize Size;
    };
    constexpr std::size_t KeptTexts = 48;
    thread_local std::vector<TMeasured> recent;
    const QString fontKey = Font.key();
    const int dpi = Device.isNull() ? 0 : Device.logicalDpiY();
    for (std::size_t i = 0; i < recent.size(); ++i)
        if (recent[i].Dpi == dpi && recent[i].Text == Text && recent[i].FontKey == fontKey) {
            std::rotate(recent.begin(), recent.begin() + std::ptrdiff_t(i), recent.begin() + std::ptrdiff_t(i) + 1);
            return recent.front().Size;
        }
    const QFontMetrics metrics = Device.isNull() ? QFontMetrics(Font) : QFontMetrics(Font, &Device);
    const QSize size(metrics.horizontalAdvance(Text), metrics.height());
    if (recent.size() == KeptTexts)
        recent.pop_back();
    recent.insert(recent.begin(), TMeasured{fontKey, dpi, Text, size});
    return size;
}

// Places the items of one screen, measured as the back buffer's painter
// measures them when it draws them.
class TItemPlacer {
public:
    TItemPlacer(const TWindowFrame& Frame, TMenuLayout& Layout)
        : Client(Frame.ClientW, Frame.ClientH), Device(Frame.BackBuffer), Layout(Layout)
    {
    }

    void Place(TMenuItem Item, const QString& Text, int Points, int Mode, int X, int Y)
    {
        const QSize size = MeasuredText(GameFont(Points), Device, Text);
        Layout.Items[Item] = {true, MenuTextRectOfSize(Client, size, Mode, X, Y), Text, Points};
    }
    void Place(TMenuItem Item, int Mode, int X, int Y) { Place(Item, ItemText(Item), ItemLooks[Item].Points, Mode, X, Y); }

private:
    const QSize Client;
    const QImage& Device;
    TMenuLayout& Layout;
};

void PlaceMainItems(const TGameState& State, TItemPlacer& Placer)
{
    const std::vector<TMenuItem> items = MainItems(State.Menu);
    std::vector<QString> texts;
    for (TMenuItem item : items)
        texts.push_back(ItemText(item));
    const TMainMenuLayout main = MainMenuLayout(State.Frame, texts);
    int y = main.FirstY;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Placer.Place(items[i], texts[i], main.Points, mpCentredAtY, 0, y);
        y += main.Step;
    }
}

} // namespace

QString ComputerSpeedName(TComputerSpeed Speed)
{
    if (Speed == TComputerSpeed::Fast)
        //: Options screen: the computer's pace, a quarter of the usual pauses. 25-pixel font; about 200 pixels of room.
        return QCoreApplication::translate("Options", "Fast");
    //: Options screen: the computer's usual pace, a person can follow every step. 25-pixel font; about 200 pixels of room.
    return QCoreApplication::translate("Options", "Normal");
}

TRect MenuTextRect(QSize Client, const QFontMetrics& Metrics, const QString& Text, int Mode, int X, int Y)
{
    return MenuTextRectOfSize(Client, QSize(Metrics.horizontalAdvance(Text), Metrics.height()), Mode, X, Y);
}

TRect MenuTextRectOfSize(QSize Client, QSize Text, int Mode, int X, int Y)
{
    const int width = Text.width();
    const int height = Text.height();
    int x = X, y = Y;
    switch (Mode % 10) {
    case 1: x = 20; break;
    case 2: x = (Client.width() - width) / 2; break;
    case 3: x = Client.width() - 20 - width; break;
    }
    switch (Mode / 10) {
    case 1: y = 20; break;
    case 2: y = (Client.height() - height) / 2; break;
    case 3: y = Client.height() - 20 - height; break;
    }
    return TRect{x, y, x + width, y + height};
}

namespace {

// The largest size at which Texts, a step of their letters' height and the
// usual gap apart, fit in the band six items keep: from the first item's
// letters down to bandBottom, 20 pixels above the bottom edge, as "Back"
// keeps.
TMainMenuLayout FittedMainMenu(int bandBottom, const std::vector<QString>& Texts)
{
    constexpr TMainMenuLayout UsualLayout{};
    constexpr int BandTop = 185;
    constexpr int LetterGap = 7;   // between one item's lowest letter and the next one's highest
    for (int points = UsualLayout.Points; points > MenuCaptionPoints; --points) {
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
    return {MenuCaptionPoints, BandTop, PointsToPixels(MenuCaptionPoints) + LetterGap};
}

} // namespace

TMainMenuLayout MainMenuLayout(const TWindowFrame& Frame, const std::vector<QString>& Texts)
{
    constexpr int UsualItems = 6;
    if (int(Texts.size()) <= UsualItems)
        return TMainMenuLayout{};
    // Measuring every text at every size down to the one that fits costs
    // more than the rest of a menu frame, and every frame of the menu asks
    // again: the last answer is kept, for the texts, the window's height
    // and the font they are measured in.
    struct TFitted {
        int BandBottom = 0;
        std::vector<QString> Texts;
        QString Family;
        TMainMenuLayout Layout;
    };
    thread_local std::optional<TFitted> last;
    const int bandBottom = Frame.ClientH - 20;
    const QString family = QFontInfo(GameFont(MenuItemPoints)).family();
    if (!last || last->BandBottom != bandBottom || last->Texts != Texts || last->Family != family)
        last = TFitted{bandBottom, Texts, family, FittedMainMenu(bandBottom, Texts)};
    return last->Layout;
}

bool WindowSizeRowShown(const TOptions& Options)
{
    // A choice of one is no choice: on a screen with room for the smallest
    // window only, the options screen stays as it was.
    return std::count(Options.WindowSizeOffered.begin(), Options.WindowSizeOffered.end(), true) > 1;
}

TMenuLayout MenuLayoutOf(const TGameState& State)
{
    TMenuLayout layout;
    const int screen = State.Menu.MenuScreen;
    layout.Screen = screen;
    // The tray is shown, or the results: a click there is the game's.
    if (State.Timers.GameTimer.Enabled)
        return layout;

    TItemPlacer placer(State.Frame, layout);
    if (screen != msMain)
        placer.Place(miBack, mpBottomLeft, 0, 0);
    switch (screen) {
    case msMain:
        PlaceMainItems(State, placer);
        break;
    case msClassicSetup:
    case msProfessionalSetup:
        placer.Place(miStartGame, mpBottomRight, 0, 0);
        break;
    case msOptions: {
        // The language stands beside the switches, a row below the window
        // sizes, and the pace a row above the themes; each item is set six
        // pixels higher than its caption to share the caption's line.
        placer.Place(miLanguage, LanguageName(State.Options.Language), MenuLinePoints, mpAtXY, Layout::SoundBtn.left(),
                     Layout::LanguageTop - 6);
        placer.Place(miComputerSpeed, ComputerSpeedName(State.Options.ComputerSpeed), MenuLinePoints, mpAtXY,
                     Layout::SoundBtn.left(), ComputerSpeedTop - 6);
        // An action, not a choice: where "Start Game" stands on the set-up screens.
        placer.Place(miResetView, mpBottomRight, 0, 0);
        // The boxes themselves are the window's; as items they stand where
        // the window puts them.
        const bool sizes = WindowSizeRowShown(State.Options);
        for (int choice = 0; choice < WindowSizeCount; ++choice) {
            const QRect box = Layout::WindowSizeBtn(choice);
            layout.Items[WindowSizeItem(choice)] = {sizes && State.Options.WindowSizeOffered[choice],
                                                    TRect{box.left(), box.top(), box.right() + 1, box.bottom() + 1},
                                                    QString(), 0};
        }
        break;
    }
    case msAbout:
        placer.Place(miEmail, mpCentredAtY, 0, 300);
        placer.Place(miWeb, mpCentredAtY, 0, 350);
        break;
    case msRecords:
        if (RecordsPageCount(State.Records) > 1) {
            placer.Place(miRecordsPrevious, mpBottomCentre, 0, 0);
            placer.Place(miRecordsNext, mpBottomRight, 0, 0);
        }
        break;
    }
    return layout;
}

bool MenuItemHit(const TMenuLayout& Layout, int Item, int X, int Y)
{
    return Layout.Shown(Item) && Layout.Items[Item].Rect.Contains(X, Y);
}

int MenuItemAt(const TMenuLayout& Layout, int X, int Y)
{
    for (int item = miBack; item <= MenuItemCount; ++item)
        if (MenuItemHit(Layout, item, X, Y))
            return item;
    return 0;
}
