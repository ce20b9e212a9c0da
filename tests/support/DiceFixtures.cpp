#include "support/DiceFixtures.h"

#include "dice/Dice.h"
#include "dice/DiceThrow.h"
#include "game/Angles.h"
#include "rules/HeadlessTick.h"
#include "rules/Scoring.h"
#include "view3d/Camera.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Quarter turns that bring each face of a die at rest in its built-in
// position (3 up) to the top.
void TurnFaceUp(TDice& Die, int Face)
{
    constexpr double quarter = Pi / 2;
    Die = TDice();   // corners back to the unit cube, 3 up
    for (int k = 1; k <= 8; ++k) {
        TVector3& c = Die.Corners[k];
        switch (Face) {
        case 1: RotateAboutX(c, quarter); break;    // +Z toward +Y
        case 6: RotateAboutX(c, -quarter); break;
        case 2: RotateAboutZ(c, quarter); break;    // +X toward +Y
        case 5: RotateAboutZ(c, -quarter); break;
        case 4: RotateAboutX(c, 2 * quarter); break;
        case 3: break;
        default: ADD_FAILURE() << "no face " << Face; break;
        }
    }
}

} // namespace

void PlaceDieAt(TGameState& State, int Index, int Face, double X, double Z)
{
    auto& slot = State.Play.Dice[Index];
    if (!slot)
        slot = TDice();
    const TVector3 position = slot->Position;
    TurnFaceUp(*slot, Face);
    slot->Index = std::uint8_t(Index);
    slot->Position = position;
    slot->SetPosition(MakeVector(X, FloorLevel + DieHalfSize, Z));
    slot->Moving = false;
    slot->Held = false;
    EXPECT_EQ(slot->Value(), Face) << "fixture failed to turn die " << Index;
}

void PlaceDie(TGameState& State, int Index, int Face)
{
    const TVector3 start = StartPosition(Index);
    PlaceDieAt(State, Index, Face, start.X, start.Z);
}

void SettleDice(TGameState& State, const TFaces& Faces)
{
    for (int i = 1; i <= DiceCount; ++i)
        if (Faces[i - 1] != 0 && !(State.Play.Dice[i] && State.Play.Dice[i]->Held))
            PlaceDie(State, i, Faces[i - 1]);
    HeadlessTick(State.Play, State.Timers.DelayTimer);
}

void ValueDice(TGameState& State, const TFaces& Faces, int Throw)
{
    for (int i = 1; i <= DiceCount; ++i) {
        State.Play.Dice[i].reset();
        PlaceDie(State, i, Faces[i - 1]);
    }
    State.Play.Rerolled = Throw >= 2;
    State.Play.ThirdThrow = Throw >= 3;
    State.Play.ScoresEvaluated = false;
    State.Play.DiceAtRest = true;
    EvaluateDice(State.Play, State.Timers.DelayTimer);
}

QPoint DieScreenPoint(const TGameState& State, int Index)
{
    const TVector3 p = State.Play.Dice[Index]->Position;
    return ProjectPoint(CameraView(State), p.X, p.Y, p.Z);
}
