#include "support/DieFixtures.h"

#include <cmath>

void StandOnCorner(TDice& Die)
{
    // A right-handed orthonormal frame whose Y axis is the diagonal from
    // corner 7 to corner 1; each corner's new coordinates are its components
    // along the frame's axes.
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
    const TVector3 newX{1 / r2, -1 / r2, 0};
    const TVector3 newY{1 / r3, 1 / r3, 1 / r3};
    const TVector3 newZ{-1 / r6, -1 / r6, 2 / r6};
    for (int k = 1; k <= 8; ++k) {
        const TVector3 c = Die.Corners[k];
        Die.Corners[k] = {VectorDot(c, newX), VectorDot(c, newY), VectorDot(c, newZ)};
    }
}
