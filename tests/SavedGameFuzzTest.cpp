#include "dice/Dice.h"
#include "rules/ComputerPlayer.h"
#include "rules/GameFlow.h"
#include "rules/HeadlessTick.h"
#include "rules/SavedGame.h"
#include "rules/SavedGameCheck.h"
#include "rules/SavedGameFormat.h"
#include "support/SaveDamage.h"
#include "support/TestState.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <random>
#include <vector>

// The saved game is read as untrusted input. Real saves, taken from seeded
// games at the moments the window saves, are damaged a few hundred ways each,
// byte by byte and field by field; every damaged file must be refused with a
// reason on one line, or else be a game that goes on: its dice stay finite
// through two thousand ticks of play, and each save the game makes of it on
// the way is read back and accepted. A file the check lets through is a game
// the program has to play, so whatever it accepts must never turn into a game
// it would refuse, nor into dice at NaN.

namespace {

// Every damage is drawn from this source: a failure found once is found on
// every run, and its report names the damage that caused it.
constexpr std::uint32_t FuzzSeed = 0x5a7ed;
constexpr int DamagesPerSave = 150;
// Ticks of 10 ms a continued game is played for at most: twenty seconds, a
// few throws and decisions of the computer.
constexpr int TicksPlayedOn = 2000;
// A person whose decision is due thinks for a second; the window ticks on
// meanwhile, stepping the dice that lie in the tray.
constexpr int ThinkingTicks = 100;
// The cases of each kind of failure named in full; the rest are counted.
constexpr int CasesShown = 3;

// ---------------------------------------------------------------------------
// A game played without a window.

struct TTable {
    TRecordingHost Host;
    TGameState State;
    int DelayLeftMs = -1;   // until the computer's timer fires; negative while it is off
};

bool AnyDieMoving(const TGameInPlay& Play)
{
    for (const auto& die : Play.Dice)
        if (die && die->Moving)
            return true;
    return false;
}

bool PersonDecisionDue(const TGameInPlay& Play)
{
    return !Play.GameOver && !Play.IsComputer[Play.CurrentPlayer] && !Play.ThrowPending && Play.DiceAtRest
           && Play.ScoresEvaluated;
}

// One tick as the window gives it: the headless tick, the computer's delay
// timer firing once its interval has passed in simulated time, and a person
// who throws as soon as a throw is pending.
void Tick(TTable& Table)
{
    TGameState& state = Table.State;
    Table.Host.Now += HeadlessTickMs;
    HeadlessTick(state.Play, state.Timers.DelayTimer);
    if (state.Play.GameOver)
        return;
    TTimerSlot& timer = state.Timers.DelayTimer;
    if (!timer.Enabled) {
        Table.DelayLeftMs = -1;
    } else {
        // The window restarts its timer whenever it is switched on.
        if (Table.DelayLeftMs < 0)
            Table.DelayLeftMs = timer.Interval;
        Table.DelayLeftMs -= HeadlessTickMs;
        if (Table.DelayLeftMs <= 0) {
            Table.DelayLeftMs = -1;
            DelayTimerTimer(state);
        }
    }
    if (!state.Play.IsComputer[state.Play.CurrentPlayer] && state.Play.ThrowPending && !state.Play.GameOver)
        GameClick(state);
}

void StartTable(TTable& Table, int Players, bool Professional, std::uint32_t Seed, std::array<bool, MaxPlayers + 1> Computers)
{
    InitTestState(Table.State, &Table.Host, Seed);
    TGameSetup setup;
    setup.Professional = Professional;
    setup.HighestPlayerDown = Players;
    for (int p = 1; p <= MaxPlayers; ++p) {
        setup.Names[p] = Computers[p] ? QStringLiteral("Computer %1").arg(p) : QStringLiteral("Player %1").arg(p);
        setup.AutoDown[p] = Computers[p];
    }
    Table.State.Menu.MenuScreen = Professional ? msProfessionalSetup : msClassicSetup;
    StartGame(Table.State, setup);
}

int FilledCells(const TGameInPlay& Play, int Player)
{
    int filled = 0;
    for (int c = 1; c <= CategoryCount; ++c)
        filled += Play.ScoreTable[c][Player] != EmptyCell;
    return filled;
}

int SharedRowsLeft(const TGameInPlay& Play)
{
    int left = 0;
    for (int c = 1; c <= CategoryCount; ++c)
        left += Play.ScoreTable[c][1] == EmptyCell && Play.ScoreTable[c][2] == EmptyCell;
    return left;
}

bool ComputerDecisionWaits(const TGameState& State)
{
    return State.Play.DiceAtRest && State.Play.ScoresEvaluated && State.Timers.DelayTimer.Enabled
           && State.Timers.DelayTimer.Tag == cmDecide;
}

// ---------------------------------------------------------------------------
// The real saves the damage starts from.

struct TSeedSave {
    const char* Name;
    QByteArray File;
};

QByteArray SaveOf(const TTable& Table)
{
    const TGameState& state = Table.State;
    return EncodeSavedGame(SavedGameOf(state.Play, state.View, state.Timers.DelayTimer));
}

// Plays Table until Moment holds after a tick, and saves it there.
QByteArray SaveWhen(TTable& Table, const std::function<bool(const TGameState&)>& Moment)
{
    for (int tick = 0; tick < 400000 && !Table.State.Play.GameOver; ++tick) {
        Tick(Table);
        if (Moment(Table.State))
            return SaveOf(Table);
    }
    ADD_FAILURE() << "the seeded game never reached the moment to save";
    return {};
}

std::vector<TSeedSave> SeedSaves()
{
    std::vector<TSeedSave> saves;
    const std::array<bool, MaxPlayers + 1> computers{false, true, true, true, true, true};
    {
        TTable table;
        StartTable(table, 3, false, 11, computers);
        saves.push_back({"classic, three computers, just started", SaveOf(table)});
    }
    {
        TTable table;
        StartTable(table, 2, false, 12, {false, false, true});
        saves.push_back({"classic, a person's first throw to come", SaveOf(table)});
    }
    {
        // Saved while the dice fly: the save steps them to rest on its copy.
        TTable table;
        StartTable(table, 2, false, 13, computers);
        int flying = 0;
        saves.push_back({"classic, saved with the dice in flight", SaveWhen(table, [&](const TGameState& s) {
                             flying = AnyDieMoving(s.Play) && FilledCells(s.Play, 1) >= 3 ? flying + 1 : 0;
                             return flying == 40;
                         })});
    }
    {
        TTable table;
        StartTable(table, 2, false, 14, {false, false, true});
        for (int tick = 0; tick < 100000 && !PersonDecisionDue(table.State.Play); ++tick)
            Tick(table);
        DieClick(table.State, 2);
        DieClick(table.State, 4);
        EXPECT_EQ(table.State.Play.HeldCount, 2);
        saves.push_back({"classic, a person's dice at rest, two held", SaveOf(table)});
    }
    {
        // A person held die 1, threw again and thought for over a minute, the
        // throw's clock running on. Taking die 1 back lays it where it lay,
        // and the first seed after 20 where a die of the new throw lies
        // there now is taken.
        bool found = false;
        for (std::uint32_t seed = 20; seed < 420 && !found; ++seed) {
            TTable table;
            StartTable(table, 1, false, seed, {false, false});
            for (int tick = 0; tick < 100000 && !PersonDecisionDue(table.State.Play); ++tick)
                Tick(table);
            DieClick(table.State, 1);
            RollAgainClick(table.State);
            for (int tick = 0; tick < 100000 && !PersonDecisionDue(table.State.Play); ++tick)
                Tick(table);
            const TGameInPlay& play = table.State.Play;
            for (int i = 2; i <= DiceCount; ++i)
                found = found || VectorLength(VectorSub(play.Dice[1]->PrevPosition, play.Dice[i]->Position)) < 2.0 * DieHalfSize;
            if (!found)
                continue;
            for (int tick = 0; tick < 6100; ++tick)
                Tick(table);
            saves.push_back({"classic, a minute after a re-throw that lay where a held die was", SaveOf(table)});
        }
        EXPECT_TRUE(found) << "no re-throw lay where the held die had been";
    }
    {
        TTable table;
        StartTable(table, 3, false, 15, computers);
        saves.push_back({"classic, a computer's dice at rest after a re-throw", SaveWhen(table, [](const TGameState& s) {
                             return FilledCells(s.Play, 1) >= 2 && s.Play.Rerolled && ComputerDecisionWaits(s);
                         })});
    }
    {
        TTable table;
        StartTable(table, 2, false, 16, computers);
        saves.push_back({"classic, a computer waits to pass the turn", SaveWhen(table, [](const TGameState& s) {
                             return FilledCells(s.Play, 1) >= 4 && s.Timers.DelayTimer.Enabled
                                    && s.Timers.DelayTimer.Tag == cmPassTurn;
                         })});
    }
    {
        TTable table;
        StartTable(table, 2, false, 17, computers);
        saves.push_back({"classic, the last turn of the game", SaveWhen(table, [](const TGameState& s) {
                             return s.Play.CurrentPlayer == 2 && FilledCells(s.Play, 2) == CategoryCount - 1
                                    && ComputerDecisionWaits(s);
                         })});
    }
    {
        TTable table;
        StartTable(table, 2, true, 18, computers);
        saves.push_back({"professional, some turns in", SaveWhen(table, [](const TGameState& s) {
                             return SharedRowsLeft(s.Play) <= CategoryCount - 4 && ComputerDecisionWaits(s);
                         })});
    }
    {
        TTable table;
        StartTable(table, 2, true, 19, computers);
        saves.push_back({"professional, two rows left", SaveWhen(table, [](const TGameState& s) {
                             return SharedRowsLeft(s.Play) <= 2 && ComputerDecisionWaits(s);
                         })});
    }
    return saves;
}

// ---------------------------------------------------------------------------
// What an accepted game must go on to do.

bool Finite(TVector3 V) { return std::isfinite(V.X) && std::isfinite(V.Y) && std::isfinite(V.Z); }

QString NonFiniteDie(const TGameInPlay& Play)
{
    for (int i = 1; i <= DiceCount; ++i) {
        if (!Play.Dice[i])
            continue;
        const TDice& die = *Play.Dice[i];
        const struct {
            const char* Name;
            TVector3 Value;
        } parts[] = {{"position", die.Position}, {"velocity", die.Velocity}, {"spin", die.Spin}};
        for (const auto& part : parts)
            if (!Finite(part.Value))
                return QStringLiteral("die %1's %2 is %3").arg(i).arg(QLatin1String(part.Name)).arg(ReportedVector(part.Value));
        for (int k = 1; k <= 8; ++k)
            if (!Finite(die.Corners[k]))
                return QStringLiteral("die %1's corner %2 is %3").arg(i).arg(k).arg(ReportedVector(die.Corners[k]));
    }
    return {};
}

QString ResaveProblem(const TTable& Table)
{
    const TSavedGameRead read = DecodeSavedGame(SaveOf(Table));
    if (!read.Game)
        return QStringLiteral("its save is refused: %1").arg(read.Problem);
    return {};
}

struct TPlayedOn {
    QString Problem;   // empty when the game went on as a game should
    int Ticks = 0;     // played, up to the problem
};

// Goes on with an accepted game in a fresh state, as the window would after
// "Continue", saving it whenever the window would.
TPlayedOn PlayOn(const TSavedGame& Saved)
{
    TPlayedOn result;
    TTable table;
    InitTestState(table.State, &table.Host, 4242);
    ContinueSavedGame(table.State, Saved);
    TGameInPlay& play = table.State.Play;

    TSaveMark mark = SaveMarkOf(play);
    int thinking = -1;
    while (result.Ticks < TicksPlayedOn && !play.GameOver && thinking != 0) {
        const bool movedBefore = AnyDieMoving(play);
        Tick(table);
        ++result.Ticks;
        if (const QString problem = NonFiniteDie(play); !problem.isEmpty()) {
            result.Problem = problem;
            return result;
        }
        const TSaveMark now = SaveMarkOf(play);
        if (SaveActionAfter(mark, now, movedBefore && !AnyDieMoving(play)) == TSaveAction::Save) {
            if (const QString problem = ResaveProblem(table); !problem.isEmpty()) {
                result.Problem = problem;
                return result;
            }
        }
        mark = now;
        if (thinking > 0) {
            --thinking;
        } else if (thinking < 0 && PersonDecisionDue(play)) {
            // The person takes back the dice set aside; each goes back to
            // where it lay.
            for (int i = 1; i <= DiceCount; ++i)
                if (play.Dice[i] && play.Dice[i]->Held)
                    DieClick(table.State, i);
            thinking = ThinkingTicks;
        }
    }
    if (GameInPlay(play)) {
        // Saved as the window closes, dice in flight or not.
        if (const QString problem = ResaveProblem(table); !problem.isEmpty())
            result.Problem = QStringLiteral("at the end, ") + problem;
    }
    return result;
}

// A reason goes into a message of one line: printable text, whole surrogate
// pairs included, as the check asks of the file's own texts.
bool OneLine(const QString& Text)
{
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c.isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph || c.isSurrogate())
            return false;
    }
    return true;
}

