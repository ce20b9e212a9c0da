#include "rules/SavedGameCheck.h"

#include "dice/Dice.h"
#include "game/Angles.h"
#include "game/PlayerNames.h"
#include "game/TrayGeometry.h"
#include "rules/GameTick.h"
#include "rules/MessageText.h"
#include "rules/PlayStep.h"
#include "rules/Scoring.h"

#include <QCoreApplication>
#include <algorithm>
#include <bitset>
#include <cmath>

namespace {

// Scores run from -5 (a third throw's penalty on nothing) to 55 (five of a
// kind on a first throw); kept shifted by this much.
constexpr int ScoreOffset = 16;
using TScoreSet = std::bitset<128>;

// Every value each category can take, found by valuing every way five dice
// can lie (a die on no face included) on every throw of a turn.
const std::array<TScoreSet, CategoryCount + 1>& ScoresTheRulesGive()
{
    static const std::array<TScoreSet, CategoryCount + 1> sets = [] {
        std::array<TScoreSet, CategoryCount + 1> found;
        constexpr int Faces = 7;   // 0 and 1..6
        constexpr struct { bool Rerolled, ThirdThrow; } Throws[] = {{false, false}, {true, false}, {true, true}};
        std::array<int, DiceCount + 1> faces{};
        for (int code = 0; code < Faces * Faces * Faces * Faces * Faces; ++code) {
            int rest = code;
            for (int i = 1; i <= DiceCount; ++i, rest /= Faces)
                faces[i] = rest % Faces;
            for (const auto& t : Throws) {
                const TCategoryValues values = CategoryValues(faces, t.Rerolled, t.ThirdThrow);
                for (int c = 1; c <= CategoryCount; ++c)
                    found[c].set(std::size_t(values[c] + ScoreOffset));
            }
        }
        return found;
    }();
    return sets;
}

bool RulesGive(int Category, int Score)
{
    const int shifted = Score + ScoreOffset;
    return shifted >= 0 && shifted < int(TScoreSet().size()) && ScoresTheRulesGive()[Category].test(std::size_t(shifted));
}

// A die lies or flies in and around the tray: well inside this reach of the
// tray's middle, from the floor up to the height it is thrown from.
constexpr double ReachAcross = 2.0 * TrayMaxX;
constexpr double ReachBelow = 2.0 * FloorLevel;
constexpr double ReachAbove = -FloorLevel;
// Motion a die may still hold at rest, in world units or radians per clock
// unit; far above anything a throw gives.
constexpr double MotionLimit = 1.0e4;
// Corners drift from the exact cube by rounding as the die turns; a file
// that moves one by more than this was not written by the game.
constexpr double CornerTolerance = 1.0e-6;

bool Finite(TVector3 V) { return std::isfinite(V.X) && std::isfinite(V.Y) && std::isfinite(V.Z); }

bool InReach(TVector3 P)
{
    return Finite(P) && std::abs(P.X) <= ReachAcross && std::abs(P.Z) <= ReachAcross && P.Y >= ReachBelow
           && P.Y <= ReachAbove;
}

bool Bounded(TVector3 V, double Limit)
{
    return Finite(V) && std::abs(V.X) <= Limit && std::abs(V.Y) <= Limit && std::abs(V.Z) <= Limit;
}

bool Near(double A, double B) { return std::abs(A - B) <= CornerTolerance; }

// The throw's clock starts at 0 with each throw and runs on with the wall
// clock, ten units a second, also while the dice rest and the player thinks:
// a real game's clock is as long as the wait, any wait but a century's.
constexpr double ClockLimit = 100 * 365.25 * 24 * 60 * 60 * 10.0;
// The latest clock at which a throw steps its dice: the play step stops
// every throw on its first tick past RestDeadline, and a tick moves the
// clock by MaxClockAdvance at most.
constexpr double LatestThrowStep = RestDeadline + MaxClockAdvance;
// A die knocked awake within a throw has lain idle for less than the throw
// has lasted, and integrates all of it: the die's longest step never bites.
static_assert(LatestThrowStep < LongestDieStep);

bool ClockInRange(double Clock) { return std::isfinite(Clock) && Clock >= 0.0 && Clock <= ClockLimit; }

// The corners still make the unit cube, turned: each √3 from the centre,
// opposite ones opposite, and the three edges from corner 1 of length 2.
bool CubeIsWhole(const TDice& Die)
{
    static constexpr int Opposite[9] = {0, 7, 8, 5, 6, 3, 4, 1, 2};
    for (int k = 1; k <= 8; ++k) {
        if (!Finite(Die.Corners[k]) || !Near(VectorLengthSq(Die.Corners[k]), 3.0))
            return false;
        if (!Near(VectorLength(VectorAdd(Die.Corners[k], Die.Corners[Opposite[k]])), 0.0))
            return false;
    }
    for (int k : {2, 4, 5})
        if (!Near(VectorLengthSq(VectorSub(Die.Corners[1], Die.Corners[k])), 4.0))
            return false;
    return true;
}

// Where die Index sits while held, as the game puts it there.
TVector3 HoldSlotOf(int Index)
{
    return MakeVector(TrayMinX - WallThickness / 2.0 + 4.0 * DieHalfSize * Index,
                      double(FloorLevel + WallHeight + DieHalfSize), TrayMinZ - WallThickness / 2.0);
}

QString DieProblem(const TDice& Die, int Index)
{
    const QString which = QCoreApplication::translate("SavedGame", "die %1: ").arg(Index);
    if (Die.Index != Index)
        return which + QCoreApplication::translate("SavedGame", "it names itself die %1").arg(Die.Index);
    if (!CubeIsWhole(Die))
        return which + QCoreApplication::translate("SavedGame", "its corners do not make a cube");
    if (!InReach(Die.Position) || !InReach(Die.PrevPosition))
        return which + QCoreApplication::translate("SavedGame", "it lies out of reach of the tray");
    if (Die.Moving)
        return which + QCoreApplication::translate("SavedGame", "it is still moving");
    if (!Bounded(Die.Velocity, MotionLimit) || !Bounded(Die.Spin, MotionLimit)
        || !Bounded(Die.StartAngles, 2.0 * Pi) || !Bounded(Die.WallCornerX, MotionLimit)
        || !Bounded(Die.WallCornerZ, MotionLimit))
        return which + QCoreApplication::translate("SavedGame", "its motion is out of range");
    // A die keeps the clock of its last step, and of the last it took off
    // the floor, no later. A held die keeps the clock of an earlier throw of
    // the turn, which may have lasted as long as the player thought, and
    // keeps it when it is taken back: a die's clock may be far ahead of the
    // throw's. The step integrates nothing for a clock that runs backwards.
    if (!ClockInRange(Die.LastTime) || !ClockInRange(Die.AirTime) || Die.AirTime > Die.LastTime)
        return which + QCoreApplication::translate("SavedGame", "its clock is out of range");
    if (Die.Held && !(Die.Position == HoldSlotOf(Index)))
        return which + QCoreApplication::translate("SavedGame", "it is held but not on its slot");
    return {};
}

// Dice the tray holds lie side by side. The play step pushes apart two dice
// closer than an edge, and two may come to rest a little inside each other
// before it does, but never so deep that one's centre lies within half an
// edge of the other's, which is inside the other die however either is
// turned. Two centres there are a damaged file's; on one spot they would
// never be pushed apart.
QString OverlapProblem(const TDiceSet& Dice)
{
    for (int i = 1; i <= DiceCount; ++i)
        for (int j = i + 1; j <= DiceCount; ++j)
            if (!Dice[i]->Held && !Dice[j]->Held
                && VectorLength(VectorSub(Dice[i]->Position, Dice[j]->Position)) < DieHalfSize)
                return QCoreApplication::translate("SavedGame", "dice %1 and %2 lie inside each other").arg(i).arg(j);
    return {};
}

// The hint line holds one of the hints or nothing, the prompt line one of
// the prompts or nothing, each told with numbers its text can take.
bool IsHint(TMessageId Id)
{
    return Id == TMessageId::None || Id == TMessageId::ThrowHint || Id == TMessageId::RollingHint
        || Id == TMessageId::BonusHint;
}

bool IsPrompt(TMessageId Id)
{
    return Id == TMessageId::None || Id == TMessageId::FirstThrowPrompt || Id == TMessageId::RethrowPrompt
        || Id == TMessageId::RecordPrompt;
}

QString StatusLinesProblem(const TGameInPlay& Play)
{
    const auto notShownThere = [](bool Prompt) {
        return QCoreApplication::translate("SavedGame", "%1 message is not one the game shows there").arg(StatusLineOwner(Prompt));
    };
    if (!IsHint(Play.Hint.Id) || !MessageArgsFit(Play.Hint))
        return notShownThere(false);
    if (!IsPrompt(Play.Prompt.Id) || !MessageArgsFit(Play.Prompt))
        return notShownThere(true);
    return {};
}

int FilledCells(const TGameInPlay& Play, int Player)
{
    int filled = 0;
    for (int c = 1; c <= CategoryCount; ++c)
        filled += Play.ScoreTable[c][Player] != EmptyCell;
    return filled;
}

QString CardProblem(const TSavedGame& Saved)
{
    const TGameInPlay& play = Saved.Play;
    const int players = play.PlayerCount;
    for (int p = 1; p <= MaxPlayers; ++p) {
        int sum = 0;
        for (int c = 1; c <= CategoryCount; ++c) {
            const int cell = play.ScoreTable[c][p];
            if (cell == EmptyCell)
                continue;
            if (p > players)
                return QCoreApplication::translate("SavedGame", "player %1 does not play but has scores").arg(p);
            if (!RulesGive(c, cell))
                return QCoreApplication::translate("SavedGame", "player %1 has %2 in row %3, which the dice cannot give").arg(p).arg(cell).arg(c);
            if (play.ProfessionalGame && play.ScoreTable[c][3 - p] != EmptyCell)
                return QCoreApplication::translate("SavedGame", "row %1 of the shared card is taken twice").arg(c);
            sum += cell;
        }
        if (play.Totals()[p] != sum)
            return QCoreApplication::translate("SavedGame", "player %1's total is not the sum of their scores").arg(p);
    }

    // The players take their turns in order and each turn fills one cell:
    // the players before the current one have had one turn more. A computer
    // that has recorded and waits to pass the turn has had its turn too.
    const int current = play.CurrentPlayer;
    const bool passPending = Saved.ComputerStep == cmPassTurn;
    const int turnsDone = FilledCells(play, current) - (passPending ? 1 : 0);
    if (turnsDone < 0)
        return QCoreApplication::translate("SavedGame", "the computer waits to pass a turn it has not recorded");
    for (int p = 1; p <= players; ++p) {
        if (p == current)
            continue;
        const int expected = p < current ? turnsDone + 1 : turnsDone;
        if (FilledCells(play, p) != expected)
            return QCoreApplication::translate("SavedGame", "player %1 has taken %2 turns where the turn order allows %3")
                .arg(p)
                .arg(FilledCells(play, p))
                .arg(expected);
    }
    // A card without a row left for the current player has ended its game,
    // unless its last record waits for the computer to pass the turn.
    int rowsLeft = 0;
    for (int c = 1; c <= CategoryCount; ++c)
        rowsLeft += play.ProfessionalGame ? play.ScoreTable[c][1] == EmptyCell && play.ScoreTable[c][2] == EmptyCell
                                          : play.ScoreTable[c][current] == EmptyCell;
    if (rowsLeft == 0 && !passPending)
        return QCoreApplication::translate("SavedGame", "player %1 has no row left to record").arg(current);
    return {};
}

QString TurnProblem(const TSavedGame& Saved)
{
    const TGameInPlay& play = Saved.Play;
    const int current = play.CurrentPlayer;
    const bool computer = play.IsComputer[current];
    if (play.ThirdThrow && (!play.Rerolled || play.ExtraRollLeft[current]))
        return QCoreApplication::translate("SavedGame", "the third throw is used but the turn does not show it");
    if (computer != Saved.ComputerStep.has_value())
        return computer ? QCoreApplication::translate("SavedGame", "the computer's next step is missing") : QCoreApplication::translate("SavedGame", "a person's turn holds a computer step");
    if (Saved.ComputerStep) {
        const TComputerStep step = *Saved.ComputerStep;
        if (step != cmDecide && step != cmPassTurn && step != cmLaunchThrow)
            return QCoreApplication::translate("SavedGame", "the computer's next step is unknown");
        if ((step == cmLaunchThrow) != play.ThrowPending)
            return QCoreApplication::translate("SavedGame", "the computer's next step does not fit the throw");
        if (step == cmPassTurn && play.ProfessionalGame)
            return QCoreApplication::translate("SavedGame", "a professional game passes the turn at once");
    }
    if (play.ThrowPending && !play.Rerolled && play.HeldCount != 0)
        return QCoreApplication::translate("SavedGame", "dice are held before the turn's first throw");
    for (int p = 0; p <= MaxPlayers; ++p)
        if (play.IsExpert[p] && !play.IsComputer[p])
            return QCoreApplication::translate("SavedGame", "player %1 plays perfectly but is no computer").arg(p);
    if (!play.PlayerNames[0].isEmpty() || play.IsComputer[0] || play.ExtraRollLeft[0])
        return QCoreApplication::translate("SavedGame", "the game holds a player 0");
    return {};
}

} // namespace

