#include "rules/ResultsTable.h"
#include "scene/ResultsPicture.h"

#include "game/Fonts.h"
#include "support/QtPrinters.h"
#include "support/TestState.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

constexpr int SheetW = 208;
constexpr int SheetH = 333;
constexpr int LH = 21;
const QRgb Background = qRgb(220, 195, 74);
const QRgb Line = qRgb(126, 109, 26);

// A score sheet whose every pixel names where it came from, so that each
// copied piece can be traced back to its source rectangle.
QImage CoordinateSheet()
{
    QImage sheet(SheetW, SheetH, QImage::Format_RGB32);
    for (int y = 0; y < SheetH; ++y)
        for (int x = 0; x < SheetW; ++x)
            sheet.setPixel(x, y, qRgb(x, y % 256, 100 + y / 256));
    return sheet;
}

QRgb SheetPixel(int X, int Y) { return qRgb(X, Y % 256, 100 + Y / 256); }

class ResultsTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State);
        State.Theme.ScoreSheetBitmap = CoordinateSheet();
        State.Play.PlayerCount = 1;
        State.Play.CurrentPlayer = 1;
        for (int c = 1; c <= CategoryCount; ++c)
            for (int p = 1; p <= MaxPlayers; ++p)
                State.Play.ScoreTable[c][p] = EmptyCell;
        State.Play.RollAgainVisible = State.Play.EndGameVisible = true;
    }

    // Whether anything other than the plain background lies in the cell of
    // a text written at (X, Y).
    bool Written(int X, int Y, int Width = 30) const
    {
        const QImage& r = *State.Frame.ResultBitmap;
        for (int y = Y; y < Y + LH && y < r.height(); ++y)
            for (int x = X; x < X + Width && x < r.width(); ++x)
                if (r.pixel(x, y) != Background && r.pixel(x, y) != Line)
                    return true;
        return false;
    }

    // Ends the game and draws the table, as the next frame would.
    void Show()
    {
        ShowResults(State);
        ASSERT_TRUE(State.Play.GameOver);
        State.Frame.ResultBitmap = ComposeResultsPicture(State.Play, State.Theme, State.Frame.PixelRatio);
    }

    TGameState State;
};

TEST_F(ResultsTable, ShortNameGivesTheNarrowestTable)
{
    State.Play.PlayerNames[1] = "Al";
    ASSERT_LT(QFontMetrics(GameFont(16)).horizontalAdvance("Al"), 35);
    Show();
    ASSERT_TRUE(State.Frame.ResultBitmap);
    EXPECT_EQ(State.Frame.ResultBitmap->width(), 225);
    EXPECT_EQ(State.Frame.ResultBitmap->height(), SheetH + LH + 2);
    EXPECT_EQ(State.Frame.ResultBitmap->format(), QImage::Format_RGB32);
    EXPECT_FALSE(State.Play.RollAgainVisible || State.Play.EndGameVisible);
}

TEST_F(ResultsTable, LongNamesWidenEveryColumn)
{
    State.Play.PlayerCount = 5;
    const QFontMetrics metrics(GameFont(16));
    int expected = 170;
    for (int p = 1; p <= 5; ++p) {
        State.Play.PlayerNames[p] = QString("Bartholomew the %1th").arg(p);
        const int width = metrics.horizontalAdvance(State.Play.PlayerNames[p]);
        ASSERT_GT(width, 35);
        expected += width + 20;
    }
    Show();
    EXPECT_EQ(State.Frame.ResultBitmap->width(), expected);
    EXPECT_EQ(State.Frame.ResultBitmap->height(), SheetH + LH + 2);
}

TEST_F(ResultsTable, SheetPiecesLandWhereTheTableNeedsThem)
{
    for (bool classic : {true, false}) {
        SCOPED_TRACE(classic ? "classic" : "stone");
        SetUp();
        State.Theme.ClassicTheme = classic;
        State.Theme.StoneBitmap = QImage();
        State.Play.PlayerNames[1] = "Al";
        Show();
        const QImage& r = *State.Frame.ResultBitmap;
        const int W = r.width(), H = r.height();
        struct TProbe { int ToX, ToY, FromX, FromY; };
        const TProbe probes[] = {
            {10, 10, 10, 10},                      // header, unmoved
            {60, LH + 32 + 50, 60, 30 + 50},       // labels moved down one line and two pixels
            {5, 30, 5, 40},                        // left border filling the gap
            {W - 38 + 30, 5, 200, 5},              // top-right corner (its left part may lie under a stone tile)
            {W - 30 + 4, 31, 182, 41},             // right border filling the gap
            {W - 35 + 2, H - 1, 175, SheetH - 1},  // right border moved down
        };
        for (const auto& p : probes)
            EXPECT_EQ(r.pixel(p.ToX, p.ToY), SheetPixel(p.FromX, p.FromY)) << p.ToX << "," << p.ToY;

        if (classic) {
            // Top border stretched from one column, bottom border likewise.
            EXPECT_EQ(r.pixel(150, 12), SheetPixel(100, 12));
            EXPECT_EQ(r.pixel(W - 39, 26), SheetPixel(100, 26));
            EXPECT_EQ(r.pixel(150, LH + 305 + 4), SheetPixel(100, 307));
        } else {
            // Tiled from 19-pixel pieces starting at x = 135.
            EXPECT_EQ(r.pixel(135 + 5, 12), SheetPixel(105, 12));
            EXPECT_EQ(r.pixel(154 + 5, 12), SheetPixel(105, 12));
            EXPECT_EQ(r.pixel(154 + 5, LH + 305 + 4), SheetPixel(105, 307));
        }
        // Row lines only in the classic theme, ending where the right border begins.
        EXPECT_EQ(r.pixel(150, 29 + 2 * LH) == Line, classic);
        EXPECT_EQ(r.pixel(W - 36, 29 + 13 * LH) == Line, classic);
        EXPECT_NE(r.pixel(W - 35, 29 + 13 * LH), Line);
    }
}

