#include "app/SettingsFile.h"

#include "app/SettingsPath.h"

#include <QDir>
#include <QFileInfo>

TSettingsFileLoad LoadSettingsFile(TGameState& State, const QString& Path, TNameTexts& NameTexts)
{
    const TSettingsAccess access = CheckSettingsAccess(Path);
    TSettingsFileLoad result;
    if (access.Readable) {
        QSettings settings(Path, QSettings::IniFormat);
        static_cast<TSettingsLoad&>(result) = LoadSettings(State, settings, NameTexts);
    } else {
        static_cast<TSettingsLoad&>(result) = LoadFirstRunSettings(State);
    }
    result.NotSaved = access.NotSaved;
    return result;
}

bool SaveSettingsFile(const TGameState& State, const QString& Path, const TNameTexts& NameTexts, QString* Problem)
{
    QString reason = CheckSettingsAccess(Path).NotSaved;
    // The lock lives beside the file, so its folder must exist first; QSettings
    // would make it too.
    const QString folder = QFileInfo(Path).absolutePath();
    if (reason.isEmpty() && !QDir().mkpath(folder))
        reason = QStringLiteral("the folder \"%1\" cannot be made").arg(QDir::toNativeSeparators(folder));
    if (reason.isEmpty())
        SettingsLockFree(Path, &reason);
    if (reason.isEmpty()) {
        QSettings settings(Path, QSettings::IniFormat);
        if (!SaveSettings(State, settings, NameTexts))
            reason = QStringLiteral("\"%1\" could not be written").arg(QDir::toNativeSeparators(Path));
    }
    if (Problem)
        *Problem = reason;
    return reason.isEmpty();
}
