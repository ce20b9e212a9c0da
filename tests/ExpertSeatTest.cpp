// A computer seat can play perfectly: its expert box stands beside the
// computer box while that is down, turns by a click or by Tab and Space,
// starts a game with that seat played so, and is kept with the names.

#include "app/MainForm.h"
#include "app/Settings.h"
#include "controls/ImageButton.h"
#include "scene/MenuScreens.h"
#include "support/FixtureData.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

void PressKey(QWidget* Target, int Key)
{
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
    QApplication::sendEvent(Target, &press);
    QKeyEvent release(QEvent::KeyRelease, Key, Qt::NoModifier);
    QApplication::sendEvent(Target, &release);
}

class ExpertSeatTest : public ::testing::Test {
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
        form->ReportError = [this](const QString& Message) { Errors << Message; };
        form->SettingsPath = SettingsFile();
        return form;
    }
    QString SettingsFile() const { return Config.path() + "/Ivel/Quintor.ini"; }
    void WriteSettings(const QByteArray& Text)
    {
        QDir().mkpath(Config.path() + "/Ivel");
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
    }
    static void StartFromSetup(TMainForm& Form)
    {
        const TRect r = MenuLayoutOf(Form.State).Rect(miStartGame);
        Form.State.Input.MouseX = r.Left;
        Form.State.Input.MouseY = r.Top;
        Form.FormClick();
    }

    QTemporaryDir Config, Data;
    QString DataDir;
    QStringList Errors;
};

TEST_F(ExpertSeatTest, TheExpertBoxStandsBesideADownComputerBoxAndTurnsByMouseAndKeys)
{
    auto form = NewForm();
    form->show();
    form->FormActivate();
    form->State.Menu.MenuScreen = msClassicSetup;
    form->ScrTimerTimer();
    TGameSetup& setup = form->State.Menu.Setup;
    for (int p = 1; p <= MaxPlayers; ++p)
        EXPECT_FALSE(form->PlayerExpert[p]->isVisible()) << "no computer plays seat " << p;
    EXPECT_EQ(MenuLookOf(form->State).ExpertShown, (std::array<bool, MaxPlayers + 1>{}));

    // The mouse: the computer box brings the expert box, which then turns.
    form->Player[2]->Click();
    form->PlayerAuto[2]->Click();
    ASSERT_TRUE(form->PlayerExpert[2]->isVisible()) << "at once, before the next frame";
    EXPECT_FALSE(form->PlayerExpert[3]->isVisible());
    EXPECT_TRUE(MenuLookOf(form->State).ExpertShown[2]) << "and its caption with it";
    form->PlayerExpert[2]->Click();
    EXPECT_TRUE(setup.ExpertDown[2]);
    EXPECT_TRUE(form->PlayerExpert[2]->Down());

    // The keys: Tab goes from a computer box to its expert box, Space turns it.
    form->PlayerAuto[2]->setFocus(Qt::TabFocusReason);
    PressKey(form->PlayerAuto[2], Qt::Key_Tab);
    ASSERT_EQ(form->focusWidget(), form->PlayerExpert[2]);
    PressKey(form->PlayerExpert[2], Qt::Key_Space);
    EXPECT_FALSE(setup.ExpertDown[2]);
    PressKey(form->PlayerExpert[2], Qt::Key_Space);
    EXPECT_TRUE(setup.ExpertDown[2]);

    // The computer box up again hides the expert box, which keeps its
    // state for when the computer comes back; a seat a person plays is no
    // expert's.
    form->PlayerAuto[2]->Click();
    EXPECT_FALSE(form->PlayerExpert[2]->isVisible());
    EXPECT_TRUE(setup.ExpertDown[2]);
    form->PlayerAuto[3]->Click();
    form->Player[3]->Click();
    form->PlayerExpert[3]->Click();
    StartFromSetup(*form);
    ASSERT_TRUE(form->State.Timers.GameTimer.Enabled);
    EXPECT_FALSE(form->State.Play.IsExpert[2]) << "a person plays seat 2";
    EXPECT_TRUE(form->State.Play.IsComputer[3] && form->State.Play.IsExpert[3]);
    EXPECT_FALSE(form->State.Play.IsExpert[1]);
    EXPECT_FALSE(form->PlayerExpert[3]->isVisible()) << "the set-up's boxes go with it";
}

// Kept as "ExpertN" beside the names: a seat set to expert is so at the
// next start; a seat that is not leaves the file as it was.
TEST_F(ExpertSeatTest, TheExpertSeatsAreKeptWithTheNames)
{
    {
        auto form = NewForm();
        form->FormActivate();
        form->State.Menu.MenuScreen = msClassicSetup;
        form->ScrTimerTimer();
        form->PlayerAuto[4]->Click();
        form->PlayerExpert[4]->Click();
        form->PlayerName[4]->setText("Deep");
        form->show();
        form->close();
    }
    {
        QSettings stored(SettingsFile(), QSettings::IniFormat);
        EXPECT_EQ(stored.value("Expert4").toInt(), 1);
        EXPECT_EQ(stored.value("Player4").toString(), "Deep");
        for (int p : {1, 2, 3, 5})
            EXPECT_FALSE(stored.contains(QString("Expert%1").arg(p))) << p;
    }
    auto form = NewForm();
    form->FormActivate();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_TRUE(form->State.Menu.Setup.ExpertDown[4]);
    EXPECT_TRUE(form->PlayerExpert[4]->Down());
    EXPECT_EQ(form->State.Menu.Setup.ExpertDown, (TExpertSeats{false, false, false, false, true, false}));
}

TEST_F(ExpertSeatTest, AnExpertValueOtherThanOneOrZeroIsRefusedAndSaid)
{
    WriteSettings("[General]\nTheme1=1\nExpert1=1\nExpert2=2\nExpert3=yes\nExpert5=0\n");
    auto form = NewForm();
    form->FormActivate();
    const QString said = Errors.join('\n');
    EXPECT_TRUE(said.contains("'Expert2'")) << said.toStdString();
    EXPECT_TRUE(said.contains("'Expert3'")) << said.toStdString();
    EXPECT_FALSE(said.contains("'Expert1'") || said.contains("'Expert5'") || said.contains("'Expert4'"))
        << said.toStdString();
    EXPECT_EQ(form->State.Menu.Setup.ExpertDown, (TExpertSeats{false, true, false, false, false, false}));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
