// "End Game" and Ctrl+E ask before they end a game, which the records will
// not keep: No keeps the game exactly as it was, Yes ends it as the button
// always did, and while the question is up the computer takes no step.

#include "app/EndGameQuestion.h"
#include "app/MainForm.h"
#include "app/RecordsFile.h"
#include "controls/PushButton.h"
#include "rules/ComputerPace.h"
#include "support/FixtureData.h"
#include "support/OpenQuestion.h"
#include "support/TestState.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using TAction = std::function<void(TMainForm&)>;

void PressKey(QWidget* Target, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, Key, Modifiers);
    QApplication::sendEvent(Target, &press);
}

struct TWay {
    const char* What;
    TAction Do;
};

// The ways to ask: End Game's button, and its key wherever the focus is.
const TWay Askings[] = {
    {"the button", [](TMainForm& F) { F.EndGame->click(); }},
    {"Ctrl+E", [](TMainForm& F) { PressKey(&F, Qt::Key_E, Qt::ControlModifier); }},
    {"Ctrl+E on a push button", [](TMainForm& F) { PressKey(F.RollAgain, Qt::Key_E, Qt::ControlModifier); }},
};

const TWay Noes[] = {
    {"Escape", [](TMainForm& F) { PressInQuestion(F, Qt::Key_Escape); }},
    {"N", [](TMainForm& F) { PressInQuestion(F, Qt::Key_N); }},
    {"Tab to No, then Enter", [](TMainForm& F) {
         PressInQuestion(F, Qt::Key_Tab);
         PressInQuestion(F, Qt::Key_Return);
     }},
    {"a click on No", [](TMainForm& F) { ClickInQuestion(F, QMessageBox::No); }},
    {"closing the box", [](TMainForm& F) { OpenQuestion(F)->close(); }},
};

const TWay Yeses[] = {
    {"Enter", [](TMainForm& F) { PressInQuestion(F, Qt::Key_Return); }},
    {"Y", [](TMainForm& F) { PressInQuestion(F, Qt::Key_Y); }},
    {"Tab there and back, then Space", [](TMainForm& F) {
         PressInQuestion(F, Qt::Key_Tab);
         PressInQuestion(F, Qt::Key_Backtab);
         PressInQuestion(F, Qt::Key_Space);
         QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
         QApplication::sendEvent(OpenQuestion(F)->focusWidget(), &release);
     }},
    {"a click on Yes", [](TMainForm& F) { ClickInQuestion(F, QMessageBox::Yes); }},
};

class EndGameQuestionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Home.isValid() && Data.isValid());
        DataDir = WriteFixtureData(Data.path());
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A window with a classic game of one player in play, a person or the
    // computer; the game's clock is Clock, stepped by the tests.
    std::unique_ptr<TMainForm> FormInPlay(bool Computer = false)
    {
        auto form = std::make_unique<TMainForm>(QSize(1024, 768));
        form->State.DataDir = DataDir;
        form->ReportError = [this](const QString& Message) { Errors << Message; };
        form->ReportNotice = [](const QString&) {};
        form->SettingsPath = Home.path() + "/Ivel/Quintor.ini";
        form->RecordsPath = RecordsPath();
        form->GameSavePath.clear();
        form->show();
        form->FormActivate();
        form->State.Host = &Clock;
        form->State.Menu.MenuScreen = msClassicSetup;
        form->RunMenuTick();
        form->State.Menu.Setup.HighestPlayerDown = 1;
        form->State.Menu.Setup.AutoDown[1] = Computer;
        const TRect start = MenuLayoutOf(form->State).Rect(miStartGame);
        form->State.Input.MouseX = start.Left;
        form->State.Input.MouseY = start.Top;
        form->FormClick();
        EXPECT_TRUE(form->State.Timers.GameTimer.Enabled && !form->State.Play.GameOver);
        EXPECT_EQ(form->State.Play.IsComputer[1], Computer);
        return form;
    }
    // The window's game ticks on until its dice are at rest.
    void TickToRest(TMainForm& Form)
    {
        for (int tick = 0; tick < 5000 && !(Form.State.Play.DiceAtRest && Form.State.Play.ScoresEvaluated); ++tick) {
            Clock.Now += FrameIntervalMs;
            Form.GameTimerTimer();
        }
        ASSERT_TRUE(Form.State.Play.DiceAtRest);
    }
    // The computer's delay timer fires, as it would when its pause is over.
    static void DelayRunsOut(TMainForm& Form)
    {
        ASSERT_TRUE(Form.DelayTimer.isActive());
        ASSERT_TRUE(QMetaObject::invokeMethod(&Form.DelayTimer, "timeout"));
    }
    QString RecordsPath() const { return Home.path() + "/data/records.json"; }

    QTemporaryDir Home, Data;
    QString DataDir;
    QStringList Errors;
    TRecordingHost Clock;
};

