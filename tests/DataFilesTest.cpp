// The generated Data/ folder read back as the game reads it: every picture
// through Qt's BMP reader, the drop sound as a RIFF WAVE file, the music as
// the game decodes it, and the layout
// contracts the game's drawing code relies on.

#include "app/MusicSource.h"
#include "app/SoundAndMusic.h"
#include "game/Fonts.h"
#include "game/ScoreSheetLettering.h"
#include "rules/SheetWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

QString DataPath(const QString& Name) { return QCoreApplication::applicationDirPath() + "/Data/" + Name; }

QImage ReadBmp(const QString& Name, QString* Error = nullptr)
{
    QImageReader reader(DataPath(Name), "bmp");
    QImage picture = reader.read();
    if (picture.isNull() && Error)
        *Error = reader.errorString();
    return picture.convertToFormat(QImage::Format_RGB32);
}

int Luminance(QRgb C) { return (299 * qRed(C) + 587 * qGreen(C) + 114 * qBlue(C)) / 1000; }

int ChannelDistance(QRgb A, QRgb B)
{
    return std::max({std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)), std::abs(qBlue(A) - qBlue(B))});
}

double MeanLuminance(const QImage& Picture, const QRect& Area)
{
    double sum = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            sum += Luminance(Picture.pixel(x, y));
    return sum / (Area.width() * Area.height());
}

// ---- Pictures: presence, format and size -------------------------------

struct TPictureCase {
    const char* Name;
    int Width, Height;   // 0: any size of at least one pixel
};

const TPictureCase PictureCases[] = {
    {"start.bmp", 0, 0},    {"back0.bmp", 0, 0},      {"back1.bmp", 0, 0},      {"check.bmp", 25, 25},
    {"uncheck.bmp", 25, 25}, {"score1.bmp", 208, 333}, {"score2.bmp", 208, 333}, {"border1.bmp", 0, 0},
    {"border2.bmp", 0, 0},  {"stone.bmp", 0, 0},      {"11.bmp", 0, 0},         {"12.bmp", 0, 0},
    {"13.bmp", 0, 0},       {"14.bmp", 0, 0},         {"15.bmp", 0, 0},         {"16.bmp", 0, 0},
    {"21.bmp", 0, 0},       {"22.bmp", 0, 0},         {"23.bmp", 0, 0},         {"24.bmp", 0, 0},
    {"25.bmp", 0, 0},       {"26.bmp", 0, 0},         {"score1_blank.bmp", 208, 333}, {"score2_blank.bmp", 208, 333},
};

class EveryPicture : public ::testing::TestWithParam<TPictureCase> {};

TEST_P(EveryPicture, IsATwentyFourBitWindowsBitmapOfItsSize)
{
    const TPictureCase& c = GetParam();
    QFile file(DataPath(c.Name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.Name << " is missing";
    const QByteArray header = file.read(54);
    ASSERT_EQ(header.size(), 54);
    EXPECT_EQ(header.left(2), QByteArray("BM"));
    EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 28), 24) << c.Name << ": bits per pixel";
    EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 30), 0u) << c.Name << ": compressed";

    QString error;
    const QImage picture = ReadBmp(c.Name, &error);
    ASSERT_FALSE(picture.isNull()) << c.Name << ": " << error.toStdString();
    if (c.Width != 0) {
        EXPECT_EQ(picture.width(), c.Width) << c.Name;
        EXPECT_EQ(picture.height(), c.Height) << c.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(DataFolder, EveryPicture, ::testing::ValuesIn(PictureCases),
                         [](const auto& Info) {
                             std::string name = Info.param.Name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return "File" + name;
                         });

// ---- Die faces and walls: the outline pixel -----------------------------

class OutlinedPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(OutlinedPicture, TopLeftPixelIsADarkEdgeColour)
{
    // The game draws the outline of a face or wall in the colour of pixel
    // (0, 0); it must be a darker edge, not the face colour or a pip.
    const QImage picture = ReadBmp(GetParam());
    ASSERT_FALSE(picture.isNull());
    const double mean = MeanLuminance(picture, picture.rect());
    EXPECT_LT(Luminance(picture.pixel(0, 0)), mean * 0.8) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(DataFolder, OutlinedPicture,
                         ::testing::Values("11.bmp", "12.bmp", "13.bmp", "14.bmp", "15.bmp", "16.bmp", "21.bmp",
                                           "22.bmp", "23.bmp", "24.bmp", "25.bmp", "26.bmp", "border1.bmp",
                                           "border2.bmp"));

// Pips are found as dark blobs against the face; counting them checks that
// every file carries the face its name promises.
int CountPips(const QImage& Face)
{
    const double mean = MeanLuminance(Face, Face.rect().adjusted(8, 8, -8, -8));
    const int w = Face.width(), h = Face.height();
    std::vector<int> label(std::size_t(w * h), 0);
    int blobs = 0;
    for (int y = 4; y < h - 4; ++y)
        for (int x = 4; x < w - 4; ++x) {
            if (label[std::size_t(y * w + x)] || Luminance(Face.pixel(x, y)) > mean * 0.6)
                continue;
            ++blobs;
            int area = 0;
            std::vector<QPoint> stack{QPoint(x, y)};
            label[std::size_t(y * w + x)] = blobs;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++area;
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 4 || q.y() < 4 || q.x() >= w - 4 || q.y() >= h - 4)
                        continue;
                    int& l = label[std::size_t(q.y() * w + q.x())];
                    if (l == 0 && Luminance(Face.pixel(q)) <= mean * 0.6) {
                        l = blobs;
                        stack.push_back(q);
                    }
                }
            }
            if (area < w * h / 400)
                --blobs;   // a speck of the stone, not a pip
        }
    return blobs;
}

