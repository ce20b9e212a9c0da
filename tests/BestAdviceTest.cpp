// Advice from perfect play: its line names the best choice, what it is
// worth and what the next best would cost, in the decimals of the language
// in force; before the tables exist the computer player's own advice stands.

#include "rules/Advice.h"
#include "rules/BestAdvice.h"

#include "dice/Dice.h"
#include "rules/ComputerPlayer.h"
#include "rules/MessageText.h"
#include "rules/Solver.h"
#include "support/DiceFixtures.h"
#include "support/QtPrinters.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int AllFree = -1;

struct TTurn {
    TFaces Faces;
    int Throw;          // 1, 2 or 3
    bool ExtraLeft;     // the once-per-game third throw is unused
    bool Professional;
    std::vector<int> Free;   // rows still free, {AllFree} for a fresh card
};

// Player 1's turn; the closed rows hold 7 each, the opponent's in a
// professional game, and the totals are their sums.
void Arrange(TGameState& Game, const TTurn& Turn)
{
    TGameInPlay& play = Game.Play;
    play.ProfessionalGame = Turn.Professional;
    play.PlayerCount = 2;
    play.CurrentPlayer = 1;
    play.Totals().fill(0);
    for (int c = 1; c <= CategoryCount; ++c) {
        for (int p = 1; p <= MaxPlayers; ++p)
            play.ScoreTable[c][p] = EmptyCell;
        const bool free = Turn.Free == std::vector<int>{AllFree}
                          || std::find(Turn.Free.begin(), Turn.Free.end(), c) != Turn.Free.end();
        if (!free) {
            const int owner = Turn.Professional ? 2 : 1;
            play.ScoreTable[c][owner] = 7;
            play.Totals()[owner] += 7;
        }
    }
    play.ExtraRollLeft.fill(Turn.ExtraLeft);
    ValueDice(Game, Turn.Faces, Turn.Throw);
}

class BestAdviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State, &Host);
        State.Timers.ScrTimer.Enabled = false;
        State.Timers.GameTimer.Enabled = true;
    }
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::English)); }

    static const TSolverTables& Tables() { return WaitForSolverTables(); }
    static QString Tenth(double Value) { return QLocale().toString(std::round(Value * 10.0) / 10.0, 'f', 1); }

    TRecordingHost Host;
    TGameState State;
};

