#include "scene/MainMenuLayout.h"

#include <algorithm>

std::vector<int> MainMenuItemTops(int ItemCount)
{
    std::vector<int> tops;
    if (ItemCount <= 0)
        return tops;
    int first = MainMenu::FirstTop, pitch = MainMenu::Pitch;
    if (ItemCount > MainMenu::UsualItems) {
        // Hung from the lowest place, so that the gap below the title grows
        // back toward the usual one as the pitch allows.
        pitch = std::min(MainMenu::Pitch, (MainMenu::LowestTop - MainMenu::HighestTop) / (ItemCount - 1));
        first = MainMenu::LowestTop - pitch * (ItemCount - 1);
    }
    for (int k = 0; k < ItemCount; ++k)
        tops.push_back(first + k * pitch);
    return tops;
}
