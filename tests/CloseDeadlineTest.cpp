#include "app/CloseDeadline.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

// Short, so that the test does not wait long for the close it lets hang.
constexpr int ShortDeadlineMs = 200;

// How the hanging process says that its own locks could not be made, which
// would leave nothing for the deadline to remove.
constexpr int NoLockExitCode = 3;

// A close that never ends is ended by the deadline, with its status and its
// line, and the locks it held are gone. A lock another process holds stays,
// and so does one that names the same process number on another host.
TEST(CloseDeadline, EndsAHangingCloseAndRemovesOnlyItsOwnLocks)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config = home.path() + "/config/Ivel";
    const QString data = home.path() + "/data/Ivel/Quintor";
    ASSERT_TRUE(QDir().mkpath(config) && QDir().mkpath(data));
    // This test's own process lives on: for the one that hangs, this is
    // another copy of the game at work.
    QLockFile others(data + "/records.json.lock");
    ASSERT_TRUE(others.tryLock(0));

    EXPECT_EXIT(
        {
            QLockFile settings(config + "/Quintor.ini.lock");
            QLockFile scratch(config + "/Quintor.ini.Ab12Cd.lock");
            QLockFile game(data + "/game.json.lock");
            if (!settings.tryLock(0) || !scratch.tryLock(0) || !game.tryLock(0))
                ::_exit(NoLockExitCode);
            QFile elsewhere(data + "/elsewhere.json.lock");
            if (!elsewhere.open(QIODevice::WriteOnly)
                || elsewhere.write(QByteArray::number(::getpid()) + "\nquintor\nanother-host.example\n") <= 0)
                ::_exit(NoLockExitCode);
            elsewhere.close();
            ArmCloseDeadline(ShortDeadlineMs, {config, data}, "Quintor: the close was cut short");
            for (;;)
                ::pause();
        },
        testing::ExitedWithCode(CloseCutShortExitCode), "^Quintor: the close was cut short\n$");

    EXPECT_FALSE(QFile::exists(config + "/Quintor.ini.lock"));
    EXPECT_FALSE(QFile::exists(config + "/Quintor.ini.Ab12Cd.lock"));
    EXPECT_FALSE(QFile::exists(data + "/game.json.lock"));
    EXPECT_TRUE(QFile::exists(data + "/records.json.lock")) << "another process's lock";
    EXPECT_TRUE(QFile::exists(data + "/elsewhere.json.lock")) << "a lock of another host";
}

// A program that ends before its deadline ends as it would have without one.
TEST(CloseDeadline, APromptEndIsLeftAsItIs)
{
    EXPECT_EXIT(
        {
            ArmCloseDeadline(CloseDeadlineMs, {}, "Quintor: the close was cut short");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^$");
}

} // namespace

int main(int argc, char** argv)
{
    // No application object: the processes these tests fork hold no thread
    // of Qt's.
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
