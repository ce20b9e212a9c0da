#include "app/GameSaveFile.h"

#include "app/AsideFile.h"
#include "app/KeptFile.h"

#include "rules/GameState.h"
#include "rules/SavedGameFormat.h"
#include "scene/DragLimits.h"
#include "view3d/AzimuthWrap.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <utility>

namespace {

// The view must be one the mouse could have made for this window.
QString ViewProblem(const TWindowFrame& Frame, const TPlayerView& View)
{
    if (WrapAzimuth(View.Azimuth) != View.Azimuth || !ElevationInRange(View.Elevation) || !ScaleInRange(View.Scale))
        return QCoreApplication::translate("SavedGame", "the camera is out of range");
    if (!SheetXInRange(Frame, View.ScoreX) || !SheetYInRange(Frame, View.ScoreY))
        return QCoreApplication::translate("SavedGame", "the score sheet lies out of reach");
    return {};
}

bool Fail(QString* Problem, const QString& Reason)
{
    if (Problem)
        *Problem = Reason;
    return false;
}

// What lies at the save's path, read without a change to it.
struct TFileBytes {
    enum TResult { Absent, NotAFile, Unreadable, Read } Result = Absent;
    QByteArray Bytes;   // Read: at most one byte more than a saved game may hold
    QString Error;      // Unreadable: the system's words
};

TFileBytes ReadSaveBytes(const QString& Path)
{
    TFileBytes read;
    const QFileInfo info(Path);
    if (!info.exists() && !info.isSymLink())
        return read;
    if (!info.isFile()) {
        read.Result = TFileBytes::NotAFile;
        return read;
    }
    QFile file(Path);
    if (file.open(QIODevice::ReadOnly))
        // One byte past the largest saved game tells a larger file without
        // reading it all into memory.
        read.Bytes = file.read(SavedGameMaxBytes + 1);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        read.Result = TFileBytes::Unreadable;
        read.Error = file.errorString();
        read.Bytes.clear();
        return read;
    }
    read.Result = TFileBytes::Read;
    return read;
}

} // namespace

// What the file at the path is to this copy.
struct TGameSaveFile::TLook {
    enum class TKind {
        None,        // no file
        Game,        // a game to go on with
        LeftAlone,   // not this copy's to use, move or replace
        Damaged,     // to be moved aside
    } Kind = TKind::None;
    std::optional<TSavedGame> Game;
    QByteArray Bytes;
    QString Why;   // LeftAlone and Damaged
};

QString UserSavedGamePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
           + QLatin1String(SavedGameFileName);
}

TGameSaveFile::TGameSaveFile(QString Path) : FPath(std::move(Path)), FClaim(FPath) {}

TGameSaveFile::TLook TGameSaveFile::LookAtFile(const TWindowFrame& Frame)
{
    TLook look;
    const TFileBytes file = ReadSaveBytes(FPath);
    switch (file.Result) {
    case TFileBytes::Absent:
        return look;
    case TFileBytes::NotAFile:
        look.Kind = TLook::TKind::Damaged;
        look.Why = QCoreApplication::translate("SavedGame", "it is not a regular file");
        return look;
    case TFileBytes::Unreadable:
        // Unreadable is not damaged: what it holds is not known, and may be
        // a game that can be read again once the cause is mended.
        look.Kind = TLook::TKind::LeftAlone;
        look.Why = QCoreApplication::translate("SavedGame", "it cannot be read (%1)").arg(file.Error);
        return look;
    case TFileBytes::Read:
        break;
    }
    look.Bytes = file.Bytes;
    const TSavedGameRead read = DecodeSavedGame(file.Bytes);
    if (read.Newer) {
        // A game the newer version can still go on with.
        look.Kind = TLook::TKind::LeftAlone;
        look.Why = read.Problem;
        return look;
    }
    look.Why = read.Game ? ViewProblem(Frame, read.Game->View) : read.Problem;
    if (!look.Why.isEmpty()) {
        look.Kind = TLook::TKind::Damaged;
        return look;
    }
    if (const qint64 pid = FClaim.OtherHolder(); pid != 0) {
        look.Kind = TLook::TKind::LeftAlone;
        look.Why = QCoreApplication::translate("SavedGame", "it is in play in another copy of Quintor (process %1)").arg(pid);
        return look;
    }
    look.Kind = TLook::TKind::Game;
    look.Game = read.Game;
    return look;
}

