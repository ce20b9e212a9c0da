// The card two players share, as a Professional Game draws it on the real
// sheets: each total in a column of its own inside the sheet's rules, each
// player's name under that player's total, and the turn label in the ink of
// whoever plays.

#include "game/Fonts.h"
#include "game/ScoreSheetLayout.h"
#include "scene/BackBuffer.h"
#include "scene/FrameTick.h"
#include "scene/SheetNumbers.h"
#include "scene/ShownFrame.h"
#include "scene/Standings.h"
#include "support/ThemedGame.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const QRect& R)
{
    return std::to_string(R.left()) + "," + std::to_string(R.top()) + " to " + std::to_string(R.right()) + ","
           + std::to_string(R.bottom());
}

class SharedCard : public ::testing::TestWithParam<TThemedLook> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartSharedCardGame(State, Host, GetParam(), "Ann", "Bartholomew of the Long Name"));
        State.Play.ScoreTable[1][1] = 8;
        State.Play.ScoreTable[2][2] = 55;
    }

    QImage Frame()
    {
        State.Caches.ShownFrame.reset();
        Host.Now += 10;
        GameTimerTimer(State);
        return State.Frame.BackBuffer.convertToFormat(QImage::Format_RGB32);
    }

    // The client pixels a player's ink touches within Area: the frame
    // drawn again with that ink's opposite differs there.
    QRect InkedWithin(int Player, const QRect& Area)
    {
        const QImage real = Frame();
        TColor& ink = Player == 1 ? State.Theme.ScoreColor : State.Theme.ScoreColor2;
        ink ^= 0xFFFFFF;
        const QImage opposite = Frame();
        ink ^= 0xFFFFFF;
        const double ratio = State.Frame.PixelRatio;
        QRect touched;
        const QRect device = DeviceRect(Area, ratio);
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                if (real.pixel(x, y) != opposite.pixel(x, y))
                    touched |= QRect(int(x / ratio), int(y / ratio), 1, 1);
        return touched;
    }

    QPoint Sheet() const { return {State.View.ScoreX, State.View.ScoreY}; }

    TRecordingHost Host;
    TGameState State;
};

// Each total, as wide or as narrow as a game makes it, lies between the
// rules of its own column: the first between the rule drawn beside "Total"
// and the column rule, the second between the column rule and the end of
// the ruled rows.
TEST_P(SharedCard, EachTotalStandsInItsOwnColumnInsideTheRules)
{
    using namespace ScoreSheet;
    // The figures stand on the row's lower edge, as the sheet's own do.
    const QRect firstColumn = QRect(QPoint(SharedRuleLeft + ColumnRuleWidth, TotalsBandTop),
                                    QPoint(ColumnRuleLeft - 1, TotalsBandBottom)).translated(Sheet());
    const QRect secondColumn = QRect(QPoint(ColumnRuleLeft + ColumnRuleWidth, TotalsBandTop),
                                     QPoint(RowsRight - 1, TotalsBandBottom)).translated(Sheet());
    // The row, from the rule above it to the name plates below it.
    const QRect totalsRow = QRect(QPoint(0, TotalsBandTop - 3), QPoint(207, NamePlateTop - 1)).translated(Sheet());
    const struct {
        int First, Second;
    } totals[] = {{252, -30}, {-30, 252}, {7, 0}, {188, 199}};
    for (const auto& t : totals) {
        State.Play.Totals()[1] = t.First;
        State.Play.Totals()[2] = t.Second;
        const QRect first = InkedWithin(1, totalsRow), second = InkedWithin(2, totalsRow);
        ASSERT_FALSE(first.isEmpty() || second.isEmpty()) << t.First << " and " << t.Second << " were not written";
        EXPECT_TRUE(firstColumn.contains(first)) << "the first player's " << t.First << " leaves its column: "
                                                 << Text(first) << " outside " << Text(firstColumn);
        EXPECT_TRUE(secondColumn.contains(second)) << "the second player's " << t.Second << " leaves its column: "
                                                   << Text(second) << " outside " << Text(secondColumn);
    }
}

