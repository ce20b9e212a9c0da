#include "rules/Solver.h"

#include "dice/Dice.h"
#include "rules/ComputerPlayer.h"
#include "rules/GameInPlay.h"
#include "rules/SolverTables.h"

#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>

namespace {

// The tables take about a quarter of a second on one core; a second thread
// halves that without crowding the window's start.
constexpr int TableThreads = 2;

const TSolverRules& RulesOf(const TSolverTables& Tables, const TGameInPlay& Play)
{
    return Play.ProfessionalGame ? Tables.Professional.Rules() : Tables.Classic.Rules();
}

// Where the mover of Play stands, as the tables see it.
struct TPosition {
    TSolverState State;
    int Throw = 0;          // the throw at rest, 0-based
    int Throws = 0;         // throws the turn may reach
    double Base = 0.0;      // the points so far: own total, or own total less the other's
    std::array<int, DiceCount + 1> Faces{};
};

TPosition PositionOf(const TSolverRules& Rules, const TGameInPlay& Play)
{
    TPosition at;
    const int me = Play.CurrentPlayer;
    const int other = me == 1 ? 2 : 1;
    for (int c = 1; c <= CategoryCount; ++c) {
        const bool taken = Play.ProfessionalGame
            ? Play.ScoreTable[c][1] != EmptyCell || Play.ScoreTable[c][2] != EmptyCell
            : Play.ScoreTable[c][me] != EmptyCell;
        if (taken)
            at.State.Filled |= 1u << (c - 1);
    }
    at.State.ExtraLeft = Play.ExtraRollLeft[me];
    at.Base = Play.Totals()[me];
    if (Play.ProfessionalGame) {
        at.State.OtherExtraLeft = Play.ExtraRollLeft[other];
        at.Base -= Play.Totals()[other];
    }
    at.Throw = !Play.Rerolled ? 0 : Play.ThirdThrow ? Rules.ThrowsPerTurn : 1;
    at.Throws = Rules.ThrowsPerTurn + (at.State.ExtraLeft ? 1 : 0);
    for (int i = 1; i <= DiceCount; ++i)
        at.Faces[i] = Play.Dice[i]->Value();
    return at;
}

// What recording each row is worth; rows the rules refuse are left out.
void AddRecords(const TSolverTables& Tables, const TGameInPlay& Play, const TPosition& At,
                std::vector<TSolverChoice>& Choices)
{
    for (int c = 1; c <= CategoryCount; ++c) {
        const int row = c - 1;
        const int score = Play.Potential[c];
        double value = 0.0;
        if (Play.ProfessionalGame) {
            if (!Tables.Professional.MayRecord(At.State, row, score))
                continue;
            value = Tables.Professional.RecordValue(At.State, At.Throw, row, score);
        } else {
            if (At.State.Filled & (1u << row))
                continue;
            value = Tables.Classic.RecordValue(At.State, At.Throw, row, score, false);
        }
        TSolverChoice choice;
        choice.Kind = TSolverChoice::TKind::Record;
        choice.Category = c;
        choice.Expected = At.Base + value;
        Choices.push_back(choice);
    }
}

// The turn from the next throw on, for the keeps of this one.
void SolveRestOfTurn(const TSolverTables& Tables, const TGameInPlay& Play, const TPosition& At, TTurnTables& Turn)
{
    if (Play.ProfessionalGame) {
        const auto& table = Tables.Professional;
        SolveTurn(table.Rules(), At.Throws, table.RecordsFrom(At.State), Turn, At.Throw + 1);
    } else {
        const auto& table = Tables.Classic;
        SolveTurn(table.Rules(), At.Throws, table.RecordsFrom(At.State), Turn, At.Throw + 1);
    }
}

// The dice that keep Counts: of equal dice the ones already held first,
// then the lower numbers, so that a keep moves as few dice as it can.
std::array<bool, DiceCount + 1> DiceKeeping(const TGameInPlay& Play, const TPosition& At, TFaceCounts Counts)
{
    std::array<bool, DiceCount + 1> keep{};
    for (const bool held : {true, false}) {
        for (int i = 1; i <= DiceCount; ++i) {
            const int face = At.Faces[i];
            if (keep[i] || Play.Dice[i]->Held != held || face < 1 || face > FaceCount || Counts[face] == 0)
                continue;
            keep[i] = true;
            --Counts[face];
        }
    }
    return keep;
}

void AddKeeps(const TSolverRules& Rules, const TGameInPlay& Play, const TPosition& At, const TTurnTables& Turn,
              std::vector<TSolverChoice>& Choices)
{
    const auto& sets = TDiceMultisets::Get();
    const TFaceCounts whole = CountFaces(At.Faces);
    for (int s = 0; s < MultisetCount; ++s) {
        const auto& set = sets.Sets[s];
        if (set.Size < Rules.MinKept || set.Size > Rules.MaxKept)
            continue;
        bool inside = true;
        for (int f = 1; f <= FaceCount; ++f)
            inside = inside && set.Counts[f] <= whole[f];
        if (!inside)
            continue;
        TSolverChoice choice;
        choice.Kind = TSolverChoice::TKind::Keep;
        choice.Keep = DiceKeeping(Play, At, set.Counts);
        choice.SpendsThirdThrow = At.Throw == 1;
        choice.Expected = At.Base + Turn.Keep[At.Throw + 1][s];
        Choices.push_back(choice);
    }
}

std::once_flag StartOnce;
// Declared before the build's future, so that at exit the future, which
// waits for a build still under way, goes first and the tables after it.
std::unique_ptr<const TSolverTables> Built;
std::atomic<const TSolverTables*> Ready{nullptr};
std::shared_future<void> Building;

} // namespace

