#include "app/SettingsStore.h"

#include "app/KeptFile.h"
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

#include <optional>

namespace {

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

bool Fail(QString* Problem, const QString& Reason)
{
    if (Problem)
        *Problem = Reason;
    return false;
}

// What QSettings reads from Bytes. Asked of a copy under a name it has never
// seen, made from Template: of a file it has read before and that has not
// changed since, QSettings answers from memory, and its status says nothing.
struct TTextRead {
    bool Read = false;   // false: no copy could be made or read
    bool Ini = true;     // false: not INI at all, such as random bytes or a picture
    TStoredValues Values;
};

TTextRead ReadSettingsText(const QByteArray& Bytes, const QString& Template)
{
    TTextRead read;
    QTemporaryFile copy(Template);
    if (!copy.open() || copy.write(Bytes) != Bytes.size() || !copy.flush())
        return read;
    copy.close();
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    // QSettings reads its file when first asked for a value, not when made;
    // only then does its status say how the reading went. A value it cannot
    // make sense of is no FormatError.
    read.Values = StoredValuesIn(settings);
    read.Read = settings.status() != QSettings::AccessError;
    read.Ini = settings.status() != QSettings::FormatError;
    return read;
}

// Room beyond the old file's size that a new settings file may take: every
// value of ours, written in full, is far shorter.
constexpr qint64 ComposeProbeMargin = 4096;

// The bytes of the new file for Target: the old file's bytes (Previous)
// with the values of Ours that change set or removed by QSettings, so that
// every value of others comes along. QSettings writes only to a file, so the
// bytes are composed in one beside the old file, which is removed again.
// Null, with the reason in Problem, when QSettings could not write them or
// they read back other than Wanted.
std::optional<QByteArray> ComposedSettings(const QString& Target, const QByteArray& Previous, const TSettingValues& Ours,
                                           const TStoredValues& FileNow, const TStoredValues& Wanted, QString* Problem)
{
    const QString scratchTemplate = Target + QStringLiteral(".XXXXXX");
    // QSettings tells a write it could not finish only as an error of its
    // own or as bytes that read back short: a new file of about that size
    // beside it shows the cause (a full disk, the largest file allowed).
    const auto cutShort = [&](const QString& Why) {
        const QString fault = NewFileFault(QFileInfo(Target).absolutePath(), Previous.size() + ComposeProbeMargin);
        Fail(Problem, QCoreApplication::translate("Settings", "%1 could not be written in full: %2").arg(QuotedPath(Target), fault.isEmpty() ? Why : fault));
        return std::nullopt;
    };
    QTemporaryFile scratch(scratchTemplate);
    scratch.setAutoRemove(false);
    if (!scratch.open()) {
        Fail(Problem, QCoreApplication::translate("Settings", "a new copy of %1 cannot be made beside it: %2")
                          .arg(QuotedPath(Target), scratch.errorString()));
        return std::nullopt;
    }
    const QString scratchPath = scratch.fileName();
    const auto removeScratch = qScopeGuard([&] { QFile::remove(scratchPath); });
    if (scratch.write(Previous) != Previous.size() || !scratch.flush())
        return cutShort(scratch.errorString());
    scratch.close();
    if (scratch.error() != QFileDevice::NoError)
        return cutShort(scratch.errorString());
    {
        QSettings settings(scratchPath, QSettings::IniFormat);
        for (const auto& [name, value] : Ours) {
            if (Wanted.value(name) == FileNow.value(name))
                continue;
            if (Wanted.contains(name))
                settings.setValue(name, Wanted.value(name));
            else
                settings.remove(name);
        }
        settings.sync();
        if (settings.status() == QSettings::AccessError)
            return cutShort(QCoreApplication::translate("Settings", "the new copy cannot be written"));
    }
    QFile composed(scratchPath);
    if (!composed.open(QIODevice::ReadOnly))
        return cutShort(composed.errorString());
    QByteArray bytes = composed.readAll();
    if (composed.error() != QFileDevice::NoError)
        return cutShort(composed.errorString());
    // QSettings can report success for a file the disk cut short; only the
    // bytes read back say what they hold.
    const TTextRead back = ReadSettingsText(bytes, scratchTemplate);
    if (!back.Read || !back.Ini || back.Values != Wanted)
        return cutShort(QCoreApplication::translate("Settings", "the new copy reads back different"));
    return bytes;
}

} // namespace

