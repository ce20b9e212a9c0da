#pragma once

#include "rules/GameState.h"

#include <cstdint>
#include <vector>

// A state as StartUp leaves it on an 800 x 600 client, without pictures,
// with a fixed random seed and a host whose clock the test sets.
class TRecordingHost : public IGameHost {
public:
    std::uint32_t TickCount() override { return Now; }
    std::uint32_t Now = 1000;
};

void InitTestState(TGameState& State, TRecordingHost* Host = nullptr, std::uint32_t Seed = 12345);

// Classic theme colours without reading any picture.
void ApplyClassicColours(TGameState& State);
