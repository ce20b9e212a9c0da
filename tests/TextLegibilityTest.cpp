#include "scene/FrameTick.h"

#include "app/Themes.h"
#include "dice/Dice.h"
#include "game/Fonts.h"
#include "rules/GameFlow.h"
#include "rules/MessageText.h"
#include "rules/Refusal.h"
#include "scene/BackBuffer.h"
#include "scene/DieNumbers.h"
#include "scene/RefusalLine.h"
#include "game/ScoreSheetLayout.h"
#include "rules/ThrowStage.h"
#include "scene/SheetNumbers.h"
#include "scene/ShownFrame.h"
#include "scene/Standings.h"
#include "scene/ThrowLine.h"
#include "support/DiceFixtures.h"
#include "support/TestState.h"
#include "support/ThemedGame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Every text written over the tray must stand out from what lies right
// around it, wherever the camera puts the floor and the walls behind it.
//
// What is measured: the frame is composed twice, once with the theme's text
// colour and once with its opposite. A pixel that differs between the two
// is touched by a glyph, and how much it differs is how much the glyph
// covers it. The glyphs' body is every pixel covered at least half; the ring
// around it is every pixel no glyph touches at all that is next to (one of
// the eight neighbours of) a body pixel. Each ring pixel, as the real frame
// has it, must reach the WCAG contrast ratio of 4.5 : 1 with the text colour.

