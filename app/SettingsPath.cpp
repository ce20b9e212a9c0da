#include "app/SettingsPath.h"

#include "app/KeptFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>

namespace {

// About the size of a settings file of ours, for finding why none can be
// written in a folder.
constexpr qint64 SettingsProbeBytes = 1024;

// QSettings' own name for the lock beside the file it writes.
QString LockPath(const QString& Path) { return Path + QStringLiteral(".lock"); }

// The nearest folder of Path that exists (or whatever stands in its place),
// since writing creates the missing ones below it.
QFileInfo NearestExistingFolder(const QString& Path)
{
    QFileInfo folder(QFileInfo(Path).absolutePath());
    while (!folder.exists() && !folder.isSymLink() && !folder.isRoot()) {
        const QString parent = folder.absolutePath();
        if (parent == folder.absoluteFilePath())
            break;
        folder = QFileInfo(parent);
    }
    return folder;
}

QString WhyNotWritable(const QString& Path)
{
    if (Path.isEmpty())
        return QCoreApplication::translate("Settings", "there is no configuration folder");
    const QFileInfo file(Path);
    if (file.isSymLink() && !file.exists())
        return QCoreApplication::translate("Settings", "%1 is a link to a file that does not exist").arg(QuotedPath(Path));
    if (file.exists() && !file.isFile())
        return QCoreApplication::translate("Settings", "%1 is not a regular file").arg(QuotedPath(Path));
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("Settings", "%1 is read-only").arg(QuotedPath(Path));
    const QFileInfo folder = NearestExistingFolder(Path);
    if (!folder.exists())
        return QCoreApplication::translate("Settings", "%1 does not exist").arg(QuotedPath(folder.absoluteFilePath()));
    if (!folder.isDir())
        return QCoreApplication::translate("Settings", "%1 is not a folder").arg(QuotedPath(folder.absoluteFilePath()));
    if (!folder.isWritable()) {
        const QString fault = NewFileFault(folder.absoluteFilePath(), SettingsProbeBytes);
        return QCoreApplication::translate("Settings", "the folder %1 cannot be written: %2")
            .arg(QuotedPath(folder.absoluteFilePath()), fault.isEmpty() ? KeptFileFault(EACCES) : fault);
    }
    // A missing folder is made before the lock is taken; only something in
    // the lock's place stops it.
    if (!QFileInfo(QFileInfo(Path).absolutePath()).isDir())
        return {};
    return KeptFileLockBlocker(Path);
}

} // namespace

QString UserSettingsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/Ivel/Quintor.ini");
}

TSettingsAccess CheckSettingsAccess(const QString& Path)
{
    TSettingsAccess access;
    // exists() and isFile() follow links: a link to a regular file is read.
    const QFileInfo file(Path);
    const bool regular = !Path.isEmpty() && file.exists() && file.isFile();
    access.TooLarge = regular && file.size() > MaxSettingsFileBytes;
    access.Readable = regular && !access.TooLarge;
    access.NotSaved = WhyNotWritable(Path);
    return access;
}

QStringList RemoveSettingsLeftovers(const QString& Path)
{
    QStringList removed;
    if (Path.isEmpty())
        return removed;
    QLockFile lock(LockPath(Path));
    if (!lock.tryLock(0))
        return removed;
    const QFileInfo file(Path);
    // The game's own copy is written in turn by QSettings, which leaves its
    // lock and its temporary file beside the copy.
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}(\\.lock|\\.[A-Za-z0-9]{6})?")));
    const QDir folder = file.absoluteDir();
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.isSymLink() || !leftover.match(entry.fileName()).hasMatch())
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            removed << entry.fileName();
    }
    return removed;
}
