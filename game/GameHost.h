#pragma once

#include <cstdint>

// What the game logic asks of its surroundings. The window supplies the real
// thing; tests supply a clock they set, the headless player a steady one.
class IGameHost {
public:
    virtual ~IGameHost() = default;
    // A 32-bit millisecond counter; differences are taken unsigned so that a
    // wrap still gives the elapsed time.
    virtual std::uint32_t TickCount();
};

// A host with a real clock and nothing else.
IGameHost& DefaultGameHost();
