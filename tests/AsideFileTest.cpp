#include "app/AsideFile.h"
#include "support/FileFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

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
    if (!MakeFolderReadOnly(Dir.path())) {
        UndoFolderReadOnly(Dir.path());
        GTEST_SKIP() << "the folder cannot be made unwritable here";
    }
    QString problem;
    const QString aside = MoveFileAside(Path, Path, When, &problem);
    const QStringList left = QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden);
    UndoFolderReadOnly(Dir.path());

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
