#include "app/Restart.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>

// Starting the game again at a new window size: the same command line
// opening on the options screen, the desktop's own scale factor.

namespace {

TEST(Restart, KeepsTheCommandLineAndOpensOnTheOptionsScreen)
{
    const struct {
        QStringList Running;
        QStringList Restarted;
    } cases[] = {
        {{}, {"--options-screen"}},
        {{"--data-dir", "/pics"}, {"--data-dir", "/pics", "--options-screen"}},
        {{"-platform", "xcb", "--data-dir=/p"}, {"-platform", "xcb", "--data-dir=/p", "--options-screen"}},
        // Restarted twice: still once.
        {{"--options-screen", "--data-dir", "d"}, {"--data-dir", "d", "--options-screen"}},
        // A screenshot is taken once.
        {{"--screenshot", "m.png", "--data-dir", "d"}, {"--data-dir", "d", "--options-screen"}},
        {{"--screenshot=m.png"}, {"--options-screen"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RestartArguments(c.Running), c.Restarted) << c.Running.join(' ').toStdString();
}

TEST(Restart, HandsOnTheDesktopsScaleFactorNotTheWindowSizes)
{
    QProcessEnvironment running;
    running.insert("HOME", "/home/ann");
    running.insert("QT_SCALE_FACTOR", "3");   // the desktop's 1.5 times a 200 % window
    const QProcessEnvironment withDesktop = RestartEnvironment(running, QByteArray("1.5"));
    EXPECT_EQ(withDesktop.value("QT_SCALE_FACTOR"), "1.5");
    EXPECT_EQ(withDesktop.value("HOME"), "/home/ann");
    const QProcessEnvironment without = RestartEnvironment(running, std::nullopt);
    EXPECT_FALSE(without.contains("QT_SCALE_FACTOR"));
    EXPECT_EQ(without.value("HOME"), "/home/ann");
}

TEST(Restart, StartsTheProgramWithItsArgumentsFolderAndEnvironment)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString report = folder.filePath("report.txt");
    QProcessEnvironment environment;
    environment.insert("QT_SCALE_FACTOR", "1.25");
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    // A stand-in for the game: writes what it was started with, then the
    // finished file, so that the report is whole when it appears.
    const TRestart restart{"/bin/sh",
                           {"-c", "printf '%s|%s|%s' \"$QT_SCALE_FACTOR\" \"$PWD\" \"$0\" > report.txt.part && "
                                  "mv report.txt.part report.txt",
                            "--options-screen"},
                           folder.path(), environment};
    ASSERT_TRUE(StartRestart(restart));
    // The restart is detached; its report comes when it comes.
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(report) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the program never ran";
    EXPECT_EQ(QString::fromLocal8Bit(file.readAll()), "1.25|" + folder.path() + "|--options-screen");

    QString problem;
    EXPECT_FALSE(StartRestart({folder.filePath("no-such-program"), {}, folder.path(), environment}, &problem));
    EXPECT_TRUE(problem.contains("no-such-program")) << problem.toStdString();
    // Replaced by something that is no program at all.
    QFile notAProgram(folder.filePath("quintor"));
    ASSERT_TRUE(notAProgram.open(QIODevice::WriteOnly));
    notAProgram.write("not a program");
    notAProgram.close();
    EXPECT_FALSE(StartRestart({notAProgram.fileName(), {}, folder.path(), environment}, &problem));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
