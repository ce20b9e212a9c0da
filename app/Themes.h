#pragma once

#include "controls/PushButton.h"

#include <QImage>
#include <QString>

struct TTheme;
struct TWindowFrame;

// The largest pictures accepted, pixels each way. Anything larger is far
// beyond what the game draws and would only fill memory: a die face or a wall
// texture is mapped onto a few dozen to a few hundred pixels, a background or
// the score sheet onto at most the client area.
constexpr int MaxTextureSide = 1024;    // die faces, wall textures
constexpr int MaxPictureSide = 4096;    // backgrounds, the score sheet, the stone, buttons

// Reads a picture from the data folder, whole: a file that is not a regular
// file, is cut short, is larger than MaxSide either way, or does not read as
// the size its header gives is refused. On failure returns a null image and
// puts the path and the reason into Error.
QImage LoadPicture(const QString& DataDir, double PixelRatio, const QString& FileName, QString* Error,
                   int MaxSide = MaxPictureSide);

// Repeats a freshly loaded picture over the whole client area, keeping it in
// the top-left corner.
void TileBitmap(const TWindowFrame& Frame, QImage& Picture);

// Replace all theme state (pictures, colours, push-button scheme) with the
// pictures of DataDir at the frame's pixel ratio, the background tiled over
// the frame's client area. A picture that cannot be read leaves the previous
// theme whole and returns false with the reason in Error.
bool LoadClassicTheme(TTheme& Theme, const QString& DataDir, const TWindowFrame& Frame, QString* Error);
bool LoadStoneTheme(TTheme& Theme, const QString& DataDir, const TWindowFrame& Frame, QString* Error);
// Whether every picture of Theme is the one the data folder gives at Ratio:
// read from the same file, at the same density (1x or 2x). Then the theme
// holds at Ratio all it held, but for its background, which is tiled over
// the client at the frame's own pixels (TileThemeBackground).
bool ThemeReadFor(const TTheme& Theme, const QString& DataDir, double Ratio);
// Tiles the theme's background afresh over the frame's client at the
// frame's ratio, keeping every other picture. False, with the reason, when
// it cannot be read; the theme is left as it was then.
bool TileThemeBackground(TTheme& Theme, const QString& DataDir, const TWindowFrame& Frame, QString* Error);
// The one of the two that Classic names: the theme the settings choose.
bool LoadChosenTheme(TTheme& Theme, bool Classic, const QString& DataDir, const TWindowFrame& Frame, QString* Error);

// Puts the score sheet of the language in force on show: the sheet as
// drawn for English, else the wordless sheet lettered with the
// translation's words, read from the data folder the first time one is
// needed (from DataDir, at PixelRatio). False with the reason in Error when
// it cannot be read, which leaves the English sheet on show.
bool LetterScoreSheet(TTheme& Theme, const QString& DataDir, double PixelRatio, QString* Error);

// The push buttons wear the scheme of the theme on screen.
TButtonScheme ThemeButtonScheme(const TTheme& Theme);
