#include "app/MainForm.h"
#include "app/RecordsFile.h"
#include "rules/ResultsTable.h"
#include "support/FileFaults.h"
#include "support/FixtureData.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool PressKey(QWidget* Target, int Key)
{
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
    QApplication::sendEvent(Target, &press);
    return press.isAccepted();
}

class RecordsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Home.isValid() && Data.isValid());
        Form = std::make_unique<TMainForm>(QSize(1024, 768));
        Form->State.DataDir = WriteFixtureData(Data.path());
        Form->ReportError = [this](const QString& Message) { Notices << Message; };
        Form->ReportNotice = [this](const QString& Message) { Notices << Message; };
        Form->SettingsPath = Home.path() + "/Ivel/Quintor.ini";
        Form->RecordsPath = RecordsPath();
        Form->RecordsClock = [] { return QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC); };
        Form->show();
        Form->FormActivate();
    }
    QString RecordsPath() const { return Home.path() + "/data/records.json"; }

    // A game of Ann and the computer ends with a full card, in the window.
    void FinishGame(int AnnsTotal)
    {
        TGameInPlay& play = Form->State.Play;
        play.ProfessionalGame = false;
        play.PlayerCount = 2;
        play.PlayerNames[1] = "Ann";
        play.PlayerNames[2] = "Computer";
        play.IsComputer[1] = false;
        play.IsComputer[2] = true;
        for (int c = 1; c <= CategoryCount; ++c)
            play.ScoreTable[c][1] = play.ScoreTable[c][2] = 0;
        play.ScoreTable[catOnes][1] = play.Totals()[1] = AnnsTotal;
        play.Totals()[2] = 0;
        Form->State.Timers.ScrTimer.Enabled = false;
        Form->State.Timers.GameTimer.Enabled = true;
        ShowResults(Form->State);
        Form->SyncWithState();
    }

    QTemporaryDir Home, Data;
    std::unique_ptr<TMainForm> Form;
    QStringList Notices;
};

TEST_F(RecordsWindowTest, AFinishedGameIsStoredAndItsPlaceShownOnTheResults)
{
    FinishGame(40);
    EXPECT_FALSE(Form->State.Records.FinishedGame.has_value()) << "taken by the window";
    // Ann's alone among the people, but the computer's column stands beside
    // hers: the line says whose record it is.
    EXPECT_EQ(Form->State.Records.ResultsLine, "New record for Ann: best Classic game");
    const TRecordsRead read = ReadRecordsFile(RecordsPath());
    ASSERT_EQ(read.FileState, TRecordsFileState::Read) << read.Problem.toStdString();
    ASSERT_EQ(read.Records.HighScores[0].size(), 1u) << "the computer is not recorded";
    EXPECT_EQ(read.Records.HighScores[0][0].Name, "Ann");
    EXPECT_EQ(read.Records.HighScores[0][0].Ended, Form->RecordsClock());
    EXPECT_EQ(read.Records.Players.at(0).GamesWon, 1);
    EXPECT_TRUE(Notices.isEmpty()) << Notices.join('\n').toStdString();

    // A file another copy damaged meanwhile is left as it is: the game is
    // not recorded, the results say so, and the player is told once, with
    // the file's name, however many games end while it stays so.
    const QString unreadable = QDir::toNativeSeparators(RecordsPath());
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        PressKey(Form.get(), Qt::Key_Return);   // back to the menu
        if (game == 0) {
            QFile file(RecordsPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not records");
        }
        FinishGame(30);
        ASSERT_EQ(Notices.size(), 1) << Notices.join('\n').toStdString();
        EXPECT_TRUE(Notices[0].contains(unreadable)) << Notices[0].toStdString();
        EXPECT_EQ(Form->State.Records.ResultsLine,
                  "The records file cannot be read, so this game is not recorded; the file is left as it is.");
        QFile file(RecordsPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "not records");
        EXPECT_EQ(QFileInfo(RecordsPath()).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"records.json"});
    }
}

// On a disk that cannot take the new records, the results claim no place:
// the file keeps the old ones byte for byte, and the player is told once
// which file could not be written and why.
TEST_F(RecordsWindowTest, AGameEndedOnAFullDiskClaimsNoRecordAndSaysWhy)
{
    FinishGame(40);
    PressKey(Form.get(), Qt::Key_Return);
    const QString folder = QFileInfo(RecordsPath()).absolutePath();
    QFile file(RecordsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Room for the lock and no more.
    if (!MountFullDisk(folder, 64, 4096)) {
        Unmount(folder);
        GTEST_SKIP() << "a small disk needs root to be mounted";
    }
    FinishGame(50);   // a new best, were it written
    const QString line = Form->State.Records.ResultsLine;
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    file.close();
    Unmount(folder);

    EXPECT_EQ(after, before);
    EXPECT_EQ(line, "This game could not be recorded.");
    ASSERT_EQ(Notices.size(), 1) << Notices.join('\n').toStdString();
    EXPECT_TRUE(Notices[0].contains(QDir::toNativeSeparators(RecordsPath()))) << Notices[0].toStdString();
    EXPECT_TRUE(Notices[0].contains("disk is full")) << Notices[0].toStdString();
}

TEST_F(RecordsWindowTest, TheKeysReachTheRecordsScreenAndTurnItsPages)
{
    FinishGame(40);
    PressKey(Form.get(), Qt::Key_Return);   // leave the results
    Form->ScrTimerTimer();
    ASSERT_EQ(Form->State.Menu.MenuScreen, msMain);
    // Down lights Classic Game, Professional Game, then Records.
    for (int i = 0; i < 3; ++i)
        PressKey(Form.get(), Qt::Key_Down);
    ASSERT_EQ(Form->State.Input.KeyMenuItem, miRecords);
    PressKey(Form.get(), Qt::Key_Return);
    Form->ScrTimerTimer();
    EXPECT_EQ(Form->State.Menu.MenuScreen, msRecords);
    ASSERT_EQ(Form->State.Records.Shown.Players.size(), 1u) << "read afresh from the file";
    EXPECT_TRUE(MenuLayoutOf(Form->State).Shown(miRecordsNext));
    EXPECT_TRUE(PressKey(Form.get(), Qt::Key_Right));
    EXPECT_EQ(Form->State.Records.Page, 1);
    PressKey(Form.get(), Qt::Key_Escape);
    Form->ScrTimerTimer();
    EXPECT_EQ(Form->State.Menu.MenuScreen, msMain);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
