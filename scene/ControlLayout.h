#pragma once

#include <QRect>

// Where the window's child controls stand, in client pixels. The menu
// captions are written beside them, so the drawing needs them as much as the
// window does.
namespace Layout {
constexpr int CheckSize = 25;
constexpr QRect PlayerBox(int Player) { return QRect(208, 144 + 40 * Player, CheckSize, CheckSize); }
constexpr QRect PlayerName(int Player) { return QRect(344, 141 + 40 * Player, 145, 30); }
constexpr QRect PlayerAuto(int Player) { return QRect(512, 144 + 40 * Player, CheckSize, CheckSize); }
// After the computer box and its caption: whether the computer plays perfectly.
constexpr QRect PlayerExpert(int Player) { return QRect(648, 144 + 40 * Player, CheckSize, CheckSize); }
constexpr QRect Theme1Btn(376, 232, CheckSize, CheckSize);
constexpr QRect Theme2Btn(376, 272, CheckSize, CheckSize);
constexpr QRect SoundBtn(304, 312, CheckSize, CheckSize);
constexpr QRect MusicBtn(304, 352, CheckSize, CheckSize);
constexpr QRect ShadowBtn(304, 392, CheckSize, CheckSize);
// The window sizes stand in one row under the switches, 0 the smallest.
constexpr int WindowSizePitch = 90;   // room for a box and its caption "100 %"
constexpr QRect WindowSizeBtn(int Choice) { return QRect(304 + WindowSizePitch * Choice, 432, CheckSize, CheckSize); }
// The language choice, a row below the window sizes.
constexpr int LanguageTop = 472;
constexpr QRect RollAgain(16, 112, 105, 33);
// Above Roll Again, below the player lines: beside neither the sheet nor the tray.
constexpr QRect Advice(16, 72, 105, 33);
constexpr int EndGameLeft = 16;
constexpr int EndGameAboveBottom = 110;   // the End Game button's top is this far above the client's bottom
constexpr int CaptionGap = 30;            // a caption starts this far right of its check box

// Radio groups of the image buttons: players' boxes take 1..5 and the
// computer boxes 6..10 (each its own group, so it toggles alone); the
// theme pair is one group; the options toggle alone.
constexpr int PlayerGroup(int Player) { return Player; }
constexpr int AutoGroup(int Player) { return 5 + Player; }
constexpr int ThemeGroup = 11;
constexpr int SoundGroup = 12;
constexpr int MusicGroup = 13;
constexpr int ShadowGroup = 14;
constexpr int WindowSizeGroup = 15;
constexpr int ExpertGroup(int Player) { return 15 + Player; }   // each alone, as the computer boxes
}
