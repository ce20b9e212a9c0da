#include "app/AccessibleTexts.h"
#include "app/MainForm.h"
#include "controls/ImageButton.h"
#include "rules/MessageText.h"
#include "rules/Refusal.h"
#include "rules/ResultsTable.h"
#include "scene/ResultsReview.h"
#include "scene/ShownFrame.h"
#include "scene/DieNumbers.h"
#include "scene/MenuLayout.h"
#include "support/FixtureData.h"
#include "support/ShownWindow.h"
#include "support/TestState.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The window as a screen reader finds it, started with the fixture's
// pictures and the test's clock.
class AccessibleGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Config.isValid() && Data.isValid());
        Form = ShowGameWindow(Config.path(), Data.path(), Clock);
        ASSERT_FALSE(Form->StartUpFailed());
        Form->RunMenuTick();
    }

    QAccessibleInterface* Window() const { return QAccessible::queryAccessibleInterface(Form.get()); }

    std::vector<QAccessibleInterface*> Children() const
    {
        std::vector<QAccessibleInterface*> children;
        for (int i = 0; i < Window()->childCount(); ++i)
            children.push_back(Window()->child(i));
        return children;
    }

    QAccessibleInterface* Find(QAccessible::Role Role, const QString& Name) const
    {
        for (QAccessibleInterface* child : Children())
            if (child && child->role() == Role && child->text(QAccessible::Name) == Name)
                return child;
        return nullptr;
    }

    static void Act(QAccessibleInterface* Object, const QString& Action)
    {
        ASSERT_TRUE(Object && Object->actionInterface());
        ASSERT_TRUE(Object->actionInterface()->actionNames().contains(Action)) << Action.toStdString();
        Object->actionInterface()->doAction(Action);
    }

    void ShowScreen(TMenuScreen Screen)
    {
        Form->State.Menu.MenuScreen = Screen;
        Form->RunMenuTick();
    }

    // Starts a classic game of one person by the screen reader's presses.
    void StartOnePersonGame()
    {
        Act(Find(QAccessible::Button, QCoreApplication::translate("Menu", "Classic Game")), QAccessibleActionInterface::pressAction());
        ASSERT_EQ(Form->State.Menu.MenuScreen, msClassicSetup);
        Form->State.Random.Seed(2024);
        Act(Find(QAccessible::Button, QCoreApplication::translate("Menu", "Start Game")), QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(Form->State.Timers.GameTimer.Enabled && !Form->State.Timers.ScrTimer.Enabled);
        ASSERT_EQ(Form->State.Play.PlayerCount, 1);
    }

    // The game's ticks until the dice rest and are valued.
    void RunToRest()
    {
        for (int tick = 0; tick < 20000 && !(Form->State.Play.DiceAtRest && Form->State.Play.ScoresEvaluated); ++tick) {
            Clock.Now += 10;
            Form->GameTimerTimer();
        }
        ASSERT_TRUE(Form->State.Play.DiceAtRest && Form->State.Play.ScoresEvaluated);
    }

    QAccessibleInterface* Tray() const { return Find(QAccessible::Button, TrayName()); }
    QAccessibleTableInterface* Card() const
    {
        for (QAccessibleInterface* child : Children())
            if (child->role() == QAccessible::Table)
                return child->tableInterface();
        return nullptr;
    }
    QAccessibleInterface* Die(int Number) const
    {
        for (QAccessibleInterface* child : Children())
            if (child->role() == QAccessible::CheckBox
                && child->text(QAccessible::Name).startsWith(DieName(Number, 1, TDieShown::Face).section(' ', 0, 1)))
                return child;
        return nullptr;
    }

    QTemporaryDir Config, Data;
    TRecordingHost Clock;
    std::unique_ptr<TMainForm> Form;
};

