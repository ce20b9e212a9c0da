/*
 * Answers a screen reader's questions about the score sheet as a table and, for the player in
 * turn, lets it record a score. The card makes a cell when it is first asked for and keeps it
 * until the card itself goes; the cell in turn asks the card for the table's bounds and place.
 * Texts and states are read from the form's game state at each question. Table rows and columns
 * count from 0, the game's categories and players from 1, so each crossing between them adds or
 * takes 1.
 */
#include "app/AccessibleCard.h"

#include "app/AccessibleTexts.h"
#include "app/MainForm.h"
#include "rules/CategoryNames.h"
#include "rules/Scoring.h"
#include "scene/ShownFrame.h"

#include <QCoreApplication>

namespace {

// The sheet's rows stand this far apart, the first this far below its top.
constexpr int RowPitch = 21;
constexpr int FirstRowTop = 7;

// A finished game still counts as in play here, so callers that need a running one also test
// GameOver.
bool InPlay(const TGameState& State) { return State.Timers.GameTimer.Enabled && !State.Timers.ScrTimer.Enabled; }

} // namespace

TAccessibleCard::~TAccessibleCard()
{
    // cellAt registered the cells with Qt, so they are deleted through their ids; a plain delete
    // would leave Qt's table pointing at freed memory.
    for (const auto& [at, cell] : FCells)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
}

QString TAccessibleCard::text(QAccessible::Text Kind) const
{
    return Kind == QAccessible::Name && isValid() ? CardName(Form().State.Play.GameOver) : QString();
}

QAccessible::State TAccessibleCard::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

// The cast comes before the conversion to void*: with two base classes the table part has its own
// address, and a bare this would hand Qt the wrong one.
void* TAccessibleCard::interface_cast(QAccessible::InterfaceType Type)
{
    return Type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
}

// Children run row by row: with 3 players, index 7 is row 2, column 1. The test for columns comes
// first, as an invalid window has none and the division would fail.
QAccessibleInterface* TAccessibleCard::child(int Index) const
{
    const int columns = columnCount();
    return columns > 0 && Index >= 0 && Index < childCount() ? cellAt(Index / columns, Index % columns) : nullptr;
}

// The reverse of child. A cell kept from a game with more players lies outside the present columns
// and gives -1.
int TAccessibleCard::indexOfChild(const QAccessibleInterface* Child) const
{
    for (const auto& [at, cell] : FCells)
        if (cell == Child && at.first < rowCount() && at.second < columnCount())
            return at.first * columnCount() + at.second;
    return -1;
}

QAccessibleInterface* TAccessibleCard::cellAt(int Row, int Column) const
{
    if (Row < 0 || Row >= rowCount() || Column < 0 || Column >= columnCount())
        return nullptr;
    // The key is the pair of row and column, so a cell keeps its identity when the number of
    // players changes.
    TAccessibleCell*& cell = FCells[{Row, Column}];
    if (!cell) {
        cell = new TAccessibleCell(Window(), const_cast<TAccessibleCard&>(*this), Row, Column);
        QAccessible::registerAccessibleInterface(cell);
    }
    return cell;
}

QString TAccessibleCard::columnDescription(int Column) const
{
    if (!isValid() || Column < 0 || Column >= columnCount())
        return {};
    return Form().State.Play.PlayerNames[Column + 1];
}

QString TAccessibleCard::rowDescription(int Row) const
{
    const int category = CategoryOfRow(Row);
    if (category >= 1 && category <= CategoryCount)
        return CategoryName(category);
    //: The score card's last row, as a screen reader names it.
    return category == TotalsRow ? QCoreApplication::translate("Accessible", "Total") : QString();
}

// No columns once the window is invalid: cellAt then refuses every cell before the form is
// touched.
int TAccessibleCard::columnCount() const { return isValid() ? Form().State.Play.PlayerCount : 0; }

