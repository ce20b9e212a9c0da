#pragma once

#include "game/GameConstants.h"

#include <array>
#include <cstdint>

// The menu screen shown and where its items lie, for the mouse and keys.
struct TMenu {
    std::uint8_t MenuScreen = msMain;   // TMenuScreen
    std::array<TRect, MenuItemCount + 1> MenuRects;      // [1..18], TMenuItem order
    bool BackShown = false, StartShown = false, ClassicShown = false,
         ProfessionalShown = false, OptionsShown = false, HelpShown = false,
         AboutShown = false, ExitShown = false, EmailShown = false, WebShown = false;
    // A saved game is there to go on with: the main menu offers "Continue"
    // (ContinueShown while it is drawn). The window keeps this up to date.
    bool ContinueOffered = false;
    bool ContinueShown = false;
    std::array<bool, WindowSizeCount> WindowSizeShown{};   // the size boxes on the options screen
    bool RecordsShown = false;
    bool RecordsPagesShown = false;   // "Previous" and "Next" on the Records screen
    bool LanguageShown = false;       // the language choice on the options screen
};
