#include "rules/Solver.h"

#include "dice/Dice.h"
#include "rules/Scoring.h"
#include "rules/SolverTables.h"
#include "support/DiceFixtures.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <tuple>

// The perfect player is checked against what is known of it from outside:
// the standard thirteen-row game's optimum, a brute force over every ordered
// throw on cards with one or two rows left, and its own choices in play
// against the tables they come from.

namespace {

using TOrdered = std::array<int, DiceCount>;   // faces of dice 1..5 in die order

constexpr double Exact = 1e-9;

// A turn worked out the slow way: every ordered outcome of the dice thrown,
// every choice of dice by their numbers. Record(t, faces) is the best record
// of those faces on the turn's t-th throw (0-based).
class TBruteTurn {
public:
    TBruteTurn(int Throws, int MinKept, int MaxKept, std::function<double(int, const TOrdered&)> Record)
        : FThrows(Throws), FMinKept(MinKept), FMaxKept(MaxKept), FRecord(std::move(Record))
    {
    }

    double Turn() { return MeanOfThrow(0, {}); }

private:
    // The mean, over every ordered throw of the dice not in Kept, of the
    // best with the dice at rest on throw T.
    double MeanOfThrow(int T, std::vector<int> Kept)
    {
        std::sort(Kept.begin(), Kept.end());
        const auto key = std::make_pair(T, Kept);
        if (auto found = FKeepMemo.find(key); found != FKeepMemo.end())
            return found->second;
        const int thrown = DiceCount - int(Kept.size());
        int outcomes = 1;
        for (int k = 0; k < thrown; ++k)
            outcomes *= 6;
        double sum = 0.0;
        for (int o = 0; o < outcomes; ++o) {
            TOrdered faces{};
            std::copy(Kept.begin(), Kept.end(), faces.begin());
            int rest = o;
            for (int k = 0; k < thrown; ++k) {
                faces[Kept.size() + k] = 1 + rest % 6;
                rest /= 6;
            }
            sum += Best(T, faces);
        }
        return FKeepMemo[key] = sum / outcomes;
    }

    double Best(int T, TOrdered Faces)
    {
        // Order does not change what dice are worth; the means above still
        // run over every ordered outcome.
        std::sort(Faces.begin(), Faces.end());
        const auto key = std::make_pair(T, Faces);
        if (auto found = FBestMemo.find(key); found != FBestMemo.end())
            return found->second;
        double best = FRecord(T, Faces);
        if (T + 1 < FThrows) {
            for (unsigned held = 0; held < (1u << DiceCount); ++held) {
                const int kept = std::popcount(held);
                if (kept < FMinKept || kept > FMaxKept)
                    continue;
                std::vector<int> keep;
                for (int i = 0; i < DiceCount; ++i)
                    if (held & (1u << i))
                        keep.push_back(Faces[i]);
                best = std::max(best, MeanOfThrow(T + 1, keep));
            }
        }
        return FBestMemo[key] = best;
    }