// The first total's column is ruled off from the label as the sheet rules
// its own column: the sheet's rule, pixel for pixel, beside "Total".
TEST_P(SharedCard, TheFirstTotalsColumnIsRuledLikeTheSheetsOwn)
{
    using namespace ScoreSheet;
    const QImage frame = Frame();
    const QImage& sheet = State.Theme.ScoreSheetBitmap;
    const int ratio = int(State.Frame.PixelRatio);
    ASSERT_EQ(sheet.devicePixelRatio(), ratio);
    int differing = 0, dark = 0;
    const QRgb paper = sheet.pixel((ColumnRuleLeft - 6) * ratio, (TotalsBandTop + 4) * ratio);
    for (int y = TotalsBandTop * ratio; y < TotalsBandBottom * ratio; ++y)
        for (int x = 0; x < ColumnRuleWidth * ratio; ++x) {
            const QRgb rule = sheet.pixel(ColumnRuleLeft * ratio + x, y);
            differing += frame.pixel((Sheet().x() + SharedRuleLeft) * ratio + x, Sheet().y() * ratio + y) != rule;
            dark += qGray(rule) + 40 < qGray(paper);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(dark, (TotalsBandBottom - TotalsBandTop) * ratio / 2) << "the slice copied holds the rule";
}

// Under each total, on a plate within that total's column side of the
// column rule and inside the sheet, the name of whose total it is in that
// player's ink; a name too long for its plate is cut short, not run on.
TEST_P(SharedCard, EachTotalHasItsPlayersNameUnderIt)
{
    using namespace ScoreSheet;
    const TSheetLook look = SheetLookOf(State);
    const QFontMetrics metrics(GameFont(10), &State.Frame.BackBuffer);
    const TNamePlate first = SharedNamePlate(look, 1, metrics), second = SharedNamePlate(look, 2, metrics);
    EXPECT_EQ(first.Text, QStringLiteral("Ann"));
    EXPECT_TRUE(second.Text.endsWith(QChar(0x2026)) && second.Text.size() < 20) << second.Text.toStdString();
    EXPECT_TRUE(QStringLiteral("Bartholomew of the Long Name").startsWith(second.Text.chopped(1)));
    const QRect picture = QRect(Sheet(), State.Theme.ScoreSheetBitmap.deviceIndependentSize().toSize());
    EXPECT_TRUE(picture.contains(first.Plate) && picture.contains(second.Plate));
    EXPECT_LT(first.Plate.right(), Sheet().x() + ColumnRuleLeft);
    EXPECT_GE(second.Plate.left(), Sheet().x() + ColumnRuleLeft + ColumnRuleWidth);
    EXPECT_GE(first.Plate.top(), Sheet().y() + TotalsBandBottom) << "below the totals";
    EXPECT_FALSE(first.Plate.intersects(second.Plate));
    // Each plate holds its player's ink, and no other's.
    EXPECT_FALSE(InkedWithin(1, first.Plate).isEmpty());
    EXPECT_TRUE(InkedWithin(2, first.Plate).isEmpty());
    EXPECT_FALSE(InkedWithin(2, second.Plate).isEmpty());
    EXPECT_TRUE(InkedWithin(1, second.Plate).isEmpty());
}

// The name at the top left is written in the ink of whoever plays on the
// shared card, and in the text colour in a Classic Game.
TEST_P(SharedCard, TheTurnLabelIsInThePlayersInk)
{
    const QRect label(LineHeight, LineHeight, 120, LineHeight);
    for (int player = 1; player <= 2; ++player) {
        State.Play.CurrentPlayer = std::uint8_t(player);
        EXPECT_FALSE(InkedWithin(player, label).isEmpty()) << "player " << player;
        EXPECT_TRUE(InkedWithin(3 - player, label).isEmpty()) << "player " << player;
    }
    // A Classic Game of two writes the standings in the label's place: the
    // sheet's ink marks the one who plays there, and nobody else.
    State.Play.ProfessionalGame = false;
    for (int player = 1; player <= 2; ++player) {
        State.Play.CurrentPlayer = std::uint8_t(player);
        const std::vector<TStandingCell> cells =
            StandingCells(StandingsLookOf(State.Play), QFontMetrics(StandingsFont(), &State.Frame.BackBuffer));
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_FALSE(InkedWithin(1, cells[std::size_t(player - 1)].Cell).isEmpty()) << "player " << player;
        EXPECT_TRUE(InkedWithin(1, cells[std::size_t(2 - player)].Cell).isEmpty()) << "player " << player;
    }
}

INSTANTIATE_TEST_SUITE_P(ThemesAndDensities, SharedCard, ::testing::ValuesIn(EveryThemedLook),
                         [](const auto& Info) { return LookName(Info.param); });

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