TEST(DieFaces, AreSquareLargeEnoughAndShowTheirPipCount)
{
    for (int theme = 1; theme <= 2; ++theme)
        for (int pips = 1; pips <= 6; ++pips) {
            const QString name = QString("%1%2.bmp").arg(theme).arg(pips);
            const QImage face = ReadBmp(name);
            ASSERT_FALSE(face.isNull()) << name.toStdString();
            EXPECT_EQ(face.width(), face.height()) << name.toStdString();
            EXPECT_GE(face.width(), 60) << name.toStdString() << " would blur on a 60-pixel die";
            if (theme == 1) {   // the granite's own dark grains make the stone faces a poor count
                EXPECT_EQ(CountPips(face), pips) << name.toStdString();
            }
        }
}

// ---- Check boxes -------------------------------------------------------

const QRgb Fuchsia = qRgb(255, 0, 255);

TEST(CheckBoxes, AreBoxesCutOutOfFuchsiaWithoutAPinkFringe)
{
    for (const char* name : {"check.bmp", "uncheck.bmp"}) {
        const QImage box = ReadBmp(name);
        ASSERT_EQ(box.size(), QSize(25, 25)) << name;
        // Corners are cut away; the bottom-left pixel is also the colour an
        // image button in automatic mode takes as transparent.
        for (QPoint corner : {QPoint(0, 0), QPoint(24, 0), QPoint(0, 24), QPoint(24, 24)})
            EXPECT_EQ(box.pixel(corner), Fuchsia) << name;
        EXPECT_NE(box.pixel(12, 12), Fuchsia) << name;
        int opaque = 0;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 25; ++x) {
                const QRgb p = box.pixel(x, y);
                if (p == Fuchsia)
                    continue;
                ++opaque;
                const bool pinkish = qRed(p) > 180 && qBlue(p) > 180 && qGreen(p) < 120;
                EXPECT_FALSE(pinkish) << name << " has a fuchsia-tinted pixel at " << x << "," << y;
            }
        EXPECT_GT(opaque, 25 * 25 / 2) << name << ": the box is too small to click";
    }
}

TEST(CheckBoxes, CheckedPictureShowsATickTheOtherLacks)
{
    const QImage on = ReadBmp("check.bmp"), off = ReadBmp("uncheck.bmp");
    ASSERT_FALSE(on.isNull());
    ASSERT_FALSE(off.isNull());
    int different = 0;
    for (int y = 4; y < 21; ++y)
        for (int x = 4; x < 21; ++x)
            if (ChannelDistance(on.pixel(x, y), off.pixel(x, y)) > 60)
                ++different;
    EXPECT_GT(different, 40);
}

// ---- Tiled backgrounds ---------------------------------------------------

