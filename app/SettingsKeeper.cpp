#include "app/SettingsKeeper.h"

#include <QCoreApplication>

TSettingsKeeper::TSettingsKeeper(std::function<TSettingValues()> Values, QObject* Parent)
    : QObject(Parent), FValues(std::move(Values))
{
    FSaveTimer.setInterval(SaveDelayMs);
    FSaveTimer.setSingleShot(true);
    connect(&FSaveTimer, &QTimer::timeout, this, &TSettingsKeeper::SaveInBackground);
}

void TSettingsKeeper::FileRead(const QString& Path, const TStoredValues& Read)
{
    FPath = Path;
    FFileRead = Read;
}

void TSettingsKeeper::Start()
{
    FLastSeen = FValues();
    FBaseline = SettingsBaseline(FFileRead, FLastSeen);
    FWatching = true;
}

void TSettingsKeeper::Stop()
{
    FWatching = false;
    FSaveTimer.stop();
}

void TSettingsKeeper::Look()
{
    if (!FWatching)
        return;
    TellIfTheMomentIsRight();
    TSettingValues now = FValues();
    if (now == FLastSeen)
        return;
    FLastSeen = std::move(now);
    // Each change starts the wait again.
    FSaveTimer.start();
}

bool TSettingsKeeper::SaveNow(QString* Problem)
{
    FSaveTimer.stop();
    QString reason;
    if (!WriteSettingsMerged(FValues(), FPath, &FBaseline, &reason)) {
        if (Problem)
            *Problem = reason;
        return false;
    }
    // A later failure is news again.
    FSaid = false;
    FUntold.clear();
    return true;
}

void TSettingsKeeper::SaveInBackground()
{
    QString problem;
    if (!SaveNow(&problem))
        NotSaved(problem);
}

void TSettingsKeeper::NotSaved(const QString& Reason)
{
    if (FSaid || Reason.isEmpty())
        return;
    FSaid = true;
    const QString message = QCoreApplication::translate("Settings", "Settings will not be saved: %1").arg(Reason);
    if (Report)
        Report(message);
    FUntold = message;
    TellIfTheMomentIsRight();
}

void TSettingsKeeper::TellIfTheMomentIsRight()
{
    // Only while watching: at the end the window is going, and the message
    // has gone to Report.
    if (FUntold.isEmpty() || !Tell || !Watching() || (MayTellNow && !MayTellNow()))
        return;
    Tell(std::exchange(FUntold, QString()));
}