// A failure: where (the game, the damage and how far it was played) and
// what went wrong, by which the failures are told in kinds.
struct TReport {
    QString Where;
    QString Outcome;
};

struct TTally {
    int Refused = 0;
    int Accepted = 0;
    std::array<int, DamageKindCount> RefusedOfKind{}, AcceptedOfKind{};
    long long Ticks = 0;
    std::vector<TReport> Reports;
};

// Checks one file, damaged or not: Where names it in the reports.
void TryFile(const QString& Where, const QByteArray& File, TTally& Tally, int* Refused, int* Accepted)
{
    const auto report = [&](const QString& Outcome) { Tally.Reports.push_back({Where, Outcome}); };
    const TSavedGameRead read = DecodeSavedGame(File);
    if (!read.Game) {
        ++*Refused;
        if (read.Problem.isEmpty())
            report("refused without a reason");
        else if (!OneLine(read.Problem))
            report(QStringLiteral("refused with a reason that is not one line of text: %1").arg(ReportedValue(read.Problem)));
        return;
    }
    ++*Accepted;
    if (!read.Problem.isEmpty())
        report(QStringLiteral("accepted, yet with a problem: %1").arg(read.Problem));
    if (const QString problem = SavedGameProblem(*read.Game); !problem.isEmpty())
        report(QStringLiteral("read back, yet the check refuses it: %1").arg(problem));
    const TPlayedOn played = PlayOn(*read.Game);
    Tally.Ticks += played.Ticks;
    if (!played.Problem.isEmpty())
        Tally.Reports.push_back({QStringLiteral("%1 (after %2 ticks)").arg(Where).arg(played.Ticks),
                                 QStringLiteral("accepted, then %1").arg(played.Problem)});
}

