#pragma once

#include <vector>

// Where the main menu's items stand, top to bottom: the top of each text
// cell, in client pixels. Six items keep their places, 60 pixels apart from
// y 200. More items (a saved game to continue) take the band between the
// title and the bottom edge at the same pitch while it fits: the title's
// lowest ink ends above the first item's highest, and the last item's
// lowest ink stays inside the 600-pixel client. Beyond that the pitch
// shrinks, in equal steps.
std::vector<int> MainMenuItemTops(int ItemCount);

namespace MainMenu {
constexpr int FirstTop = 200;     // the first of six items
constexpr int Pitch = 60;
constexpr int UsualItems = 6;
constexpr int HighestTop = 160;   // the first item's top with more than six
constexpr int LowestTop = 520;    // the last item's top with more than six
}
