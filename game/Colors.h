#pragma once

#include <QColor>
#include <cstdint>

// Colours as the game stores them: $00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

constexpr TColor RGB(int Red, int Green, int Blue)
{
    return TColor(Red & 0xFF) | (TColor(Green & 0xFF) << 8) | (TColor(Blue & 0xFF) << 16);
}
constexpr int RedOf(TColor Color) { return int(Color & 0xFF); }
constexpr int GreenOf(TColor Color) { return int((Color >> 8) & 0xFF); }
constexpr int BlueOf(TColor Color) { return int((Color >> 16) & 0xFF); }

inline QColor ToQColor(TColor Color) { return QColor(RedOf(Color), GreenOf(Color), BlueOf(Color)); }
inline TColor FromQColor(const QColor& Color) { return RGB(Color.red(), Color.green(), Color.blue()); }
