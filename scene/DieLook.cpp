#include "scene/DieLook.h"

bool operator==(const TDieLook& A, const TDieLook& B)
{
    if (A.Held != B.Held || !(A.Position == B.Position))
        return false;
    for (int k = 1; k <= 8; ++k)
        if (!(A.Corners[k] == B.Corners[k]))
            return false;
    return true;
}

TDieLook LookOf(const TDice& Die) { return {Die.Position, Die.Corners, Die.Held}; }

TDice DieOf(const TDieLook& Look)
{
    TDice die;
    die.Position = Look.Position;
    die.Corners = Look.Corners;
    die.Held = Look.Held;
    return die;
}