// Average channel difference between two columns (or rows).
double LineDifference(const QImage& P, bool Columns, int A, int B)
{
    double sum = 0;
    const int n = Columns ? P.height() : P.width();
    for (int i = 0; i < n; ++i) {
        const QRgb a = Columns ? P.pixel(A, i) : P.pixel(i, A);
        const QRgb b = Columns ? P.pixel(B, i) : P.pixel(i, B);
        sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
    return sum / n;
}

TEST(Backgrounds, TileWithoutAVisibleSeam)
{
    // The seam between two copies must be no stronger than the texture's own
    // variation between neighbouring lines, nor than the strongest edge the
    // picture draws on purpose (a joint between boards or flags).
    for (const char* name : {"start.bmp", "back0.bmp", "back1.bmp"}) {
        const QImage tile = ReadBmp(name);
        ASSERT_FALSE(tile.isNull()) << name;
        for (bool columns : {true, false}) {
            const int n = columns ? tile.width() : tile.height();
            double typical = 0, strongest = 0;
            for (int i = 1; i < n; ++i) {
                const double d = LineDifference(tile, columns, i - 1, i);
                typical += d;
                strongest = std::max(strongest, d);
            }
            typical /= n - 1;
            const double seam = LineDifference(tile, columns, n - 1, 0);
            EXPECT_LT(seam, std::max(3 * typical + 6, strongest + 2)) << name << (columns ? " across" : " down");
        }
    }
}

// ---- Score sheets --------------------------------------------------------

constexpr int RowPitch = 21;
int RowTop(int Row) { return 27 + (Row - 1) * RowPitch; }

struct TSheetCase {
    const char* Name;
    std::vector<QRgb> NumberColours;    // what the game writes on it
};

class ScoreSheet : public ::testing::TestWithParam<TSheetCase> {
protected:
    void SetUp() override
    {
        Sheet = ReadBmp(GetParam().Name);
        ASSERT_EQ(Sheet.size(), QSize(208, 333));
    }
    QImage Sheet;
};

TEST_P(ScoreSheet, LabelsStayInsideTheirRows)
{
    // On the boundary between two rows the label column is one clean line:
    // no label reaches across it. Inside every row there is a label.
    for (int row = 2; row <= 13; ++row) {
        const int y = RowTop(row);
        for (int x = 36; x <= 132; ++x)
            EXPECT_EQ(Sheet.pixel(x, y), Sheet.pixel(36, y)) << "row boundary " << row << " at x " << x;
    }
    for (int row = 1; row <= 13; ++row) {
        int ink = 0;
        const QRgb paper = Sheet.pixel(133, RowTop(row) + 10);
        for (int y = RowTop(row) + 2; y < RowTop(row) + RowPitch - 1; ++y)
            for (int x = 36; x < 133; ++x)
                if (ChannelDistance(Sheet.pixel(x, y), paper) > 60)
                    ++ink;
        EXPECT_GT(ink, 20) << "row " << row << " has no label";
    }
}

TEST_P(ScoreSheet, LabelsLeaveTheNumberColumnsFree)
{
    // Numbers go at x = 140 on every row and, for the second player's total,
    // at x = 100 on row 13: no label ink there.
    auto clean = [&](const QRect& Area) {
        const QRgb paper = Sheet.pixel(Area.left(), Area.top() + 10);
        for (int y = Area.top() + 2; y <= Area.bottom(); ++y)
            for (int x = Area.left(); x <= Area.right(); ++x)
                if (ChannelDistance(Sheet.pixel(x, y), paper) > 60)
                    return false;
        return true;
    };
    for (int row = 1; row <= 13; ++row)
        EXPECT_TRUE(clean(QRect(136, RowTop(row), 34, RowPitch - 1))) << "row " << row;
    EXPECT_TRUE(clean(QRect(96, RowTop(13), 36, RowPitch - 1)));
}

TEST_P(ScoreSheet, NumbersStandOutFromTheSheet)
{
    for (int row = 1; row <= 13; ++row) {
        const double cell = MeanLuminance(Sheet, QRect(140, RowTop(row) + 3, 30, 15));
        for (QRgb colour : GetParam().NumberColours)
            EXPECT_GT(std::abs(cell - Luminance(colour)), 60) << "row " << row;
    }
}

TEST_P(ScoreSheet, SideBordersRepeatDownwardWithoutASeam)
{
    // The results fill a gap with rows 40..62 of both borders, between rows
    // 29 and 30 of the sheet; every border row from 30 on must look like
    // those rows, column by column, up to the grain of the material.
    auto columnMean = [&](int X) {
        int r = 0, g = 0, b = 0;
        for (int y = 40; y < 63; ++y) {
            r += qRed(Sheet.pixel(X, y));
            g += qGreen(Sheet.pixel(X, y));
            b += qBlue(Sheet.pixel(X, y));
        }
        return qRgb(r / 23, g / 23, b / 23);
    };
    for (int x = 0; x < 208; ++x) {
        if (x == 31)
            x = 178;
        const QRgb mean = columnMean(x);
        for (int y = 30; y < 63; ++y)
            EXPECT_LE(ChannelDistance(Sheet.pixel(x, y), mean), 20) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ScoreSheet,
                         ::testing::Values(TSheetCase{"score1.bmp", {qRgb(64, 0, 0)}},
                                           TSheetCase{"score2.bmp", {qRgb(0, 0, 0), qRgb(255, 255, 255)}}),
                         [](const auto& Info) { return Info.index == 0 ? "Classic" : "Stone"; });

TEST(ClassicScoreSheet, BandsStretchedByTheResultsAreUniformAcross)
{
    // The results stretch column 100 of the top band (rows 0..26) and of the
    // bottom band (rows 303..331) across the players' columns.
    const QImage sheet = ReadBmp("score1.bmp");
    ASSERT_FALSE(sheet.isNull());
    for (int y : {0, 5, 12, 20, 26, 303, 310, 320, 331})
        for (int x = 98; x < 170; ++x)
            EXPECT_EQ(sheet.pixel(x, y), sheet.pixel(100, y)) << x << "," << y;
}

TEST(ClassicScoreSheet, PaperAndRulesMatchTheResultsTable)
{
    // The results fill the players' columns with RGB(220, 195, 74) and rule
    // them in RGB(126, 109, 26) at the sheet's row boundaries.
    const QImage sheet = ReadBmp("score1.bmp");
    ASSERT_FALSE(sheet.isNull());
    for (int row = 1; row <= 13; ++row)
        EXPECT_LE(ChannelDistance(sheet.pixel(150, RowTop(row) + 10), qRgb(220, 195, 74)), 12) << row;
    for (int row = 2; row <= 13; ++row)
        EXPECT_EQ(sheet.pixel(60, RowTop(row)), qRgb(126, 109, 26)) << row;
}

TEST(StoneScoreSheet, BandsTiledByTheResultsRepeatEveryNineteenPixels)
{
    // The results repeat the piece x = 100..118 of rows 0..27 and 303..331.
    const QImage sheet = ReadBmp("score2.bmp");
    ASSERT_FALSE(sheet.isNull());
    for (int y = 0; y < 28; ++y)
        for (int x = 81; x < 151; ++x)
            EXPECT_EQ(sheet.pixel(x, y), sheet.pixel(x + 19, y)) << x << "," << y;
    for (int y = 303; y < 332; ++y)
        for (int x = 81; x < 151; ++x)
            EXPECT_EQ(sheet.pixel(x, y), sheet.pixel(x + 19, y)) << x << "," << y;
}

// ---- The stone tablet under the stone results ------------------------------

// The stone results lay pieces of the stone sheet over stone.bmp, repeated
// from the left along their top: the sheet's body moves down by a line and
// two pixels, and its cornice bands are tiled from x = 135 with 19-pixel
// pieces cut at x = 100. Wherever no piece lies, the tablet shows.
constexpr int ResultsShift = RowPitch + 2;
constexpr int CorniceTile = 19;

class StoneTablet : public ::testing::Test {
protected:
    void SetUp() override
    {
        Tablet = ReadBmp("stone.bmp");
        Sheet = ReadBmp("score2.bmp");
        ASSERT_FALSE(Tablet.isNull());
        ASSERT_EQ(Sheet.size(), QSize(208, 333));
    }
    QImage Tablet, Sheet;
};

TEST_F(StoneTablet, IsAsTallAsTheResultsAndRepeatsWithoutASeam)
{
    EXPECT_EQ(Tablet.height(), Sheet.height() + ResultsShift);
    // Whole cornice tiles, so that its cornices stay in step from copy to copy.
    EXPECT_EQ(Tablet.width() % CorniceTile, 0) << Tablet.width();
    const int n = Tablet.width();
    double typical = 0, strongest = 0;
    for (int i = 1; i < n; ++i) {
        const double d = LineDifference(Tablet, true, i - 1, i);
        typical += d;
        strongest = std::max(strongest, d);
    }
    typical /= n - 1;
    EXPECT_LT(LineDifference(Tablet, true, n - 1, 0), std::max(3 * typical + 6, strongest + 2));
}

TEST_F(StoneTablet, ContinuesTheSheetWhereTheResultsShowIt)
{
    const int w = Tablet.width(), h = Tablet.height();
    for (int x = 0; x < w; ++x) {
        // The cornice's shadow between the tiled header and the names.
        for (int y = 28; y < 30; ++y)
            EXPECT_EQ(Tablet.pixel(x, y), Sheet.pixel(60, y)) << x << "," << y;
        // Every engraved rule of the label column runs on across the
        // players' columns, and one like them closes the row of names.
        for (int row = 1; row <= 13; ++row) {
            const int ruled = RowTop(std::max(row, 2));
            EXPECT_EQ(Tablet.pixel(x, RowTop(row) + ResultsShift), Sheet.pixel(60, ruled)) << "rule " << row;
            EXPECT_EQ(Tablet.pixel(x, RowTop(row) + ResultsShift + 1), Sheet.pixel(60, ruled + 1)) << "lip " << row;
        }
        // The bottom band as the tiles lay it, in case they stop short of
        // the right border, and the rim under it.
        const int tileX = 100 + ((x - 135) % CorniceTile + CorniceTile) % CorniceTile;
        for (int y = 303; y < 332; ++y)
            EXPECT_EQ(Tablet.pixel(x, y + ResultsShift), Sheet.pixel(tileX, y)) << x << "," << y;
        EXPECT_EQ(Tablet.pixel(x, h - 1), Sheet.pixel(60, 332)) << x;
    }
}

TEST_F(StoneTablet, IsTheSheetsStoneAndKeepsBlackNumbersReadable)
{
    // The players' columns beside the label column are of the same stone,
    // and no weathering darkens a cell where a black number goes.
    double sheetStone = 0;
    for (int row = 1; row <= 13; ++row)
        sheetStone += MeanLuminance(Sheet, QRect(140, RowTop(row) + 3, 30, 15)) / 13;
    for (int row = 1; row <= 13; ++row)
        for (int x = 0; x + 30 <= Tablet.width(); x += 15) {
            const QRect cell(x, RowTop(row) + ResultsShift + 3, 30, 15);
            const double stone = MeanLuminance(Tablet, cell);
            EXPECT_NEAR(stone, sheetStone, 10) << "row " << row << " at " << x;
            EXPECT_GT(stone - Luminance(qRgb(0, 0, 0)), 60) << "row " << row << " at " << x;
            int dark = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int cx = cell.left(); cx <= cell.right(); ++cx)
                    dark += Luminance(Tablet.pixel(cx, y)) < 100 ? 1 : 0;
            EXPECT_EQ(dark, 0) << "row " << row << " at " << x;
        }
}

// ---- Window icon -----------------------------------------------------------

TEST(WindowIcon, IsASquarePictureWithTransparentCorners)
{
    QImageReader reader(DataPath("quintor.png"));
    const QImage icon = reader.read();
    ASSERT_FALSE(icon.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(icon.size(), QSize(64, 64));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(32, 32)), 255);
}

