#pragma once

struct TGameState;
struct TPlayStep;

// The longest step the simulation clock takes in one tick, in clock units
// (100 ms). A stalled timer (a busy or sleeping machine) otherwise hands the
// physics one huge step: a die sinks deep into the floor and is flung far
// out, or ticks too far apart never let a die settle.
constexpr double MaxClockAdvance = 1.0;

#include <QRegion>
#include <array>

// The dice in drawing order, far to near, from their depth keys [1..5]
// (larger is nearer). An exchange sort: it swaps whenever the die at the
// earlier position is strictly nearer.
std::array<int, 6> DepthOrder(const std::array<double, 6>& Depth);

// One game tick: steps the dice, composes the tray frame (or the results
// picture) in State.Frame.BackBuffer and advances the simulation clock. A tick
// whose picture would be the one already there composes nothing. Returns
// the part of the window the caller must present again: empty when nothing
// changed, the whole client when the camera, the theme or the screen did,
// else the places of what moved.
//
// What the tick's play step did (sounds to play, a stop to report) goes to
// Step when it is given; a tick that shows the results steps nothing.
QRegion GameTimerTimer(TGameState& State, TPlayStep* Step = nullptr);