namespace {

constexpr double ReadableContrast = 4.5;

double Linear(int Channel)
{
    const double c = Channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(QRgb C)
{
    return 0.2126 * Linear(qRed(C)) + 0.7152 * Linear(qGreen(C)) + 0.0722 * Linear(qBlue(C));
}

double ContrastRatio(QRgb A, QRgb B)
{
    const double la = RelativeLuminance(A), lb = RelativeLuminance(B);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether the device pixel (X, Y), inside the picture's edge, is a ring
// pixel of glyphs drawn in an ink: no glyph touches it (Real and Opposite,
// the frame drawn in the ink's opposite, agree there) and one of its eight
// neighbours is a glyph's body, covered at least half.
bool RingPixelAt(const QImage& Real, const QImage& Opposite, int X, int Y)
{
    auto coverAt = [&](int AtX, int AtY) {
        const QRgb a = Real.pixel(AtX, AtY), b = Opposite.pixel(AtX, AtY);
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) / 255.0;
    };
    if (coverAt(X, Y) != 0.0)
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (coverAt(X + dx, Y + dy) >= 0.5)
                return true;
    return false;
}

// The camera and zoom a frame is seen with; the sheet is put out of the way
// of the texts so that nothing but the tray and the background stands
// behind them.
struct TCamera {
    const char* Name;
    double Azimuth, Elevation, Scale;
    double Ratio = 1.0;
};

struct TCase {
    bool Stone;
    TCamera Camera;
};
void PrintTo(const TCase& Case, std::ostream* Out)
{
    *Out << (Case.Stone ? "Stone" : "Classic") << "_" << Case.Camera.Name;
}

const TCamera Cameras[] = {
    {"FromAbove", 0.017453292519943295, -1.4922565104551517, 0.8},
    {"FromAboveZoomedIn", 0.017453292519943295, -1.4922565104551517, 2.0},
    {"LowAndZoomedIn", 0.6, -0.35, 2.0},
    {"LowZoomedOut", 2.2, -0.2, 0.5},
    {"TurnedHalfZoomedIn", 3.3, -1.0, 1.7},
    {"SideOnZoomedIn", 4.6, -0.6, 1.9},
    {"NearlyFlat", 5.5, -0.02, 1.4},
    {"ZoomedInAtRatioTwo", 0.9, -1.2, 2.0, 2.0},
};

std::vector<TCase> AllCases()
{
    std::vector<TCase> cases;
    for (bool stone : {false, true})
        for (const TCamera& camera : Cameras)
            cases.push_back({stone, camera});
    return cases;
}

// The text lines and die numbers a frame writes, by name, with the pixels
// each may touch.
struct TWrittenText {
    std::string Name;
    QRect Reach;
};

class TextLegibility : public ::testing::TestWithParam<TCase> {
protected:
    void SetUp() override
    {
        const TCase& c = GetParam();
        InitTestState(State, &Host, 4242);
        State.Frame.PixelRatio = c.Camera.Ratio;
        State.DataDir = QCoreApplication::applicationDirPath() + "/Data/";
        QString error;
        const auto loadTheme = c.Stone ? LoadStoneTheme : LoadClassicTheme;
        ASSERT_TRUE(loadTheme(State.Theme, State.DataDir, State.Frame, &error)) << qPrintable(error);
        State.Frame.BackBuffer = NewFramePicture(800, 600, c.Camera.Ratio);
        State.Timers.LastTick = 1000;
        TGameSetup setup;
        setup.HighestPlayerDown = 2;
        setup.Names[1] = "Annabel";
        setup.Names[2] = "Bob";
        StartGame(State, setup);
        ValueDice(State, {1, 2, 3, 4, 5}, 1);
        State.Play.ThrowPending = false;   // the throw came to rest
        // Spread over the floor, the numbers above them land on floor and walls.
        const double spots[DiceCount][2] = {{-260, -250}, {250, -240}, {0, 0}, {-240, 260}, {255, 250}};
        for (int i = 1; i <= DiceCount; ++i)
            PlaceDieAt(State, i, i, spots[i - 1][0], spots[i - 1][1]);
        State.View.Azimuth = c.Camera.Azimuth;
        State.View.Elevation = c.Camera.Elevation;
        State.View.Scale = c.Camera.Scale;
        // Off to the right, clear of the lines along the left.
        State.View.ScoreX = 740;
        State.View.ScoreY = 200;
        State.Input.KeysInUse = true;
        // The lines of a first throw at rest, the longest the game shows.
        ShowHint(State.Play, TMessageId::RollingHint);
        ShowThrowPrompt(State.Play);
        Refuse(State.Input, TRefusal::BonusTooEarly, State.Host->TickCount());   // the longest refusal line
    }

    QImage FrameIn(TColor TextColor)
    {
        State.Theme.TextColor = TextColor;
        State.Caches.ShownFrame.reset();
        Host.Now += 10;
        GameTimerTimer(State);
        return State.Frame.BackBuffer.convertToFormat(QImage::Format_RGB32);
    }

    std::vector<TWrittenText> WrittenTexts() const
    {
        const QFontMetrics metrics(GameFont(16), &State.Frame.BackBuffer);
        const int line = LineHeight, h = State.Frame.ClientH, w = State.Frame.ClientW;
        // The status lines as the frame has them: the hint above the prompt,
        // or alone on the lower line with the last record's line above it.
        const TTextLook look = TextLookOf(State);
        std::vector<TWrittenText> texts{
            {"hint", TextCellReach(metrics, {line, h - (look.Prompt.isEmpty() ? 2 : 3) * line}, look.Hint)},
            {"throw", TextCellReach(metrics, ThrowLinePlace(h), ThrowLineText(ThrowStageOf(State.Play)))}};
        if (!look.Prompt.isEmpty())
            texts.push_back({"prompt", TextCellReach(metrics, {line, h - 2 * line}, look.Prompt)});
        if (!look.Record.isEmpty())
            texts.push_back({"record", TextCellReach(metrics, {line, h - 3 * line}, look.Record)});
        // The refusal, on as many rows as its room at the top right takes.
        const std::vector<TTopRightRow> rows = TopRightRows(metrics, MessageText(State.Input.Refusal), w);
        for (std::size_t row = 0; row < rows.size(); ++row)
            texts.push_back({"refusal row " + std::to_string(row + 1), TextCellReach(metrics, rows[row].At, rows[row].Text)});
        // A Classic Game of two shows the standings where the player lines
        // stand otherwise; the one who plays is on a plate in the sheet's
        // ink, the others in the text colour.
        const TStandingsLook standings = StandingsLookOf(State.Play);
        if (standings.Shown()) {
            const QFontMetrics small(StandingsFont(), &State.Frame.BackBuffer);
            for (const TStandingCell& cell : StandingCells(standings, small))
                if (!cell.Current) {
                    texts.push_back({"standings name " + cell.Name.toStdString(), TextCellReach(small, cell.NameAt, cell.Name)});
                    texts.push_back({"standings total " + cell.Name.toStdString(), TextCellReach(small, cell.TotalAt, cell.Total)});
                }
        } else {
            texts.push_back({"player", TextCellReach(metrics, {line, line}, State.Play.PlayerNames[State.Play.CurrentPlayer])});
            texts.push_back({"kind", TextCellReach(metrics, {line, 2 * line}, "Human")});
        }
        const auto places = DieNumberPlacesOf(State, metrics);
        for (int number = 1; number <= DiceCount; ++number)
            if (places[number])
                texts.push_back({"die number " + std::to_string(number),
                                 TextCellReach(metrics, *places[number], QString::number(number))});
        return texts;
    }

    // Every ring pixel round a glyph of the text colour belongs to one of
    // the texts written (WrittenTexts) and stands out from that colour.
    void ExpectEveryTextStandsOut();

    TRecordingHost Host;
    TGameState State;
};

TEST_P(TextLegibility, EveryTextOverTheTrayStandsOutFromTheRingAroundItsGlyphs) { ExpectEveryTextStandsOut(); }

// Right after a record, over the dice it was made with, the line that tells
// it stands above the hint and stands out as the other lines do.
TEST_P(TextLegibility, TheLastRecordsLineStandsOutLikeTheOthers)
{
    State.Play.ScoreTable[catFullHouse][1] = 35;
    State.Play.Totals()[1] = 35;
    State.Play.LastRecord = {1, std::uint8_t(catFullHouse)};
    ASSERT_FALSE(TextLookOf(State).Record.isEmpty());
    ExpectEveryTextStandsOut();
}

void TextLegibility::ExpectEveryTextStandsOut()
{
    const TColor textColor = State.Theme.TextColor;
    const QImage real = FrameIn(textColor);
    const QImage opposite = FrameIn(textColor ^ 0xFFFFFF);
    const QRgb text = ToQColor(textColor).rgb();
    const double ratio = State.Frame.PixelRatio;

    // How much a glyph covers each device pixel, 0..1.
    const int w = real.width(), h = real.height();
    std::vector<double> cover(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb a = real.pixel(x, y), b = opposite.pixel(x, y);
            const int most = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
            cover[std::size_t(y) * w + x] = most / 255.0;
        }
    auto coverAt = [&](int X, int Y) { return cover[std::size_t(Y) * w + X]; };

    const std::vector<TWrittenText> texts = WrittenTexts();
    std::map<std::string, double> lowest;
    std::map<std::string, int> ringPixels;
    int strays = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (coverAt(x, y) != 0.0)
                continue;
            bool nextToBody = false;
            for (int dy = -1; dy <= 1 && !nextToBody; ++dy)
                for (int dx = -1; dx <= 1 && !nextToBody; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    nextToBody = nx >= 0 && ny >= 0 && nx < w && ny < h && coverAt(nx, ny) >= 0.5;
                }
            if (!nextToBody)
                continue;
            const QPoint logical(int(x / ratio), int(y / ratio));
            const auto owner = std::find_if(texts.begin(), texts.end(),
                                            [&](const TWrittenText& T) { return T.Reach.contains(logical); });
            if (owner == texts.end()) {
                ++strays;
                continue;
            }
            const double contrast = ContrastRatio(text, real.pixel(x, y));
            auto [it, fresh] = lowest.try_emplace(owner->Name, contrast);
            if (!fresh)
                it->second = std::min(it->second, contrast);
            ++ringPixels[owner->Name];
        }

    EXPECT_EQ(strays, 0) << "glyphs outside every text's cell";
    for (const TWrittenText& t : texts) {
        if (!QRect(0, 0, State.Frame.ClientW, State.Frame.ClientH).contains(t.Reach))
            continue;   // a die number the zoom pushed out of the window
        ASSERT_GT(ringPixels[t.Name], 0) << t.Name << " was not written";
        EXPECT_GE(lowest[t.Name], ReadableContrast) << t.Name;
    }
    std::string figures;
    for (const auto& [name, contrast] : lowest)
        figures += name + " " + std::to_string(contrast).substr(0, 5) + "; ";
    RecordProperty("LowestContrast", figures);
}

INSTANTIATE_TEST_SUITE_P(ThemesAndCameras, TextLegibility, ::testing::ValuesIn(AllCases()),
                         [](const auto& Info) {
                             return std::string(Info.param.Stone ? "Stone" : "Classic") + "_" + Info.param.Camera.Name;
                         });

// The card two players share writes each player's numbers, total and name
// in that player's ink, and the turn label names whose turn it is in it.
// Measured as above: the frame composed with the inks and with their
// opposites; each ring pixel round a glyph must reach 4.5 : 1 with the ink
// of the text it belongs to, in both themes, at one and two device pixels
// to a client pixel.
class SharedCardInks : public ::testing::TestWithParam<TThemedLook> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartSharedCardGame(State, Host, GetParam(), "Annabel", "Bartholomew"));
        // Every row taken, by turns, with one and two figures and a minus;
        // the totals as wide as a game makes them.
        for (int row = 1; row <= CategoryCount; ++row)
            State.Play.ScoreTable[row][1 + row % 2] = row % 3 == 0 ? -5 : 4 * row;
        State.Play.Totals()[1] = 252;
        State.Play.Totals()[2] = -30;
    }

    QImage FrameIn(TColor First, TColor Second)
    {
        State.Theme.ScoreColor = First;
        State.Theme.ScoreColor2 = Second;
        State.Caches.ShownFrame.reset();
        Host.Now += 10;
        GameTimerTimer(State);
        return State.Frame.BackBuffer.convertToFormat(QImage::Format_RGB32);
    }

    // Each text in a player's ink: where its rings lie, the plate's edge
    // round it (in the ink too, so its outer ring is no text's), and whose
    // ink it is.
    struct TInked {
        std::string Name;
        QRect Reach;
        int Player;
        QRect Edge;
    };
    std::vector<TInked> InkedTexts() const
    {
        using namespace ScoreSheet;
        const QFontMetrics metrics(GameFont(16), &State.Frame.BackBuffer);
        const TSheetLook sheet = SheetLookOf(State);
        const int x = sheet.ScoreX, y = sheet.ScoreY;
        std::vector<TInked> texts;
        for (int row = 1; row <= CategoryCount; ++row) {
            const int player = State.Play.ScoreTable[row][1] != EmptyCell ? 1 : 2;
            texts.push_back({"row " + std::to_string(row),
                             TextCellReach(metrics, {x + ValueLeft, y + RowTop(row)},
                                           QString::number(State.Play.ScoreTable[row][player])),
                             player, QRect()});
        }
        // The totals' columns, each up to the rule beside it.
        const int bandTop = y + TotalsBandTop - 2, bandHeight = TotalsBandBottom - TotalsBandTop + 3;
        texts.push_back({"first total", QRect(x + SharedRuleLeft + ColumnRuleWidth, bandTop, ColumnRuleLeft - SharedRuleLeft - 1, bandHeight), 1, QRect()});
        texts.push_back({"second total", QRect(x + ColumnRuleLeft + ColumnRuleWidth, bandTop, 60, bandHeight), 2, QRect()});
        const QFontMetrics names(GameFont(10), &State.Frame.BackBuffer);
        for (int player = 1; player <= 2; ++player) {
            const QRect plate = SharedNamePlate(sheet, player, names).Plate;
            texts.push_back({"name " + std::to_string(player), plate.adjusted(1, 1, -1, -1), player, plate});
        }
        const QRect label = PlateOver(metrics, {LineHeight, LineHeight}, State.Play.PlayerNames[State.Play.CurrentPlayer]);
        texts.push_back({"turn label", label.adjusted(1, 1, -1, -1), State.Play.CurrentPlayer, label});
        return texts;
    }

    TRecordingHost Host;
    TGameState State;
};

