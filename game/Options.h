#pragma once

#include "game/GameConstants.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// How long the computer pauses before each of its steps: Normal gives a
// person time to follow every throw and decision, Fast a quarter of that
// (rules/ComputerPace.h).
enum class TComputerSpeed : std::uint8_t { Normal, Fast };

// What the player chose on the options screen.
struct TOptions {
    bool SoundOn = false;
    bool MusicOn = false;
    bool DrawShadows = false;
    // The window size chosen, one of WindowSizePercents; the window takes it
    // at once. Offered: which of the sizes fit the screen.
    int WindowSizePercent = 100;
    std::array<bool, WindowSizeCount> WindowSizeOffered{};
    // The client the window was resized to, in window pixels (its size
    // before it was maximised, while it is), and whether it is maximised;
    // invalid while it keeps the chosen size's client.
    QSize WindowClient;
    bool WindowMaximized = false;
    // The language chosen: empty for the desktop's own, "en" for English
    // (the texts as written), else the code of a translation ("de", "pt_BR").
    // Offered: the translations the program has and its font can show.
    QString Language;
    QStringList LanguagesOffered;
    TComputerSpeed ComputerSpeed = TComputerSpeed::Normal;
};
