#include "game/Fonts.h"
#include "game/TrayGeometry.h"
#include "rules/GameFlow.h"
#include "rules/ResultsTable.h"
#include "scene/FrameTick.h"
#include "scene/KeyInput.h"
#include "scene/MenuClick.h"
#include "scene/MenuScreens.h"
#include "scene/RecordsScreen.h"
#include "scene/ShownFrame.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <gtest/gtest.h>

#include <tuple>

namespace {

const QRgb Background = qRgb(200, 190, 170);

class RecordsScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State);
        State.Theme.MenuBackground = QImage(800, 600, QImage::Format_RGB32);
        State.Theme.MenuBackground.fill(Background);
        State.Timers.ScrTimer.Enabled = true;
    }
    void Show(TMenuScreen Screen)
    {
        State.Menu.MenuScreen = Screen;
        ComposeMenuFrame(State);
    }
    TMenuClick ClickOn(TMenuItem Item) const
    {
        const TRect& r = MenuLayoutOf(State).Rect(Item);
        return MenuClick(MenuLayoutOf(State), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // Records of two people, so that the screen has three pages.
    static TRecords TwoPeople()
    {
        TRecords records;
        for (int game = 0; game < 6; ++game) {
            TFinishedGame finished{TGameKind(game % 2), 2, {}};
            for (const char* name : {"Ann", "Bob"}) {
                TFinishedPlayer person;
                person.Name = name;
                person.Scores.fill(game * 2 + (name[0] == 'A' ? 1 : 3));
                person.Total = person.Scores[1] * CategoryCount;
                finished.People.push_back(person);
            }
            AddFinishedGame(records, finished, QDateTime(QDate(2024, 1, 1 + game), QTime(9, 0), Qt::UTC));
        }
        return records;
    }
    TGameState State;
};

// The bands of rows holding anything but the background: each a text line
// or a picture, separated from the next by a clear row.
std::vector<std::pair<int, int>> InkBands(const QImage& Frame)
{
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < Frame.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < Frame.width() && !ink; ++x)
            ink = Frame.pixel(x, y) != Background;
        if (ink && !inBand)
            bands.push_back({y, y});
        if (ink)
            bands.back().second = y;
        inBand = ink;
    }
    return bands;
}

TEST_F(RecordsScreenTest, TheMainMenuHoldsRecordsAfterProfessionalGameInsideTheWindowWithNoItemsTouching)
{
    Show(msMain);
    EXPECT_TRUE(MenuLayoutOf(State).Shown(miRecords));
    EXPECT_EQ(ClickOn(miRecords), (TMenuClick{TMenuCommand::ShowScreen, msRecords}));
    const TRect professional = MenuLayoutOf(State).Rect(miProfessionalGame);
    const TRect records = MenuLayoutOf(State).Rect(miRecords);
    const TRect options = MenuLayoutOf(State).Rect(miOptions);
    EXPECT_LT(professional.Top, records.Top);
    EXPECT_LT(records.Top, options.Top);

    // The title and seven items: eight bands of letters, each apart from
    // the next, the last one inside the window with the margin of "Back".
    const std::vector<std::pair<int, int>> bands = InkBands(State.Frame.BackBuffer);
    ASSERT_EQ(bands.size(), 8u);
    EXPECT_LT(bands.back().second, 600 - 10);
}

TEST_F(RecordsScreenTest, MoreItemsThanSixKeepTheirSizeUntilTheyNoLongerFit)
{
    const std::vector<QString> six(6, QStringLiteral("Professional Game"));
    const TMainMenuLayout usual = MainMenuLayout(State.Frame, six);
    EXPECT_EQ(usual.Points, 40);
    EXPECT_EQ(usual.FirstY, 200);
    EXPECT_EQ(usual.Step, 60);
    int previousPoints = usual.Points;
    for (int count = 7; count <= 10; ++count) {
        SCOPED_TRACE(count);
        const TMainMenuLayout layout = MainMenuLayout(State.Frame, std::vector<QString>(std::size_t(count), "Professional Game"));
        EXPECT_LE(layout.Points, previousPoints);
        const QFontMetrics metrics(GameFont(layout.Points));
        const QRect ink = metrics.tightBoundingRect(QStringLiteral("Professional Game"));
        // From the first item's highest letter to the last one's lowest,
        // emboss included, all under the title and above the bottom margin.
        const int top = layout.FirstY + metrics.ascent() + ink.top() - 2;
        const int bottom = layout.FirstY + layout.Step * (count - 1) + metrics.ascent() + ink.bottom() + 2;
        EXPECT_GE(top, 185);
        EXPECT_LE(bottom, 600 - 20);
        EXPECT_GT(layout.Step, ink.height() + 4) << "letters of neighbours never touch";
        previousPoints = layout.Points;
    }
}

