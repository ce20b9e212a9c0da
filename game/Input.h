#pragma once

#include "game/Message.h"

#include <cstdint>

// The mouse and keys as the game last saw them, and the answer to the last
// click or key that did nothing.
struct TInput {
    bool MouseIsDown = false;
    bool Dragged = false;
    int MouseX = 0, MouseY = 0;
    std::uint8_t HoverCategory = 0;
    // Set by every key the game takes and cleared when the mouse moves, so
    // the marks that only keys need (the lit menu item, the dice numbers, the
    // focus ring) never show in a game of the mouse.
    bool KeysInUse = false;
    std::uint8_t KeyMenuItem = 0;      // TMenuItem lit by Up and Down, 0 for none
    // Why the last click or key did nothing, shown until the host clock
    // (milliseconds) passes RefusalUntil; no message when there is nothing
    // to say.
    TMessage Refusal;
    std::uint32_t RefusalUntil = 0;
};
