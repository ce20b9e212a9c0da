#pragma once

#include <functional>

// Turns the event loop until Done holds or MaxMs have passed; whether Done
// holds at the end. For what arrives from other threads or the sound server.
bool SpinUntil(const std::function<bool()>& Done, int MaxMs);

// Turns the event loop for Ms milliseconds.
void Spin(int Ms);
