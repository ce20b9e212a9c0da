/*
 * Presents the game's window to a screen reader as a tree of drawn elements and real controls. Qt
 * calls the factory, which makes the window's object; its constructor builds all the drawn
 * elements once, and its destructor removes them. Which of them exist for the reader at a given
 * moment is decided by Children, from the timers and the game state, and counting, indexing and
 * hit testing all go through that list, so they agree with each other.
 */
#include "app/AccessibleGame.h"

#include "app/AccessibleCard.h"
#include "app/AccessibleControls.h"
#include "app/AccessibleDice.h"
#include "app/AccessibleLine.h"
#include "app/AccessibleMenuItem.h"
#include "app/AccessibleReview.h"
#include "app/AccessibleTexts.h"
#include "app/MainForm.h"
#include "controls/ImageButton.h"
#include "controls/PushButton.h"
#include "rules/Advice.h"
#include "rules/Records.h"
#include "scene/MenuLayout.h"
#include "scene/MenuScreens.h"
#include "scene/RecordsScreen.h"
#include "scene/ResultsReview.h"
#include "scene/ShownFrame.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Qt passes the names of the object's class and then of its base classes, so a match makes the
// cast below sound. The strings must follow the class names: after a renaming the match fails
// silently and Qt's plain interface is used. Null leaves the object to other factories.
QAccessibleInterface* GameAccessibleFactory(const QString& ClassName, QObject* Object)
{
    if (!Object || !Object->isWidgetType())
        return nullptr;
    if (ClassName == QLatin1String("TMainForm"))
        return new TAccessibleWindow(static_cast<TMainForm*>(Object));
    if (ClassName == QLatin1String("TImageButton"))
        return new TAccessibleImageButton(static_cast<TImageButton*>(Object));
    if (ClassName == QLatin1String("TPushButton"))
        return new TAccessiblePushButton(static_cast<TPushButton*>(Object));
    return nullptr;
}

// True for a finished game as well; AddPlay tells the results from a running game by GameOver.
bool InPlay(const TGameState& State) { return State.Timers.GameTimer.Enabled && !State.Timers.ScrTimer.Enabled; }

// The Records screen's page as lines to read: what its tables or its
// person's figures say, in the words the page writes.
QString RecordsPageText(const TRecordsPageLook& Page)
{
    QStringList lines;
    if (Page.NothingYet) {
        lines << QCoreApplication::translate("Records", "No games yet.")
              << QCoreApplication::translate("Records", "Play a game until its card is full:")
              << QCoreApplication::translate("Records", "the best totals and each player's statistics will be here.");
        return lines.join(QLatin1Char('\n'));
    }
    // Page 0 holds the tables of best games, one for each kind, with a line of its own for an
    // empty one. Any other page holds one person's figures.
    if (Page.Page == 0) {
        for (int kind = 0; kind < GameKindCount; ++kind) {
            lines << QCoreApplication::translate("Records", "Best %1 games").arg(GameKindName(TGameKind(kind)));
            if (Page.HighScores[kind].empty())
                lines << QCoreApplication::translate("Records", "No games yet.");
            for (const THighScore& score : Page.HighScores[kind])
                lines << QStringLiteral("%1: %2").arg(score.Name).arg(score.Total);
        }
        if (!Page.Problem.isEmpty())
            lines << Page.Problem;
        return lines.join(QLatin1Char('\n'));
    }
    lines << Page.Player.Name;
    for (const auto& [label, value] : PlayerFigures(Page.Player))
        lines << QStringLiteral("%1: %2").arg(label, value);
    return lines.join(QLatin1Char('\n'));
}

// What a menu screen writes that is neither an item nor a caption of a box.
QString MenuScreenText(const TGameState& State)
{
    // An empty answer means the screen has nothing more to say, and AddMenuScreen then leaves the
    // text element out of the list.
    switch (State.Menu.MenuScreen) {
    case msAbout: return AboutLines().join(QLatin1Char('\n'));
    case msRecords: return RecordsPageText(RecordsPageLookOf(State.Records));
    case msOptions: return State.Menu.ViewResetSaid ? QCoreApplication::translate("Options", "View reset.") : QString();
    default: return {};
    }
}

// Where a child stands, for the order in which a screen reader walks them:
// row by row, by the middle of each, then left to right.
QRect PlaceOf(QAccessibleInterface* Child) { return Child->rect(); }

} // namespace

// May be called more than once; the flag lets the factory in only the first time. It has to run
// before Qt is first asked about the form, since Qt keeps the interface it made then.
void InstallGameAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(GameAccessibleFactory);
    installed = true;
}

