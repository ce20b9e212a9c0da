#pragma once

#include <numbers>

// Pi, once. Angles are doubles in radians; the azimuth's wrap and the choice
// of the near walls are decided at extended precision (a 64-bit mantissa),
// where each quadrant bound lies a little above the nearest double, so that
// no stored azimuth ever equals one.
constexpr double Pi = std::numbers::pi;
constexpr long double PiExtended = std::numbers::pi_v<long double>;
