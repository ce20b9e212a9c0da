#include "app/Languages.h"
#include "dice/Dice.h"
#include "game/Fonts.h"
#include "rules/Advice.h"
#include "rules/GameFlow.h"
#include "rules/HeadlessTick.h"
#include "rules/SavedGame.h"
#include "rules/SavedGameFormat.h"
#include "scene/FrameTick.h"
#include "scene/ShownFrame.h"
#include "support/PlainPictures.h"
#include "support/QtPrinters.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <gtest/gtest.h>

// The status lines, the refusal and the advice are kept as what they say
// and written in the language in force when a frame is drawn: a game saved
// in one language goes on in another, and a change of language rewrites the
// lines already on screen. Each is checked against the same game played in
// the other language from the start, to the pixel.

namespace {

const QString EnglishRollingHint = "Drag mouse to rotate screen, hold down Ctrl button to scale.";
const QString EnglishFirstThrowPrompt =
    "Click on the dice you want to hold and click \"Roll Again\" button, or record your score.";

// A table with pictures enough to draw its frames.
struct TTable {
    TTable()
    {
        InitTestState(State, &Host);
        ApplyClassicColours(State);
        ApplyPlainPictures(State);
    }

    // Two people; the first has thrown and the dice rest.
    void StartAndThrow()
    {
        TGameSetup setup;
        setup.HighestPlayerDown = 2;
        setup.Names = {QString(), "Ann", "Bob", "Cy", "Di", "Ed"};
        State.Menu.MenuScreen = msClassicSetup;
        StartGame(State, setup);
        GameClick(State);
        for (int tick = 0; tick < 100000 && (tick == 0 || !State.Play.DiceAtRest); ++tick)
            HeadlessTick(State.Play, State.Timers.DelayTimer);
        ASSERT_TRUE(State.Play.DiceAtRest && State.Play.ScoresEvaluated);
    }

    const QImage& Frame()
    {
        Host.Now += FrameIntervalMs;
        GameTimerTimer(State);
        return State.Frame.BackBuffer;
    }

    TRecordingHost Host;
    TGameState State;
};

class StatusLines : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BuiltInTranslations().contains("de")); }
    void TearDown() override { UseTranslation(QString()); }
};

TEST_F(StatusLines, AGameSavedInGermanGoesOnInTheLanguageInForce)
{
    ASSERT_TRUE(UseTranslation("de"));
    TTable german;
    german.StartAndThrow();
    const TTextLook germanLook = TextLookOf(german.State);
    ASSERT_NE(germanLook.Hint, EnglishRollingHint) << "German is in force";
    ASSERT_FALSE(germanLook.Prompt.isEmpty());
    const QByteArray file = EncodeSavedGame(SavedGameOf(german.State.Play, german.State.View, german.State.Timers.DelayTimer));

    ASSERT_TRUE(UseTranslation(QString()));
    const TSavedGameRead read = DecodeSavedGame(file);
    ASSERT_TRUE(read.Game) << read.Problem.toStdString();
    TTable continued, english;
    ContinueSavedGame(continued.State, *read.Game);
    english.StartAndThrow();
    english.State.Timers.LastTick = 0;   // as a continued game's clock starts

    const QImage& shown = continued.Frame();
    EXPECT_EQ(TextLookOf(continued.State).Hint, EnglishRollingHint);
    EXPECT_EQ(TextLookOf(continued.State).Prompt, EnglishFirstThrowPrompt);
    EXPECT_TRUE(shown == english.Frame()) << "the frame of the game played in English from the start";
}

// The language changes between two frames of a game in play, with advice
// and then a refusal on show: the next frame writes every line in the new
// language, as a game played in it from the start shows them.
TEST_F(StatusLines, ALanguageChangeRewritesTheLinesOnScreenAtOnce)
{
    TTable changed, german;
    changed.StartAndThrow();
    AskForAdvice(changed.State);
    ASSERT_TRUE(changed.State.Advice.Shown());
    const QImage englishFrame = changed.Frame();

    ASSERT_TRUE(UseTranslation("de"));
    german.StartAndThrow();
    AskForAdvice(german.State);
    const TTextLook germanLook = TextLookOf(german.State);
    ASSERT_NE(germanLook.Hint, EnglishRollingHint);
    const QImage changedFrame = changed.Frame();
    EXPECT_EQ(TextLookOf(changed.State).Hint, germanLook.Hint);
    EXPECT_EQ(TextLookOf(changed.State).Prompt, germanLook.Prompt);
    EXPECT_EQ(TextLookOf(changed.State).Refusal, germanLook.Refusal) << "the advice";
    EXPECT_FALSE(changedFrame == englishFrame);
    EXPECT_TRUE(changedFrame == german.Frame()) << "hint, prompt and advice in German";

    // A refusal said in English, then the language changes while it shows.
    ASSERT_TRUE(UseTranslation(QString()));
    RollAgainClick(changed.State);   // no die held
    ASSERT_TRUE(changed.State.Input.Refusal.Says());
    changed.Frame();
    ASSERT_TRUE(UseTranslation("de"));
    RollAgainClick(german.State);
    const QImage refusedFrame = changed.Frame();
    EXPECT_EQ(TextLookOf(changed.State).Refusal, TextLookOf(german.State).Refusal);
    EXPECT_NE(TextLookOf(changed.State).Refusal, QString::fromUtf8("Hold one to four dice first."));
    EXPECT_TRUE(refusedFrame == german.Frame()) << "the refusal in German";
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
