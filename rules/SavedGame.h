#pragma once

#include "game/PlayerView.h"
#include "rules/ComputerPace.h"
#include "rules/GameInPlay.h"

#include <optional>

struct TGameState;

// A game put aside to go on later: the game as it stands, how the player
// had arranged the view, and, in a computer's turn, the computer's next step
// (which the delay timer holds, not the game). The dice always lie at rest.
struct TSavedGame {
    TGameInPlay Play;
    TPlayerView View;
    std::optional<TComputerStep> ComputerStep;   // only while a computer plays
    bool operator==(const TSavedGame&) const = default;
};

// Whether a game is in play: started and its results not yet shown. Read
// from the game alone, so that it holds while the window shuts down (its
// timers are off by then) as well as in play.
bool GameInPlay(const TGameInPlay& Play);

// The game in play as it would be saved now, with the view and, in a
// computer's turn, the step its delay timer holds. Dice still in flight are
// stepped to rest first, on a copy, by the play step of the headless game:
// the game on screen goes on untouched.
TSavedGame SavedGameOf(const TGameInPlay& Play, const TPlayerView& View, const TTimerSlot& DelayTimer);

// Goes on with Saved: the game, the camera and the sheet where they were,
// the light turned with the camera, play mode, and the computer's next step
// counted from now when a computer plays. The next tick draws the tray as
// the game left it.
void ContinueSavedGame(TGameState& State, const TSavedGame& Saved);

// What the window does with the saved game after an event.
enum class TSaveAction { None, Save, Remove };

// What the saved game follows of the state, to see what changed between two
// events: whether a game is in play, whether its results are up, and how
// many cells of the card are filled.
struct TSaveMark {
    bool InPlay = false;
    bool GameOver = false;
    int RecordedCells = 0;
    bool operator==(const TSaveMark&) const = default;
};
TSaveMark SaveMarkOf(const TGameInPlay& Play);

// The game is saved when it starts (or goes on from a save), after every
// record, and whenever a throw has come to rest (ThrowCameToRest, from the
// tick's play step); it is removed when the results come up, by the end of
// the card or by "End Game".
TSaveAction SaveActionAfter(const TSaveMark& Before, const TSaveMark& Now, bool ThrowCameToRest);