// The CIE 1976 distance of two colours in L*a*b*: about 2.3 is the least a
// person tells apart; tens are colours of their own.
double LabDistance(TColor A, TColor B)
{
    auto lab = [](TColor C) {
        const QRgb c = ToQColor(C).rgb();
        const double r = Linear(qRed(c)), g = Linear(qGreen(c)), b = Linear(qBlue(c));
        const double X = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, Y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
                     Z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
        auto f = [](double T) { return T > 0.008856 ? std::cbrt(T) : 7.787 * T + 16.0 / 116; };
        return std::array<double, 3>{116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
    };
    const auto a = lab(A), b = lab(B);
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST_P(SharedCardInks, EveryNumberTotalAndNameStandsOutInItsPlayersInk)
{
    for (int current = 1; current <= 2; ++current) {
        State.Play.CurrentPlayer = std::uint8_t(current);
        const TColor first = State.Theme.ScoreColor, second = State.Theme.ScoreColor2;
        const QImage real = FrameIn(first, second);
        const QImage opposite = FrameIn(first ^ 0xFFFFFF, second ^ 0xFFFFFF);
        FrameIn(first, second);
        const std::array<QRgb, 3> inks{0, ToQColor(first).rgb(), ToQColor(second).rgb()};
        const double ratio = State.Frame.PixelRatio;

        const int w = real.width(), h = real.height();
        const std::vector<TInked> texts = InkedTexts();
        std::map<std::string, double> lowest;
        std::map<std::string, int> ringPixels;
        int strays = 0;
        for (int y = 1; y + 1 < h; ++y)
            for (int x = 1; x + 1 < w; ++x) {
                if (!RingPixelAt(real, opposite, x, y))
                    continue;
                const QPoint logical(int(x / ratio), int(y / ratio));
                // The ring outside a plate's edge is the edge's, no text's.
                if (std::any_of(texts.begin(), texts.end(), [&](const TInked& T) {
                        return T.Edge.adjusted(-1, -1, 1, 1).contains(logical) && !T.Reach.contains(logical);
                    }))
                    continue;
                const auto owner = std::find_if(texts.begin(), texts.end(), [&](const TInked& T) { return T.Reach.contains(logical); });
                if (owner == texts.end()) {
                    ++strays;
                    continue;
                }
                const double contrast = ContrastRatio(inks[owner->Player], real.pixel(x, y));
                auto [it, fresh] = lowest.try_emplace(owner->Name, contrast);
                if (!fresh)
                    it->second = std::min(it->second, contrast);
                ++ringPixels[owner->Name];
            }
        EXPECT_EQ(strays, 0) << "ink outside every text's place, player " << current << " playing";
        for (const TInked& t : texts) {
            ASSERT_GT(ringPixels[t.Name], 0) << t.Name << " was not written";
            EXPECT_GE(lowest[t.Name], ReadableContrast) << t.Name << ", player " << current << " playing";
        }
    }
    // Two inks of their own, neither taken for the number a hover shows.
    EXPECT_GE(LabDistance(State.Theme.ScoreColor, State.Theme.ScoreColor2), 25.0);
    for (const TColor ink : {State.Theme.ScoreColor, State.Theme.ScoreColor2})
        EXPECT_GE(LabDistance(ink, State.Theme.HoverScoreColor), 25.0);
}

// The standings of a Classic Game mark the one who plays with a plate of
// the sheet's light, name and total in the sheet's ink: every ring pixel
// round those glyphs reaches 4.5 : 1 with the ink, whoever plays.
TEST_P(SharedCardInks, TheStandingsMarkTheOneWhoPlaysInAReadableInk)
{
    State.Play.ProfessionalGame = false;
    for (int current = 1; current <= 2; ++current) {
        State.Play.CurrentPlayer = std::uint8_t(current);
        const TColor ink = State.Theme.ScoreColor, second = State.Theme.ScoreColor2;
        const QImage real = FrameIn(ink, second);
        const QImage opposite = FrameIn(ink ^ 0xFFFFFF, second);
        FrameIn(ink, second);
        const std::vector<TStandingCell> cells =
            StandingCells(StandingsLookOf(State.Play), QFontMetrics(StandingsFont(), &State.Frame.BackBuffer));
        ASSERT_EQ(cells.size(), 2u);
        ASSERT_TRUE(cells[std::size_t(current - 1)].Current);
        // Inside the plate, clear of its edge, which is in the ink too.
        const QRect inside = DeviceRect(PlateAround(cells[std::size_t(current - 1)].Cell).adjusted(2, 2, -2, -2),
                                        State.Frame.PixelRatio);
        double lowest = 21.0;
        int ringPixels = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (RingPixelAt(real, opposite, x, y)) {
                    lowest = std::min(lowest, ContrastRatio(ToQColor(ink).rgb(), real.pixel(x, y)));
                    ++ringPixels;
                }
        ASSERT_GT(ringPixels, 0) << "player " << current << "'s name and total were not written in the ink";
        EXPECT_GE(lowest, ReadableContrast) << "player " << current << " playing";
    }
}

INSTANTIATE_TEST_SUITE_P(ThemesAndDensities, SharedCardInks, ::testing::ValuesIn(EveryThemedLook),
                         [](const auto& Info) { return LookName(Info.param); });

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
