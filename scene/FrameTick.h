#pragma once

#include <QRegion>
#include <array>

struct TFramePace;
struct TGameState;
struct TGameTick;
struct TPlayStep;

// The dice in drawing order, far to near, from their depth keys [1..5]
// (larger is nearer). An exchange sort: it swaps whenever the die at the
// earlier position is strictly nearer.
std::array<int, 6> DepthOrder(const std::array<double, 6>& Depth);

// The frame of a tick in State.Frame.BackBuffer: the tray after Tick's step
// (the shadows where the dice stood before it), or the results picture when
// there is no tick because the game is over. The state is read once, into
// the frame's looks (ShownFrame.h), and the frame is drawn from those, the
// theme and the caches alone: the looks that decide what is drawn again are
// what is drawn. A frame that would be the one already there composes
// nothing. Returns the part of the window the caller must present again:
// empty when nothing changed, the whole client when the camera, the theme or
// the screen did, else the places of what moved.
QRegion ComposeGameFrame(TGameState& State, const TGameTick* Tick);

// One game tick: reads the host clock once, steps the play (StepGameTick),
// composes the frame (ComposeGameFrame) and advances the simulation clock.
// Returns what ComposeGameFrame returns.
//
// What the tick's play step did (sounds to play, a stop to report) goes to
// Step when it is given; a tick that shows the results steps nothing.
//
// With Pace, frames come at the display's pace: a tick whose refresh period
// already has its frame composes nothing and leaves Pace->FrameWaits set
// (the step and the clock go on alike); the next tick that composes draws
// the newest state. The results, one still picture, are shown at once.
QRegion GameTimerTimer(TGameState& State, TPlayStep* Step = nullptr, TFramePace* Pace = nullptr);
