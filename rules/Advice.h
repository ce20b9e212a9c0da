#pragma once

#include "rules/AdviceShown.h"
#include "rules/CategoryNames.h"

#include <QString>

struct TGameState;
struct TInput;
struct TGameInPlay;
struct TTimers;
class TSolverTables;

// Advice on request: the computer player's own decision for the dice of a
// person's turn, shown on the dice or the card and in one line, until the
// turn moves on. It never changes the dice or the card; the game counts how
// often it was asked (TGameInPlay::AdviceCount).
//
// A person acts on it as on any other turn: holds with the dice keys and
// clicks, and Enter records the advised row. The advice stays while dice are
// set aside or taken back, since the dice still show the same faces; a throw,
// a record, a row chosen with the keys or the end of the game take it away.

// The advice on Play's dice at rest: perfect play's best choice once its
// Tables are there (rules/BestAdvice.h), the computer player's own decision
// before that.
TAdviceShown AdviceFor(const TGameInPlay& Play, const TSolverTables* Tables);

// The A key or the Advice button. In a person's turn with the dice at rest
// and valued the advice is shown (and counted, unless the same advice
// already stands); otherwise the request is refused with the reason.
void AskForAdvice(TGameState& State);

// Whether the advice shown still answers the game as it stands: the same
// player, dice and card, in a turn of play (the timers say play mode).
bool AdviceStands(const TAdviceShown& Advice, const TGameInPlay& Play, const TTimers& Timers);
// Takes away advice the game has moved past; the game tick calls it before
// each frame, so that drawing only reads the state.
void ExpireAdvice(TAdviceShown& Advice, const TGameInPlay& Play, const TTimers& Timers);
void DropAdvice(TAdviceShown& Advice);
// The row Enter records on advice standing to record one; 0 for none.
int AdvisedRow(const TAdviceShown& Advice, const TGameInPlay& Play, const TTimers& Timers);

// The advice's line for Decision on Play's dice: the row and its score, or
// the faces of the dice to keep.
TMessage AdviceLine(const TGameInPlay& Play, const TComputerDecision& Decision);
// The text of an advice's line (AdviceRecord, AdviceKeep), as the player
// reads it in the language in force.
QString AdviceText(const TMessage& Line);
// Dice to keep in words, as the advice says them: Kept holds each die's
// face, NotKept for one thrown again ("the three fours", "the 2-3-4-5").
QString KeptDiceText(const std::array<std::int32_t, MessageArgsMax>& Kept);

// The line in the tray's top right corner: why the last click or key was
// refused while that shows, else the advice standing, else nothing.
TMessage TopRightLine(const TInput& Input, const TAdviceShown& Advice);
