#include "app/GameSaveFile.h"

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
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString Quoted(const QString& Path) { return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(Path)); }

// Another copy of the game writing at the same moment waits this long.
constexpr int SaveLockWaitMs = 2000;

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

} // namespace

QString UserSavedGamePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
           + QLatin1String(SavedGameFileName);
}

TGameSaveFile::TGameSaveFile(QString Path) : FPath(std::move(Path)) {}

bool TGameSaveFile::Exists() const { return QFileInfo(FPath).isFile(); }

TSavedGameLoad TGameSaveFile::Load(const TWindowFrame& Frame)
{
    TSavedGameLoad load;
    const QFileInfo info(FPath);
    if (!info.exists() && !info.isSymLink())
        return load;
    QString why;
    QByteArray bytes;
    if (!info.isFile()) {
        why = QCoreApplication::translate("SavedGame", "it is not a regular file");
    } else {
        QFile file(FPath);
        if (!file.open(QIODevice::ReadOnly)) {
            // Unreadable is not damaged: it stays where it is, untouched.
            load.Problem = QCoreApplication::translate("SavedGame", "The saved game %1 cannot be read: %2").arg(Quoted(FPath), file.errorString());
            return load;
        }
        bytes = file.readAll();
        const TSavedGameRead read = DecodeSavedGame(bytes);
        if (read.Game)
            why = ViewProblem(Frame, read.Game->View);
        else
            why = read.Problem;
        if (why.isEmpty()) {
            FOurs = bytes;
            load.Game = read.Game;
            return load;
        }
    }
    QString moveProblem;
    const QString aside = MoveAside(&moveProblem);
    if (!aside.isEmpty())
        load.Problem = QCoreApplication::translate("SavedGame", "The saved game %1 cannot be continued: %2. It was moved aside to %3.")
                           .arg(Quoted(FPath), why, Quoted(aside));
    else
        load.Problem = QCoreApplication::translate("SavedGame", "The saved game %1 cannot be continued: %2. It could not be moved aside: %3.")
                           .arg(Quoted(FPath), why, moveProblem);
    return load;
}

QString TGameSaveFile::MoveAside(QString* Problem)
{
    const QFileInfo info(FPath);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".damaged-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    // rename() would replace a file moved aside earlier in the same second;
    // link() never replaces, so each damaged file keeps a name of its own.
    for (int n = 1; n < 100; ++n) {
        const QString aside = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        if (::link(QFile::encodeName(FPath).constData(), QFile::encodeName(aside).constData()) == 0) {
            ::unlink(QFile::encodeName(FPath).constData());
            return aside;
        }
        const int error = errno;
        if (error == EEXIST)
            continue;
        // A file system without hard links: a rename that does not overwrite.
        if (!QFileInfo::exists(aside) && QFile::rename(FPath, aside))
            return aside;
        *Problem = QString::fromLocal8Bit(std::strerror(error));
        return {};
    }
    *Problem = QCoreApplication::translate("SavedGame", "too many damaged saves beside it");
    return {};
}

bool TGameSaveFile::Save(const TSavedGame& Saved, QString* Problem)
{
    const QString folder = QFileInfo(FPath).absolutePath();
    if (!QDir().mkpath(folder))
        return Fail(Problem, QCoreApplication::translate("SavedGame", "The game cannot be saved: the folder %1 cannot be made").arg(Quoted(folder)));
    QLockFile lock(FPath + QStringLiteral(".lock"));
    if (QString why; !LockKeptFile(lock, FPath, SaveLockWaitMs, &why))
        return Fail(Problem, QCoreApplication::translate("SavedGame", "The game cannot be saved to %1: %2").arg(Quoted(FPath), why));

    const QByteArray bytes = EncodeSavedGame(Saved);
    if (QString why; !WriteKeptFile(FPath, bytes, &why))
        return Fail(Problem, QCoreApplication::translate("SavedGame", "The game cannot be saved to %1: %2").arg(Quoted(FPath), why));
    FOurs = bytes;
    return true;
}

void TGameSaveFile::Remove()
{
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
