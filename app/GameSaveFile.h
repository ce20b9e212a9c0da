#pragma once

#include "rules/SavedGame.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct TWindowFrame;

// The name of the saved game's file in the per-user data folder.
inline constexpr char SavedGameFileName[] = "game.json";

// Where the current user's saved game lies: the application's data folder
// (by default ~/.local/share/Ivel/Quintor/game.json).
QString UserSavedGamePath();

// What reading the saved game found.
struct TSavedGameLoad {
    std::optional<TSavedGame> Game;   // a game to go on with
    // One line for the player when the file could not be used: what was
    // wrong, naming the file, and where it was moved aside. Empty when there
    // was no file or it was whole.
    QString Problem;
};

// The saved game's file. Every write goes to a new file beside it that
// replaces the old one only once it is whole and on the disk (WriteKeptFile),
// so a write that fails at any step leaves the previous save byte for byte.
// A file that cannot be used is never deleted: it is moved aside, beside
// itself, as game.damaged-<date and time>.
class TGameSaveFile {
public:
    explicit TGameSaveFile(QString Path);
    const QString& Path() const { return FPath; }

    // Reads the save. One that is damaged, hand-made wrong, out of range for
    // State's window or written by a newer version is moved aside and told
    // of (Problem).
    TSavedGameLoad Load(const TWindowFrame& Frame);

    // Writes Saved; false, with a reason naming the file, when the file
    // could not be written whole. The previous file is then as it was.
    bool Save(const TSavedGame& Saved, QString* Problem);

    // The game this copy saved has ended: its file goes. A file another copy
    // of the game has written since is left for that copy.
    void Remove();

    bool Exists() const;

private:
    QString MoveAside(QString* Problem);

    QString FPath;
    // What this copy last wrote or read there.
    std::optional<QByteArray> FOurs;
};
