// What the results say of a game's review: each person's loss to perfect
// play over the table, and on request their three costliest decisions in
// its place; computers and games without a review leave the results as
// they were.

#include "rules/BestAdvice.h"
#include "rules/GameInPlay.h"
#include "rules/ReviewSummary.h"
#include "scene/ResultsReview.h"

#include "game/Fonts.h"
#include "game/TrayGeometry.h"
#include "support/QtPrinters.h"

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
    const TResultsReview table = ResultsReviewFor(game.Play, game.Decisions, false);
    ASSERT_TRUE(table.Shown());
    EXPECT_EQ(table.Losses, "Ann lost 10.1 points to perfect play; Bob lost 0.0 points to perfect play.")
        << "the computer's loss is not a person's";
    EXPECT_EQ(table.Switch, "C or a click here: the costliest decisions.");
    EXPECT_TRUE(table.Costliest.isEmpty());

    const TResultsReview costliest = ResultsReviewFor(game.Play, game.Decisions, true);
    EXPECT_EQ(costliest.Losses, table.Losses);
    EXPECT_EQ(costliest.Switch, "C or a click here: the table again.");
    EXPECT_EQ(costliest.Costliest, (QStringList{
                                       "Ann lost 10.1 points to perfect play:",
                                       "   Turn 2, 3-4-5-6-6: recorded Sixes, best keep 3-4-5-6, cost 6.3.",
                                       "   Turn 1, 1-1-1-4-6: kept 1-1-1, best record Ones, cost 1.7.",
                                       "   Turn 5, 5-5-5-1-3: kept 5-5, best keep 5-5-5, cost 1.7.",
                                       "Bob lost 0.0 points to perfect play:",
                                   }));

    // In German decimals.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(ResultsReviewFor(game.Play, game.Decisions, false).Losses,
              "Ann lost 10,1 points to perfect play; Bob lost 0,0 points to perfect play.");
    QLocale::setDefault(QLocale(QLocale::English));

    // Without a review of any person the results are as they always were.
    TReviewedGame computersOnly;
    computersOnly.Play.IsComputer = {false, true, true, true, false, false};
    EXPECT_EQ(ResultsReviewFor(computersOnly.Play, computersOnly.Decisions, true), TResultsReview());
    EXPECT_EQ(ResultsReviewFor(game.Play, {}, false), TResultsReview());
}

// The switch stands on the line under the losses, however many lines they
// take, and a click on it is what turns the view.
TEST(ResultsReview, TheSwitchLineStandsUnderTheLosses)
{
    TReviewedGame game;
    const QFontMetrics metrics(GameFont(16));
    const TResultsReview one = ResultsReviewFor(game.Play, game.Decisions, false);
    const QRect place = ReviewSwitchRect(one, 800, metrics);
    ASSERT_EQ(ReviewLosses(one, 800, metrics).size(), 1);
    EXPECT_EQ(place.topLeft(), QPoint(LineHeight, 2 * LineHeight));
    EXPECT_EQ(place.width(), metrics.horizontalAdvance(one.Switch));

    // Five long names take the losses onto more lines; the switch goes down with them.
    game.Play.PlayerCount = 5;
    game.Play.IsComputer = {};
    for (int p = 1; p <= 5; ++p) {
        game.Play.PlayerNames[p] = QString("Somebody Longnamed %1").arg(p);
        game.Decisions.push_back(Decision(p, 6, {0, 1, 2, 3, 4, 5}, catStraight, catStraight, 0.0));
    }
    const TResultsReview five = ResultsReviewFor(game.Play, game.Decisions, false);
    const int lines = int(ReviewLosses(five, 800, metrics).size());
    EXPECT_GE(lines, 2);
    EXPECT_EQ(ReviewSwitchRect(five, 800, metrics).top(), (1 + lines) * LineHeight);
    EXPECT_TRUE(ReviewSwitchRect(TResultsReview(), 800, metrics).isEmpty());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