    int FThrows, FMinKept, FMaxKept;
    std::function<double(int, const TOrdered&)> FRecord;
    std::map<std::pair<int, std::vector<int>>, double> FKeepMemo;
    std::map<std::pair<int, TOrdered>, double> FBestMemo;
};

constexpr unsigned FullCard = (1u << CategoryCount) - 1;

TCategoryValues ValuesOf(int T, const TOrdered& Faces)
{
    std::array<int, DiceCount + 1> faces{};
    std::copy(Faces.begin(), Faces.end(), faces.begin() + 1);
    return CategoryValues(faces, T > 0, T == 2);
}

// A classic card played out the slow way; Filled uses bit c - 1 for row c.
double BruteClassic(unsigned Filled, bool ExtraLeft)
{
    if (Filled == FullCard)
        return 0.0;
    static std::map<std::pair<unsigned, bool>, double> known;
    if (auto found = known.find({Filled, ExtraLeft}); found != known.end())
        return found->second;
    TBruteTurn turn(2 + (ExtraLeft ? 1 : 0), 1, 4, [&](int T, const TOrdered& Faces) {
        const TCategoryValues values = ValuesOf(T, Faces);
        double best = -1e9;
        for (int c = 1; c <= CategoryCount; ++c)
            if (!(Filled & (1u << (c - 1))))
                best = std::max(best, values[c] + BruteClassic(Filled | (1u << (c - 1)), ExtraLeft && T < 2));
        return best;
    });
    return known[{Filled, ExtraLeft}] = turn.Turn();
}

// A shared card: the mover's lead to come, the other then moving.
double BruteDuel(unsigned Filled, bool MineLeft, bool TheirsLeft)
{
    if (Filled == FullCard)
        return 0.0;
    static std::map<std::tuple<unsigned, bool, bool>, double> known;
    if (auto found = known.find({Filled, MineLeft, TheirsLeft}); found != known.end())
        return found->second;
    TBruteTurn turn(2 + (MineLeft ? 1 : 0), 1, 4, [&](int T, const TOrdered& Faces) {
        const TCategoryValues values = ValuesOf(T, Faces);
        double best = -1e9;
        for (int c = 1; c <= CategoryCount; ++c) {
            const unsigned after = Filled | (1u << (c - 1));
            if (Filled & (1u << (c - 1)))
                continue;
            if (c == catBonus && values[c] < ProfessionalBonusMinimum && after != FullCard)
                continue;
            best = std::max(best, values[c] - BruteDuel(after, TheirsLeft, MineLeft && T < 2));
        }
        return best;
    });
    return known[{Filled, MineLeft, TheirsLeft}] = turn.Turn();
}

const TSolverTables& Tables()
{
    static const TSolverTables tables(4);
    return tables;
}

// Cards with one row left, and with two: every pair of rows.
std::vector<unsigned> SmallCards()
{
    std::vector<unsigned> cards;
    for (int a = 0; a < CategoryCount; ++a) {
        cards.push_back(FullCard & ~(1u << a));
        for (int b = a + 1; b < CategoryCount; ++b)
            cards.push_back(FullCard & ~(1u << a) & ~(1u << b));
    }
    return cards;
}

TEST(SolverTables, ClassicCardsWithOneOrTwoRowsLeftMatchEveryOrderedThrow)
{
    for (const unsigned card : SmallCards()) {
        for (const bool extra : {false, true}) {
            SCOPED_TRACE(testing::Message() << "free rows " << std::hex << (FullCard & ~card) << ", third throw "
                                            << extra);
            EXPECT_NEAR(Tables().Classic.Future({card, 0, false, extra, false}), BruteClassic(card, extra), Exact);
        }
    }
}

TEST(SolverTables, SharedCardsWithOneOrTwoRowsLeftMatchEveryOrderedThrow)
{
    for (const unsigned card : SmallCards()) {
        for (const bool mine : {false, true}) {
            for (const bool theirs : {false, true}) {
                SCOPED_TRACE(testing::Message() << "free rows " << std::hex << (FullCard & ~card) << ", mine "
                                                << mine << ", theirs " << theirs);
                EXPECT_NEAR(Tables().Professional.Future({card, 0, false, mine, theirs}),
                            BruteDuel(card, mine, theirs), Exact);
            }
        }
    }
}

// The standard game of thirteen rows: three throws a turn, any dice kept,
// 35 for 63 in the first six rows, 50 for five of a kind and 100 for each
// further one, which must go to its face's row while that is free.
TSolverRules StandardThirteenRows()
{
    enum { SixesRow = 5, ThreeKind, FourKind, FullHouse, SmallStraight, LargeStraight, Chance, FiveKind, Rows };
    TSolverRules rules;
    rules.Categories = Rows;
    rules.ThrowsPerTurn = 3;
    rules.MinKept = 0;
    rules.MaxKept = DiceCount;
    rules.UpperCategories = SixesRow + 1;
    rules.UpperThreshold = 63;
    rules.UpperBonus = 35;
    rules.FiveKindCategory = FiveKind;
    rules.FiveKindBonus = 100;
    rules.Joker = true;
    rules.JokerScore.assign(Rows, -1);
    rules.JokerScore[FullHouse] = 25;
    rules.JokerScore[SmallStraight] = 30;
    rules.JokerScore[LargeStraight] = 40;
    const auto& sets = TDiceMultisets::Get();
    std::vector<int> one(std::size_t(Rows) * RollCount);
    for (int r = 0; r < RollCount; ++r) {
        const TFaceCounts& n = sets.Sets[sets.RollSet[r]].Counts;
        const int sum = std::accumulate(sets.RollFaces[r].begin() + 1, sets.RollFaces[r].end(), 0);
        const int most = *std::max_element(n.begin() + 1, n.end());
        bool three = false, two = false;
        for (int f = 1; f <= FaceCount; ++f) {
            three = three || n[f] == 3;
            two = two || n[f] == 2;
        }
        auto run = [&](int From, int Length) {
            for (int f = From; f < From + Length; ++f)
                if (n[f] == 0)
                    return false;
            return true;
        };
        auto at = [&](int Row) -> int& { return one[std::size_t(Row) * RollCount + r]; };
        for (int f = 1; f <= FaceCount; ++f)
            at(f - 1) = f * n[f];
        at(ThreeKind) = most >= 3 ? sum : 0;
        at(FourKind) = most >= 4 ? sum : 0;
        at(FullHouse) = three && two ? 25 : 0;
        at(SmallStraight) = run(1, 4) || run(2, 4) || run(3, 4) ? 30 : 0;
        at(LargeStraight) = run(1, 5) || run(2, 5) ? 40 : 0;
        at(Chance) = sum;
        at(FiveKind) = most == 5 ? 50 : 0;
    }
    for (int t = 0; t < rules.ThrowsPerTurn; ++t)
        rules.Score.insert(rules.Score.end(), one.begin(), one.end());
    return rules;
}

// Known from the literature to four places. About four seconds of six
// threads in an optimised build, fifteen under the sanitizers.
TEST(SolverTables, TheStandardThirteenRowGameIsWorth254Point59)
{
    const TSolitaireTable table(StandardThirteenRows(), 6);
    EXPECT_NEAR(table.Future({}), 254.59, 0.01);
}


// A turn in play: the mover's rows, throws and totals, on a fresh test state.
struct TTurnCase {
    const char* Name;
    bool Professional;
    int Mover;                     // 1 or 2
    std::vector<int> Filled;       // rows taken (on a shared card, by the other player)
    bool MineLeft, TheirsLeft;     // the once-per-game third throws
    int MyTotal, TheirTotal;
};

const TTurnCase TurnCases[] = {
    {"a fresh classic card", false, 1, {}, true, true, 0, 0},
    {"a classic card half full, third throw used", false, 2, {1, 3, 7, 8, 10, 12}, false, true, 97, 40},
    {"a classic card with two rows left", false, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true, false, 150, 0},
    {"a shared card, the second player to move", true, 2, {2, 5, 9}, true, false, 31, 44},
    {"a shared card with Bonus and one more row left", true, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, true, 80, 95},
};

class SolverInPlay : public testing::Test {
protected:
    void SetUp() override { InitTestState(State, &Host); }

