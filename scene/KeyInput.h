#pragma once

#include "rules/GameState.h"
#include "scene/MenuClick.h"
#include "scene/MenuLayout.h"

#include <QtCore/qnamespace.h>

// The keys the game knows, whatever keyboard produced them.
enum class TGameKey {
    None,
    Up, Down, Left, Right,   // arrows
    PageUp, PageDown,
    ZoomIn, ZoomOut,         // + and -
    Enter,                   // Enter or Return
    Escape,
    Space,
    Die1, Die2, Die3, Die4, Die5,   // 1..5: the n-th die from the left
    RollAgain,               // R
    Advice,                  // A: the computer's advice for this throw
    EndGame,                 // Ctrl+E
    Help,                    // F1
    ResetView,               // Home: the camera and the sheet as a first start puts them
    Costliest,               // C: the results' costliest decisions, or the table again
};

// The game's meaning of a Qt key with its modifiers; None for any other.
TGameKey GameKeyOf(int Key, Qt::KeyboardModifiers Modifiers);

// What a key press asks of the window. Everything the logic can do itself it
// has done; Menu is what only the window can carry out (open a page, start
// the game, close), exactly as a click on that menu item would.
struct TKeyPress {
    bool Used = false;   // the key means something here; the window keeps it
    TMenuClick Menu;     // None when nothing is left for the window
    // The computer's pause ends now: the window fires the delay timer at
    // once, as it would have at the pause's end, and counts the next pause
    // whole from there.
    bool EndsComputerPause = false;
    bool operator==(const TKeyPress&) const = default;
};

// One key press, in menu mode or in play. The game keys call the functions
// the clicks call (GameClick, DieClick, RollAgainClick, EndGameClick) and
// move the camera as a drag would, so the rules and their refusals are the
// same for both. Space and Enter, which throw and record in a person's
// turn, end the computer's pause in its turn, as a click does; Home puts
// the view back as a first start has it.
//
// A key held down repeats. The arrows, the page keys and the zoom keys act on
// every repeat, as a longer drag; every other key acts once per press, so a
// held Enter never records for the next player too.
TKeyPress KeyPress(TGameState& State, TGameKey Key, bool AutoRepeat = false);
bool KeyRepeats(TGameKey Key);

// The throw key in a turn of play: the throw when it is due, the
// computer's refusal in its turn, else the refusal that the dice are
// thrown already.
void ThrowKey(TGameState& State);
// Row (1..12) chosen and recorded at once, as Up or Down lighting it and
// Enter would: refused as they are (the computer's turn, no throw yet,
// dice rolling) and then as a click on that row is (filled, a Bonus too
// early).
void RecordRowKey(TGameState& State, int Row);

// Whether the window should take Key from the control that has the focus on
// the menu screen of Menu: the set-up boxes keep Space, Tab and the
// letters, and Enter while no menu item is lit.
bool MenuTakesKey(const TMenuLayout& Menu, const TInput& Input, TGameKey Key);

// The mouse moved: the marks that only keys need go away.
void MouseTakesOver(TInput& Input);

// Camera steps of one key press, in the pixels of an equal mouse drag: five
// degrees of turn or tilt, and a tenth of the zoom range's unit.
constexpr int KeyTurnPixels = 10;
constexpr int KeyZoomPixels = 10;
