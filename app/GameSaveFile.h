#pragma once

#include "app/SaveClaim.h"
#include "rules/SavedGame.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct TWindowFrame;

// The name of the saved game's file in the per-user data folder.
inline constexpr char SavedGameFileName[] = "game.json";

// How long a save waits for another copy of the game that is writing the
// file at the same moment, in milliseconds.
inline constexpr int SaveLockWaitMs = 2000;

// Where the current user's saved game lies: the application's data folder
// (by default ~/.local/share/Ivel/Quintor/game.json).
QString UserSavedGamePath();

// What reading the saved game found.
struct TSavedGameLoad {
    std::optional<TSavedGame> Game;   // a game to go on with
    // One line for the player when the file could not be used: what was
    // wrong, naming the file, and whether it was moved aside or left as it
    // is. Empty when there was no file or it was whole.
    QString Problem;
};

// The saved game's file. Every write goes to a new file beside it that
// replaces the old one only once it is whole and on the disk (WriteKeptFile),
// so a write that fails at any step leaves the previous save byte for byte.
//
// This copy of the game replaces only the file it last read or wrote there,
// or none (before its first look, any file of this version): a file it could
// not read, one written by a newer version, or a game another copy has saved
// since, is never written over, moved or deleted. A file that is damaged is
// never deleted either: it is moved aside, beside itself, as
// game.damaged-<date and time>.
//
// While this copy's game is the one in the file, it holds a claim on it
// (TSaveClaim). Another copy does not offer that game, and keeps a game of
// its own unsaved rather than replace it.
class TGameSaveFile {
public:
    explicit TGameSaveFile(QString Path);
    const QString& Path() const { return FPath; }

    // Reads the save. One that is damaged, hand-made wrong, too large or
    // out of range for Frame is moved aside and told of (Problem); one that
    // cannot be read, was written by a newer version or is in play in
    // another copy is told of and left as it is.
    TSavedGameLoad Load(const TWindowFrame& Frame);

    // Reads the save to go on with it here, and claims it: no game, and the
    // reason, when it cannot be read or another copy has it in play.
    TSavedGameLoad Continue(const TWindowFrame& Frame);

    // Writes Saved; false, with a reason naming the file, when the file
    // could not be written whole or is not this copy's to replace. The
    // previous file is then as it was.
    bool Save(const TSavedGame& Saved, QString* Problem);

    // The game this copy saved has ended: its file goes, and its claim. A
    // file another copy of the game has written since is left for that copy.
    void Remove();

    // Whether the file holds a game that could be continued here now: whole,
    // of this version, and in play in no other copy. The file is not touched.
    bool HasGameToContinue(const TWindowFrame& Frame);

private:
    struct TLook;
    TLook LookAtFile(const TWindowFrame& Frame);
    // Why the file now at the path is not this copy's to replace; empty
    // when it is: none there, what this copy last read or wrote, or, at
    // FirstLook, any file of this version it can read.
    QString NotOursToReplace(bool FirstLook);

    QString FPath;
    // Whether this copy has looked at the file yet (Load, Save): from then
    // on a game there that it has not seen is another copy's.
    bool FLooked = false;
    // What this copy last wrote or read there.
    std::optional<QByteArray> FOurs;
    TSaveClaim FClaim;
};