TEST_F(RecordsScreenTest, WithNoGamesItSaysSoAndOffersOnlyBack)
{
    SetShownRecords(State, TRecords(), QString());
    Show(msRecords);
    EXPECT_TRUE(MenuLayoutOf(State).Shown(miBack));
    EXPECT_FALSE(MenuLayoutOf(State).Shown(miRecordsNext));
    EXPECT_FALSE(MenuLayoutOf(State).Shown(miRecords));
    EXPECT_EQ(ClickOn(miBack), (TMenuClick{TMenuCommand::ShowScreen, msMain}));
    const QImage empty = State.Frame.BackBuffer.copy();
    KeyPress(State, TGameKey::Right);
    EXPECT_EQ(State.Records.Page, 0) << "one page only";

    // With records the first page is the tables, not the message.
    SetShownRecords(State, TwoPeople(), QString());
    ComposeMenuFrame(State);
    EXPECT_FALSE(State.Frame.BackBuffer == empty);
}

TEST_F(RecordsScreenTest, LeftRightAndTheItemsTurnThePagesRoundAndEachPageIsDrawnAsAfresh)
{
    SetShownRecords(State, TwoPeople(), QString());
    // Qt renders a glyph slightly differently the first time it meets it:
    // every page once before any is compared.
    Show(msRecords);
    for (int page : {1, 2, 0}) {
        ShowRecordsPage(State, page);
        ComposeMenuFrame(State);
    }
    ASSERT_EQ(RecordsPageCount(State.Records), 3);
    EXPECT_TRUE(MenuLayoutOf(State).Shown(miRecordsNext));
    EXPECT_EQ(ClickOn(miRecordsNext), (TMenuClick{TMenuCommand::TurnRecordsPage, msRecords, 0, 1}));
    EXPECT_EQ(ClickOn(miRecordsPrevious), (TMenuClick{TMenuCommand::TurnRecordsPage, msRecords, 0, -1}));
    EXPECT_TRUE(MenuTakesKey(MenuLayoutOf(State), State.Input, TGameKey::Left));
    EXPECT_TRUE(MenuTakesKey(MenuLayoutOf(State), State.Input, TGameKey::Right));

    std::vector<QImage> pages{State.Frame.BackBuffer.copy()};
    for (int expected : {1, 2}) {
        ASSERT_TRUE(KeyPress(State, TGameKey::Right).Used);
        EXPECT_EQ(State.Records.Page, expected);
        EXPECT_TRUE(ComposeMenuFrame(State)) << "a new page is drawn";
        pages.push_back(State.Frame.BackBuffer.copy());
    }
    EXPECT_FALSE(pages[1] == pages[0]);
    EXPECT_FALSE(pages[2] == pages[1]);
    KeyPress(State, TGameKey::Right);
    EXPECT_EQ(State.Records.Page, 0) << "round from the last page to the first";
    KeyPress(State, TGameKey::Left);
    EXPECT_EQ(State.Records.Page, 2);

    // Every page, turned to again, is the page drawn the first time.
    for (int page : {0, 1, 2}) {
        ShowRecordsPage(State, page);
        ComposeMenuFrame(State);
        EXPECT_TRUE(State.Frame.BackBuffer == pages[std::size_t(page)]) << "page " << page;
    }
    // Left and Right mean nothing on other screens.
    Show(msAbout);
    EXPECT_FALSE(MenuTakesKey(MenuLayoutOf(State), State.Input, TGameKey::Right));
    EXPECT_FALSE(KeyPress(State, TGameKey::Right).Used);
}

// A person's page writes the averages as the language in force writes
// decimals (the program's default QLocale): "7,5" on a German page, where
// the English one has "7.5"; the counts stay as they are.
TEST_F(RecordsScreenTest, APersonsPageWritesTheAveragesWithTheDecimalsOfTheLanguage)
{
    TRecords records = TwoPeople();
    TPlayerStats& ann = records.Players[0];
    ann.GamesPlayed = 2;
    ann.TotalSum = 15;
    ann.CategorySums[catOnes] = 3;
    ann.CategoryTimes[catOnes] = 2;
    SetShownRecords(State, records, QString());
    ShowRecordsPage(State, 1);
    const QLocale before;
    std::vector<QImage> pages;
    for (const auto& [language, average, ones] : {std::tuple{QLocale::English, "7.5", "1.5"}, {QLocale::German, "7,5", "1,5"}}) {
        QLocale::setDefault(QLocale(language));
        const auto figures = PlayerFigures(ann);
        ASSERT_EQ(figures.size(), 6u);
        EXPECT_EQ(figures[0], std::pair(QStringLiteral("Games played"), QStringLiteral("2")));
        EXPECT_EQ(figures[3], std::pair(QStringLiteral("Average total"), QString(average)));
        EXPECT_EQ(CategoryAverageText(ann, catOnes), ones);
        QImage page(800, 600, QImage::Format_RGB32);
        page.fill(Background);
        QPainter canvas(&page);
        DrawRecordsScreen(RecordsPageLookOf(State.Records), page.size(), canvas);
        pages.push_back(page);
    }
    QLocale::setDefault(before);
    EXPECT_FALSE(pages[0] == pages[1]) << "the page is drawn from its figures";
}