TEST_F(ResultsTable, WritesNamesRecordedCellsAndTotalsOnly)
{
    State.Play.PlayerCount = 2;
    State.Play.PlayerNames[1] = "Ann";
    State.Play.PlayerNames[2] = "Bo";
    State.Play.ScoreTable[catTwos][1] = -5;
    State.Play.ScoreTable[catStraight][2] = 30;
    State.Play.Totals()[1] = -5;
    State.Play.Totals()[2] = 0;
    Show();

    const int col1 = 140;
    const int col2 = col1 + std::max(QFontMetrics(GameFont(16)).horizontalAdvance("Ann"), 35) + 20;
    auto rowY = [](int Row) { return 29 + Row * LH; };
    EXPECT_TRUE(Written(col1, 24));
    EXPECT_TRUE(Written(col2, 24));
    EXPECT_TRUE(Written(col1, rowY(catTwos)));
    EXPECT_TRUE(Written(col2, rowY(catStraight)));
    EXPECT_TRUE(Written(col1, rowY(13)));
    EXPECT_TRUE(Written(col2, rowY(13)));   // a total of 0 is written
    // The other cells stay blank, in both columns.
    EXPECT_FALSE(Written(col1, rowY(catStraight)));
    EXPECT_FALSE(Written(col2, rowY(catTwos)));
    EXPECT_FALSE(Written(col1, rowY(catBonus)));
}

TEST_F(ResultsTable, StoneBackgroundIsTiledAcrossTheWholeWidth)
{
    State.Theme.ClassicTheme = false;
    QImage stone(50, 400, QImage::Format_RGB32);
    stone.fill(qRgb(1, 2, 3));
    State.Theme.StoneBitmap = stone;
    State.Play.PlayerNames[1] = "Al";
    Show();
    const QImage& r = *State.Frame.ResultBitmap;
    // Between the header and the labels nothing of the sheet covers x = 150.
    EXPECT_EQ(r.pixel(150, LH + 31), qRgb(1, 2, 3));
    EXPECT_EQ(r.pixel(180, LH + 31), qRgb(1, 2, 3));
}

// The generated picture Name of the Data folder, read as the theme loader
// reads it for a frame at Ratio 1 or 2.
QImage DataPicture(const QString& Name, double Ratio)
{
    const QString file = Ratio > 1 ? Name.section('.', 0, 0) + "@2x.bmp" : Name;
    QImage picture = QImage(QCoreApplication::applicationDirPath() + "/Data/" + file).convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(Ratio);
    return picture;
}

TEST_F(ResultsTable, StoneResultsAreStoneBetweenEveryPieceOfTheSheet)
{
    // The table's gold ground is the Classic card's: in the Stone theme the
    // tablet covers it wherever the sheet's pieces leave a gap, whatever the
    // width (the cornice tiles stop up to three pixels short of the right
    // border at some widths) and at either density. Only the sheet's thin
    // gilt rim round the outside is that colour.
    const QFontMetrics metrics(GameFont(16));
    const QString letters1 = QStringLiteral("Wilhelmina Quintor"), letters2 = QStringLiteral("Bartholomew Jones");
    auto columnWidth = [&](const QString& Name) { return std::max(metrics.horizontalAdvance(Name), 35) + 20; };
    std::map<int, std::pair<QString, QString>> byTileRemainder;   // two players' names
    for (int a = 1; a <= letters1.size(); ++a)
        for (int b = 1; b <= letters2.size(); ++b) {
            const QString first = letters1.left(a), second = letters2.left(b);
            byTileRemainder.try_emplace((170 + columnWidth(first) + columnWidth(second)) % 19, first, second);
        }
    ASSERT_EQ(byTileRemainder.size(), 19u) << "names for every width modulo the tile";

    for (double ratio : {1.0, 2.0}) {
        State.Theme.ClassicTheme = false;
        State.Frame.PixelRatio = ratio;
        State.Theme.ScoreSheetBitmap = DataPicture("score2.bmp", ratio);
        State.Theme.StoneBitmap = DataPicture("stone.bmp", ratio);
        ASSERT_FALSE(State.Theme.ScoreSheetBitmap.isNull() || State.Theme.StoneBitmap->isNull());
        State.Play.PlayerCount = 2;
        for (const auto& [remainder, names] : byTileRemainder) {
            State.Play.PlayerNames[1] = names.first;
            State.Play.PlayerNames[2] = names.second;
            const QImage r = ComposeResultsPicture(State.Play, State.Theme, State.Frame.PixelRatio);
            const int rim = int(ratio);
            int ground = 0;
            for (int y = rim; y < r.height() - rim; ++y)
                for (int x = rim; x < r.width() - rim; ++x)
                    ground += r.pixel(x, y) == Background ? 1 : 0;
            EXPECT_EQ(ground, 0) << "ratio " << ratio << ", width " << r.width() / rim;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
