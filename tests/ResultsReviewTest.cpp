// What the results say of a game's review: each person's loss to perfect
// play over the table, and on request their three costliest decisions in
// its place; computers and games without a review leave the results as
// they were.

#include "rules/BestAdvice.h"
#include "rules/GameInPlay.h"
#include "rules/ReviewSummary.h"
#include "scene/ResultsReview.h"
#include "scene/ShownFrame.h"

#include "game/Fonts.h"
#include "game/TrayGeometry.h"
#include "rules/GameFlow.h"
#include "rules/Records.h"
#include "rules/ResultsTable.h"
#include "scene/FrameTick.h"
#include "scene/KeyInput.h"
#include "support/PlainPictures.h"
#include "support/QtPrinters.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

TDecisionCost Decision(int Player, int Turn, std::array<int, DiceCount + 1> Faces, int Done, int Best, double Cost)
{
    return {Player, Turn, Faces, Done, Best, Cost};
}

// Ann and Bob play, the computer plays seat 3; Bob's decisions cost nothing.
struct TReviewedGame {
    TGameInPlay Play;
    std::vector<TDecisionCost> Decisions;
    TReviewedGame()
    {
        Play.PlayerCount = 3;
        Play.PlayerNames = {QString(), "Ann", "Bob", "Computer"};
        Play.IsComputer[3] = true;
        Decisions = {
            Decision(1, 1, {0, 1, 1, 1, 4, 6}, KeepCodeBase + 111, catOnes, 1.7),
            Decision(2, 1, {0, 2, 2, 5, 5, 6}, catFullHouse, catFullHouse, 0.0),
            Decision(3, 1, {0, 6, 6, 6, 1, 2}, KeepCodeBase + 666, catSixes, 4.0),
            Decision(1, 2, {0, 3, 4, 5, 6, 6}, catSixes, KeepCodeBase + 3456, 6.3),
            Decision(1, 3, {0, 2, 2, 2, 2, 5}, catTwos, catTwos, 0.0),
            Decision(1, 4, {0, 1, 2, 3, 4, 6}, catOnes, catStraight, 0.4),
            Decision(1, 5, {0, 5, 5, 5, 1, 3}, KeepCodeBase + 55, KeepCodeBase + 555, 1.7),
        };
    }
};

TEST(ResultsReview, EachPersonsLossIsTheSumOfTheirDecisionsCosts)
{
    const TReviewedGame game;
    ASSERT_TRUE(LossOf(game.Decisions, 1));
    EXPECT_NEAR(*LossOf(game.Decisions, 1), 1.7 + 6.3 + 0.4 + 1.7, 1e-9);
    EXPECT_EQ(LossOf(game.Decisions, 2), std::optional<double>(0.0)) << "reviewed, and lost nothing";
    EXPECT_EQ(LossOf(game.Decisions, 4), std::nullopt) << "no review of theirs";

    // The costliest first, of equal costs the earlier; none that lost nothing.
    const std::vector<TDecisionCost> costly = CostliestOf(game.Decisions, 1, CostliestCount);
    ASSERT_EQ(costly.size(), 3u);
    EXPECT_EQ(costly[0].Turn, 2);
    EXPECT_EQ(costly[1].Turn, 1);
    EXPECT_EQ(costly[2].Turn, 5);
    EXPECT_TRUE(CostliestOf(game.Decisions, 2, CostliestCount).empty());
}