TSavedGameLoad TGameSaveFile::Load(const TWindowFrame& Frame)
{
    TSavedGameLoad load;
    TLook look = LookAtFile(Frame);
    FLooked = true;
    switch (look.Kind) {
    case TLook::TKind::None:
        return load;
    case TLook::TKind::Game:
        FOurs = look.Bytes;
        load.Game = std::move(look.Game);
        return load;
    case TLook::TKind::LeftAlone:
        load.Problem = QCoreApplication::translate("SavedGame", "The saved game %1 cannot be continued: %2. It is left as it is.")
                           .arg(QuotedPath(FPath), look.Why);
        return load;
    case TLook::TKind::Damaged:
        break;
    }
    QString moveProblem;
    const QFileInfo info(FPath);
    const QString aside = MoveFileAside(FPath, info.absolutePath() + QLatin1Char('/') + info.completeBaseName(),
                                        QDateTime::currentDateTime(), &moveProblem);
    if (!aside.isEmpty())
        load.Problem = QCoreApplication::translate("SavedGame", "The saved game %1 cannot be continued: %2. It was moved aside to %3.")
                           .arg(QuotedPath(FPath), look.Why, QuotedPath(aside));
    else
        load.Problem = QCoreApplication::translate("SavedGame", "The saved game %1 cannot be continued: %2. It could not be moved aside: %3.")
                           .arg(QuotedPath(FPath), look.Why, moveProblem);
    return load;
}

TSavedGameLoad TGameSaveFile::Continue(const TWindowFrame& Frame)
{
    TSavedGameLoad load = Load(Frame);
    if (QString why; load.Game && !FClaim.Take(&why)) {
        load.Game.reset();
        load.Problem = QCoreApplication::translate("SavedGame", "The saved game %1 cannot be continued: %2. It is left as it is.")
                           .arg(QuotedPath(FPath), why);
    }
    return load;
}

bool TGameSaveFile::HasGameToContinue(const TWindowFrame& Frame) { return LookAtFile(Frame).Kind == TLook::TKind::Game; }

QString TGameSaveFile::NotOursToReplace(bool FirstLook)
{
    const TFileBytes file = ReadSaveBytes(FPath);
    switch (file.Result) {
    case TFileBytes::Absent:
    case TFileBytes::NotAFile:
        // WriteKeptFile follows a link to where the file should be, and
        // refuses what is not a file with its cause.
        return {};
    case TFileBytes::Unreadable:
        return QCoreApplication::translate("SavedGame", "the saved game there cannot be read (%1), and it is left as it is").arg(file.Error);
    case TFileBytes::Read:
        break;
    }
    if (FOurs && file.Bytes == *FOurs)
        return {};
    if (DecodeSavedGame(file.Bytes).Newer)
        return QCoreApplication::translate("SavedGame", "the saved game there is from a newer version of Quintor, and it is left as it is");
    if (FirstLook)
        return {};
    return QCoreApplication::translate("SavedGame", "the saved game there is not the one this copy read or wrote, and it is kept");
}

bool TGameSaveFile::Save(const TSavedGame& Saved, QString* Problem)
{
    const QString folder = QFileInfo(FPath).absolutePath();
    if (!QDir().mkpath(folder))
        return Fail(Problem, QCoreApplication::translate("SavedGame", "The game cannot be saved: the folder %1 cannot be made").arg(QuotedPath(folder)));
    const auto refused = [&](const QString& Why) {
        return Fail(Problem, QCoreApplication::translate("SavedGame", "The game cannot be saved to %1: %2").arg(QuotedPath(FPath), Why));
    };
    // Held from the look at the old file to the rename: no other copy
    // writes in between.
    QLockFile lock(FPath + QStringLiteral(".lock"));
    if (QString why; !LockKeptFile(lock, FPath, SaveLockWaitMs, &why))
        return refused(why);
    const bool firstLook = !std::exchange(FLooked, true);
    if (QString why; !FClaim.Take(&why))
        return refused(why);
    if (const QString why = NotOursToReplace(firstLook); !why.isEmpty()) {
        // The game in the file is not this copy's, nor then is the claim.
        FClaim.Release();
        return refused(why);
    }

    const QByteArray bytes = EncodeSavedGame(Saved);
    if (QString why; !WriteKeptFile(FPath, bytes, &why))
        return refused(why);
    FOurs = bytes;
    return true;
}

void TGameSaveFile::Remove()
{
    // The game has ended: whatever becomes of the file, it is in play here
    // no more.
    const auto release = qScopeGuard([this] { FClaim.Release(); });
    if (!FOurs)
        return;
    QLockFile lock(FPath + QStringLiteral(".lock"));
    if (!lock.tryLock(SaveLockWaitMs))
        return;
    QFile file(FPath);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == *FOurs) {
        file.close();
        file.remove();
    }
    FOurs.reset();
}
