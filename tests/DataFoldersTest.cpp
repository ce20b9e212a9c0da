#include "app/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A program in Root/bin with its build folder's Data/, an installed
// Root/share/quintor, and two XDG folders (the user's, then the system's).
// Each case decides which of them hold the data.
enum TPlace { BuildData, InstalledShare, UserXdg, SystemXdg, PlaceCount };

class FolderTree {
public:
    FolderTree()
    {
        EXPECT_TRUE(Dir.isValid());
        QDir().mkpath(Program());
    }
    QString Program() const { return Dir.path() + "/bin"; }
    QStringList Xdg() const { return {Folder(UserXdg), Folder(SystemXdg)}; }
    QString Folder(TPlace Place) const
    {
        static const char* const Relative[PlaceCount] = {"/bin/Data/", "/share/quintor/", "/home/.local/share/quintor/",
                                                        "/usr/share/quintor/"};
        return Dir.path() + Relative[Place];
    }
    // Creates the folder, holding FileName when With is set.
    void Make(TPlace Place, const QString& FileName, bool With) const
    {
        QDir().mkpath(Folder(Place));
        if (With) {
            QFile file(Folder(Place) + FileName);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

private:
    QTemporaryDir Dir;
};

struct TSearchCase {
    const char* Name;
    std::vector<TPlace> Holding;   // folders that hold the data
    std::vector<TPlace> EmptyToo;  // folders that exist without it
    bool Found;
    TPlace Expected;               // the folder chosen (the first candidate when none held the data)
    int TriedCount;
};

TEST(DataFolders, TheFirstFolderHoldingTheDataWinsInTheOrderBuildInstalledUserSystem)
{
    const TSearchCase cases[] = {
        {"everywhere: the build folder first", {BuildData, InstalledShare, UserXdg, SystemXdg}, {}, true, BuildData, 1},
        {"installed: share beside bin before XDG", {InstalledShare, UserXdg, SystemXdg}, {}, true, InstalledShare, 2},
        {"an empty Data/ folder is passed over", {InstalledShare}, {BuildData}, true, InstalledShare, 2},
        {"the user's XDG folder before the system's", {UserXdg, SystemXdg}, {BuildData}, true, UserXdg, 3},
        {"the system's XDG folder last", {SystemXdg}, {BuildData, InstalledShare, UserXdg}, true, SystemXdg, 4},
        {"nowhere: the build folder is named", {}, {BuildData, InstalledShare}, false, BuildData, 4},
    };
    for (const TSearchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FolderTree tree;
        for (TPlace place : c.Holding)
            tree.Make(place, DataMarkerFile, true);
        for (TPlace place : c.EmptyToo)
            tree.Make(place, "other.bmp", true);
        const TFolderSearch search =
            FindFolderHolding(DataFolderCandidates(tree.Program(), tree.Xdg()), QLatin1String(DataMarkerFile));
        EXPECT_EQ(search.Found, c.Found);
        EXPECT_EQ(search.Folder, tree.Folder(c.Expected));
        ASSERT_EQ(search.Tried.size(), c.TriedCount);
        for (int i = 0; i < c.TriedCount; ++i)
            EXPECT_EQ(search.Tried[i], tree.Folder(TPlace(i))) << "candidate " << i;
    }
}

TEST(DataFolders, TheHelpPageIsFoundBesideTheProgramOrWithTheInstalledData)
{
    {
        SCOPED_TRACE("build folder: beside the program, not in Data/");
        FolderTree tree;
        tree.Make(BuildData, HelpPageFile, true);
        QFile(tree.Program() + "/" + HelpPageFile).open(QIODevice::WriteOnly);
        tree.Make(InstalledShare, HelpPageFile, true);
        const TFolderSearch search =
            FindFolderHolding(HelpFolderCandidates(tree.Program(), tree.Xdg()), QLatin1String(HelpPageFile));
        EXPECT_EQ(search.Folder, tree.Program() + "/");
    }
    {
        SCOPED_TRACE("installed");
        FolderTree tree;
        tree.Make(SystemXdg, HelpPageFile, true);
        tree.Make(InstalledShare, HelpPageFile, true);
        const TFolderSearch search =
            FindFolderHolding(HelpFolderCandidates(tree.Program(), tree.Xdg()), QLatin1String(HelpPageFile));
        EXPECT_EQ(search.Folder, tree.Folder(InstalledShare));
    }
}

TEST(DataFolders, ACandidateNamedTwiceIsTriedOnce)
{
    // Installed in /usr, the share folder beside bin is also an XDG folder.
    FolderTree tree;
    const QStringList xdg{tree.Program() + "/../share/quintor", tree.Folder(SystemXdg)};
    const TFolderSearch search = FindFolderHolding(DataFolderCandidates(tree.Program(), xdg), "start.bmp");
    EXPECT_FALSE(search.Found);
    EXPECT_EQ(search.Tried,
              QStringList({tree.Folder(BuildData), tree.Folder(InstalledShare), tree.Folder(SystemXdg)}));
}

TEST(DataFolders, XdgFoldersComeFromTheEnvironmentUserFirst)
{
    QTemporaryDir dir;
    const QString home = dir.path() + "/home", first = dir.path() + "/sys1", second = dir.path() + "/sys2";
    for (const QString& folder : {home, first, second})
        QDir().mkpath(folder);
    qputenv("XDG_DATA_HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_DIRS", (first + ":" + second).toLocal8Bit());
    const QStringList expected{home + "/Ivel/Quintor",   first + "/Ivel/Quintor",   second + "/Ivel/Quintor",
                               home + "/" + InstalledFolderName, first + "/" + InstalledFolderName,
                               second + "/" + InstalledFolderName};
    EXPECT_EQ(XdgDataFolders(), expected);
}

TEST(DataFolders, AReportOfMissingDataNamesEveryFolderTried)
{
    TFolderSearch missing;
    missing.Folder = "/a/bin/Data/";
    missing.Tried = QStringList{"/a/bin/Data/", "/a/share/quintor/", "/home/u/.local/share/quintor/"};
    const QString error = "Cannot read picture \"/a/bin/Data/back0.bmp\": File not found";
    const QString report = WithFoldersTried(error, missing);
    EXPECT_TRUE(report.startsWith(error)) << report.toStdString();
    for (const QString& folder : missing.Tried)
        EXPECT_TRUE(report.contains(folder)) << folder.toStdString();

    TFolderSearch found = missing;
    found.Found = true;
    EXPECT_EQ(WithFoldersTried(error, found), error) << "with the data found, a bad file is the file's fault";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Ivel");
    QCoreApplication::setApplicationName("Quintor");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
