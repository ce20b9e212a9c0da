#pragma once

#include "rules/SavedGame.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The saved game on disk: a JSON object, "format" naming it and "version"
// its layout (SavedGameVersion), then the game. Every real number is kept
// exactly as the 16 hexadecimal digits of its IEEE 754 bits, so that a game
// read back is the game that was written, to the last bit of every die.
// The status lines are kept as what they say (game/Message.h), so that they
// speak the language of the game that goes on with them; the first layout
// kept their texts, which are dropped when it is read, and the lines are
// made again from the turn as it stands (ShowTurnLines). The third layout
// says of each player whether the computer plays them perfectly; in the
// earlier ones every computer played by its rules of thumb.
constexpr int SavedGameVersion = 3;

// The most a saved game's file may hold, in bytes. A game of three players
// two turns in takes 16 KiB, and the largest the rules allow (five players,
// every name at its longest in three-byte characters, and in the first
// layout every status line too) about 18 KiB; a file larger than this bound
// is not one the game wrote, and is
// refused before it is parsed: a JSON document takes several times its size
// in memory, so a file of hundreds of megabytes would take gigabytes.
constexpr qint64 SavedGameMaxBytes = 1024 * 1024;

QByteArray EncodeSavedGame(const TSavedGame& Saved);

// A saved game read back, or why it cannot be: larger than any saved game
// (SavedGameMaxBytes), a file cut short, not JSON, a field missing or of the
// wrong kind, a value out of range, a game the rules could not have reached
// (CheckSavedGame), or a newer layout.
struct TSavedGameRead {
    std::optional<TSavedGame> Game;
    QString Problem;      // empty when Game is there
    bool Newer = false;   // written by a newer version of the game
};
TSavedGameRead DecodeSavedGame(const QByteArray& Bytes);