    void Arrange(const TTurnCase& Case)
    {
        TGameInPlay& play = State.Play;
        play.ProfessionalGame = Case.Professional;
        play.PlayerCount = 2;
        play.CurrentPlayer = std::uint8_t(Case.Mover);
        const int other = 3 - Case.Mover;
        for (auto& row : play.ScoreTable)
            row.fill(EmptyCell);
        for (int c : Case.Filled)
            play.ScoreTable[c][Case.Professional ? other : Case.Mover] = 0;
        play.Totals().fill(0);
        play.Totals()[Case.Mover] = Case.MyTotal;
        play.Totals()[other] = Case.TheirTotal;
        play.ExtraRollLeft[Case.Mover] = Case.MineLeft;
        play.ExtraRollLeft[other] = Case.TheirsLeft;
    }

    // What the tables say the turn is worth before its first throw.
    double TurnValue(const TTurnCase& Case) const
    {
        TSolverState state;
        for (int c : Case.Filled)
            state.Filled |= 1u << (c - 1);
        state.ExtraLeft = Case.MineLeft;
        state.OtherExtraLeft = Case.TheirsLeft;
        if (Case.Professional)
            return Case.MyTotal - Case.TheirTotal + Tables().Professional.Future(state);
        return Case.MyTotal + Tables().Classic.Future(state);
    }