QString StatusLineOwner(bool Prompt)
{
    return Prompt ? QCoreApplication::translate("SavedGame", "the prompt's")
                  : QCoreApplication::translate("SavedGame", "the hint's");
}

QString SavedGameProblem(const TSavedGame& Saved)
{
    const TGameInPlay& play = Saved.Play;
    if (play.PlayerCount < 1 || play.PlayerCount > MaxPlayers)
        return QCoreApplication::translate("SavedGame", "%1 players is not a game").arg(play.PlayerCount);
    if (play.ProfessionalGame && play.PlayerCount != 2)
        return QCoreApplication::translate("SavedGame", "a professional game has two players, not %1").arg(play.PlayerCount);
    if (play.CurrentPlayer < 1 || play.CurrentPlayer > play.PlayerCount)
        return QCoreApplication::translate("SavedGame", "player %1 cannot be the current player").arg(play.CurrentPlayer);
    if (!GameInPlay(play) || !play.RollAgainVisible || play.NoDiceYet)
        return QCoreApplication::translate("SavedGame", "it is not a game in play");
    for (int p = 1; p <= MaxPlayers; ++p)
        if (!IsPlainName(play.PlayerNames[p], PlayerNameMaxLength))
            return QCoreApplication::translate("SavedGame", "the name of player %1 is too long or holds control characters").arg(p);
    if (const QString problem = StatusLinesProblem(play); !problem.isEmpty())
        return problem;
    if (!ClockInRange(play.SimTime))
        return QCoreApplication::translate("SavedGame", "the throw's clock is out of range");

    if (const QString problem = CardProblem(Saved); !problem.isEmpty())
        return problem;
    if (const QString problem = TurnProblem(Saved); !problem.isEmpty())
        return problem;

    int held = 0;
    std::array<int, DiceCount + 1> faces{};
    if (play.Dice[0])
        return QCoreApplication::translate("SavedGame", "the game holds a die 0");
    for (int i = 1; i <= DiceCount; ++i) {
        if (!play.Dice[i])
            return QCoreApplication::translate("SavedGame", "die %1 is missing").arg(i);
        if (const QString problem = DieProblem(*play.Dice[i], i); !problem.isEmpty())
            return problem;
        held += play.Dice[i]->Held;
        faces[i] = play.Dice[i]->Value();
    }
    if (const QString problem = OverlapProblem(play.Dice); !problem.isEmpty())
        return problem;
    // The computer sets dice aside without counting them (it throws at once
    // and never asks the count); a person's count is what the rules read.
    if (play.IsComputer[play.CurrentPlayer] ? play.HeldCount > DiceCount : held != play.HeldCount)
        return QCoreApplication::translate("SavedGame", "%1 dice are counted as held, %2 are").arg(play.HeldCount).arg(held);

    if (play.Potential[0] != 0)
        return QCoreApplication::translate("SavedGame", "the valuation holds a row 0");
    if (play.ScoresEvaluated) {
        if (play.Potential != CategoryValues(faces, play.Rerolled, play.ThirdThrow))
            return QCoreApplication::translate("SavedGame", "the valuation does not match the dice");
    } else {
        for (int c = 1; c <= CategoryCount; ++c)
            if (!RulesGive(c, play.Potential[c]))
                return QCoreApplication::translate("SavedGame", "the valuation of row %1 is one the dice cannot give").arg(c);
    }

    const TPlayerView& view = Saved.View;
    if (!std::isfinite(view.Azimuth) || !std::isfinite(view.Elevation) || !std::isfinite(view.Scale))
        return QCoreApplication::translate("SavedGame", "the camera is out of range");
    return {};
}