std::unique_ptr<QSettings> OpenSettingsFile(const QString& Path, QString* Damage)
{
    const TSettingsAccess access = CheckSettingsAccess(Path);
    if (access.TooLarge) {
        if (Damage)
            *Damage = QCoreApplication::translate("Settings", "it holds %1 bytes, far more than any settings file of the game")
                          .arg(QFileInfo(Path).size());
        return nullptr;
    }
    if (!access.Readable)
        return nullptr;
    // When no copy can be made to ask, the file is taken for INI, as
    // QSettings itself takes it.
    const QString copyTemplate = QDir::tempPath() + QStringLiteral("/quintor-settings-XXXXXX.ini");
    if (QFile file(Path); file.open(QIODevice::ReadOnly) && !ReadSettingsText(file.readAll(), copyTemplate).Ini) {
        if (Damage)
            *Damage = QCoreApplication::translate("Settings", "it is not in the settings format");
        return nullptr;
    }
    return std::make_unique<QSettings>(Path, QSettings::IniFormat);
}

TStoredValues ReadStoredValues(const QString& Path)
{
    // A QSettings with nothing of its own to write reads the file again.
    const std::unique_ptr<QSettings> settings = OpenSettingsFile(Path, nullptr);
    return settings ? StoredValuesIn(*settings) : TStoredValues();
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
        return Fail(Problem, QCoreApplication::translate("Settings", "the folder %1 cannot be made").arg(QuotedPath(folder)));
    // The lock QSettings itself takes: a copy of the game that still writes
    // through QSettings waits for this one, and this one for it.
    QLockFile lock(Path + QStringLiteral(".lock"));
    if (QString why; !LockKeptFile(lock, Path, SettingsLockWaitMs, &why))
        return Fail(Problem, QCoreApplication::translate("Settings", "%1 cannot be written: %2").arg(QuotedPath(Path), why));

    // A link to a file is followed: the file it names is replaced, the link
    // stays.
    const QFileInfo pathInfo(Path);
    const QString target = pathInfo.isSymLink() ? pathInfo.canonicalFilePath() : pathInfo.absoluteFilePath();
    QByteArray previous;
    if (QFileInfo::exists(target)) {
        QFile file(target);
        if (!file.open(QIODevice::ReadOnly))
            return Fail(Problem, QCoreApplication::translate("Settings", "%1 cannot be read: %2").arg(QuotedPath(target), file.errorString()));
        previous = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return Fail(Problem, QCoreApplication::translate("Settings", "%1 cannot be read: %2").arg(QuotedPath(target), file.errorString()));
    }
    // A file damaged since start-up is kept for the next start to set aside.
    QString damage;
    const TStoredValues fileNow = [&] {
        const std::unique_ptr<QSettings> settings = OpenSettingsFile(target, &damage);
        return settings ? StoredValuesIn(*settings) : TStoredValues();
    }();
    if (!damage.isEmpty())
        return Fail(Problem, QCoreApplication::translate("Settings", "%1 is kept as it is: %2").arg(QuotedPath(target), damage));

    // What the file should hold: what it holds now, with the values this
    // copy changed, and the ones nobody else changed either (which puts
    // right what this copy read as damaged or out of range).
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

    const std::optional<QByteArray> bytes = ComposedSettings(target, previous, Ours, fileNow, wanted, Problem);
    if (!bytes)
        return false;
    if (QString why; !WriteKeptFile(target, *bytes, &why))
        return Fail(Problem, QCoreApplication::translate("Settings", "%1 cannot be written: %2").arg(QuotedPath(target), why));
    remember();
    return true;
}