    double BestOn(const TOrdered& Faces, int Throw)
    {
        ValueDice(State, Faces, Throw);
        const auto choices = RankedChoices(Tables(), State.Play);
        EXPECT_FALSE(choices.empty());
        return choices.empty() ? 0.0 : choices.front().Expected;
    }

    TRecordingHost Host;
    TGameState State;
};

// Five dice thrown at once show each unordered throw with its count of orders.
TEST_F(SolverInPlay, TheBestChoiceOverEveryFirstThrowAveragesToTheTurnsValue)
{
    const auto& sets = TDiceMultisets::Get();
    for (const TTurnCase& turn : TurnCases) {
        SCOPED_TRACE(turn.Name);
        Arrange(turn);
        double mean = 0.0;
        for (int r = 0; r < RollCount; ++r) {
            const TFaceCounts& n = sets.Sets[sets.RollSet[r]].Counts;
            double orders = 120.0;
            for (int f = 1; f <= FaceCount; ++f)
                for (int k = 2; k <= n[f]; ++k)
                    orders /= k;
            TOrdered faces{};
            std::copy(sets.RollFaces[r].begin() + 1, sets.RollFaces[r].end(), faces.begin());
            mean += orders / 7776.0 * BestOn(faces, 1);
        }
        EXPECT_NEAR(mean, TurnValue(turn), 1e-6);
    }
}

// Each keep is checked against the throws it leads to, on the first throw
// and on the second with the third throw left.
TEST_F(SolverInPlay, AKeepIsWorthTheMeanOfTheBestChoiceOnEveryThrowItCanBecome)
{
    const struct {
        TOrdered Faces;
        int Throw;
    } throws[] = {{{6, 2, 6, 3, 1}, 1}, {{4, 4, 5, 1, 4}, 2}};
    for (const TTurnCase& turn : {TurnCases[1], TurnCases[3]}) {
        for (const auto& at : throws) {
            SCOPED_TRACE(testing::Message() << turn.Name << ", throw " << at.Throw);
            Arrange(turn);
            State.Play.ExtraRollLeft[turn.Mover] = true;
            ValueDice(State, at.Faces, at.Throw);
            const TGameInPlay before = State.Play;
            const auto choices = RankedChoices(Tables(), State.Play);
            int keeps = 0;
            for (const TSolverChoice& choice : choices) {
                if (choice.Kind != TSolverChoice::TKind::Keep)
                    continue;
                ++keeps;
                State.Play = before;
                EXPECT_NEAR(KeepExpected(Tables(), State.Play, choice.Keep), choice.Expected, Exact);
                EXPECT_EQ(choice.SpendsThirdThrow, at.Throw == 2);
                std::vector<int> thrown;
                for (int i = 1; i <= DiceCount; ++i)
                    if (!choice.Keep[i])
                        thrown.push_back(i);
                int outcomes = 1;
                for (std::size_t k = 0; k < thrown.size(); ++k)
                    outcomes *= 6;
                double mean = 0.0;
                for (int o = 0; o < outcomes; ++o) {
                    TOrdered faces = at.Faces;
                    int rest = o;
                    for (int i : thrown) {
                        faces[i - 1] = 1 + rest % 6;
                        rest /= 6;
                    }
                    // The third throw is spent as it is thrown.
                    State.Play.ExtraRollLeft[turn.Mover] = at.Throw == 1;
                    mean += BestOn(faces, at.Throw + 1) / outcomes;
                }
                EXPECT_NEAR(mean, choice.Expected, 1e-6);
            }
            EXPECT_GT(keeps, 0);
        }
    }
}

// What the rules allow, and nothing else, is offered.
TEST_F(SolverInPlay, OnlyTheChoicesTheRulesAllowAreOffered)
{
    const struct {
        const char* Name;
        TTurnCase Turn;
        TOrdered Faces;
        int Throw;
        int Records;          // rows offered
        int Keeps;            // distinct sets of one to four dice offered
        bool BonusOffered;
    } cases[] = {
        {"first throw, all rows free", TurnCases[0], {2, 5, 2, 5, 2}, 1, 12, 10, true},
        {"second throw with the third left", TurnCases[0], {1, 2, 3, 4, 6}, 2, 12, 30, true},
        {"second throw with the third used", TurnCases[1], {1, 2, 3, 4, 6}, 2, 6, 0, true},
        {"third throw", TurnCases[0], {6, 6, 6, 6, 6}, 3, 12, 0, true},
        {"a low Bonus on a shared card with another row free", TurnCases[4], {1, 1, 2, 2, 3}, 2, 1, 0, false},
        {"a high Bonus on a shared card with another row free", TurnCases[4], {6, 6, 5, 5, 3}, 2, 2, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Arrange(c.Turn);
        if (c.Throw == 3)
            State.Play.ExtraRollLeft[c.Turn.Mover] = false;
        ValueDice(State, c.Faces, c.Throw);
        const auto choices = RankedChoices(Tables(), State.Play);
        int records = 0, keeps = 0;
        bool bonus = false;
        for (const TSolverChoice& choice : choices) {
            if (choice.Kind == TSolverChoice::TKind::Record) {
                ++records;
                bonus = bonus || choice.Category == catBonus;
                EXPECT_TRUE(CategoryFree(State.Play, choice.Category)) << "row " << choice.Category;
                continue;
            }
            ++keeps;
            const int kept = int(std::count(choice.Keep.begin() + 1, choice.Keep.end(), true));
            EXPECT_GE(kept, 1);
            EXPECT_LE(kept, 4);
        }
        EXPECT_EQ(records, c.Records);
        EXPECT_EQ(keeps, c.Keeps);
        EXPECT_EQ(bonus, c.BonusOffered);
        EXPECT_TRUE(std::is_sorted(choices.begin(), choices.end(),
                                   [](const auto& a, const auto& b) { return a.Expected > b.Expected; }));
    }
}

// Of equal dice, a keep takes the ones already set aside, so that nothing
// is moved for nothing.
TEST_F(SolverInPlay, AKeepOfEqualDiceTakesTheHeldOnesFirst)
{
    Arrange(TurnCases[0]);
    ValueDice(State, {3, 1, 3, 6, 3}, 1);
    State.Play.Dice[5]->Held = true;
    for (const TSolverChoice& choice : RankedChoices(Tables(), State.Play)) {
        if (choice.Kind != TSolverChoice::TKind::Keep)
            continue;
        const int threes = int(choice.Keep[1]) + int(choice.Keep[3]) + int(choice.Keep[5]);
        if (threes >= 1) {
            EXPECT_TRUE(choice.Keep[5]) << "a keep of " << threes << " threes leaves the held one";
        }
        if (threes == 2) {
            EXPECT_TRUE(choice.Keep[1]) << "then the lower numbers";
        }
    }
}

// The program may end while its tables are still being built: the end
// waits for the worker, and what the worker reads outlives the wait.
TEST(SolverTablesDeathTest, TheProgramEndsCleanlyWhileTheTablesAreStillBeingBuilt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TDiceMultisets::Get();
            StartSolverTables();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
