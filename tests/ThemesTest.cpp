#include "app/Languages.h"
#include "app/Themes.h"
#include "game/ScoreSheetLettering.h"
#include "support/FixtureData.h"
#include "support/PlainPictures.h"
#include "support/TestState.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ThemesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State);
        ASSERT_TRUE(Data.isValid());
        State.DataDir = WriteFixtureData(Data.path());
    }
    QTemporaryDir Data;
    TGameState State;
};

TEST_F(ThemesTest, TileBitmapFillsTheClientFromTheTopLeftTile)
{
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(qRgb(9, 8, 7));
    TileBitmap(State.Frame, dot);
    ASSERT_EQ(dot.size(), QSize(800, 600));
    EXPECT_EQ(dot.pixel(799, 599), qRgb(9, 8, 7));

    QImage tile(300, 250, QImage::Format_RGB32);
    tile.fill(Qt::black);
    tile.setPixel(0, 0, qRgb(255, 0, 0));
    tile.setPixel(299, 249, qRgb(0, 0, 255));
    TileBitmap(State.Frame, tile);
    EXPECT_EQ(tile.pixel(600, 500), qRgb(255, 0, 0));   // a tile cut by the edge still starts there
    EXPECT_EQ(tile.pixel(599, 499), qRgb(0, 0, 255));

    QImage large(900, 700, QImage::Format_RGB32);
    large.fill(Qt::black);
    large.setPixel(799, 599, qRgb(0, 255, 0));
    TileBitmap(State.Frame, large);
    EXPECT_EQ(large.size(), QSize(800, 600)) << "a larger picture shows only its top-left part";
    EXPECT_EQ(large.pixel(799, 599), qRgb(0, 255, 0));
}

TEST_F(ThemesTest, ThemesSetTheirPicturesColoursAndButtonScheme)
{
    QString error;
    ASSERT_TRUE(LoadStoneTheme(State.Theme, State.DataDir, State.Frame, &error)) << error.toStdString();
    EXPECT_FALSE(State.Theme.ClassicTheme);
    EXPECT_EQ(State.Theme.FloorColor, RGB(218, 238, 251));
    EXPECT_EQ(State.Theme.TextColor, TColor(0x00FFFF));
    EXPECT_EQ(ThemeButtonScheme(State.Theme), csNeoSilver);
    ASSERT_TRUE(State.Theme.StoneBitmap.has_value());
    EXPECT_FALSE(State.Theme.StoneBitmap->isNull());
    EXPECT_EQ(State.Theme.BackgroundBitmap.size(), QSize(800, 600));

    ASSERT_TRUE(LoadClassicTheme(State.Theme, State.DataDir, State.Frame, &error));
    EXPECT_TRUE(State.Theme.ClassicTheme);
    EXPECT_EQ(State.Theme.ScoreColor, RGB(64, 0, 0));
    EXPECT_EQ(ThemeButtonScheme(State.Theme), csNeoSun);
    ASSERT_TRUE(State.Theme.StoneBitmap.has_value()) << "an empty picture, not absent";
    EXPECT_TRUE(State.Theme.StoneBitmap->isNull());
    EXPECT_EQ(QColor(State.Theme.FaceBitmaps[1].pixel(5, 5)), QColor(240, 240, 230));
}

TEST_F(ThemesTest, AThemeThatFailsPartWayKeepsThePreviousOneWhole)
{
    QString error;
    ASSERT_TRUE(LoadClassicTheme(State.Theme, State.DataDir, State.Frame, &error));
    const QImage background = State.Theme.BackgroundBitmap;
    QFile::remove(State.DataDir + "stone.bmp");
    EXPECT_FALSE(LoadStoneTheme(State.Theme, State.DataDir, State.Frame, &error));
    EXPECT_TRUE(error.contains(State.DataDir + "stone.bmp")) << error.toStdString();
    EXPECT_TRUE(State.Theme.ClassicTheme);
    EXPECT_EQ(State.Theme.FloorColor, TColor(0x008000));
    EXPECT_EQ(State.Theme.BackgroundBitmap, background);
    EXPECT_EQ(QColor(State.Theme.FaceBitmaps[1].pixel(5, 5)), QColor(240, 240, 230)) << "faces stay classic";
}

// A translation shows the wordless sheet with its own words written in the
// label column and the header; English shows the sheet as drawn, without
// reading the wordless one at all.
TEST_F(ThemesTest, TheScoreSheetSpeaksTheLanguageInForce)
{
    QString error;
    ASSERT_TRUE(LoadClassicTheme(State.Theme, State.DataDir, State.Frame, &error)) << error.toStdString();
    const QImage english = State.Theme.ScoreSheetBitmap;
    EXPECT_TRUE(State.Theme.ScoreSheetBlank.isNull());

    ASSERT_TRUE(UseTranslation("de"));
    ASSERT_TRUE(LetterScoreSheet(State.Theme, State.DataDir, State.Frame.PixelRatio, &error)) << error.toStdString();
    const QRect words = DifferingArea(State.Theme.ScoreSheetBitmap, english);
    EXPECT_FALSE(words.isEmpty()) << "no words written";
    EXPECT_GE(words.left(), SheetLettering::LabelLeft - 1);
    EXPECT_LE(words.right(), SheetLettering::LabelRight + 1);
    EXPECT_LT(words.bottom(), 27 + 13 * 21);

    // A theme chosen while the translation is in force comes lettered.
    ASSERT_TRUE(LoadStoneTheme(State.Theme, State.DataDir, State.Frame, &error)) << error.toStdString();
    EXPECT_FALSE(State.Theme.ScoreSheetBlank.isNull());
    EXPECT_NE(State.Theme.ScoreSheetBitmap, State.Theme.ScoreSheetEnglish);

    ASSERT_TRUE(UseTranslation(QString()));
    ASSERT_TRUE(LetterScoreSheet(State.Theme, State.DataDir, State.Frame.PixelRatio, &error));
    EXPECT_EQ(State.Theme.ScoreSheetBitmap, State.Theme.ScoreSheetEnglish);
}

TEST_F(ThemesTest, AMissingWordlessSheetIsReportedAndTheEnglishOneStays)
{
    QString error;
    ASSERT_TRUE(LoadClassicTheme(State.Theme, State.DataDir, State.Frame, &error));
    QFile::remove(State.DataDir + "score1_blank.bmp");
    ASSERT_TRUE(UseTranslation("pl"));
    EXPECT_FALSE(LetterScoreSheet(State.Theme, State.DataDir, State.Frame.PixelRatio, &error));
    UseTranslation(QString());
    EXPECT_TRUE(error.contains(State.DataDir + "score1_blank.bmp")) << error.toStdString();
    EXPECT_EQ(State.Theme.ScoreSheetBitmap, State.Theme.ScoreSheetEnglish);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