// A card with one row left and no throw: the one choice is worth the card
// as it will then stand, and nothing is said of a next best.
TEST_F(BestAdviceTest, TheLastRecordIsWorthTheCardItMakes)
{
    struct Case {
        const char* What;
        QLocale Locale;
        const char* Line;   // %1 the score, %2 the final total
    };
    const Case cases[] = {
        {"English decimals", QLocale(QLocale::English), "Record Sixes for %1: %2.0 expected."},
        {"German decimals", QLocale(QLocale::German), "Record Sixes for %1: %2,0 expected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QLocale::setDefault(c.Locale);
        Arrange(State, {{6, 2, 6, 6, 1}, 3, false, false, {catSixes}});
        const int score = State.Play.Potential[catSixes];
        ASSERT_EQ(score, 18 - 5) << "three sixes on the third throw";
        const TAdviceShown advice = AdviceFor(State.Play, &Tables());
        EXPECT_EQ(MessageText(advice.Line), QString(c.Line).arg(score).arg(11 * 7 + score));
        EXPECT_EQ(advice.Decision.Kind, TComputerDecision::TKind::Record);
        EXPECT_EQ(advice.Decision.Category, catSixes);
        EXPECT_EQ(advice.Decision.Score, score);
    }
}

// The line says the ranked choices as they are: the best one in words, the
// worth it is expected to end with, and the next best one's cost, each
// rounded to a tenth; the marks and Enter follow the best one.
TEST_F(BestAdviceTest, TheLineSaysTheBestChoiceItsWorthAndWhatTheNextCosts)
{
    struct Case {
        const char* What;
        TTurn Turn;
        const char* Best;   // the line up to its worth
        const char* Form;   // how the line goes on
    };
    const Case cases[] = {
        {"three ones on the first throw are worth taking", {{1, 1, 4, 1, 6}, 1, true, false, {AllFree}},
         "Record Ones for 8", "%1: %2 expected; %3 costs %4."},
        {"a pair of sixes is kept", {{6, 2, 6, 1, 4}, 1, true, false, {AllFree}},
         "Keep the two sixes and throw again", "%1: %2 expected; %3 costs %4."},
        {"five of a kind on the first throw", {{3, 3, 3, 3, 3}, 1, true, false, {AllFree}},
         "Record Five of a kind for 55", "%1: %2 expected; %3 costs %4."},
        {"the same in a shared game", {{3, 3, 3, 3, 3}, 1, true, true, {AllFree}},
         "Record Five of a kind for 55", "%1: a lead of %2 expected; %3 costs %4."},
    };
    const QRegularExpression next(QStringLiteral("^(recording (.+)|keeping ([1-6](-[1-6]){0,3}))$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SetUp();
        Arrange(State, c.Turn);
        const std::vector<TSolverChoice> ranked = RankedChoices(Tables(), State.Play);
        ASSERT_GE(ranked.size(), 2u);
        const TAdviceShown advice = AdviceFor(State.Play, &Tables());
        const QString text = MessageText(advice.Line);

        // The next best choice as the line names it.
        const TSolverChoice& second = ranked[1];
        QString other;
        if (second.Kind == TSolverChoice::TKind::Record) {
            other = QString("recording %1").arg(CategoryName(second.Category));
        } else {
            QStringList faces;
            for (int i = 1; i <= DiceCount; ++i)
                if (second.Keep[i])
                    faces << QString::number(State.Play.Dice[i]->Value());
            faces.sort();
            other = "keeping " + faces.join('-');
        }
        ASSERT_TRUE(next.match(other).hasMatch()) << other.toStdString();
        EXPECT_EQ(text, QString(c.Form).arg(c.Best, Tenth(ranked[0].Expected), other,
                                            Tenth(ranked[0].Expected - second.Expected)));
        EXPECT_GE(ranked[0].Expected, second.Expected);
        EXPECT_LE(text.size(), 90) << "the advice's band holds about 90 characters";

        // The marks: the row lit, or the dice ringed.
        if (ranked[0].Kind == TSolverChoice::TKind::Record) {
            EXPECT_EQ(advice.Decision.Kind, TComputerDecision::TKind::Record);
            EXPECT_EQ(advice.Decision.Category, ranked[0].Category);
        } else {
            EXPECT_EQ(advice.Decision.Kind, TComputerDecision::TKind::Hold);
            EXPECT_EQ(advice.Decision.Hold, ranked[0].Keep);
        }
    }
}

// A keep that takes the once-per-game throw says so; the line stays within
// its band with the longest words it can hold.
TEST_F(BestAdviceTest, AKeepForTheExtraThrowSaysSoAndTheLongestLineFitsItsBand)
{
    TMessage line{TMessageId::AdviceBest};
    line.Args = {ExtraThrowCode + KeepCodeBase + 2255, 0, 1712, catThreeOfAKind, 107};
    const QString text = MessageText(line);
    EXPECT_EQ(text, "Keep the 2-2-5-5 for the extra throw: 171.2 expected; recording Three of a kind costs 10.7.");
    EXPECT_LE(text.size(), 91);
    line.Args = {KeepCodeBase + 666, 0, 1712, KeepCodeBase + 12, 3};
    EXPECT_EQ(MessageText(line), "Keep the three sixes and throw again: 171.2 expected; keeping 1-2 costs 0.3.");

    // A code no choice has gives no line rather than a wrong one.
    for (const int code : {0, 13, 99, KeepCodeBase, KeepCodeBase + 7, KeepCodeBase + 6667, KeepCodeBase + 60, 2 * ExtraThrowCode})
        EXPECT_FALSE(ChoiceCodeFits(code)) << code;
    line.Args = {KeepCodeBase + 70, 0, 1712, 0, 0};
    EXPECT_EQ(MessageText(line), QString());
}

TEST_F(BestAdviceTest, BeforeTheTablesAreReadyTheComputerPlayersAdviceStands)
{
    Arrange(State, {{4, 2, 4, 6, 4}, 1, true, false, {AllFree}});
    const TAdviceShown advice = AdviceFor(State.Play, nullptr);
    const TComputerDecision decision = DecideFor(State.Play);
    EXPECT_EQ(advice.Decision, decision);
    EXPECT_EQ(advice.Line, AdviceLine(State.Play, decision));
    EXPECT_EQ(MessageText(advice.Line), "Advice: keep the three fours and throw again.");
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
