#include "app/KeptFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray ReadBytes(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool WriteBytes(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size();
}

bool RunsAsRoot() { return ::geteuid() == 0; }

bool RunTool(const QString& Program, const QStringList& Arguments)
{
    QProcess process;
    process.start(Program, Arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

class KeptFileTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Folder = Dir.path() + "/kept";
        ASSERT_TRUE(QDir().mkpath(Folder));
        Path = Folder + "/records.json";
    }

    // What lies in the folder beside the file and the lock.
    QStringList Beside() const
    {
        QStringList names = QDir(Folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll("records.json");
        names.removeAll("records.json.lock");
        names.removeAll("filler");
        return names;
    }

    QTemporaryDir Dir;
    QString Folder, Path;
};

// A case makes the next write or lock fail and undoes that afterwards; false
// from Prepare when this machine cannot make that failure (no root to mount).
struct TFailureCase {
    const char* Description;
    std::function<bool(KeptFileTest&)> Prepare;
    std::function<void(KeptFileTest&)> Undo;
    const char* Cause;   // what the reason must say
};

bool MountFullDisk(KeptFileTest& t, int Kilobytes, int LeftBytes)
{
    const QByteArray previous = ReadBytes(t.Path);
    if (!RunsAsRoot() || !RunTool("mount", {"-t", "tmpfs", "-o", QString("size=%1k").arg(Kilobytes), "tmpfs", t.Folder}))
        return false;
    if (!WriteBytes(t.Path, previous))
        return false;
    const qint64 free = qint64(Kilobytes) * 1024 - ((previous.size() + 4095) / 4096) * 4096 - LeftBytes;
    return WriteBytes(t.Folder + "/filler", QByteArray(int(free), 'x'));
}

bool MakeReadOnly(KeptFileTest& t)
{
    if (RunsAsRoot())
        return RunTool("chattr", {"+i", t.Folder});
    return ::chmod(QFile::encodeName(t.Folder).constData(), 0555) == 0;
}

void UndoReadOnly(KeptFileTest& t)
{
    if (RunsAsRoot())
        RunTool("chattr", {"-i", t.Folder});
    ::chmod(QFile::encodeName(t.Folder).constData(), 0755);
}

void Unmount(KeptFileTest& t) { RunTool("umount", {t.Folder}); }

// Each way a write can fail keeps the old file byte for byte, leaves nothing
// beside it and names the real cause, not a generic one.
TEST_F(KeptFileTest, AFailedWriteKeepsTheOldFileAndNamesItsCause)
{
    const TFailureCase cases[] = {
        {"a folder that cannot be written", MakeReadOnly, UndoReadOnly, "no permission"},
        {"a write cut short by the largest file allowed",
         [](KeptFileTest& t) {
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{rlim_t(ReadBytes(t.Path).size() + 16), RLIM_INFINITY};
             return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
         },
         [](KeptFileTest&) {
             const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &unlimited);
             std::signal(SIGXFSZ, SIG_DFL);
         },
         "too large"},
        // 4 KiB free: the space a new file's first page takes and no more,
        // where QSaveFile's commit renamed a file whose write had failed.
        {"a disk with 4 KiB left", [](KeptFileTest& t) { return MountFullDisk(t, 64, 4096); }, Unmount, "disk is full"},
        {"a disk with nothing left", [](KeptFileTest& t) { return MountFullDisk(t, 64, 0); }, Unmount, "disk is full"},
        {"a read-only disk",
         [](KeptFileTest& t) {
             const QByteArray previous = ReadBytes(t.Path);
             return RunsAsRoot() && RunTool("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", t.Folder}) && WriteBytes(t.Path, previous)
                    && RunTool("mount", {"-o", "remount,ro", t.Folder});
         },
         Unmount, "read-only"},
    };

    int ran = 0;
    for (const TFailureCase& c : cases) {
        SCOPED_TRACE(c.Description);
        QString why;
        ASSERT_TRUE(WriteKeptFile(Path, "the old file\n", &why)) << why.toStdString();
        const QByteArray before = ReadBytes(Path);
        if (!c.Prepare(*this)) {
            c.Undo(*this);
            std::cout << "[   NOTE   ] not possible on this machine: " << c.Description << "\n";
            continue;
        }
        ++ran;
        const bool written = WriteKeptFile(Path, QByteArray(20000, 'n'), &why);
        const QByteArray after = ReadBytes(Path);
        const QStringList left = Beside();
        c.Undo(*this);

        EXPECT_FALSE(written);
        EXPECT_EQ(after, before);
        EXPECT_TRUE(why.contains(c.Cause)) << why.toStdString();
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
    EXPECT_GE(ran, 2) << "the file-size and folder cases run everywhere";

    // Something other than a file in the file's place is left as it is.
    ASSERT_TRUE(QFile::remove(Path) && QDir().mkdir(Path));
    QString why;
    EXPECT_FALSE(WriteKeptFile(Path, "new", &why));
    EXPECT_TRUE(why.contains("not a regular file")) << why.toStdString();
    EXPECT_TRUE(QFileInfo(Path).isDir());
    EXPECT_TRUE(Beside().isEmpty()) << Beside().join(' ').toStdString();
}

