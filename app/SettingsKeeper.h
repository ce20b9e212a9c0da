#pragma once

#include "app/Settings.h"
#include "app/SettingsStore.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// Keeps the settings file up to date while the game runs: a change is
// written a moment after the last one, so that a game that ends without
// closing its window (killed, its display gone) loses at most that moment.
// Each write takes only what this copy changed (WriteSettingsMerged), so
// that another copy running at the same time keeps its own changes.
class TSettingsKeeper : public QObject {
    Q_OBJECT
public:
    // How long after the last change the settings are written, ms: a drag of
    // the camera or the sheet, or a name being typed, is written once, when
    // it is over.
    static constexpr int SaveDelayMs = 1000;

    // Values gives what would be stored now.
    explicit TSettingsKeeper(std::function<TSettingValues()> Values, QObject* Parent = nullptr);

    // Where a failure to save is said once (standard error by default), and
    // where the player is told in the window, which waits until MayTellNow.
    std::function<void(const QString&)> Report;
    std::function<void(const QString&)> Tell;
    std::function<bool()> MayTellNow;

    // The settings have been read from the file at Path, which held Read
    // then (TStoredSettings): that is what this copy starts from, and where
    // it writes.
    void FileRead(const QString& Path, const TStoredValues& Read);
    // The values have been read: from now on a change is written
    // SaveDelayMs after the last one.
    void Start();
    // No more writes of its own; what is left is SaveNow's.
    void Stop();
    bool Watching() const { return FWatching; }

    // The values may have changed: they are looked at now. The window calls
    // this after every event it handles and every tick, where the values
    // change (drags, keys, check boxes, name boxes, all on this thread);
    // looking is a few copies of small values. Nothing polls, so an idle
    // game is never woken for it.
    void Look();
    bool SavePending() const { return FSaveTimer.isActive(); }

    // Writes what changed now. False, with the reason, when it could not be
    // written; the file is then as it was.
    bool SaveNow(QString* Problem);

    // The settings will not be saved, for Reason: said once, and said again
    // only after a save has succeeded in between.
    void NotSaved(const QString& Reason);

    const TSettingsBaseline& Baseline() const { return FBaseline; }

private:
    void SaveInBackground();
    void TellIfTheMomentIsRight();

    std::function<TSettingValues()> FValues;
    QString FPath;
    TStoredValues FFileRead;
    TSettingsBaseline FBaseline;
    TSettingValues FLastSeen;
    QTimer FSaveTimer;
    bool FWatching = false;
    bool FSaid = false;
    QString FUntold;
};
