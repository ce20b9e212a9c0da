#pragma once

#include "game/GameConstants.h"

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
    // when the game next starts. Offered: which of the sizes fit the screen.
    int WindowSizePercent = 100;
    std::array<bool, WindowSizeCount> WindowSizeOffered{};
    // The language chosen: empty for the desktop's own, "en" for English
    // (the texts as written), else the code of a translation ("de", "pt_BR").
    // Offered: the translations the program has and its font can show.
    QString Language;
    QStringList LanguagesOffered;
    TComputerSpeed ComputerSpeed = TComputerSpeed::Normal;
};
