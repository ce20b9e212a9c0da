#pragma once

#include "app/Themes.h"
#include "rules/GameFlow.h"
#include "scene/BackBuffer.h"
#include "support/TestState.h"

#include <QCoreApplication>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>

// A theme and a density a frame is drawn in: the Stone or the Classic
// theme's own pictures, at Ratio device pixels to a client pixel.
struct TThemedLook {
    bool Stone;
    double Ratio;
};
inline void PrintTo(const TThemedLook& Look, std::ostream* Out)
{
    *Out << (Look.Stone ? "Stone" : "Classic") << " at ratio " << Look.Ratio;
}
// Both themes at one and at two device pixels to a client pixel.
inline const TThemedLook EveryThemedLook[] = {{false, 1.0}, {false, 2.0}, {true, 1.0}, {true, 2.0}};
inline std::string LookName(const TThemedLook& Look)
{
    return std::string(Look.Stone ? "Stone" : "Classic") + "AtRatio" + std::to_string(int(Look.Ratio));
}

// A Professional Game between First and Second on an 800 x 600 client drawn
// in Look, the theme read from the Data folder beside the test. Tests of
// the window's own pictures link the window's library, where the themes are.
inline ::testing::AssertionResult StartSharedCardGame(TGameState& State, TRecordingHost& Host, const TThemedLook& Look,
                                                     const QString& First, const QString& Second)
{
    InitTestState(State, &Host, 4242);
    State.Frame.PixelRatio = Look.Ratio;
    State.DataDir = QCoreApplication::applicationDirPath() + "/Data/";
    QString error;
    if (!(Look.Stone ? LoadStoneTheme : LoadClassicTheme)(State.Theme, State.DataDir, State.Frame, &error))
        return ::testing::AssertionFailure() << error.toStdString();
    State.Frame.BackBuffer = NewFramePicture(800, 600, Look.Ratio);
    State.Timers.LastTick = 1000;
    TGameSetup setup;
    setup.Professional = true;
    setup.Names[1] = First;
    setup.Names[2] = Second;
    StartGame(State, setup);
    return ::testing::AssertionSuccess();
}