TEST_F(EndGameQuestionTest, TheButtonAndCtrlEAskAndEveryNoKeepsTheCardTheDiceAndTheTurn)
{
    auto form = FormInPlay();
    // A throw made and at rest, a die held: there is something to keep.
    form->State.Input.MouseX = 400;
    form->State.Input.MouseY = 300;
    form->FormClick();
    TickToRest(*form);
    PressKey(form.get(), Qt::Key_1);
    ASSERT_FALSE(form->State.Play.ThrowPending);
    ASSERT_EQ(form->State.Play.HeldCount, 1);
    for (const TWay& ask : Askings)
        for (const TWay& no : Noes) {
            SCOPED_TRACE(std::string(ask.What) + ", then " + no.What);
            const TGameInPlay before = form->State.Play;
            ASSERT_EQ(OpenQuestion(*form), nullptr);
            ask.Do(*form);
            QMessageBox* question = OpenQuestion(*form);
            ASSERT_NE(question, nullptr) << "the game ended without asking";
            EXPECT_EQ(question->text(), EndGameTexts().Question);
            EXPECT_EQ(question->text(), "End this game? It will not be recorded.");
            EXPECT_FALSE(form->State.Play.GameOver);
            no.Do(*form);
            EXPECT_EQ(OpenQuestion(*form), nullptr);
            EXPECT_EQ(form->State.Play, before);
            EXPECT_TRUE(form->EndGame->isVisible());
        }
    EXPECT_FALSE(QFileInfo::exists(RecordsPath()));
}

TEST_F(EndGameQuestionTest, EveryYesEndsTheGameAsTheButtonDidWithoutRecordingIt)
{
    for (const TWay& ask : Askings)
        for (const TWay& yes : Yeses) {
            SCOPED_TRACE(std::string(ask.What) + ", then " + yes.What);
            auto form = FormInPlay();
            const TGameInPlay before = form->State.Play;
            ask.Do(*form);
            ASSERT_NE(OpenQuestion(*form), nullptr);
            yes.Do(*form);
            EXPECT_EQ(OpenQuestion(*form), nullptr);
            EXPECT_TRUE(form->State.Play.GameOver) << "the results are shown";
            EXPECT_FALSE(form->EndGame->isVisible() || form->RollAgain->isVisible() || form->Advice->isVisible());
            EXPECT_EQ(form->State.Play.ScoreTable, before.ScoreTable);
            EXPECT_FALSE(form->State.Records.FinishedGame.has_value());
            EXPECT_FALSE(QFileInfo::exists(RecordsPath())) << "a game ended early is not recorded";
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// The computer's pause is held while the question is up: a delay that runs
// out then is no step, dice in flight still land, and after No the step
// comes when the pause, counted afresh, runs out.
TEST_F(EndGameQuestionTest, TheComputerTakesNoStepWhileAskedAndGoesOnAfterNo)
{
    auto form = FormInPlay(true);
    ASSERT_TRUE(form->State.Play.ThrowPending);
    ASSERT_EQ(form->State.Timers.DelayTimer.Tag, cmLaunchThrow);
    form->EndGame->click();
    ASSERT_NE(OpenQuestion(*form), nullptr);
    const TGameInPlay waiting = form->State.Play;
    DelayRunsOut(*form);
    EXPECT_EQ(form->State.Play, waiting) << "the computer threw while asked";
    PressInQuestion(*form, Qt::Key_Escape);
    DelayRunsOut(*form);
    EXPECT_FALSE(form->State.Play.ThrowPending) << "the computer's throw comes after No";

    // Asked while the dice fly: they land, and the decision waits.
    ASSERT_FALSE(form->State.Play.DiceAtRest);
    PressKey(form.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_NE(OpenQuestion(*form), nullptr);
    TickToRest(*form);
    ASSERT_EQ(form->State.Timers.DelayTimer.Tag, cmDecide);
    const TGameInPlay landed = form->State.Play;
    DelayRunsOut(*form);
    EXPECT_EQ(form->State.Play, landed) << "the computer decided while asked";
    PressInQuestion(*form, Qt::Key_Y);
    EXPECT_TRUE(form->State.Play.GameOver);
    EXPECT_FALSE(form->DelayTimer.isActive()) << "no step comes after the end";
}

// The question waits on no other: a window closed with it open ends no game
// and goes without the box reaching into it.
TEST_F(EndGameQuestionTest, AWindowClosedWhileAskingEndsNothing)
{
    auto form = FormInPlay();
    form->EndGame->click();
    ASSERT_NE(OpenQuestion(*form), nullptr);
    form->close();
    PressInQuestion(*form, Qt::Key_Y);
    EXPECT_FALSE(form->State.Play.GameOver);

    auto another = FormInPlay();
    another->EndGame->click();
    ASSERT_NE(OpenQuestion(*another), nullptr);
    another.reset();   // the box goes with its window, unanswered
}

// With the card full the game is recorded however it ends: End Game asks
// nothing and ends it, as the passing turn would a moment later.
TEST_F(EndGameQuestionTest, AFullCardEndsWithoutAskingAndIsRecorded)
{
    auto form = FormInPlay();
    for (int c = 1; c <= CategoryCount; ++c)
        form->State.Play.ScoreTable[c][1] = 0;
    form->EndGame->click();
    EXPECT_EQ(OpenQuestion(*form), nullptr);
    EXPECT_TRUE(form->State.Play.GameOver);
    EXPECT_EQ(ReadRecordsFile(RecordsPath()).Records.Players.size(), 1u);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
