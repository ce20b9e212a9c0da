#pragma once

#include <QString>

class QLineEdit;
class QRect;
class QWidget;

// The height of a name box's font, in the scene's pixels: a window that
// shows the scene larger sets it larger in the same proportion.
inline constexpr int NameBoxFontPixels = 19;

// A player's name box at Geometry, hidden until its screen shows it,
// holding Text. It takes any printable text of up to PlayerNameMaxLength
// UTF-16 code units: a control character typed, pasted, dropped or set
// becomes a space, and an emoji that does not fit whole is left out whole.
QLineEdit* NewNameBox(const QString& Text, const QRect& Geometry, QWidget* Parent);
