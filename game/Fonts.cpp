#include "game/Fonts.h"

#include <cmath>

int PointsToPixels(int Points) { return int(std::lround(Points * 96.0 / 72.0)); }

QFont GameFontPixels(int Pixels)
{
    QFont font(GameFontFamily);
    font.setPixelSize(Pixels);
    return font;
}

QFont GameFont(int Points) { return GameFontPixels(PointsToPixels(Points)); }

void InstallFontSubstitutes() { QFont::insertSubstitution(GameFontFamily, "Lobster Two"); }