TSolverTables::TSolverTables(int Threads)
    : Classic(GameSolverRules(false), Threads), Professional(GameSolverRules(true), Threads)
{
}

void StartSolverTables()
{
    std::call_once(StartOnce, [] {
        Building = std::async(std::launch::async, [] {
                       Built = std::make_unique<const TSolverTables>(TableThreads);
                       Ready.store(Built.get(), std::memory_order_release);
                   }).share();
    });
}

const TSolverTables* SolverTables()
{
    return Ready.load(std::memory_order_acquire);
}

const TSolverTables& WaitForSolverTables()
{
    StartSolverTables();
    Building.wait();
    return *SolverTables();
}

std::vector<TSolverChoice> RankedChoices(const TSolverTables& Tables, const TGameInPlay& Play)
{
    const TSolverRules& rules = RulesOf(Tables, Play);
    const TPosition at = PositionOf(rules, Play);
    std::vector<TSolverChoice> choices;
    AddRecords(Tables, Play, at, choices);
    if (MayRethrow(Play, true)) {
        TTurnTables turn;
        SolveRestOfTurn(Tables, Play, at, turn);
        AddKeeps(rules, Play, at, turn, choices);
    }
    std::stable_sort(choices.begin(), choices.end(),
                     [](const TSolverChoice& a, const TSolverChoice& b) { return a.Expected > b.Expected; });
    return choices;
}

double KeepExpected(const TSolverTables& Tables, const TGameInPlay& Play, const std::array<bool, DiceCount + 1>& Keep)
{
    Q_ASSERT(MayRethrow(Play, true));
    const TPosition at = PositionOf(RulesOf(Tables, Play), Play);
    std::array<int, DiceCount + 1> kept{};
    for (int i = 1; i <= DiceCount; ++i)
        kept[i] = Keep[i] ? at.Faces[i] : 0;
    TTurnTables turn;
    SolveRestOfTurn(Tables, Play, at, turn);
    return at.Base + turn.Keep[at.Throw + 1][TDiceMultisets::Get().IndexOf(CountFaces(kept))];
}
