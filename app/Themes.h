#pragma once

#include "controls/PushButton.h"

#include <QImage>
#include <QString>

struct TGameState;

// Reads a picture from the data folder. On failure returns a null image and
// puts the path and the reader's reason into Error.
QImage LoadPicture(const TGameState& State, const QString& FileName, QString* Error);

// Repeats a freshly loaded picture over the whole client area, keeping it in
// the top-left corner.
void TileBitmap(const TGameState& State, QImage& Picture);

// Replace all theme state (pictures, colours, push-button scheme). A picture
// that cannot be read leaves the previous theme whole and returns false with
// the reason in Error.
bool LoadClassicTheme(TGameState& State, QString* Error);
bool LoadStoneTheme(TGameState& State, QString* Error);

// The push buttons wear the scheme of the theme on screen.
TButtonScheme ThemeButtonScheme(const TGameState& State);
