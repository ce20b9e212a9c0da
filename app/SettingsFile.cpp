#include "app/SettingsFile.h"

#include "app/SettingsPath.h"
#include "app/SettingsStore.h"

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

bool SaveSettingsFile(const TSettingValues& Values, const QString& Path, QString* Problem, TSettingsBaseline* Baseline)
{
    QString reason;
    WriteSettingsMerged(Values, Path, Baseline, &reason);
    if (Problem)
        *Problem = reason;
    return reason.isEmpty();
}
