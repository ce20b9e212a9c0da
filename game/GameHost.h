#pragma once

#include <cstdint>

// What the game logic asks of its surroundings. The window supplies the real
// thing; tests and the headless player supply fakes that record or stay silent.
class IGameHost {
public:
    virtual ~IGameHost() = default;
    // The menu frame is drawn once more so that set-up controls disappear
    // before play begins.
    virtual void RunMenuTick() {}
    // A 32-bit millisecond counter; differences are taken unsigned so that a
    // wrap still gives the elapsed time.
    virtual std::uint32_t TickCount();
};

// A host with a real clock and nothing else.
IGameHost& DefaultGameHost();