// The results read their review: the losses over the table and the line
// that turns to a person's costliest decisions, which stand in the table's
// place, as the C key turns them.
TEST_F(AccessibleGame, TheResultsReadTheReviewAndTurnItsPages)
{
    StartOnePersonGame();
    TGameInPlay& play = Form->State.Play;
    for (int c = 1; c < TotalsRow; ++c)
        play.ScoreTable[c][1] = 5;
    play.Totals()[1] = 60;
    TReviewedDecision decision{1, 3, 1, {0, 1, 1, 2, 6, 6}, {}, {}, 4.5};
    decision.Done.Category = catSixes;
    decision.Best.Category = catOnes;
    play.Review.push_back(decision);
    ShowResults(Form->State);
    Form->GameTimerTimer();

    const TResultsReview table = ResultsReviewOf(Form->State);
    ASSERT_TRUE(table.Shown());
    EXPECT_NE(Find(QAccessible::StaticText, table.Losses), nullptr) << table.Losses.toStdString();
    QAccessibleInterface* turn = Find(QAccessible::Button, table.Switch);
    ASSERT_NE(turn, nullptr);
    EXPECT_NE(Card(), nullptr);

    Act(turn, QAccessibleActionInterface::pressAction());
    const TResultsReview page = ResultsReviewOf(Form->State);
    EXPECT_EQ(page.Page, 1);
    EXPECT_EQ(Card(), nullptr) << "the decisions stand in the table's place";
    EXPECT_NE(Find(QAccessible::StaticText, page.Costliest.join('\n')), nullptr);

    turn = Find(QAccessible::Button, page.Switch);
    Act(turn, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ResultsReviewOf(Form->State).Page, 0);
    EXPECT_NE(Card(), nullptr);
}

// Without a review, who won is read from its own line over the table.
TEST_F(AccessibleGame, TheResultsReadWhoWon)
{
    StartOnePersonGame();
    TGameInPlay& play = Form->State.Play;
    play.PlayerCount = 2;
    play.PlayerNames[2] = "Ben";
    play.IsComputer[2] = true;
    for (int c = 1; c < TotalsRow; ++c)
        play.ScoreTable[c][1] = play.ScoreTable[c][2] = 5;
    play.Totals()[1] = 60;
    play.Totals()[2] = 70;
    play.Review.clear();
    ShowResults(Form->State);
    Form->GameTimerTimer();
    const QString winner = ResultsLookOf(Form->State, QImage()).WinnerLine;
    ASSERT_TRUE(winner.contains("Ben")) << winner.toStdString();
    EXPECT_NE(Find(QAccessible::StaticText, winner), nullptr);
}

// In a game of several the standings are read: every name and total, and
// whose turn it is.
TEST_F(AccessibleGame, TheStandingsAreRead)
{
    StartOnePersonGame();
    TGameInPlay& play = Form->State.Play;
    play.PlayerCount = 3;
    play.PlayerNames = {QString(), "Anna", "Ben", "Carl"};
    play.Totals() = {0, 20, 28, 0, 0, 0};
    play.CurrentPlayer = 2;
    Form->GameTimerTimer();
    const QString standings = StandingsText(StandingsLookOf(play));
    EXPECT_TRUE(standings.contains("Ben 28, playing")) << standings.toStdString();
    EXPECT_NE(Find(QAccessible::StaticText, standings), nullptr) << standings.toStdString();
}