// Each way a lock can be refused is told apart: another copy holding it is
// waited for, a lock that can never be made is refused at once with its
// cause.
TEST_F(KeptFileTest, ALockThatCannotBeTakenNamesItsCause)
{
    constexpr int WaitMs = 3000;
    QLockFile other(Path + ".lock");
    const TFailureCase cases[] = {
        {"a folder at the lock's place",
         [](KeptFileTest& t) { return QDir().mkdir(t.Path + ".lock"); },
         [](KeptFileTest& t) { QDir().rmdir(t.Path + ".lock"); },
         "not a regular file"},
        {"a folder that cannot be written", MakeReadOnly, UndoReadOnly, "no permission"},
        {"a disk with nothing left", [](KeptFileTest& t) { return MountFullDisk(t, 64, 0); }, Unmount, "disk is full"},
        {"a read-only disk",
         [](KeptFileTest& t) {
             return RunsAsRoot() && RunTool("mount", {"-t", "tmpfs", "-o", "size=64k,ro", "tmpfs", t.Folder});
         },
         Unmount, "read-only"},
        {"a missing folder",
         [](KeptFileTest& t) { return QDir(t.Folder).removeRecursively(); },
         [](KeptFileTest& t) { QDir().mkpath(t.Folder); },
         "does not exist"},
    };
    int ran = 0;
    for (const TFailureCase& c : cases) {
        SCOPED_TRACE(c.Description);
        if (!c.Prepare(*this)) {
            c.Undo(*this);
            std::cout << "[   NOTE   ] not possible on this machine: " << c.Description << "\n";
            continue;
        }
        ++ran;
        QLockFile lock(Path + ".lock");
        QString why;
        QElapsedTimer clock;
        clock.start();
        const bool locked = LockKeptFile(lock, Path, WaitMs, &why);
        const qint64 waited = clock.elapsed();
        lock.unlock();
        c.Undo(*this);

        EXPECT_FALSE(locked);
        EXPECT_TRUE(why.contains(c.Cause)) << why.toStdString();
        EXPECT_LT(waited, WaitMs) << "a lock that can never be made is not waited for";
    }
    EXPECT_GE(ran, 2);

    ASSERT_TRUE(other.tryLock(0));
    QLockFile lock(Path + ".lock");
    QString why;
    EXPECT_FALSE(LockKeptFile(lock, Path, 100, &why));
    EXPECT_TRUE(why.contains("another copy of Quintor")) << why.toStdString();
    EXPECT_TRUE(why.contains(QString::number(QCoreApplication::applicationPid()))) << why.toStdString();
}

// A write that works replaces the file whole, keeps its permissions, follows
// a link to it and leaves no scratch file.
TEST_F(KeptFileTest, AWriteReplacesTheFileBehindALinkAndKeepsItsPermissions)
{
    const QString real = Folder + "/real.json";
    ASSERT_TRUE(WriteBytes(real, "old"));
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::link(real, Path));

    QString why;
    ASSERT_TRUE(WriteKeptFile(Path, "new contents", &why)) << why.toStdString();

    EXPECT_TRUE(QFileInfo(Path).isSymLink());
    EXPECT_EQ(ReadBytes(real), "new contents");
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    QStringList left = Beside();
    left.removeAll("real.json");
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
