// The line beside End Game says which of the turn's throws the dice show and
// whether the player still has the once-per-game extra throw.

#include "rules/GameFlow.h"
#include "rules/ThrowStage.h"
#include "scene/FrameTick.h"
#include "scene/ShownFrame.h"
#include "scene/ThrowLine.h"
#include "support/PlainPictures.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

struct TStageCase {
    const char* Name;
    bool Rerolled, ThirdThrow, ExtraLeft;
    const char* Line;
    bool RethrowLeft;
};

const TStageCase StageCases[] = {
    {"FirstThrowExtraLeft", false, false, true, "Throw 1 of 2 · extra throw left", true},
    {"FirstThrowExtraUsed", false, false, false, "Throw 1 of 2", true},
    {"SecondThrowExtraLeft", true, false, true, "Throw 2 of 2 · extra throw left", true},
    {"SecondThrowExtraUsed", true, false, false, "Throw 2 of 2", false},
    {"ExtraThrow", true, true, false, "Extra throw", false},
};

class ThrowLine : public ::testing::TestWithParam<TStageCase> {};

TEST_P(ThrowLine, SaysTheThrowAndWhetherTheExtraThrowIsLeft)
{
    const TStageCase& c = GetParam();
    TGameInPlay play;
    play.CurrentPlayer = 2;
    play.Rerolled = c.Rerolled;
    play.ThirdThrow = c.ThirdThrow;
    play.ExtraRollLeft[2] = c.ExtraLeft;
    play.ExtraRollLeft[1] = !c.ExtraLeft;   // the other player's extra throw is not this turn's
    EXPECT_EQ(ThrowLineText(ThrowStageOf(play)), QString::fromUtf8(c.Line));
    EXPECT_EQ(RethrowLeft(play), c.RethrowLeft);
}

INSTANTIATE_TEST_SUITE_P(Stages, ThrowLine, ::testing::ValuesIn(StageCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class ThrowLineInPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State, &Host);
        ApplyPlainPictures(State);
        TGameSetup setup;
        setup.HighestPlayerDown = 2;
        StartGame(State, setup);
    }
    QString Line() const { return TextLookOf(State).Throw; }

    TRecordingHost Host;
    TGameState State;
};

// A turn as the game plays it: the line follows each throw, the extra throw
// once taken is gone for the rest of the game, and each player has one.
TEST_F(ThrowLineInPlay, FollowsTheTurnsThrowsThroughTheGame)
{
    EXPECT_EQ(Line(), QString::fromUtf8("Throw 1 of 2 · extra throw left")) << "laid out for the first throw";
    LaunchThrow(State.Play);
    EXPECT_EQ(Line(), QString::fromUtf8("Throw 1 of 2 · extra throw left"));
    RethrowDice(State.Play, State.Random);
    EXPECT_EQ(Line(), QString::fromUtf8("Throw 2 of 2 · extra throw left"));
    RethrowDice(State.Play, State.Random);
    EXPECT_EQ(Line(), "Extra throw");
    EXPECT_FALSE(RethrowLeft(State.Play));

    State.Play.CurrentPlayer = 2;
    NewTurnThrow(State.Play, State.Random);
    EXPECT_EQ(Line(), QString::fromUtf8("Throw 1 of 2 · extra throw left")) << "the second player's is still there";
    State.Play.CurrentPlayer = 1;
    NewTurnThrow(State.Play, State.Random);
    EXPECT_EQ(Line(), "Throw 1 of 2");
    RethrowDice(State.Play, State.Random);
    EXPECT_EQ(Line(), "Throw 2 of 2");
    EXPECT_FALSE(RethrowLeft(State.Play));
}

// The line is written in the text colour beside End Game, and a frame that
// changes nothing else repaints its band alone.
TEST_F(ThrowLineInPlay, IsWrittenBesideEndGameAndRepaintsItsBandAlone)
{
    const QRgb text = ToQColor(State.Theme.TextColor).rgb();
    const QRect band = ThrowLineBand(State.Frame.ClientW, State.Frame.ClientH);
    const QPoint at = ThrowLinePlace(State.Frame.ClientH);
    GameTimerTimer(State);
    int inBand = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = at.x(); x < at.x() + 200; ++x)
            inBand += (State.Frame.BackBuffer.pixel(x, y) & 0xFFFFFF) == (text & 0xFFFFFF);
    EXPECT_GT(inBand, 100) << "the line's glyphs";

    RethrowDice(State.Play, State.Random);
    const TShownFrame::TTrayFrame* shown = CacheOf(State.Caches.ShownFrame).Tray();
    ASSERT_NE(shown, nullptr);
    TShownFrame::TTrayFrame next = *shown;
    next.Texts.Throw = TextLookOf(State).Throw;
    ASSERT_NE(next.Texts.Throw, shown->Texts.Throw);
    EXPECT_EQ(ChangedArea(shown, next, LineHeight), QRegion(band));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