// In a window of another size the drawn things stand where they are drawn,
// at the scene's place and scale, as the controls over it do; and so the
// set-up screen's items and boxes keep their order.
TEST_F(AccessibleGame, ThingsStandWhereTheyAreDrawnInAWindowOfAnySize)
{
    Form->resize(1111, 777);
    ASSERT_EQ(Form->size(), QSize(1111, 777));
    Form->ScreenChanged();
    Form->RunMenuTick();
    QAccessibleInterface* classic = Find(QAccessible::Button, QCoreApplication::translate("Menu", "Classic Game"));
    ASSERT_NE(classic, nullptr);
    const QRect shown = classic->rect();
    const TRect drawn = MenuLayoutOf(Form->State).Rect(miClassicGame);
    const QRect expected = Form->SceneFit().ControlRect(QRect(QPoint(drawn.Left, drawn.Top), QPoint(drawn.Right - 1, drawn.Bottom - 1)));
    EXPECT_EQ(shown, QRect(Form->mapToGlobal(expected.topLeft()), expected.size()));
    EXPECT_GT(shown.width(), drawn.Right - drawn.Left) << "the scene is drawn larger than at 100 %";

    ShowScreen(msClassicSetup);
    const auto centreOf = [](QAccessibleInterface* Thing) { return Thing->rect().center(); };
    QAccessibleInterface* start = Find(QAccessible::Button, QCoreApplication::translate("Menu", "Start Game"));
    QAccessibleInterface* seat = Find(QAccessible::CheckBox, QCoreApplication::translate("SetUp", "Player 5"));
    ASSERT_TRUE(start && seat);
    EXPECT_GT(centreOf(start).y(), centreOf(seat).y()) << "Start Game stands under the last seat, as it is drawn";
    const std::vector<QAccessibleInterface*> children = Children();
    EXPECT_GT(std::find(children.begin(), children.end(), start) - children.begin(),
              std::find(children.begin(), children.end(), seat) - children.begin());
}

TEST_F(AccessibleGame, TheWindowIsAFrameNamedQuintor)
{
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->role(), QAccessible::Window);
    EXPECT_EQ(Window()->text(QAccessible::Name), QStringLiteral("Quintor"));
}

// On every menu screen each item drawn is a push button named by its text,
// each control shown is there, and nothing hidden is.
TEST_F(AccessibleGame, EveryMenuScreenShowsItsItemsAndShownControlsOnly)
{
    for (TMenuScreen screen : {msMain, msClassicSetup, msProfessionalSetup, msOptions, msAbout, msRecords}) {
        SCOPED_TRACE(int(screen));
        ShowScreen(screen);
        const std::vector<QAccessibleInterface*> children = Children();
        const TMenuLayout menu = MenuLayoutOf(Form->State);
        for (int item = miBack; item <= MenuItemCount; ++item) {
            if (!menu.Shown(item) || IsWindowSizeItem(item))
                continue;
            const long named = std::count_if(children.begin(), children.end(), [&](QAccessibleInterface* Child) {
                return Child->role() == QAccessible::Button && Child->text(QAccessible::Name) == menu.Items[item].Text;
            });
            EXPECT_EQ(named, 1) << menu.Items[item].Text.toStdString();
        }
        for (QAccessibleInterface* child : children)
            EXPECT_FALSE(child->state().invisible) << child->text(QAccessible::Name).toStdString();
        for (QWidget* control : Form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool listed = std::find(children.begin(), children.end(), QAccessible::queryAccessibleInterface(control))
                                != children.end();
            EXPECT_EQ(listed, control->isVisible()) << control->metaObject()->className() << " "
                                                    << control->accessibleName().toStdString();
        }
    }
}