// Elements are made for every screen at once and live as long as the window, so a pointer the
// reader holds stays good when the screen changes. The lines keep a reference to the form's state,
// not a copy, and work out their text when asked.
TAccessibleWindow::TAccessibleWindow(TMainForm* Form) : QAccessibleWidget(Form, QAccessible::Window)
{
    const TMainForm& form = *Form;
    for (int item = miBack; item <= MenuItemCount; ++item)
        Keep(FItems[item] = new TAccessibleMenuItem(*this, item));
    for (int number = 1; number <= DiceCount; ++number)
        Keep(FDice[number] = new TAccessibleDie(*this, number));
    Keep(FTray = new TAccessibleTray(*this));
    Keep(FCard = new TAccessibleCard(*this));
    const auto line = [this](QAccessible::Role Role, std::function<QString()> Text) {
        auto* element = new TAccessibleLine(*this, Role, std::move(Text));
        Keep(element);
        return element;
    };
    const TGameState& game = form.State;
    FTurn = line(QAccessible::StaticText, [&game] {
        const TTextLook texts = TextLookOf(game);
        return TurnText(texts.Player, texts.Kind);
    });
    FThrow = line(QAccessible::StaticText, [&game] { return TextLookOf(game).Throw; });
    FStandings = line(QAccessible::StaticText, [&game] { return StandingsText(TextLookOf(game).Standings); });
    FRecord = line(QAccessible::StaticText, [&game] { return TextLookOf(game).Record; });
    FHint = line(QAccessible::StaticText, [&game] { return TextLookOf(game).Hint; });
    FPrompt = line(QAccessible::StaticText, [&game] { return TextLookOf(game).Prompt; });
    FRefusal = line(QAccessible::AlertMessage, [&game] { return TextLookOf(game).Refusal; });
    // Only the words of the results are wanted here, so an empty image is passed for the picture.
    FRecordsLine = line(QAccessible::StaticText, [&game] { return ResultsLookOf(game, QImage()).RecordsLine; });
    FQuitLine = line(QAccessible::StaticText, [&game] { return ResultsLookOf(game, QImage()).QuitLine; });
    FScreenText = line(QAccessible::StaticText, [&game] { return MenuScreenText(game); });
    FReviewText = line(QAccessible::StaticText, [&game] { return ReviewPageText(game); });
    FWinnerLine = line(QAccessible::StaticText, [&game] { return ResultsLookOf(game, QImage()).WinnerLine; });
    Keep(FReviewSwitch = new TAccessibleReviewSwitch(*this));
}

// Goes through Qt's ids because Keep registered the elements. The card is among them, and its
// destructor removes its cells in the same way.
TAccessibleWindow::~TAccessibleWindow()
{
    for (TAccessibleElement* element : FElements)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(element));
}

// Each new element must pass through here once: this both registers it with Qt and puts it on the
// list that the destructor clears.
void TAccessibleWindow::Keep(TAccessibleElement* Element)
{
    QAccessible::registerAccessibleInterface(Element);
    FElements.push_back(Element);
}

// The cast holds because the factory makes this object for a TMainForm only. Once the widget is
// gone there is no form to return, so callers check isValid first.
TMainForm& TAccessibleWindow::Form() const { return *static_cast<TMainForm*>(widget()); }

// Drawn items and real controls are gathered together and sorted by their place on the screen, so
// the reader meets them in the order in which they are seen, whichever kind they are.
void TAccessibleWindow::AddMenuScreen(std::vector<QAccessibleInterface*>& List) const
{
    const TMenuLayout menu = MenuLayoutOf(Form().State);
    std::vector<QAccessibleInterface*> placed;
    for (int item = miBack; item <= MenuItemCount; ++item)
        // The window sizes are the check boxes themselves.
        if (menu.Shown(item) && !IsWindowSizeItem(item))
            placed.push_back(FItems[item]);
    // Separate windows, such as dialogs, can be children of the form too, but they are not part of
    // this screen.
    for (QWidget* control : Form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow() && control->isVisible())
            placed.push_back(QAccessible::queryAccessibleInterface(control));
    std::stable_sort(placed.begin(), placed.end(), [](QAccessibleInterface* A, QAccessibleInterface* B) {
        const QRect a = PlaceOf(A), b = PlaceOf(B);
        // Centres are put into bands of 10 pixels, so small differences in height do not split a
        // row: 203 and 208 both give 20, and the left edge decides. Fixed bands also keep the
        // order consistent, as sorting requires; a test for "nearly the same height" could make A
        // equal to B and B to C, but not A to C.
        const int rowA = a.center().y() / 10, rowB = b.center().y() / 10;
        return rowA != rowB ? rowA < rowB : a.left() < b.left();
    });
    // Put ahead of the sorted elements, so the screen's own text is read before its items.
    if (!MenuScreenText(Form().State).isEmpty())
        List.push_back(FScreenText);
    List.insert(List.end(), placed.begin(), placed.end());
}

