#pragma once

#include "app/MainForm.h"
#include "support/FixtureData.h"

#include <QSize>
#include <QString>
#include <gtest/gtest.h>

#include <memory>

// The game window as a player meets it, shown and started: the fixture's
// pictures in DataDir, its settings in ConfigDir, its time from Clock; a
// problem the window reports fails the test. Header-only, since the tests'
// support library holds the headless logic alone.
inline std::unique_ptr<TMainForm> ShowGameWindow(const QString& ConfigDir, const QString& DataDir, IGameHost& Clock)
{
    auto form = std::make_unique<TMainForm>(QSize(1024, 768));
    form->State.DataDir = WriteFixtureData(DataDir);
    form->ReportError = [](const QString& Message) { ADD_FAILURE() << Message.toStdString(); };
    form->SettingsPath = ConfigDir + "/Quintor.ini";
    form->State.Host = &Clock;
    form->show();
    form->FormActivate();
    return form;
}
