#include "app/SettingsStore.h"

#include "app/SettingsPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString Quoted(const QString& Path) { return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(Path)); }

QString ErrnoText(int Error) { return QString::fromLocal8Bit(std::strerror(Error)); }

// The INI file keeps numbers as text: a number of ours compares with the
// file's as the text it becomes.
QVariant DiskForm(const QVariant& Value)
{
    if (Value.typeId() == QMetaType::Int)
        return QString::number(Value.toInt());
    return Value;
}

TStoredValues AsStored(const TSettingValues& Values)
{
    TStoredValues stored;
    for (const auto& [name, value] : Values)
        if (value.isValid())
            stored.insert(name, value);
    return stored;
}

// A null value is one not stored.
void Put(TStoredValues& Values, const QString& Name, const QVariant& Value)
{
    if (Value.isValid())
        Values.insert(Name, Value);
    else
        Values.remove(Name);
}

// Until the contents are on the disk, a rename could put an empty file in
// place of the old one after a power cut.
bool SyncToDisk(const QString& Path, QString* Why)
{
    const int fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        *Why = ErrnoText(error);
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced) {
        const int error = errno;
        *Why = ErrnoText(error);
    }
    ::close(fd);
    return synced;
}

// Makes the rename itself last. Whether it does is not checked: the new file
// is whole and in place either way.
void SyncFolder(const QString& Folder)
{
    const int fd = ::open(QFile::encodeName(Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool Fail(QString* Problem, const QString& Reason)
{
    if (Problem)
        *Problem = Reason;
    return false;
}

} // namespace

TStoredValues ReadStoredValues(const QString& Path)
{
    TStoredValues values;
    if (!CheckSettingsAccess(Path).Readable)
        return values;
    // A QSettings with nothing of its own to write reads the file again.
    const QSettings settings(Path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

TSettingsBaseline SettingsBaseline(const TStoredValues& FileBefore, const TSettingValues& Ours)
{
    return {true, AsStored(Ours), FileBefore};
}

TSettingsBaseline SettingsBaselineAt(const QString& Path, const TSettingValues& Ours)
{
    return SettingsBaseline(ReadStoredValues(Path), Ours);
}

bool WriteSettingsMerged(const TSettingValues& Ours, const QString& Path, TSettingsBaseline* Baseline, QString* Problem)
{
    if (const QString reason = CheckSettingsAccess(Path).NotSaved; !reason.isEmpty())
        return Fail(Problem, reason);
    // The lock lives beside the file, so its folder must exist first.
    const QString folder = QFileInfo(Path).absolutePath();
    if (!QDir().mkpath(folder))
        return Fail(Problem, QCoreApplication::translate("Settings", "the folder %1 cannot be made").arg(Quoted(folder)));
    // The lock QSettings itself takes: a copy of the game that still writes
    // through QSettings waits for this one, and this one for it.
    QLockFile lock(Path + QStringLiteral(".lock"));
    if (!lock.tryLock(SettingsLockWaitMs))
        return Fail(Problem, SettingsLockProblem(lock, Path));

    // A link to a file is followed: the file it names is replaced, the link
    // stays.
    const QFileInfo pathInfo(Path);
    const QString target = pathInfo.isSymLink() ? pathInfo.canonicalFilePath() : pathInfo.absoluteFilePath();
    const bool existed = QFileInfo::exists(target);
    QByteArray previous;
    if (existed) {
        QFile file(target);
        if (!file.open(QIODevice::ReadOnly))
            return Fail(Problem, QCoreApplication::translate("Settings", "%1 cannot be read: %2").arg(Quoted(target), file.errorString()));
        previous = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return Fail(Problem, QCoreApplication::translate("Settings", "%1 cannot be read: %2").arg(Quoted(target), file.errorString()));
    }

    // What the file should hold: what it holds now, with the values this
    // copy changed, and the ones nobody else changed either (which puts
    // right what this copy read as damaged or out of range).
    const TStoredValues fileNow = ReadStoredValues(target);
    const bool known = Baseline && Baseline->Known;
    TStoredValues wanted = fileNow;
    QSet<QString> leftToOthers;
    for (const auto& [name, value] : Ours) {
        const bool oursChanged = !known || Baseline->Ours.value(name) != value;
        const bool theirsChanged = known && fileNow.value(name) != Baseline->File.value(name);
        if (!oursChanged && theirsChanged) {
            leftToOthers.insert(name);
            continue;
        }
        Put(wanted, name, DiskForm(value));
    }
    // Only what this copy wrote is news to it. A value left to another copy
    // keeps the baseline this copy read: taking the file's value as read
    // would make this copy's stale one look unchanged by anybody, and the
    // next write would put it back.
    const auto remember = [&] {
        if (!Baseline)
            return;
        if (!Baseline->Known)
            *Baseline = {true, {}, {}};
        for (const auto& [name, value] : Ours) {
            if (leftToOthers.contains(name))
                continue;
            Put(Baseline->Ours, name, value);
            Put(Baseline->File, name, wanted.value(name));
        }
    };
    if (wanted == fileNow) {
        remember();
        return true;
    }

    // The new file is made beside the old one (the same file system, so
    // that the rename cannot copy) from the old file's bytes, so that every
    // value and comment of others comes along.
    const QFileInfo targetInfo(target);
    const QString scratchTemplate = targetInfo.absolutePath() + QLatin1Char('/') + targetInfo.fileName() + QStringLiteral(".XXXXXX");
    QTemporaryFile scratch(scratchTemplate);
    scratch.setAutoRemove(false);
    if (!scratch.open())
        return Fail(Problem, QCoreApplication::translate("Settings", "a new copy of %1 cannot be made beside it: %2").arg(Quoted(target), scratch.errorString()));
    QString scratchPath = scratch.fileName();
    bool replaced = false;
    const auto removeScratch = qScopeGuard([&] {
        if (!replaced)
            QFile::remove(scratchPath);
    });
    const auto cutShort = [&](const QString& Why) {
        return Fail(Problem, QCoreApplication::translate("Settings", "%1 could not be written in full: %2").arg(Quoted(target), Why));
    };
    if (scratch.write(previous) != previous.size() || !scratch.flush())
        return cutShort(scratch.errorString());
    scratch.close();
    if (scratch.error() != QFileDevice::NoError)
        return cutShort(scratch.errorString());
    {
        QSettings settings(scratchPath, QSettings::IniFormat);
        for (const auto& [name, value] : Ours) {
            if (wanted.value(name) == fileNow.value(name))
                continue;
            if (wanted.contains(name))
                settings.setValue(name, wanted.value(name));
            else
                settings.remove(name);
        }
        settings.sync();
        if (settings.status() == QSettings::AccessError)
            return cutShort(QCoreApplication::translate("Settings", "the new copy cannot be written"));
    }
    // QSettings can report success for a file the disk cut short; only the
    // file read back says what it holds. Read under a name QSettings has not
    // seen: under the old one it would answer from what it kept in memory.
    QTemporaryFile fresh(scratchTemplate);
    fresh.setAutoRemove(false);
    if (!fresh.open())
        return Fail(Problem, QCoreApplication::translate("Settings", "a new copy of %1 cannot be made beside it: %2").arg(Quoted(target), fresh.errorString()));
    const QString freshPath = fresh.fileName();
    fresh.close();
    if (::rename(QFile::encodeName(scratchPath).constData(), QFile::encodeName(freshPath).constData()) != 0) {
        const int error = errno;
        QFile::remove(freshPath);
        return cutShort(ErrnoText(error));
    }
    scratchPath = freshPath;
    if (ReadStoredValues(scratchPath) != wanted)
        return cutShort(QCoreApplication::translate("Settings", "the new copy reads back different"));
    // The new file keeps the old one's permissions; a first file gets those
    // QSettings would give it.
    const QFileDevice::Permissions permissions =
        existed ? QFile::permissions(target)
                : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
                      | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!QFile::setPermissions(scratchPath, permissions))
        return cutShort(QCoreApplication::translate("Settings", "the permissions of the new copy cannot be set"));
    if (QString why; !SyncToDisk(scratchPath, &why))
        return Fail(Problem, QCoreApplication::translate("Settings", "%1 cannot be flushed to the disk: %2").arg(Quoted(target), why));
    // rename() replaces the old file in one step: a reader sees the old file
    // or the new one, never a part of either.
    if (::rename(QFile::encodeName(scratchPath).constData(), QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        return Fail(Problem, QCoreApplication::translate("Settings", "%1 cannot be replaced: %2").arg(Quoted(target), ErrnoText(error)));
    }
    replaced = true;
    SyncFolder(targetInfo.absolutePath());
    remember();
    return true;
}