TEST(ResultsReview, TheResultsSayThePeoplesLossesAndOnRequestTheirCostliestDecisions)
{
    const TReviewedGame game;
    const TResultsReview table = ResultsReviewFor(game.Play, game.Decisions, 0);
    ASSERT_TRUE(table.Shown());
    EXPECT_EQ(table.Losses, "Lost to perfect play: Ann 10.1, Bob 0.0.") << "the computer's loss is not a person's";
    EXPECT_EQ(table.Pages, 2);
    EXPECT_EQ(table.Switch, "C or a click here: the costliest decisions of Ann.");
    EXPECT_TRUE(table.Costliest.isEmpty());

    // A page for each person, then the table again.
    struct Page {
        int Number;
        const char* Switch;
        QStringList Costliest;
    };
    const Page pages[] = {
        {1, "C or a click here: the costliest decisions of Bob.",
         {"Ann lost 10.1 points to perfect play:", "Turn 2, 3-4-5-6-6: recorded Sixes, best keep 3-4-5-6, cost 6.3.",
          "Turn 1, 1-1-1-4-6: kept 1-1-1, best record Ones, cost 1.7.",
          "Turn 5, 5-5-5-1-3: kept 5-5, best keep 5-5-5, cost 1.7."}},
        {2, "C or a click here: the table again.", {"Bob lost 0.0 points to perfect play:"}},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.Number);
        const TResultsReview shown = ResultsReviewFor(game.Play, game.Decisions, page.Number);
        EXPECT_EQ(shown.Page, page.Number);
        EXPECT_EQ(shown.Losses, table.Losses);
        EXPECT_EQ(shown.Switch, page.Switch);
        EXPECT_EQ(shown.Costliest, page.Costliest);
    }
    EXPECT_EQ(ResultsReviewFor(game.Play, game.Decisions, 3), table) << "a page past the people is the table";

    // One person alone: the switch says no name.
    TReviewedGame alone;
    alone.Play.PlayerCount = 1;
    EXPECT_EQ(ResultsReviewFor(alone.Play, alone.Decisions, 0).Losses, "Ann lost 10.1 points to perfect play.");
    EXPECT_EQ(ResultsReviewFor(alone.Play, alone.Decisions, 0).Switch, "C or a click here: the costliest decisions.");
    EXPECT_EQ(ResultsReviewFor(alone.Play, alone.Decisions, 1).Switch, "C or a click here: the table again.");

    // In German decimals.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(ResultsReviewFor(game.Play, game.Decisions, 0).Losses, "Lost to perfect play: Ann 10,1, Bob 0,0.");
    QLocale::setDefault(QLocale(QLocale::English));

    // Without a review of any person the results are as they always were.
    TReviewedGame computersOnly;
    computersOnly.Play.IsComputer = {false, true, true, true, false, false};
    EXPECT_EQ(ResultsReviewFor(computersOnly.Play, computersOnly.Decisions, 1), TResultsReview());
    EXPECT_EQ(ResultsReviewFor(game.Play, {}, 0), TResultsReview());
}

// The switch stands on the line under who won and the losses, however many
// lines they take, and a click on it is what turns the view.
TEST(ResultsReview, TheSwitchLineStandsUnderTheLosses)
{
    TReviewedGame game;
    const QFontMetrics metrics(GameFont(16));
    const TResultsReview one = ResultsReviewFor(game.Play, game.Decisions, 0);
    const QRect place = ReviewSwitchRect(one, 800, metrics);
    const QStringList heading = ReviewLosses(one, 800, metrics);
    ASSERT_EQ(heading.size(), 2);
    EXPECT_EQ(heading[0], one.Winner) << "who won heads the lines over the table";
    EXPECT_FALSE(one.Winner.isEmpty());
    EXPECT_EQ(place.topLeft(), QPoint(LineHeight, ReviewTop() + 2 * LineHeight));
    EXPECT_EQ(place.width(), metrics.horizontalAdvance(one.Switch));

    // Five long names take the losses onto more lines; the switch goes down with them.
    game.Play.PlayerCount = 5;
    game.Play.IsComputer = {};
    for (int p = 1; p <= 5; ++p) {
        game.Play.PlayerNames[p] = QString("Somebody Longnamed %1").arg(p);
        game.Decisions.push_back(Decision(p, 6, {0, 1, 2, 3, 4, 5}, catStraight, catStraight, 0.0));
    }
    const TResultsReview five = ResultsReviewFor(game.Play, game.Decisions, 0);
    const int lines = int(ReviewLosses(five, 800, metrics).size());
    EXPECT_GE(lines, 3);
    EXPECT_EQ(ReviewSwitchRect(five, 800, metrics).top(), ReviewTop() + lines * LineHeight);
    EXPECT_TRUE(ReviewSwitchRect(TResultsReview(), 800, metrics).isEmpty());
}