// ---- Sounds --------------------------------------------------------------

struct TWave {
    int Format = 0, Channels = 0, Rate = 0, Bits = 0;
    std::vector<qint16> Samples;
};

// A RIFF WAVE reader that steps over any chunk it does not need.
std::optional<TWave> ParseWave(const QByteArray& Bytes, QString* Problem)
{
    auto fail = [&](const char* Why) {
        *Problem = Why;
        return std::optional<TWave>();
    };
    if (Bytes.size() < 12 || Bytes.left(4) != "RIFF" || Bytes.mid(8, 4) != "WAVE")
        return fail("not a RIFF WAVE file");
    if (qFromLittleEndian<quint32>(Bytes.constData() + 4) != quint32(Bytes.size() - 8))
        return fail("RIFF size does not match the file");
    TWave wave;
    bool haveFormat = false, haveData = false;
    qsizetype at = 12;
    while (at + 8 <= Bytes.size()) {
        const QByteArray id = Bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(Bytes.constData() + at + 4);
        if (at + 8 + qsizetype(size) > Bytes.size())
            return fail("a chunk runs past the end of the file");
        const char* body = Bytes.constData() + at + 8;
        if (id == "fmt ") {
            wave.Format = qFromLittleEndian<quint16>(body);
            wave.Channels = qFromLittleEndian<quint16>(body + 2);
            wave.Rate = int(qFromLittleEndian<quint32>(body + 4));
            wave.Bits = qFromLittleEndian<quint16>(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            wave.Samples.resize(size / 2);
            for (quint32 i = 0; i < size / 2; ++i)
                wave.Samples[i] = qFromLittleEndian<qint16>(body + 2 * i);
            haveData = true;
        }
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        return fail("format or data chunk missing");
    return wave;
}

int Peak(const TWave& Wave)
{
    int peak = 0;
    for (qint16 s : Wave.Samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

void ExpectDropSound(const QByteArray& Bytes)
{
    ASSERT_EQ(Bytes.size(), 11244);
    QString problem;
    const auto wave = ParseWave(Bytes, &problem);
    ASSERT_TRUE(wave) << problem.toStdString();
    EXPECT_EQ(wave->Format, 1);
    EXPECT_EQ(wave->Channels, 1);
    EXPECT_EQ(wave->Rate, 44100);
    EXPECT_EQ(wave->Bits, 16);
    EXPECT_EQ(wave->Samples.size(), 5594u);
    const int peak = Peak(*wave);
    EXPECT_GT(peak, 8000) << "too quiet to hear over the music";
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_LT(std::abs(int(wave->Samples.back())), 64) << "ends with a click";
}

TEST(DropSound, IsBuiltIntoTheProgramAsAShortMonoKnock)
{
    QFile resource(":/sounds/drop.wav");
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << "resource not registered";
    ExpectDropSound(resource.readAll());
}

// A stored piece decoded as the game decodes it, as 16-bit PCM.
std::optional<TWave> DecodePiece(int Piece, QString* Problem)
{
    std::unique_ptr<IMusicSource> source = OpenMusicSource(DataPath(QString("%1.ogg").arg(Piece)), Problem);
    if (!source)
        return std::nullopt;
    const TPcmFormat format = source->Format();
    TWave wave{1, format.Channels, format.SampleRate, format.BitsPerSample, {}};
    std::vector<char> chunk(1 << 16);
    qint64 got = 0;
    while ((got = source->Read(chunk.data(), qint64(chunk.size()))) > 0)
        for (qint64 i = 0; i + 1 < got; i += 2)
            wave.Samples.push_back(qFromLittleEndian<qint16>(chunk.data() + i));
    if (got < 0) {
        *Problem = "damaged part-way";
        return std::nullopt;
    }
    return wave;
}

class MusicPiece : public ::testing::TestWithParam<int> {};

TEST_P(MusicPiece, IsQuietUnclippedPcmOfAMinuteToTwo)
{
    QString problem;
    const auto wave = DecodePiece(GetParam(), &problem);
    ASSERT_TRUE(wave) << problem.toStdString();
    EXPECT_EQ(wave->Bits, 16);
    EXPECT_TRUE(wave->Channels == 1 || wave->Channels == 2);
    EXPECT_TRUE(wave->Rate == 22050 || wave->Rate == 44100);
    const double seconds = double(wave->Samples.size()) / wave->Channels / wave->Rate;
    EXPECT_GE(seconds, 60);
    EXPECT_LE(seconds, 120);
    const double peakDb = 20 * std::log10(Peak(*wave) / 32768.0);
    EXPECT_GT(peakDb, -18) << "hardly audible";
    EXPECT_LT(peakDb, -6) << "too loud to sit under the game";
    // Sound all the way through: no second of silence before the fade-out.
    const std::size_t second = std::size_t(wave->Rate * wave->Channels);
    for (std::size_t start = 0; start + 4 * second < wave->Samples.size(); start += second) {
        int loudest = 0;
        for (std::size_t i = start; i < start + second; ++i)
            loudest = std::max(loudest, std::abs(int(wave->Samples[i])));
        EXPECT_GT(loudest, 300) << "silent at second " << start / second;
    }
}

INSTANTIATE_TEST_SUITE_P(DataFolder, MusicPiece, ::testing::Values(1, 2, 3));

TEST(MusicPieces, AreThreeDifferentPieces)
{
    std::vector<std::vector<qint16>> stretches;
    for (int n = 1; n <= 3; ++n) {
        QString problem;
        const auto wave = DecodePiece(n, &problem);
        ASSERT_TRUE(wave) << problem.toStdString();
        ASSERT_GT(wave->Samples.size(), 102400u);
        stretches.emplace_back(wave->Samples.begin() + 100000, wave->Samples.begin() + 102048);
    }
    EXPECT_NE(stretches[0], stretches[1]);
    EXPECT_NE(stretches[1], stretches[2]);
    EXPECT_NE(stretches[0], stretches[2]);
}

TEST(MusicPieces, AreStoredCompressedAndNoneAsAWaveFile)
{
    qint64 total = 0;
    for (int n = 1; n <= 3; ++n) {
        total += QFileInfo(DataPath(QString("%1.ogg").arg(n))).size();
        // A WAVE file of that number is a player's own, played in its place.
        EXPECT_FALSE(QFile::exists(DataPath(QString("%1.wav").arg(n)))) << n;
    }
    EXPECT_GT(total, 0);
    EXPECT_LT(total, 3 * 1024 * 1024) << "the three pieces as a small part of a download of under 5 MB";
}

// ---- Help page ------------------------------------------------------------

TEST(HelpPage, LiesBesideTheProgramAndExplainsEveryCategory)
{
    QFile file(QCoreApplication::applicationDirPath() + "/quintorhelp.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    for (const char* category : {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Straight", "Three of a kind",
                                 "Four of a kind", "Full house", "Bonus", "Five of a kind", "Roll Again", "Ctrl"})
        EXPECT_TRUE(page.contains(category)) << category;
}

TEST(HelpPage, ListsEveryKeyOfTheGame)
{
    QFile file(QCoreApplication::applicationDirPath() + "/quintorhelp.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    ASSERT_TRUE(page.contains("<h2>Keyboard</h2>"));
    const QString keys = page.section("<h2>Keyboard</h2>", 1).section("</table>", 0, 0);
    for (const char* key : {"<kbd>F1</kbd>", "<kbd>Enter</kbd>", "<kbd>Esc</kbd>", "<kbd>Tab</kbd>", "<kbd>Space</kbd>",
                            "<kbd>1</kbd>", "<kbd>5</kbd>", "<kbd>R</kbd>", "<kbd>A</kbd>", "<kbd>Page Up</kbd>", "<kbd>Page Down</kbd>",
                            "<kbd>+</kbd>", "<kbd>Ctrl</kbd>+<kbd>E</kbd>", "<kbd>↑</kbd>", "<kbd>←</kbd>", "<kbd>Home</kbd>",
                            "<kbd>C</kbd>"})
        EXPECT_TRUE(keys.contains(QString::fromUtf8(key))) << key;
}

// ---- Help pages in every language -----------------------------------------

QString ReadPage(const QString& Name, bool* Utf8 = nullptr)
{
    QFile file(QCoreApplication::applicationDirPath() + "/" + Name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    if (Utf8)
        *Utf8 = !decoder.hasError();
    return text;
}

// Every tag in order, with its class, so that two pages compare as markup
// whatever language their texts are in.
QStringList Tags(const QString& Page)
{
    static const QRegularExpression tag(R"(<(/?[a-zA-Z][a-zA-Z0-9]*)(\s+class="[^"]*")?[^>]*>)");
    QStringList tags;
    for (const QRegularExpressionMatch& m : tag.globalMatch(Page))
        tags << m.captured(1) + (m.captured(2).isEmpty() ? QString() : " " + m.captured(2).trimmed());
    return tags;
}

QStringList Captures(const QString& Page, const QString& Pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& m : QRegularExpression(Pattern, QRegularExpression::DotMatchesEverythingOption)
                                                .globalMatch(Page))
        found << m.captured(1);
    return found;
}

struct THelpPageCase {
    const char* File;
    const char* Lang;
    // The score categories in their order on the card, as players of the
    // language call them.
    std::vector<const char*> Categories;
};

const THelpPageCase HelpPageCases[] = {
    {"quintorhelp.html", "en", {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Straight", "Three of a kind",
                                "Four of a kind", "Full house", "Bonus", "Five of a kind"}},
    {"quintorhelp_de.html", "de", {"Einser", "Zweier", "Dreier", "Vierer", "Fünfer", "Sechser", "Straße",
                                   "Dreierpasch", "Viererpasch", "Full House", "Chance", "Fünferpasch"}},
    {"quintorhelp_fr.html", "fr", {"As", "Deux", "Trois", "Quatre", "Cinq", "Six", "Suite", "Brelan", "Carré", "Full",
                                   "Chance", "Quinte"}},
    {"quintorhelp_es.html", "es", {"Unos", "Doses", "Treses", "Cuatros", "Cincos", "Seises", "Escalera", "Trío",
                                   "Póker", "Full", "Chance", "Repóker"}},
    {"quintorhelp_it.html", "it", {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei", "Scala", "Tris", "Poker", "Full",
                                   "Chance", "Pokerissimo"}},
    {"quintorhelp_nl.html", "nl", {"Enen", "Tweeën", "Drieën", "Vieren", "Vijven", "Zessen", "Straat", "Drie dezelfde",
                                   "Vier dezelfde", "Full house", "Kans", "Vijf dezelfde"}},
    // The three and four of a kind in figures, as the Polish score sheet writes them.
    {"quintorhelp_pl.html", "pl", {"Jedynki", "Dwójki", "Trójki", "Czwórki", "Piątki", "Szóstki", "Strit",
                                   "3 jednakowe", "4 jednakowe", "Full", "Szansa", "Poker"}},
    {"quintorhelp_pt_BR.html", "pt-BR", {"Uns", "Dois", "Três", "Quatros", "Cincos", "Seis", "Sequência", "Trinca",
                                         "Quadra", "Full house", "Chance", "Quina"}},
};

void PrintTo(const THelpPageCase& Case, std::ostream* Out) { *Out << Case.File; }

class EveryHelpPage : public ::testing::TestWithParam<THelpPageCase> {
protected:
    void SetUp() override
    {
        bool utf8 = false;
        Page = ReadPage(GetParam().File, &utf8);
        ASSERT_FALSE(Page.isEmpty()) << GetParam().File << " is not beside the program";
        ASSERT_TRUE(utf8) << GetParam().File << " is not UTF-8";
        English = ReadPage("quintorhelp.html");
        ASSERT_FALSE(English.isEmpty());
    }
    QString Page, English;
};

TEST_P(EveryHelpPage, IsAnHtmlPageInItsLanguageWhoseElementsAllClose)
{
    EXPECT_TRUE(Page.startsWith("<!DOCTYPE html>\n<html lang=\"" + QString(GetParam().Lang) + "\">"))
        << Page.left(40).toStdString();
    EXPECT_TRUE(Page.contains("<meta charset=\"utf-8\">"));
    EXPECT_FALSE(Page.contains(QChar::ReplacementCharacter));
    const QStringList voids{"meta", "br", "img", "hr", "link"};
    QStringList open;
    for (const QString& tag : Tags(Page)) {
        const QString name = tag.section(' ', 0, 0);
        if (voids.contains(name))
            continue;
        if (!name.startsWith('/')) {
            open << name;
        } else {
            ASSERT_FALSE(open.isEmpty()) << "<" << name.toStdString() << "> closes nothing";
            ASSERT_EQ(("/" + open.takeLast()).toStdString(), name.toStdString());
        }
    }
    EXPECT_TRUE(open.isEmpty()) << "left open: " << open.join(' ').toStdString();
}

TEST_P(EveryHelpPage, HasTheMarkupLinksAndNumbersOfTheEnglishPage)
{
    EXPECT_EQ(Tags(Page).join(' ').toStdString(), Tags(English).join(' ').toStdString());
    for (const char* attribute : {"href", "src"}) {
        const QString pattern = QString(R"re(\s%1="([^"]*)")re").arg(attribute);
        EXPECT_EQ(Captures(Page, pattern).join(' ').toStdString(), Captures(English, pattern).join(' ').toStdString())
            << attribute;
    }
    // The scores of the throws and of the categories are numbers in any
    // language; the order of the rows and of the terms must not change.
    auto numbers = [](const QString& Text) {
        QStringList cells;
        for (const QString& cell : Captures(Text, R"(<td class="value">(.*?)</td>)"))
            cells << Captures(cell, QString::fromUtf8(R"(([+−]?\d+))")).join(' ');
        return cells;
    };
    EXPECT_EQ(numbers(Page).join(" | ").toStdString(), numbers(English).join(" | ").toStdString());
    EXPECT_TRUE(Page.contains("<footer>Quintor 1.0 · Ivel Games · quintor@example.org · www.example.org/quintor</footer>"));
    EXPECT_EQ(Page.count("<h1>Quintor</h1>"), 1) << "the game's name stays";
    if (QString(GetParam().Lang) != "en") {
        for (const char* part : {"<title>(.*?)</title>", R"(<p class="lead">(.*?)</p>)"})
            EXPECT_NE(Captures(Page, part).join(' ').toStdString(), Captures(English, part).join(' ').toStdString())
                << "still in English";
    }
}

TEST_P(EveryHelpPage, NamesTheCategoriesAsPlayersOfItsLanguageDo)
{
    // The categories' table is the one whose rows have three cells.
    const QString table = Page.section("<h2>", 4, 4).section("</table>", 0, 0);
    QStringList names;
    for (const QString& row : Captures(table, R"(<tr><td>([^<]*)</td><td>)"))
        names << row;
    QStringList expected;
    for (const char* name : GetParam().Categories)
        expected << QString::fromUtf8(name);
    EXPECT_EQ(names.join(", ").toStdString(), expected.join(", ").toStdString());
}

INSTANTIATE_TEST_SUITE_P(InItsLanguage, EveryHelpPage, ::testing::ValuesIn(HelpPageCases), [](const auto& Info) {
    std::string name = Info.param.Lang;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

TEST(HelpPages, EveryPageOfTheSourcesLiesBesideTheProgramAndIsTested)
{
    const QDir sources(QUINTOR_SOURCE_DIR "/data");
    const QStringList pages = sources.entryList({"quintorhelp*.html"}, QDir::Files, QDir::Name);
    QStringList tested;
    for (const THelpPageCase& c : HelpPageCases)
        tested << c.File;
    tested.sort();
    EXPECT_EQ(pages.join(' ').toStdString(), tested.join(' ').toStdString());
    for (const QString& page : pages) {
        QFile source(sources.filePath(page)), built(QCoreApplication::applicationDirPath() + "/" + page);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << page.toStdString();
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << page.toStdString() << " is not copied beside the program";
        EXPECT_TRUE(built.readAll() == source.readAll()) << page.toStdString() << " is out of date";
    }
}

// A player who wants music of their own needs the names the game looks for
// in its data folder, and every page must give the same ones.
TEST(HelpPages, NameThePlayersOwnMusicFilesAsTheGameLooksForThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString data = dir.path() + "/";
    QStringList own;
    for (int piece = 1; piece <= 3; ++piece) {
        QFile wave(data + QString("%1.wav").arg(piece));
        ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
        own << QFileInfo(MusicPieceFile(data, piece)).fileName();
    }
    for (const THelpPageCase& c : HelpPageCases) {
        const QString page = ReadPage(c.File);
        ASSERT_FALSE(page.isEmpty()) << c.File;
        for (const QString& name : own)
            EXPECT_TRUE(page.contains("<code>" + name + "</code>")) << c.File << " does not name " << name.toStdString();
    }
}

// Every finished translation of each source text in a .ts file, whatever
// its context; empty when the file cannot be read.
QMap<QString, QStringList> FinishedTranslations(const QString& Path, QString* Error)
{
    QMap<QString, QStringList> words;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return words;
    QXmlStreamReader ts(&file);
    QString source;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == u"source") {
            source = ts.readElementText();
        } else if (ts.name() == u"translation") {
            const bool unfinished = ts.attributes().value("type") == u"unfinished";
            const QString text = ts.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!unfinished && !text.isEmpty())
                words[source] << text;
        }
    }
    if (ts.hasError())
        *Error = ts.errorString();
    return words;
}

// The language code of a translated page ("de" of quintorhelp_de.html),
// empty for the English page.
QString PageLanguage(const THelpPageCase& Case) { return QString(Case.File).section('_', 1).section('.', 0, 0); }

// The program's own translations name the menu items, buttons and
// categories; where the English page names one of them in a bold text or a
// table cell, the same place of the page of that language must hold the
// program's word for it.
TEST(HelpPages, NameWhatTheProgramShowsAsItsTranslationsDo)
{
    const QDir translations(QUINTOR_SOURCE_DIR "/translations");
    if (!translations.exists())
        GTEST_SKIP() << "no translations of the program to compare with";
    const QString named = R"(<(b|td)>([^<]*)</\1>)";
    auto namedTexts = [&](const QString& Page) {
        QStringList texts;
        for (const QRegularExpressionMatch& m : QRegularExpression(named).globalMatch(Page))
            texts << m.captured(2);
        return texts;
    };
    const QStringList english = namedTexts(ReadPage("quintorhelp.html"));
    int compared = 0;
    for (const THelpPageCase& c : HelpPageCases) {
        const QString code = PageLanguage(c);
        if (code.isEmpty())
            continue;
        const QString path = translations.filePath("quintor_" + code + ".ts");
        SCOPED_TRACE(path.toStdString());
        QString error;
        const QMap<QString, QStringList> words = FinishedTranslations(path, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const QStringList page = namedTexts(ReadPage(c.File));
        ASSERT_EQ(page.size(), english.size()) << c.File;
        for (qsizetype i = 0; i < english.size(); ++i) {
            if (!words.contains(english[i]))
                continue;
            ++compared;
            EXPECT_TRUE(words.value(english[i]).contains(page[i]))
                << c.File << ": \"" << english[i].toStdString() << "\" is called \"" << page[i].toStdString()
                << "\", the program says " << words.value(english[i]).join(" or ").toStdString();
        }
    }
    if (compared == 0)
        GTEST_SKIP() << "no finished translation names what the help page names";
}

// A message as a pattern that any text put in for its %1, %2 ... matches,
// short of a quotation mark of any of the pages' languages.
QRegularExpression MessagePattern(const QString& Message)
{
    static const QRegularExpression placeholder(R"(%L?\d)");
    QString pattern;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(Message)) {
        pattern += QRegularExpression::escape(Message.mid(from, m.capturedStart() - from));
        pattern += QString::fromUtf8("[^„“”«»‘’]+?");
        from = m.capturedEnd();
    }
    return QRegularExpression(pattern + QRegularExpression::escape(Message.mid(from)));
}

// Where the English page quotes a message of the program, word for word or
// with its blanks filled in, the page of each language quotes that message
// as its translation shows it, so that a player finds on the screen what
// the page told them to look for.
TEST(HelpPages, QuoteTheProgramsMessagesAsItsTranslationsShowThem)
{
    const QDir translations(QUINTOR_SOURCE_DIR "/translations");
    if (!translations.exists())
        GTEST_SKIP() << "no translations of the program to compare with";
    // A quotation may run over a line break of the page.
    const QString english = ReadPage("quintorhelp.html").simplified();
    const QStringList quoted = Captures(english, QString::fromUtf8("“([^”]*)”"));
    int compared = 0;
    for (const THelpPageCase& c : HelpPageCases) {
        const QString code = PageLanguage(c);
        if (code.isEmpty())
            continue;
        QString error;
        const QMap<QString, QStringList> words = FinishedTranslations(translations.filePath("quintor_" + code + ".ts"), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const QString page = ReadPage(c.File).simplified();
        for (const QString& quote : quoted) {
            for (auto message = words.begin(); message != words.end(); ++message) {
                const QRegularExpression source = MessagePattern(message.key());
                if (!QRegularExpression(QRegularExpression::anchoredPattern(source.pattern())).match(quote).hasMatch())
                    continue;
                ++compared;
                const QStringList& shown = message.value();
                EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                        [&](const QString& Text) { return MessagePattern(Text).match(page).hasMatch(); }))
                    << c.File << ": \"" << quote.toStdString() << "\" is not quoted as the program shows \""
                    << message.key().toStdString() << "\": " << shown.join(" or ").toStdString();
            }
        }
    }
    if (compared == 0)
        GTEST_SKIP() << "the English page quotes no message the translations show";
}

} // namespace

// ---- Sheets without words, lettered by the game ----------------------------

struct TLetteringCase {
    const char* Lettered;
    const char* Blank;
    int Scale;
    bool Classic;
};

// A translation's sheet is the wordless sheet lettered at run time. With
// the English words the game's lettering must give back the English sheet
// the generator drew, so that a translated sheet looks like the English one:
// the same face, sizes, inks and places, whatever the picture's density.
TEST(WordlessScoreSheet, LetteredInEnglishByTheGameIsTheEnglishSheet)
{
    for (const TLetteringCase c : {TLetteringCase{"score1.bmp", "score1_blank.bmp", 1, true},
                                   TLetteringCase{"score2.bmp", "score2_blank.bmp", 1, false},
                                   TLetteringCase{"score1@2x.bmp", "score1_blank@2x.bmp", 2, true},
                                   TLetteringCase{"score2@2x.bmp", "score2_blank@2x.bmp", 2, false}}) {
        const QImage english = ReadBmp(c.Lettered);
        QImage sheet = ReadBmp(c.Blank);
        ASSERT_EQ(sheet.size(), english.size()) << c.Blank;
        sheet.setDevicePixelRatio(c.Scale);
        // The wordless sheet really is without words.
        int differing = 0;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                differing += ChannelDistance(sheet.pixel(x, y), english.pixel(x, y)) > 40;
        EXPECT_GT(differing, 300 * c.Scale * c.Scale) << c.Blank << " carries words";
        if (c.Classic)
            SheetLettering::LetterClassicSheet(sheet, SheetFace(), SheetLettering::EnglishWords());
        else
            SheetLettering::LetterStoneSheet(sheet, SheetFace(), SheetLettering::EnglishWords());
        // The edges of the letters may be smoothed a shade differently on
        // the game's pixel format; no letter may stand elsewhere.
        int apart = 0;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                apart += ChannelDistance(sheet.pixel(x, y), english.pixel(x, y)) > 6;
        EXPECT_EQ(apart, 0) << c.Lettered;
    }
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The sheets are lettered in the game's own face.
    InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