// The failures by kind, most common first, each with its first few cases.
QString ReportText(const std::vector<TReport>& Reports)
{
    std::vector<std::pair<QString, std::vector<QString>>> kinds;
    for (const TReport& report : Reports) {
        auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == report.Outcome; });
        if (kind == kinds.end())
            kind = kinds.insert(kinds.end(), {report.Outcome, {}});
        kind->second.push_back(report.Where);
    }
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    QStringList lines{QStringLiteral("%1 failures of %2 kinds:").arg(Reports.size()).arg(kinds.size())};
    for (const auto& [outcome, cases] : kinds) {
        lines << QStringLiteral("%1 x %2").arg(cases.size()).arg(outcome);
        for (std::size_t c = 0; c < cases.size() && c < std::size_t(CasesShown); ++c)
            lines << QStringLiteral("    ") + cases[c];
        if (cases.size() > std::size_t(CasesShown))
            lines << QStringLiteral("    and %1 more").arg(cases.size() - std::size_t(CasesShown));
    }
    return lines.join('\n');
}

TEST(SavedGameFuzz, DamagedSavesAreRefusedOrPlayOnAsGames)
{
    const std::vector<TSeedSave> saves = SeedSaves();
    ASSERT_FALSE(testing::Test::HasFailure());
    TTally tally;
    int damages = 0, untouchedRefused = 0, untouchedAccepted = 0;
    for (std::size_t s = 0; s < saves.size(); ++s) {
        const TSeedSave& save = saves[s];
        const QString name = QLatin1String(save.Name);
        // The untouched save is a game like any other: accepted and played on.
        TryFile(name + QStringLiteral(", untouched"), save.File, tally, &untouchedRefused, &untouchedAccepted);
        std::mt19937 random(FuzzSeed + std::uint32_t(s));
        for (int m = 0; m < DamagesPerSave; ++m, ++damages) {
            const TDamage damage = DamagedSave(save.File, random);
            const int kind = int(damage.Kind);
            TryFile(QStringLiteral("%1, damage %2: %3").arg(name).arg(m).arg(damage.What), damage.File, tally,
                    &tally.RefusedOfKind[kind], &tally.AcceptedOfKind[kind]);
        }
    }
    for (int kind = 0; kind < DamageKindCount; ++kind) {
        tally.Refused += tally.RefusedOfKind[kind];
        tally.Accepted += tally.AcceptedOfKind[kind];
    }

    std::printf("[ fuzz     ] %d damaged saves of %zu games: %d refused, %d accepted and played on for %lld ticks in all; "
                "%zu failures\n",
                damages, saves.size(), tally.Refused, tally.Accepted, tally.Ticks, tally.Reports.size());
    for (int kind = 0; kind < DamageKindCount; ++kind)
        std::printf("[ fuzz     ]   damage to %s: %d refused, %d accepted\n", DamageKindName(TDamageKind(kind)),
                    tally.RefusedOfKind[kind], tally.AcceptedOfKind[kind]);
    EXPECT_EQ(untouchedAccepted, int(saves.size())) << "every untouched save is accepted";
    EXPECT_TRUE(tally.Reports.empty()) << ReportText(tally.Reports).toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}