#include "app/KeptFile.h"
#include "support/FileFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

namespace {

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

// Each way a write can fail keeps the old file byte for byte, leaves nothing
// beside it and names the real cause, not a generic one; only another copy's
// lock is waited for. The file is locked and written as each kept file is.
TEST_F(KeptFileTest, AFailedWriteKeepsTheOldFileAndNamesItsCause)
{
    constexpr int WaitMs = 1000;
    TKeptFileUnderTest kept;
    kept.Folder = Folder;
    kept.Path = Path;
    kept.LockWaitMs = WaitMs;
    kept.Write = [this](bool First, QString* Problem) {
        QLockFile lock(Path + ".lock");
        QString why;
        const bool written = LockKeptFile(lock, Path, WaitMs, &why)
                             && WriteKeptFile(Path, First ? QByteArray("the old file\n") : QByteArray(20000, 'n'), &why);
        // The writer's reasons leave the file to the caller to name.
        *Problem = written ? QString() : QStringLiteral("%1: %2").arg(Path, why);
        return written;
    };
    EXPECT_GE(ExpectEveryFaultKeepsTheOldFile(kept), 3) << "the file-size and the two lock cases run everywhere";

    // Something other than a file in the file's place is left as it is.
    ASSERT_TRUE(QFile::remove(Path) && QDir().mkdir(Path));
    QString why;
    EXPECT_FALSE(WriteKeptFile(Path, "new", &why));
    EXPECT_TRUE(why.contains("not a regular file")) << why.toStdString();
    EXPECT_TRUE(QFileInfo(Path).isDir());
    EXPECT_TRUE(Beside().isEmpty()) << Beside().join(' ').toStdString();
}

// Each way a lock can be refused is told apart: another copy holding it is
// waited for and named, a lock that can never be made (every fault that
// stops the lock, and a folder that is gone) is refused at once with its
// cause.
TEST_F(KeptFileTest, ALockThatCannotBeTakenNamesItsCause)
{
    constexpr int WaitMs = 3000;
    TKeptFileUnderTest kept;
    kept.Folder = Folder;
    kept.Path = Path;
    std::vector<TFileFault> faults;
    for (const TFileFault& fault : KeptFileFaults())
        if (fault.StopsTheLock)
            faults.push_back(fault);
    faults.push_back({"a missing folder", [](const TKeptFileUnderTest& File) { return QDir(File.Folder).removeRecursively(); },
                      [](const TKeptFileUnderTest& File) { QDir().mkpath(File.Folder); }, "does not exist", true});
    int ran = 0;
    for (const TFileFault& fault : faults) {
        SCOPED_TRACE(fault.Description);
        if (!FaultMade([&] { return fault.Prepare(kept); }, [&] { fault.Undo(kept); }, fault.Description))
            continue;
        ++ran;
        QLockFile lock(Path + ".lock");
        QString why;
        QElapsedTimer clock;
        clock.start();
        const bool locked = LockKeptFile(lock, Path, fault.AnotherCopy ? 100 : WaitMs, &why);
        const qint64 waited = clock.elapsed();
        lock.unlock();
        fault.Undo(kept);

        EXPECT_FALSE(locked);
        EXPECT_TRUE(why.contains(fault.Cause)) << why.toStdString();
        if (fault.AnotherCopy)
            EXPECT_TRUE(why.contains(QString::number(QCoreApplication::applicationPid()))) << why.toStdString();
        else
            EXPECT_LT(waited, WaitMs) << "a lock that can never be made is not waited for";
    }
    EXPECT_GE(ran, 3);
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
