#pragma once

struct TGameInPlay;
struct TInput;

// The row whose would-be score the sheet writes beside the mouse or the
// keys' light, 0 for none. A preview is what recording that row would give
// the dice on the table, so it is shown only where that could happen: in a
// person's turn, for dice thrown and at rest and valued, on a row the player
// may still fill. Dice laid out for a throw not yet made are valued too, but
// that value is nobody's to record; and a filled row keeps its own number in
// view.
int PreviewRow(const TInput& Input, const TGameInPlay& Play);