// In the window: C and a click on the switch line turn the pages, a click
// anywhere else leaves the results as always, and a person's page stands in
// the table's place. A full card hands the records each person's loss.
TEST(ResultsReview, CAndAClickOnTheSwitchTurnThePagesAndTheRecordsTakeTheLoss)
{
    TRecordingHost host;
    TGameState state;
    InitTestState(state, &host);
    ApplyPlainPictures(state);
    TGameSetup setup;
    setup.HighestPlayerDown = 3;
    setup.Names = {QString(), "Ann", "Bob", "Computer"};
    setup.AutoDown[3] = true;
    StartGame(state, setup);
    for (int p = 1; p <= 3; ++p)
        for (int c = 1; c <= CategoryCount; ++c)
            state.Play.ScoreTable[c][p] = 5;
    state.Play.Totals() = {0, 60, 60, 60, 0, 0};
    const TReviewedGame reviewed;
    // What was done matters not here, only whose decisions cost what.
    for (const TDecisionCost& d : reviewed.Decisions) {
        TReviewedDecision decision{d.Player, d.Turn, 1, d.Faces, {}, {}, d.Cost};
        decision.Done.Category = catSixes;
        decision.Best.Category = catOnes;
        state.Play.Review.push_back(decision);
    }
    ShowResults(state);
    ASSERT_TRUE(state.Records.FinishedGame);
    ASSERT_EQ(state.Records.FinishedGame->People.size(), 2u) << "the computer is no person";
    ASSERT_TRUE(state.Records.FinishedGame->People[0].Loss);
    EXPECT_NEAR(*state.Records.FinishedGame->People[0].Loss, 10.1, 1e-9);
    EXPECT_EQ(state.Records.FinishedGame->People[1].Loss, std::optional<double>(0.0));
    // Who won heads the review's lines, not a line of its own over the
    // table, which the review's lines would run into.
    const TResultsLook look = ResultsLookOf(state, QImage());
    EXPECT_TRUE(look.WinnerLine.isEmpty());
    EXPECT_FALSE(look.Review.Winner.isEmpty());

    const QImage table = (ComposeGameFrame(state, nullptr), state.Frame.BackBuffer.copy());
    const QPoint middle(state.Frame.ClientW / 2, state.Frame.ClientH / 2);
    EXPECT_EQ(KeyPress(state, TGameKey::Costliest), (TKeyPress{true, {}}));
    EXPECT_EQ(state.Records.CostliestPage, 1);
    ComposeGameFrame(state, nullptr);
    EXPECT_NE(state.Frame.BackBuffer.pixel(middle), table.pixel(middle)) << "the table gives way to Ann's decisions";
    EXPECT_EQ(state.Frame.BackBuffer.pixel(middle), state.Theme.BackgroundBitmap.pixel(middle));

    // A click on the switch line turns on; one beside it leaves the results.
    const QFontMetrics metrics(GameFont(16), &state.Frame.BackBuffer);
    const QRect onSwitch = ReviewSwitchRect(ResultsReviewOf(state), state.Frame.ClientW, metrics);
    state.Input.MouseX = onSwitch.left() + 1;
    state.Input.MouseY = onSwitch.center().y();
    EXPECT_TRUE(ResultsReviewClick(state));
    EXPECT_EQ(state.Records.CostliestPage, 2);
    EXPECT_TRUE(ResultsReviewClick(state));
    EXPECT_EQ(state.Records.CostliestPage, 0) << "after the last person, the table";
    state.Input.MouseY = onSwitch.bottom() + 2;
    EXPECT_FALSE(ResultsReviewClick(state));
    EXPECT_TRUE(state.Play.GameOver);
    GameClick(state);
    EXPECT_FALSE(state.Play.GameOver) << "such a click leaves the results";
    EXPECT_EQ(KeyPress(state, TGameKey::Costliest).Used, false) << "C means nothing in the menus";
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
