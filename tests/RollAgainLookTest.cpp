// Roll Again in the window looks disabled once the turn has no throw left,
// and a press still says why it throws nothing.

#include "app/MainForm.h"
#include "controls/PushButton.h"
#include "rules/GameFlow.h"
#include "scene/ShownFrame.h"
#include "support/FixtureData.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a real main form on fixture data in a two-player game. Tests write the turn's fields
// straight into the game state, then call SyncWithState so that the button takes on the look that
// follows from them.
class RollAgainLook : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Config.isValid() && Data.isValid());
        Form = std::make_unique<TMainForm>(QSize(1024, 768));
        Form->State.DataDir = WriteFixtureData(Data.path());
        Form->ReportError = [](const QString&) {};
        Form->SettingsPath = Config.path() + "/Ivel/Quintor.ini";
        Form->WritesSettings = false;
        Form->FormActivate();
        TGameSetup setup;
        setup.HighestPlayerDown = 2;
        StartGame(Form->State, setup);
        Form->SyncWithState();
    }

    TGameInPlay& Play() { return Form->State.Play; }

    // Declared before Form, so the form is destroyed first, while both temporary folders still
    // exist.
    QTemporaryDir Config, Data;
    std::unique_ptr<TMainForm> Form;
};

TEST_F(RollAgainLook, LooksDisabledExactlyWhenNoThrowIsLeft)
{
    TPushButton& button = *Form->RollAgain;
    ASSERT_FALSE(button.isHidden()) << "Roll Again stands in play";
    const struct {
        const char* Name;
        // Unavailable follows Rerolled && (ThirdThrow || !ExtraLeft): the second row has no extra
        // throw but Rerolled is false, so the button stays available; the fourth has Rerolled true
        // and no extra throw, so it does not.
        bool Rerolled, ThirdThrow, ExtraLeft, Unavailable;
    } cases[] = {
        {"first throw", false, false, true, false},
        {"first throw, extra throw used", false, false, false, false},
        {"second throw, extra throw left", true, false, true, false},
        {"second throw, extra throw used", true, false, false, true},
        {"extra throw", true, true, false, true},
    };
    for (const auto& c : cases) {
        Play().Rerolled = c.Rerolled;
        Play().ThirdThrow = c.ThirdThrow;
        Play().ExtraRollLeft[1] = c.ExtraLeft;
        Play().ExtraRollLeft[2] = true;   // the other player's is not this turn's
        Form->SyncWithState();
        EXPECT_EQ(button.Unavailable(), c.Unavailable) << c.Name;
        EXPECT_EQ(button.State() == TPushButton::bsDisabled, c.Unavailable) << c.Name;
        // Only the look changes: Qt's click() does nothing on a disabled button, so a really
        // disabled one could not answer the press.
        EXPECT_TRUE(button.isEnabled()) << c.Name;
    }
}

TEST_F(RollAgainLook, APressWithNoThrowLeftStillSaysWhy)
{
    Play().Rerolled = true;
    Play().ExtraRollLeft[1] = false;
    Form->SyncWithState();
    ASSERT_TRUE(Form->RollAgain->Unavailable());
    // Empty before the press, so a refusal found afterwards comes from the click.
    ASSERT_TRUE(TextLookOf(Form->State).Refusal.isEmpty());
    const TGameInPlay before = Play();
    Form->RollAgain->setFocus();
    Form->RollAgain->click();
    EXPECT_FALSE(TextLookOf(Form->State).Refusal.isEmpty()) << "the refusal line says why";
    EXPECT_TRUE(Play() == before) << "and nothing is thrown";

    // The next player's turn has its throws again.
    Play().CurrentPlayer = 2;
    // Clearing Rerolled is enough here; player 2's extra throw is left as StartGame set it.
    Play().Rerolled = false;
    Form->SyncWithState();
    EXPECT_FALSE(Form->RollAgain->Unavailable());
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before the fixture constructs its first widget.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
