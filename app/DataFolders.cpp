#include "app/DataFolders.h"

#include "app/BuildInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString AsFolder(const QString& Path)
{
    const QString clean = QDir::cleanPath(Path);
    return clean.endsWith('/') ? clean : clean + '/';
}

QStringList InstalledFolders(const QString& ExecutableDir, const QStringList& XdgFolders)
{
    QStringList folders{ExecutableDir + '/' + QLatin1String(InstalledDataFromProgram)};
    folders += XdgFolders;
    return folders;
}

} // namespace

QStringList XdgDataFolders()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    for (const QString& generic : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders += generic + '/' + QLatin1String(InstalledFolderName);
    return folders;
}

QStringList DataFolderCandidates(const QString& ExecutableDir, const QStringList& XdgFolders)
{
    return QStringList{ExecutableDir + QStringLiteral("/Data")} + InstalledFolders(ExecutableDir, XdgFolders);
}

QStringList HelpFolderCandidates(const QString& ExecutableDir, const QStringList& XdgFolders)
{
    return QStringList{ExecutableDir} + InstalledFolders(ExecutableDir, XdgFolders);
}

TFolderSearch FindFolderHolding(const QStringList& Candidates, const QString& FileName)
{
    TFolderSearch search;
    for (const QString& candidate : Candidates) {
        const QString folder = AsFolder(candidate);
        if (search.Tried.contains(folder))
            continue;
        search.Tried += folder;
        if (QFileInfo(folder + FileName).isFile()) {
            search.Folder = folder;
            search.Found = true;
            return search;
        }
    }
    // Nothing found: the first place is where the reports of missing files
    // will point, as a build folder without its data did before.
    if (!search.Tried.isEmpty())
        search.Folder = search.Tried.first();
    return search;
}

QString WithFoldersTried(const QString& Error, const TFolderSearch& Search)
{
    if (Search.Found)
        return Error;
    return Error + QCoreApplication::translate("Files", "\nThe game's data was looked for in:\n  ") + Search.Tried.join(QStringLiteral("\n  "));
}
