#include "app/SettingsFile.h"

#include "app/AsideFile.h"
#include "app/KeptFile.h"
#include "app/SettingsPath.h"
#include "app/SettingsStore.h"
#include "app/Themes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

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
            .arg(QuotedPath(Path), Damage, QuotedPath(aside));
    return QCoreApplication::translate("Settings", "The settings file %1 cannot be used: %2. It could not be moved aside: %3. The game starts with the default settings.")
        .arg(QuotedPath(Path), Damage, problem);
}

} // namespace

TStoredSettings ReadSettingsFile(const QString& Path)
{
    TStoredSettings stored;
    QString damage;
    if (const std::unique_ptr<QSettings> settings = OpenSettingsFile(Path, &damage))
        stored.Values = StoredValuesIn(*settings);
    if (!damage.isEmpty())
        stored.SetAside = SetAside(Path, damage);
    // Looked at after a damaged file has gone: the fresh one takes its place.
    stored.NotSaved = CheckSettingsAccess(Path).NotSaved;
    return stored;
}

TSettingsFileLoad LoadSettingsFile(TGameState& State, const TStoredSettings& Stored, TNameTexts& NameTexts)
{
    // Every value is taken first, into copies, and the pictures of the theme
    // they choose after them. The values are kept only once the pictures
    // are: a start-up that cannot show its theme stops with the state as it
    // was and says nothing of the values yet.
    TOptions options = State.Options;
    TPlayerView view = State.View;
    TNameTexts names = NameTexts;
    const TSettingsLoad read = LoadSettings(Stored.Values, State.Frame, options, view, names);
    TSettingsFileLoad result;
    result.ClassicTheme = read.ClassicTheme;
    if (!Stored.SetAside.isEmpty())
        result.Problems << Stored.SetAside;
    result.ThemeLoaded = LoadChosenTheme(State.Theme, read.ClassicTheme, State.DataDir, State.Frame, &result.ThemeError);
    if (!result.ThemeLoaded)
        return result;
    result.Problems << read.Problems;
    State.Options = options;
    State.View = view;
    NameTexts = names;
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