// A person reviewed against perfect play has the average loss of a game
// among their figures, in the language's decimals; one never reviewed keeps
// the page as it was.
TEST_F(RecordsScreenTest, APersonsPageGivesTheAverageLossOnceAGameWasReviewed)
{
    TRecords records = TwoPeople();
    TPlayerStats& ann = records.Players[0];
    const auto drawn = [&] {
        SetShownRecords(State, records, QString());
        ShowRecordsPage(State, 1);
        QImage page(800, 600, QImage::Format_RGB32);
        page.fill(Background);
        QPainter canvas(&page);
        DrawRecordsScreen(RecordsPageLookOf(State.Records), page.size(), canvas);
        return page;
    };
    const QImage unreviewed = drawn();
    const std::size_t usual = PlayerFigures(ann).size();
    ann.GamesReviewed = 2;
    ann.LossHundredths = 1861;
    const QLocale before;
    for (const auto& [language, loss] : {std::pair{QLocale::English, "9.3 a game"}, {QLocale::German, "9,3 a game"}}) {
        QLocale::setDefault(QLocale(language));
        const auto figures = PlayerFigures(ann);
        ASSERT_EQ(figures.size(), usual + 1);
        EXPECT_EQ(figures.back(), std::pair(QStringLiteral("Lost to perfect play"), QString(loss)));
    }
    QLocale::setDefault(before);
    EXPECT_FALSE(drawn() == unreviewed) << "the figure is drawn";
    ann.GamesReviewed = 0;
    ann.LossHundredths = 0;
    EXPECT_TRUE(drawn() == unreviewed);
}

TEST_F(RecordsScreenTest, AChartPlotsEveryTotalWithinItsArea)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Background);
    const QRect area(20, 30, 240, 120);
    {
        QPainter canvas(&picture);
        DrawTotalsChart(canvas, area, {100, 180, 140, 220, 90});
    }
    int inside = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != Background) {
                EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(x, y)) << x << "," << y;
                ++inside;
            }
    EXPECT_GT(inside, 200);
    // The highest total is plotted at the top of the plot, the lowest at its bottom.
    const auto rowHasLineColour = [&](int Y) {
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, Y) == EmbossFace.rgb())
                return true;
        return false;
    };
    bool nearTop = false, nearBottom = false;
    for (int dy = 0; dy < 8; ++dy) {
        nearTop |= rowHasLineColour(area.top() + 4 + dy);
        nearBottom |= rowHasLineColour(area.bottom() - 4 - dy);
    }
    EXPECT_TRUE(nearTop);
    EXPECT_TRUE(nearBottom);
}

// The results of a game that took a place say so in one line; without
// one the results are as they always were.
TEST_F(RecordsScreenTest, TheResultsLineIsTheOnlyChangeToTheResults)
{
    State.Play.PlayerCount = 1;
    State.Play.PlayerNames[1] = "Ann";
    for (int c = 1; c <= CategoryCount; ++c)
        State.Play.ScoreTable[c][1] = c;
    State.Play.Totals()[1] = 78;
    State.Timers.ScrTimer.Enabled = false;
    State.Timers.GameTimer.Enabled = true;
    State.Theme.BackgroundBitmap = QImage(800, 600, QImage::Format_RGB32);
    State.Theme.BackgroundBitmap.fill(Qt::darkGreen);
    State.Theme.ScoreSheetBitmap = QImage(208, 332, QImage::Format_RGB32);
    State.Theme.ScoreSheetBitmap.fill(Qt::white);
    ShowResults(State);
    ASSERT_TRUE(State.Records.FinishedGame.has_value()) << "a full card goes to the records";
    EXPECT_EQ(State.Records.FinishedGame->People.at(0).Total, 78);
    GameTimerTimer(State, nullptr);
    const QImage plain = State.Frame.BackBuffer.copy();

    State.Records.ResultsLine = QStringLiteral("New record: best Classic game");
    CacheOf(State.Caches.ShownFrame).Forget();
    GameTimerTimer(State, nullptr);
    const QImage withLine = State.Frame.BackBuffer;
    // Only the band of the line above "Click to quit game." differs.
    const QRect band(0, 600 - 3 * LineHeight, 800, LineHeight + 4);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (!band.contains(x, y)) {
                ASSERT_EQ(withLine.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_FALSE(withLine == plain);

    // A game ended early is not handed on.
    GameClick(State);
    State.Play.ScoreTable[catBonus][1] = EmptyCell;
    ShowResults(State);
    EXPECT_FALSE(State.Records.FinishedGame.has_value());
    EXPECT_TRUE(State.Records.ResultsLine.isEmpty());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
