// The window's options screen and menus as the player meets them: the
// computer's pace chosen and kept, the view put back by "Reset view" or
// Home, and the menu item under the mouse lit as the keys light one.

#include "app/MainForm.h"
#include "app/Settings.h"
#include "controls/PushButton.h"
#include "scene/MenuLayout.h"
#include "support/FixtureData.h"
#include "support/PlainPictures.h"
#include "support/TestState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

class OptionsScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Config.isValid() && Data.isValid());
        DataDir = WriteFixtureData(Data.path());
    }

    std::unique_ptr<TMainForm> NewForm()
    {
        auto form = std::make_unique<TMainForm>(QSize(1024, 768));
        form->State.DataDir = DataDir;
        form->ReportError = [](const QString& Message) { ADD_FAILURE() << Message.toStdString(); };
        form->SettingsPath = SettingsFile();
        form->show();
        form->FormActivate();
        EXPECT_FALSE(form->StartUpFailed());
        form->RunMenuTick();
        return form;
    }
    QString SettingsFile() const { return Config.path() + "/Quintor.ini"; }

    // The mouse moves to the middle of Item and clicks there, as the window
    // system delivers it; the frame of the screen then comes.
    static void ClickItem(TMainForm& Form, int Item)
    {
        const TRect r = MenuLayoutOf(Form.State).Rect(Item);
        ASSERT_TRUE(MenuLayoutOf(Form.State).Shown(Item)) << Item;
        const QPointF at((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            SendMouse(Form, type, at);
        Form.RunMenuTick();
    }
    static void SendMouse(TMainForm& Form, QEvent::Type Type, QPointF At)
    {
        const Qt::MouseButton button = Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(Type, At, Form.mapToGlobal(At), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&Form, &event);
    }
    static void ShowScreen(TMainForm& Form, TMenuScreen Screen)
    {
        Form.State.Menu.MenuScreen = Screen;
        Form.RunMenuTick();
    }
    // The screen but its title: Qt may draw the title's large letters a
    // shade differently once other sizes have been drawn in between.
    static constexpr QRect BelowTheTitle{0, 180, 800, 420};
    // A view turned, tilted, zoomed and a sheet moved, as drags leave them.
    static void TurnTheView(TPlayerView& View)
    {
        View.Azimuth = 2.5;
        View.Elevation = -0.4;
        View.Scale = 1.7;
        View.ScoreX = 500;
        View.ScoreY = 20;
    }

    QTemporaryDir Config, Data;
    QString DataDir;
};

TEST_F(OptionsScreenTest, TheComputersPaceIsChosenByAClickAndKeptForTheNextStart)
{
    {
        auto form = NewForm();
        ShowScreen(*form, msOptions);
        EXPECT_EQ(form->State.Options.ComputerSpeed, TComputerSpeed::Normal);
        EXPECT_EQ(MenuLayoutOf(form->State).Items[miComputerSpeed].Text, "Normal");
        ClickItem(*form, miComputerSpeed);
        EXPECT_EQ(form->State.Options.ComputerSpeed, TComputerSpeed::Fast);
        EXPECT_EQ(MenuLayoutOf(form->State).Items[miComputerSpeed].Text, "Fast");
        EXPECT_EQ(form->State.Menu.MenuScreen, msOptions);
        form->close();
    }
    EXPECT_EQ(QSettings(SettingsFile(), QSettings::IniFormat).value(ComputerSpeedSetting).toString(), "1");
    {
        auto form = NewForm();
        EXPECT_EQ(form->State.Options.ComputerSpeed, TComputerSpeed::Fast) << "the next start keeps the pace";
        ShowScreen(*form, msOptions);
        ClickItem(*form, miComputerSpeed);
        EXPECT_EQ(form->State.Options.ComputerSpeed, TComputerSpeed::Normal) << "and a click goes round";
        form->close();
    }
    EXPECT_FALSE(QSettings(SettingsFile(), QSettings::IniFormat).contains(ComputerSpeedSetting))
        << "the usual pace is kept as nothing";
}

// "Reset view" puts the camera and the sheet back as a first start has
// them, says so over the item until another screen comes, and the view is
// kept so for later games.
TEST_F(OptionsScreenTest, ResetViewPutsTheViewBackSaysSoAndKeepsIt)
{
    {
        auto form = NewForm();
        TurnTheView(form->State.View);
        ShowScreen(*form, msOptions);
        ShowScreen(*form, msMain);
        ShowScreen(*form, msOptions);
        const QImage before = form->State.Frame.BackBuffer.copy();
        ClickItem(*form, miResetView);
        EXPECT_EQ(form->State.View, FirstRunView(form->State.Frame.ForcedScale));
        EXPECT_TRUE(form->State.Menu.ViewResetSaid);
        EXPECT_EQ(form->State.Menu.MenuScreen, msOptions);
        EXPECT_EQ(form->State.Input.KeyMenuItem, miResetView) << "lit under the mouse";

        // What changed on the screen: the note over the item, and the item's light.
        const QImage after = form->State.Frame.BackBuffer.copy();
        const TRect item = MenuLayoutOf(form->State).Rect(miResetView);
        const QRect changed = DifferingArea(after, before).intersected(BelowTheTitle);
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_LT(changed.top(), item.Top) << "the note stands over the item";
        EXPECT_GT(changed.top(), item.Top - 40);
        EXPECT_LE(changed.right(), item.Right + 3);

        // Another screen, and back: the note is gone.
        ClickItem(*form, miBack);
        EXPECT_FALSE(form->State.Menu.ViewResetSaid);
        ShowScreen(*form, msOptions);
        SendMouse(*form, QEvent::MouseMove, QPointF(700, 300));
        form->RunMenuTick();
        EXPECT_TRUE(DifferingArea(form->State.Frame.BackBuffer, before).intersected(BelowTheTitle).isEmpty())
            << "the options screen as it was";
        form->close();
    }
    auto next = NewForm();
    EXPECT_EQ(next->State.View, FirstRunView(next->State.Frame.ForcedScale)) << "the next start has the first start's view";
}

// Home in play, through the window's keys, whatever has the focus.
TEST_F(OptionsScreenTest, HomeInPlayPutsTheViewBack)
{
    auto form = NewForm();
    ShowScreen(*form, msClassicSetup);
    ClickItem(*form, miStartGame);
    ASSERT_TRUE(form->State.Timers.GameTimer.Enabled);
    TurnTheView(form->State.View);
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QApplication::sendEvent(form->RollAgain, &home);
    EXPECT_EQ(form->State.View, FirstRunView(form->State.Frame.ForcedScale));
}

// The item under the mouse is lit on the screen as the keys light it, goes
// out when the mouse leaves the window, and a click that changes the screen
// lights what lies under the mouse then.
TEST_F(OptionsScreenTest, TheMouseLightsTheItemUnderIt)
{
    auto form = NewForm();
    const QImage plain = form->State.Frame.BackBuffer.copy();
    const TRect options = MenuLayoutOf(form->State).Rect(miOptions);
    SendMouse(*form, QEvent::MouseMove, QPointF(options.Left + 10, options.Top + 10));
    EXPECT_EQ(form->State.Input.KeyMenuItem, miOptions);
    EXPECT_EQ(form->cursor().shape(), Qt::PointingHandCursor);
    form->RunMenuTick();
    const QImage lit = form->State.Frame.BackBuffer.copy();
    EXPECT_FALSE(lit == plain);

    // Down goes on from it; the mouse moving again takes the light back.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &down);
    EXPECT_EQ(form->State.Input.KeyMenuItem, miHelp);
    SendMouse(*form, QEvent::MouseMove, QPointF(options.Left + 11, options.Top + 10));
    EXPECT_EQ(form->State.Input.KeyMenuItem, miOptions);
    form->RunMenuTick();
    EXPECT_TRUE(form->State.Frame.BackBuffer == lit);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.get(), &leave);
    EXPECT_EQ(form->State.Input.KeyMenuItem, 0);
    form->RunMenuTick();
    EXPECT_TRUE(form->State.Frame.BackBuffer == plain);

    // Options opens under the mouse: nothing lies there on its screen.
    ClickItem(*form, miOptions);
    ASSERT_EQ(form->State.Menu.MenuScreen, msOptions);
    EXPECT_EQ(form->State.Input.KeyMenuItem, 0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
