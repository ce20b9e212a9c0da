#include "view3d/AzimuthWrap.h"

#include "game/Angles.h"

#include <cmath>

namespace {

constexpr long double TwoPi = 2 * PiExtended;

} // namespace

double WrapAzimuth(long double Azimuth)
{
    // fmod is exact and keeps the sign, so a value just below 0 becomes the
    // same sum with 2 pi that a single added turn would give.
    long double wrapped = std::fmod(Azimuth, TwoPi);
    if (wrapped < 0)
        wrapped += TwoPi;
    return double(wrapped);
}
