#pragma once

#include <QLockFile>
#include <QString>

// The mark that this copy of the game has the saved game's game in play: a
// lock file beside the save (game.json.inplay.lock), held from the game's
// first save or its continuing until its end or the end of the program.
// Another copy that finds it held leaves that game alone. A copy that dies
// leaves its claim behind, which the next copy clears: QLockFile finds the
// process it names gone.
class TSaveClaim {
public:
    explicit TSaveClaim(const QString& SavePath);

    bool Held() const { return FLock.isLocked(); }
    // Takes the claim, or keeps it; false, with the cause in Why, when
    // another copy holds it or it cannot be made.
    bool Take(QString* Why);
    void Release() { FLock.unlock(); }
    // The process id of another copy that holds the claim; 0 when none does
    // (or it cannot be told, as in a read-only folder).
    qint64 OtherHolder() const;

private:
    QString FStem;   // LockKeptFile's name for it: the lock is FStem + ".lock"
    QLockFile FLock;
};
