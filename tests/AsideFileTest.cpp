#include "app/AsideFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes) == Bytes.size();
}

bool RunTool(const QString& Program, const QStringList& Arguments)
{
    QProcess process;
    process.start(Program, Arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

class AsideFile : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Path = Dir.path() + "/Quintor.ini";
    }

    QTemporaryDir Dir;
    QString Path;
    const QDateTime When{QDate(2024, 5, 6), QTime(7, 8, 9)};
};

// Damaged files set aside within one second each get a name of their own,
// in turn; none replaces one set aside before it.
TEST_F(AsideFile, FilesSetAsideInTheSameSecondKeepNamesOfTheirOwn)
{
    const QString stem = Path + ".damaged-2024-05-06-070809";
    const QString expected[] = {stem, stem + "-2", stem + "-3"};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const QByteArray bytes = "damaged " + QByteArray::number(n);
        ASSERT_TRUE(WriteBytes(Path, bytes));
        QString problem;
        EXPECT_EQ(MoveFileAside(Path, Path, When, &problem), expected[n]) << problem.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Path));
    }
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(ReadBytes(expected[n]), "damaged " + QByteArray::number(n));
}

// A file that cannot be moved stays where it was, with nothing beside it,
// and the cause is given.
TEST_F(AsideFile, AFileThatCannotBeMovedStaysWithTheCause)
{
    ASSERT_TRUE(WriteBytes(Path, "damaged"));
    // Root moves files out of any folder a mode protects; an immutable
    // folder stops it too.
    const bool root = ::geteuid() == 0;
    const bool locked = root ? RunTool("chattr", {"+i", Dir.path()}) : ::chmod(QFile::encodeName(Dir.path()).constData(), 0555) == 0;
    if (!locked)
        GTEST_SKIP() << "the folder cannot be made unwritable here";
    QString problem;
    const QString aside = MoveFileAside(Path, Path, When, &problem);
    const QStringList left = QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden);
    if (root)
        RunTool("chattr", {"-i", Dir.path()});
    else
        ::chmod(QFile::encodeName(Dir.path()).constData(), 0755);

    EXPECT_TRUE(aside.isEmpty()) << aside.toStdString();
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_EQ(left, QStringList{"Quintor.ini"});
    EXPECT_EQ(ReadBytes(Path), "damaged");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
