#pragma once

#include "scene/Standings.h"

#include <QString>

// What a screen reader says of the things the game draws rather than shows
// as controls, in the language in force. Made anew at every question, so
// that they follow the language whenever it changes.

// A die's face as a word: "one" .. "six".
QString FaceWord(int Value);
// How far the throw of a die has come.
enum class TDieShown { NotThrown, Rolling, Face };
// Die Number (1..5, left to right as the keys number them) with its face,
// or with "rolling" while the dice fly, or "not thrown" before the throw.
QString DieName(int Number, int Value, TDieShown Shown);
// The name of the box Row's name is typed in, and of Row's computer switch.
QString NameBoxName(int Row);
QString ComputerSwitchName(int Row);
QString ExpertSwitchName(int Row);
// Every player's name and total, the one whose turn it is said so: what
// the standings at the top left show; empty without standings.
QString StandingsText(const TStandingsLook& Standings);
// The score card, in play and as the results show it.
QString CardName(bool Results);
// What recording a row would score now, a cell's description.
QString PreviewText(int Score);
// The tray, which the dice are thrown into, and its action.
QString TrayName();
QString ThrowActionName();
// The action of a free row of the player whose turn it is.
QString RecordActionName();
// Whose turn it is: the player's name and whether a person or the
// computer plays (the words the screen writes under the name).
QString TurnText(const QString& Player, const QString& Kind);
