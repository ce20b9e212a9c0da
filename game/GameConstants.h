#pragma once

#include <array>
#include <cstdint>

// Indices the game counts from 1: dice, players, categories, face slots.
constexpr int DiceCount = 5;
constexpr int MaxPlayers = 5;
constexpr int CategoryCount = 12;
constexpr int TotalsRow = 13;     // the score card's totals follow the twelve categories
constexpr int EmptyCell = -100;   // a category not yet recorded (0 and -5 are real scores)
constexpr int MenuItemCount = 20;

// The sizes the window can be made, in percent of its 800 x 600 client. The
// game goes on working in 800 x 600 logical pixels at every size.
constexpr int WindowSizeCount = 3;
constexpr std::array<int, WindowSizeCount> WindowSizePercents{100, 150, 200};

// The longest player name the name boxes take, and so the longest a saved
// game and the records hold.
constexpr int PlayerNameMaxLength = 40;

enum TCategory : int {
    catOnes = 1, catTwos, catThrees, catFours, catFives, catSixes,
    catStraight, catThreeOfAKind, catFourOfAKind, catFullHouse, catBonus, catFiveOfAKind
};

// The menu screens, in the values MenuScreen holds.
enum TMenuScreen : std::uint8_t {
    msMain = 0, msClassicSetup = 1, msProfessionalSetup = 2, msOptions = 3, msAbout = 4, msRecords = 5
};

// Both drawing timers tick every 10 ms, and a tick is worth a tenth of a
// clock unit when the clock is not read from the wall.
constexpr int FrameIntervalMs = 10;
constexpr double TickClock = 0.1;

// The window sizes' check boxes count as items too, so that the keys reach
// them as they reach the drawn items: miWindowSize100 + choice.
enum TMenuItem : int {
    miBack = 1, miStartGame, miClassicGame, miProfessionalGame, miOptions,
    miHelp, miAbout, miExit, miEmail, miWeb,
    miWindowSize100, miWindowSize150, miWindowSize200,
    miContinue,   // the saved game, first on the main menu when there is one
    miRecords, miRecordsPrevious, miRecordsNext,   // the main menu's "Records" and the pages of its screen
    miLanguage,   // the language on the options screen: a click takes the next one
    miComputerSpeed,   // the computer's pace on the options screen: a click takes the other one
    miResetView   // the options screen's "Reset view": the camera and the sheet as a first start puts them
};
constexpr TMenuItem WindowSizeItem(int Choice) { return TMenuItem(miWindowSize100 + Choice); }
constexpr bool IsWindowSizeItem(int Item) { return Item >= miWindowSize100 && Item < miWindowSize100 + WindowSizeCount; }

// A rectangle whose left and top edges are inside and right and bottom edges
// outside, as menu items are hit-tested.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Contains(int X, int Y) const { return X >= Left && X < Right && Y >= Top && Y < Bottom; }
};

// A window timer as the logic sees it. The window mirrors these into real
// QTimers after every event; the headless player fires them itself.
struct TTimerSlot {
    bool Enabled = false;
    int Interval = 0;   // milliseconds
    int Tag = 0;
};

// First-run settings, used when nothing is stored.
namespace Defaults {
constexpr double Azimuth = 0.017453292519943295;      // 1 degree
constexpr double Elevation = -1.4922565104551517;     // -85.5 degrees
constexpr double Scale = 0.8;
constexpr int ScoreX = 16;
constexpr int ScoreY = 150;
}
