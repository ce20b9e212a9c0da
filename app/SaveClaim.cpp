#include "app/SaveClaim.h"

#include "app/KeptFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace {

QString LockPath(const QString& Stem) { return Stem + QStringLiteral(".lock"); }

// A claim lasts as long as its game is in play, hours maybe: it is stale only
// when the process that holds it is gone, never by its age.
void NeverStaleByAge(QLockFile& Claim) { Claim.setStaleLockTime(0); }

// QLockFile writes its process id into a claim the moment it makes it, so a
// claim that names none this long after was left by a copy that died in
// between; no process id would ever make it stale.
constexpr qint64 ClaimWriteGraceMs = 10000;

// Clears such a claim, which Claim (a QLockFile of ClaimPath) failed to take;
// true when it is gone.
bool ClearNamelessClaim(QLockFile& Claim, const QString& ClaimPath)
{
    if (Claim.error() != QLockFile::LockFailedError || Claim.getLockInfo(nullptr, nullptr, nullptr))
        return false;
    const QDateTime made = QFileInfo(ClaimPath).lastModified();
    if (!made.isValid() || made.msecsTo(QDateTime::currentDateTime()) < ClaimWriteGraceMs)
        return false;
    return Claim.removeStaleLockFile();
}

} // namespace

TSaveClaim::TSaveClaim(const QString& SavePath) : FStem(SavePath + QStringLiteral(".inplay")), FLock(LockPath(FStem))
{
    NeverStaleByAge(FLock);
}

bool TSaveClaim::Take(QString* Why)
{
    if (FLock.isLocked())
        return true;
    QString why;
    if (LockKeptFile(FLock, FStem, 0, &why) || (ClearNamelessClaim(FLock, LockPath(FStem)) && LockKeptFile(FLock, FStem, 0, &why)))
        return true;
    if (qint64 pid = 0; FLock.error() == QLockFile::LockFailedError && FLock.getLockInfo(&pid, nullptr, nullptr))
        why = QCoreApplication::translate("SavedGame", "another copy of Quintor (process %1) has its unfinished game in play there").arg(pid);
    if (Why)
        *Why = why;
    return false;
}

qint64 TSaveClaim::OtherHolder() const
{
    if (FLock.isLocked())
        return 0;
    QLockFile probe(LockPath(FStem));
    NeverStaleByAge(probe);
    // Free, or left by a copy that is gone (tryLock clears that): nobody
    // holds it. One that cannot be looked at does not keep the player from
    // their game either.
    if (probe.tryLock(0) || (ClearNamelessClaim(probe, LockPath(FStem)) && probe.tryLock(0))) {
        probe.unlock();
        return 0;
    }
    qint64 pid = 0;
    if (probe.error() != QLockFile::LockFailedError || !probe.getLockInfo(&pid, nullptr, nullptr))
        return 0;
    return pid;
}