// The picture boxes are check boxes (radio buttons where they share a
// group) named by the caption beside them, checked while down; the name
// boxes and the computer switches are named for their seat.
TEST_F(AccessibleGame, TheSetUpAndOptionsBoxesAreNamedAndChecked)
{
    ShowScreen(msClassicSetup);
    const auto seat = [this](int Row) {
        return Find(QAccessible::CheckBox, QCoreApplication::translate("SetUp", "Player %1").arg(Row));
    };
    ASSERT_TRUE(seat(1) && seat(2) && seat(3));
    EXPECT_TRUE(seat(1)->state().checked);
    EXPECT_FALSE(seat(2)->state().checked);
    EXPECT_NE(Find(QAccessible::EditableText, NameBoxName(3)), nullptr);
    QAccessibleInterface* computer = Find(QAccessible::CheckBox, ComputerSwitchName(3));
    ASSERT_NE(computer, nullptr);
    EXPECT_FALSE(computer->state().checked);

    // A press does what a click does: the third player cannot join before
    // the second; then three players, and the computer for the third.
    Act(seat(3), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Form->State.Menu.Setup.HighestPlayerDown, 1);
    EXPECT_FALSE(seat(3)->state().checked);
    Act(seat(2), QAccessibleActionInterface::toggleAction());
    Act(seat(3), QAccessibleActionInterface::toggleAction());
    Act(computer, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Form->State.Menu.Setup.HighestPlayerDown, 3);
    EXPECT_TRUE(Form->State.Menu.Setup.AutoDown[3]);
    EXPECT_TRUE(seat(2)->state().checked && seat(3)->state().checked);
    EXPECT_TRUE(computer->state().checked);

    // The Expert box comes with the computer switch that is down, and a
    // press makes that computer the expert.
    QAccessibleInterface* expert = Find(QAccessible::CheckBox, ExpertSwitchName(3));
    ASSERT_NE(expert, nullptr);
    EXPECT_EQ(Find(QAccessible::CheckBox, ExpertSwitchName(2)), nullptr);
    Act(expert, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(Form->State.Menu.Setup.ExpertDown[3]);
    EXPECT_TRUE(expert->state().checked);

    ShowScreen(msOptions);
    QAccessibleInterface* classic = Find(QAccessible::RadioButton, QCoreApplication::translate("Options", "Classic"));
    QAccessibleInterface* stone = Find(QAccessible::RadioButton, QCoreApplication::translate("Options", "Stone"));
    ASSERT_TRUE(classic && stone);
    EXPECT_NE(classic->state().checked, stone->state().checked);
    EXPECT_EQ(classic->state().checked, Form->State.Theme.ClassicTheme);
    EXPECT_NE(Find(QAccessible::CheckBox, QCoreApplication::translate("Options", "Play Sounds")), nullptr);
}

// The game screen: the tray throws, the dice say their faces and hold by
// their action, the card previews the dice and records by its cells, all
// as the keys and clicks do.
TEST_F(AccessibleGame, TheDiceTheTrayAndTheCardPlayATurn)
{
    StartOnePersonGame();
    ASSERT_NE(Tray(), nullptr);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->rowCount(), TotalsRow);
    EXPECT_EQ(Card()->columnCount(), 1);
    for (int number = 1; number <= DiceCount; ++number)
        EXPECT_EQ(Die(number)->text(QAccessible::Name), DieName(number, 0, TDieShown::NotThrown));

    Act(Tray(), QStringLiteral("Throw"));
    ASSERT_FALSE(Form->State.Play.ThrowPending);
    EXPECT_EQ(Die(1)->text(QAccessible::Name), DieName(1, 0, TDieShown::Rolling));
    RunToRest();
    const TGameState& state = Form->State;
    const auto order = DiceLeftToRight(state.Play.Dice, CameraView(state));
    for (int number = 1; number <= DiceCount; ++number)
        EXPECT_EQ(Die(number)->text(QAccessible::Name), DieName(number, state.Play.Dice[order[number]]->Value(), TDieShown::Face));

    // Die 2 is held and released, as its key holds it.
    Act(Die(2), QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(state.Play.Dice[order[2]]->Held);
    EXPECT_TRUE(Die(2)->state().checked);
    Act(Die(2), QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(state.Play.Dice[order[2]]->Held);

    // Each free cell previews what it would score; the best is recorded.
    int best = 1;
    for (int row = 1; row <= CategoryCount; ++row) {
        QAccessibleInterface* cell = Card()->cellAt(row - 1, 0);
        EXPECT_EQ(cell->text(QAccessible::Name), QString());
        EXPECT_EQ(cell->text(QAccessible::Description), PreviewText(state.Play.Potential[row]));
        best = state.Play.Potential[row] > state.Play.Potential[best] ? row : best;
    }
    const int score = state.Play.Potential[best];
    Act(Card()->cellAt(best - 1, 0), QStringLiteral("Record"));
    EXPECT_EQ(state.Play.ScoreTable[best][1], score);
    EXPECT_EQ(Card()->cellAt(best - 1, 0)->text(QAccessible::Name), QString::number(score));
    EXPECT_EQ(Card()->cellAt(TotalsRow - 1, 0)->text(QAccessible::Name), QString::number(score));
    EXPECT_TRUE(Card()->cellAt(best - 1, 0)->actionInterface()->actionNames().isEmpty()) << "a filled row records nothing";
    EXPECT_EQ(Card()->cellAt(best - 1, 0)->text(QAccessible::Description), QString()) << "no preview before the next throw";
}

// The same refusals as the keys and clicks: before the throw a row is not
// recorded, and a filled row is not recorded twice.
TEST_F(AccessibleGame, ARecordIsRefusedAsTheKeysAreRefused)
{
    StartOnePersonGame();
    Act(Card()->cellAt(0, 0), QStringLiteral("Record"));
    EXPECT_TRUE(Form->State.Play.ThrowPending) << "a row pressed before the throw throws nothing";
    EXPECT_EQ(Form->State.Play.ScoreTable[1][1], EmptyCell);
    EXPECT_EQ(MessageText(Form->State.Input.Refusal), QCoreApplication::translate("Refusal", RefusalLine(TRefusal::ThrowFirstRecord)));
}

// What changes is told: a refusal as an alert, a die's face and a hold,
// a recorded score; and the lit menu item takes the focus.
TEST_F(AccessibleGame, ChangesAreToldToTheScreenReader)
{
    struct TTold {
        QAccessible::Event Type;
        QString Name;
    };
    std::vector<TTold> told;
    Form->ScreenReaderListens = [] { return true; };
    Form->TellScreenReader = [&told](QAccessibleEvent* Event) {
        if (QAccessibleInterface* object = Event->accessibleInterface())
            told.push_back({Event->type(), object->text(QAccessible::Name)});
    };
    const auto toldOf = [&told](QAccessible::Event Type, const QString& Name) {
        return std::any_of(told.begin(), told.end(), [&](const TTold& Told) { return Told.Type == Type && Told.Name == Name; });
    };

    Form->SyncWithState();   // the first look, which tells nothing
    Form->State.Input.KeysInUse = true;
    Form->State.Input.KeyMenuItem = miOptions;
    Form->SyncWithState();
    EXPECT_TRUE(toldOf(QAccessible::Focus, QCoreApplication::translate("Menu", "Options")));
    Form->State.Input.KeysInUse = false;
    Form->State.Input.KeyMenuItem = 0;

    StartOnePersonGame();
    Act(Tray(), QStringLiteral("Throw"));
    RunToRest();
    EXPECT_TRUE(toldOf(QAccessible::NameChanged, Die(1)->text(QAccessible::Name))) << "the face the die came to rest on";

    told.clear();
    Act(Tray(), QStringLiteral("Throw"));
    const QString refusal = QCoreApplication::translate("Refusal", RefusalLine(TRefusal::AlreadyThrown));
    EXPECT_TRUE(toldOf(QAccessible::Alert, refusal));
    EXPECT_TRUE(toldOf(QAccessible::NameChanged, refusal));

    told.clear();
    Act(Die(3), QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(toldOf(QAccessible::StateChanged, Die(3)->text(QAccessible::Name)));

    told.clear();
    const int score = Form->State.Play.Potential[catBonus];
    Act(Card()->cellAt(catBonus - 1, 0), QStringLiteral("Record"));
    EXPECT_TRUE(toldOf(QAccessible::NameChanged, QString::number(score)));
    // The window outlives this test's list.
    Form->ScreenReaderListens = nullptr;
    Form->TellScreenReader = nullptr;

}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
