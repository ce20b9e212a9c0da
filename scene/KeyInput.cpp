#include "scene/KeyInput.h"

#include "rules/Advice.h"
#include "rules/ComputerPace.h"
#include "rules/GameFlow.h"
#include "rules/Refusal.h"
#include "rules/Scoring.h"
#include "rules/StartUpValues.h"
#include "scene/DieNumbers.h"
#include "scene/MenuLayout.h"
#include "scene/MouseInput.h"
#include "scene/RecordsScreen.h"

#include <algorithm>
#include <vector>

namespace {

bool MenuMode(const TGameState& State) { return State.Timers.ScrTimer.Enabled; }
bool PlayMode(const TGameState& State) { return !State.Timers.ScrTimer.Enabled && State.Timers.GameTimer.Enabled; }

// The items on screen now, top to bottom and left to right on a line, the
// order in which Up and Down walk them.
std::vector<int> ItemsInScreenOrder(const TMenuLayout& Menu)
{
    std::vector<int> items;
    for (int item = miBack; item <= MenuItemCount; ++item)
        if (Menu.Shown(item))
            items.push_back(item);
    std::stable_sort(items.begin(), items.end(), [&](int A, int B) {
        const TRect a = Menu.Rect(A);
        const TRect b = Menu.Rect(B);
        return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
    });
    return items;
}

// Whether the lit item is on screen now, so that Enter would hit it.
bool LitItemShown(const TMenuLayout& Menu, const TInput& Input) { return Menu.Shown(Input.KeyMenuItem); }

void MoveMenuLight(TGameState& State, const TMenuLayout& Menu, int Step)
{
    const std::vector<int> items = ItemsInScreenOrder(Menu);
    if (items.empty())
        return;
    const auto lit = std::find(items.begin(), items.end(), int(State.Input.KeyMenuItem));
    const int count = int(items.size());
    int next;
    if (lit == items.end())
        next = Step > 0 ? 0 : count - 1;   // nothing lit yet: start at the near end
    else
        next = (int(lit - items.begin()) + Step + count) % count;
    State.Input.KeyMenuItem = std::uint8_t(items[next]);
}

// The click in the middle of Item, found by the same test a mouse click
// passes. Not at a corner: the text cells of neighbouring items overlap.
TMenuClick ClickOnItem(const TMenuLayout& Menu, int Item)
{
    const TRect r = Menu.Rect(Item);
    return MenuClick(Menu, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

TKeyPress MenuKey(TGameState& State, TGameKey Key)
{
    const TMenuLayout menu = MenuLayoutOf(State);
    TKeyPress press;
    switch (Key) {
    case TGameKey::Up:
    case TGameKey::Down:
        MoveMenuLight(State, menu, Key == TGameKey::Down ? 1 : -1);
        press.Used = true;
        break;
    case TGameKey::Enter:
        if (LitItemShown(menu, State.Input))
            press = {true, ClickOnItem(menu, State.Input.KeyMenuItem)};
        break;
    case TGameKey::Escape:
        if (menu.Shown(miBack))
            press = {true, ClickOnItem(menu, miBack)};
        break;
    case TGameKey::Left:
    case TGameKey::Right:
        // The Records screen's pages, as "Previous" and "Next" turn them.
        if (State.Menu.MenuScreen == msRecords) {
            ShowRecordsPage(State, PageAfter(State.Records, Key == TGameKey::Right ? 1 : -1));
            press.Used = true;
        }
        break;
    default:
        break;
    }
    // Another screen starts with nothing lit.
    if (press.Menu.Command == TMenuCommand::ShowScreen)
        State.Input.KeyMenuItem = 0;
    return press;
}

// Up and Down walk the rows that may still be recorded, around the card.
void MoveRowLight(TGameState& State, int Step)
{
    int row = State.Input.HoverCategory <= CategoryCount ? State.Input.HoverCategory : 0;
    if (row == 0)
        row = Step > 0 ? 0 : CategoryCount + 1;
    for (int tried = 0; tried < CategoryCount; ++tried) {
        row += Step;
        if (row < 1)
            row = CategoryCount;
        else if (row > CategoryCount)
            row = 1;
        if (CategoryFree(State.Play, row)) {
            State.Input.HoverCategory = std::uint8_t(row);
            return;
        }
    }
}

// The row keys need valued dice of the player's own turn; says why not.
bool RowKeysAllowed(TGameState& State)
{
    if (State.Play.IsComputer[State.Play.CurrentPlayer]) {
        Refuse(State.Input, TRefusal::ComputerTurn, State.Host->TickCount());
        return false;
    }
    if (State.Play.ThrowPending) {
        Refuse(State.Input, TRefusal::ThrowFirstRecord, State.Host->TickCount());
        return false;
    }
    if (!State.Play.DiceAtRest || !State.Play.ScoresEvaluated) {
        Refuse(State.Input, TRefusal::DiceRolling, State.Host->TickCount());
        return false;
    }
    return true;
}

void RecordKey(TGameState& State)
{
    if (!RowKeysAllowed(State))
        return;
    // Following advice to record is one key: the advised row, wherever the
    // mouse rests. A row chosen with the keys has taken the advice away.
    if (const int advised = AdvisedRow(State.Advice, State.Play, State.Timers))
        State.Input.HoverCategory = std::uint8_t(advised);
    if (State.Input.HoverCategory == 0 || State.Input.HoverCategory > CategoryCount) {
        Refuse(State.Input, TRefusal::NoRowChosen, State.Host->TickCount());
        return;
    }
    // With a row lit and the dice valued, the click is a recording click;
    // the turn it passes starts with no row lit (PassTurn).
    GameClick(State);
}

void ThrowKey(TGameState& State)
{
    if (State.Play.IsComputer[State.Play.CurrentPlayer] || State.Play.ThrowPending)
        GameClick(State);   // the throw, or the computer's refusal
    else
        Refuse(State.Input, TRefusal::AlreadyThrown, State.Host->TickCount());
}

TKeyPress TrayKey(TGameState& State, TGameKey Key)
{
    // The keys a person throws and records with hurry the computer: what
    // it waits to do comes now, the same step it would take later.
    if ((Key == TGameKey::Space || Key == TGameKey::Enter) && ComputerPauseRunning(State.Play, State.Timers.DelayTimer))
        return {true, {}, true};
    switch (Key) {
    case TGameKey::Space: ThrowKey(State); break;
    case TGameKey::Die1:
    case TGameKey::Die2:
    case TGameKey::Die3:
    case TGameKey::Die4:
    case TGameKey::Die5: {
        const int number = int(Key) - int(TGameKey::Die1) + 1;
        DieClick(State, DiceLeftToRight(State.Play.Dice, CameraView(State))[number]);
        break;
    }
    case TGameKey::RollAgain: RollAgainClick(State); break;
    case TGameKey::Advice: AskForAdvice(State); break;
    case TGameKey::Up:
    case TGameKey::Down:
        if (RowKeysAllowed(State)) {
            // The player chooses a row: the advice has had its say.
            DropAdvice(State.Advice);
            MoveRowLight(State, Key == TGameKey::Down ? 1 : -1);
        }
        break;
    case TGameKey::Enter: RecordKey(State); break;
    // Left turns as a drag to the left does; Page Up looks down from higher.
    case TGameKey::Left: TurnCameraBy(State.View, State.Light, State.Frame, KeyTurnPixels, 0); break;
    case TGameKey::Right: TurnCameraBy(State.View, State.Light, State.Frame, -KeyTurnPixels, 0); break;
    case TGameKey::PageUp: TurnCameraBy(State.View, State.Light, State.Frame, 0, -KeyTurnPixels); break;
    case TGameKey::PageDown: TurnCameraBy(State.View, State.Light, State.Frame, 0, KeyTurnPixels); break;
    case TGameKey::ZoomIn: ZoomBy(State.View, KeyZoomPixels); break;
    case TGameKey::ZoomOut: ZoomBy(State.View, -KeyZoomPixels); break;
    case TGameKey::EndGame: EndGameClick(State); break;
    case TGameKey::ResetView: ResetView(State.View, State.Light, State.Frame); break;
    default: return {};
    }
    return {true, {}};
}

TKeyPress ResultsKey(TGameState& State, TGameKey Key)
{
    if (Key != TGameKey::Enter && Key != TGameKey::Space && Key != TGameKey::Escape)
        return {};
    GameClick(State);   // the click that leaves the results
    return {true, {}};
}

} // namespace

TGameKey GameKeyOf(int Key, Qt::KeyboardModifiers Modifiers)
{
    const bool ctrl = Modifiers & Qt::ControlModifier;
    if (ctrl)
        return Key == Qt::Key_E ? TGameKey::EndGame : TGameKey::None;
    switch (Key) {
    case Qt::Key_Up: return TGameKey::Up;
    case Qt::Key_Down: return TGameKey::Down;
    case Qt::Key_Left: return TGameKey::Left;
    case Qt::Key_Right: return TGameKey::Right;
    case Qt::Key_PageUp: return TGameKey::PageUp;
    case Qt::Key_PageDown: return TGameKey::PageDown;
    // "=" shares its key with "+" on many keyboards.
    case Qt::Key_Plus:
    case Qt::Key_Equal: return TGameKey::ZoomIn;
    case Qt::Key_Minus: return TGameKey::ZoomOut;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TGameKey::Enter;
    case Qt::Key_Escape: return TGameKey::Escape;
    case Qt::Key_Space: return TGameKey::Space;
    case Qt::Key_1: return TGameKey::Die1;
    case Qt::Key_2: return TGameKey::Die2;
    case Qt::Key_3: return TGameKey::Die3;
    case Qt::Key_4: return TGameKey::Die4;
    case Qt::Key_5: return TGameKey::Die5;
    case Qt::Key_R: return TGameKey::RollAgain;
    case Qt::Key_A: return TGameKey::Advice;
    case Qt::Key_F1: return TGameKey::Help;
    case Qt::Key_Home: return TGameKey::ResetView;
    default: return TGameKey::None;
    }
}

bool KeyRepeats(TGameKey Key)
{
    switch (Key) {
    case TGameKey::Up:
    case TGameKey::Down:
    case TGameKey::Left:
    case TGameKey::Right:
    case TGameKey::PageUp:
    case TGameKey::PageDown:
    case TGameKey::ZoomIn:
    case TGameKey::ZoomOut: return true;
    default: return false;
    }
}

TKeyPress KeyPress(TGameState& State, TGameKey Key, bool AutoRepeat)
{
    TKeyPress press;
    if (AutoRepeat && !KeyRepeats(Key))
        press.Used = Key != TGameKey::None;   // taken, so no control acts on it either
    else if (Key == TGameKey::Help)
        press = {true, {TMenuCommand::OpenHelp}};
    else if (MenuMode(State))
        press = MenuKey(State, Key);
    else if (PlayMode(State))
        press = State.Play.GameOver ? ResultsKey(State, Key) : TrayKey(State, Key);
    if (press.Used)
        State.Input.KeysInUse = true;
    return press;
}

bool MenuTakesKey(const TMenuLayout& Menu, const TInput& Input, TGameKey Key)
{
    switch (Key) {
    case TGameKey::Up:
    case TGameKey::Down:
    case TGameKey::Escape:
    case TGameKey::Help: return true;
    case TGameKey::Enter: return LitItemShown(Menu, Input);
    case TGameKey::Left:
    case TGameKey::Right: return Menu.Screen == msRecords;
    default: return false;
    }
}

void MouseTakesOver(TInput& Input)
{
    Input.KeysInUse = false;
    Input.KeyMenuItem = 0;
}