// TotalsRow counts from 1 and is the last row, so it is also the number of rows.
int TAccessibleCard::rowCount() const { return TotalsRow; }

// HoverCategory counts only while the keys are in use. Category 4 with player 2 in turn gives the
// cell at row 3, column 1. Reads the form, so the window must be valid.
QAccessibleInterface* TAccessibleCard::LitCell() const
{
    const TGameState& game = Form().State;
    const int category = game.Input.HoverCategory;
    if (!InPlay(game) || game.Play.GameOver || !game.Input.KeysInUse || category < 1 || category > CategoryCount)
        return nullptr;
    return cellAt(category - 1, game.Play.CurrentPlayer - 1);
}

QRect TAccessibleCard::Place() const
{
    const TGameState& game = Form().State;
    const TShownFrame::TTrayFrame* shown = game.Caches.ShownFrame ? game.Caches.ShownFrame->Tray() : nullptr;
    return shown ? shown->SheetRect : QRect();
}

TAccessibleCell::TAccessibleCell(TAccessibleWindow& Window, TAccessibleCard& Card, int Row, int Column)
    : TAccessibleElement(Window), FCard(Card), FRow(Row), FColumn(Column)
{
}

// The test against CategoryCount keeps the totals row from reaching CategoryFree. Callers check
// isValid first.
bool TAccessibleCell::Recordable() const
{
    const TGameState& game = Form().State;
    const int category = TAccessibleCard::CategoryOfRow(FRow);
    return InPlay(game) && !game.Play.GameOver && category <= CategoryCount && FColumn + 1 == game.Play.CurrentPlayer
           && CategoryFree(game.Play, category);
}

QString TAccessibleCell::text(QAccessible::Text Kind) const
{
    // The cell may outlive the game it was made for, so its place is checked against the present
    // table before ScoreTable is read.
    if (!isValid() || FRow >= FCard.rowCount() || FColumn >= FCard.columnCount())
        return {};
    const TGameInPlay& play = Form().State.Play;
    const int category = TAccessibleCard::CategoryOfRow(FRow);
    if (Kind == QAccessible::Name) {
        const int score = play.ScoreTable[category][FColumn + 1];
        return score == EmptyCell ? QString() : QString::number(score);
    }
    // What the dice would score here, while the player can record them.
    if (Kind == QAccessible::Description && Recordable() && play.ScoresEvaluated && play.DiceAtRest && !play.ThrowPending)
        return PreviewText(play.Potential[category]);
    return {};
}

QAccessible::State TAccessibleCell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.focusable = true;
    state.focused = isValid() && FCard.LitCell() == this;
    return state;
}

void* TAccessibleCell::interface_cast(QAccessible::InterfaceType Type)
{
    if (Type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (Type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList TAccessibleCell::actionNames() const
{
    if (!isValid() || !Recordable())
        return {};
    return {RecordAction()};
}

QString TAccessibleCell::localizedActionName(const QString& Name) const
{
    return Name == RecordAction() ? RecordActionName() : QString();
}

void TAccessibleCell::doAction(const QString& Name)
{
    // The cell of another player, or one filled, is refused as a click on
    // it is; only the player in turn's row is asked for.
    if (Name == RecordAction() && isValid() && FColumn + 1 == Form().State.Play.CurrentPlayer)
        Form().RecordRow(TAccessibleCard::CategoryOfRow(FRow));
}

// The players share the sheet's width in whole pixels: 200 for 3 players gives 66 each, and 2 are
// left at the right. Row 2 starts 7 + 2 * 21 = 49 below the sheet's top.
QRect TAccessibleCell::Place() const
{
    const QRect sheet = FCard.Place();
    if (sheet.isEmpty())
        return {};
    const int columns = std::max(1, FCard.columnCount());
    const int width = sheet.width() / columns;
    return QRect(sheet.left() + FColumn * width, sheet.top() + FirstRowTop + FRow * RowPitch, width, RowPitch);
}