// The order of the insertions is the order of reading. A finished game has a list of its own and
// returns early, so no dice, tray or game buttons are offered on the results.
void TAccessibleWindow::AddPlay(std::vector<QAccessibleInterface*>& List) const
{
    const TGameState& game = Form().State;
    if (game.Play.GameOver) {
        // A page of costliest decisions stands in the table's place.
        const TResultsReview review = ResultsReviewOf(game);
        if (review.Shown())
            List.insert(List.end(), {FReviewText, FReviewSwitch});
        else if (!FWinnerLine->text(QAccessible::Name).isEmpty())
            List.push_back(FWinnerLine);
        // The card is there only on page 0; on the other pages the review text has taken its
        // place.
        if (review.Page == 0)
            List.push_back(FCard);
        if (!FRecordsLine->text(QAccessible::Name).isEmpty())
            List.push_back(FRecordsLine);
        List.push_back(FQuitLine);
        return;
    }
    // These two, and the hint, prompt and refusal below, are listed even when they are empty; only
    // the standings and the record come and go with their text.
    List.insert(List.end(), {FTurn, FThrow});
    for (TAccessibleLine* line : {FStandings, FRecord})
        if (!line->text(QAccessible::Name).isEmpty())
            List.push_back(line);
    List.insert(List.end(), {FHint, FPrompt, FRefusal});
    // Slot 0 of the array is not a die, hence the + 1. The dice are listed all together or not at
    // all, as a die object cannot find its die while one is missing.
    if (std::all_of(game.Play.Dice.begin() + 1, game.Play.Dice.end(), [](const auto& Die) { return Die.has_value(); }))
        for (int number = 1; number <= DiceCount; ++number)
            List.push_back(FDice[number]);
    List.insert(List.end(), {FTray, FCard});
    for (QWidget* button : {static_cast<QWidget*>(Form().Advice), static_cast<QWidget*>(Form().RollAgain),
                            static_cast<QWidget*>(Form().EndGame)})
        if (button->isVisible())
            List.push_back(QAccessible::queryAccessibleInterface(button));
}

// Built afresh at each call, so an index is good only until the game state changes. With neither a
// menu screen nor a game running the list is empty.
std::vector<QAccessibleInterface*> TAccessibleWindow::Children() const
{
    std::vector<QAccessibleInterface*> list;
    const TGameState& game = Form().State;
    if (game.Frame.BackBuffer.isNull() || Form().ShutDownCount() > 0)
        return list;   // before the start-up and after the end the window shows nothing
    if (game.Timers.ScrTimer.Enabled)
        AddMenuScreen(list);
    else if (InPlay(game))
        AddPlay(list);
    // A button for which Qt has no interface enters the list as null. Dropped here, it can't be
    // counted as a child, and a null from child means only an index out of range.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    return list;
}

int TAccessibleWindow::childCount() const { return int(Children().size()); }

QAccessibleInterface* TAccessibleWindow::child(int Index) const
{
    const std::vector<QAccessibleInterface*> list = Children();
    return Index >= 0 && Index < int(list.size()) ? list[std::size_t(Index)] : nullptr;
}

// Comparing pointers is enough, because the elements are kept and not made anew for each list.
int TAccessibleWindow::indexOfChild(const QAccessibleInterface* Child) const
{
    const std::vector<QAccessibleInterface*> list = Children();
    const auto at = std::find(list.begin(), list.end(), Child);
    return at == list.end() ? -1 : int(at - list.begin());
}

// X and Y are screen coordinates, as rect() gives them. The card is tried after all the other
// children, and only while it is listed, so its place on an earlier tray frame is not hit from a
// menu screen.
QAccessibleInterface* TAccessibleWindow::childAt(int X, int Y) const
{
    for (QAccessibleInterface* child : Children())
        if (child->rect().contains(X, Y) && child != FCard)
            return child;
    return FCard->rect().contains(X, Y) && indexOfChild(FCard) >= 0 ? FCard : nullptr;
}

// Names the element that the keys have lit, which has no keyboard focus in Qt's sense. A window
// size item is passed over, as its drawn element is not among the children; Qt's own answer serves
// there and whenever nothing is lit.
QAccessibleInterface* TAccessibleWindow::focusChild() const
{
    const TGameState& game = Form().State;
    if (game.Timers.ScrTimer.Enabled && game.Input.KeysInUse) {
        const int lit = game.Input.KeyMenuItem;
        if (MenuLayoutOf(game).Shown(lit) && !IsWindowSizeItem(lit))
            return FItems[std::size_t(lit)];
    }
    if (InPlay(game))
        if (QAccessibleInterface* cell = FCard->LitCell())
            return cell;
    return QAccessibleWidget::focusChild();
}
