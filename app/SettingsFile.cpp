#include "app/SettingsFile.h"

#include "app/AsideFile.h"
#include "app/SettingsPath.h"
#include "app/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

QString Quoted(const QString& Path) { return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(Path)); }

// The damaged file goes where the player can still look at it; the game goes
// on with the first-run values and writes a fresh file.
QString SetAside(const QString& Path, const QString& Damage)
{
    // Through a link, the file it names is the damaged one; the link stays.
    const QFileInfo info(Path);
    const QString file = info.isSymLink() ? info.canonicalFilePath() : Path;
    QString problem;
    const QString aside = MoveFileAside(file, file, QDateTime::currentDateTime(), &problem);
    if (!aside.isEmpty())
        return QCoreApplication::translate("Settings", "The settings file %1 cannot be used: %2. It was moved aside to %3, and the game starts with the default settings.")
            .arg(Quoted(Path), Damage, Quoted(aside));
    return QCoreApplication::translate("Settings", "The settings file %1 cannot be used: %2. It could not be moved aside: %3. The game starts with the default settings.")
        .arg(Quoted(Path), Damage, problem);
}

} // namespace

TSettingsFileLoad LoadSettingsFile(TGameState& State, const QString& Path, TNameTexts& NameTexts)
{
    TSettingsFileLoad result;
    QString damage;
    if (const std::unique_ptr<QSettings> settings = OpenSettingsFile(Path, &damage))
        static_cast<TSettingsLoad&>(result) = LoadSettings(State, *settings, NameTexts);
    else
        static_cast<TSettingsLoad&>(result) = LoadFirstRunSettings(State);
    if (!damage.isEmpty())
        result.Problems.prepend(SetAside(Path, damage));
    // Looked at after a damaged file has gone: the fresh one takes its place.
    result.NotSaved = CheckSettingsAccess(Path).NotSaved;
    return result;
}

bool SaveSettingsFile(const TSettingValues& Values, const QString& Path, QString* Problem, TSettingsBaseline* Baseline)
{
    QString reason;
    WriteSettingsMerged(Values, Path, Baseline, &reason);
    if (Problem)
        *Problem = reason;
    return reason.isEmpty();
}
