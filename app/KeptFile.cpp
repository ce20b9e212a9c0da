#include "app/KeptFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// About what a lock file holds (a process id, a host and a program name).
constexpr qint64 LockProbeBytes = 64;

QByteArray Encoded(const QString& Path) { return QFile::encodeName(Path); }

bool Fail(QString* Why, const QString& Reason)
{
    if (Why)
        *Why = Reason;
    return false;
}

// What errno a new file of Bytes bytes in Folder meets: QLockFile and
// QSettings say only that they could not write their file, not why. Such a
// file is made, written, flushed and removed again; 0 when all of that works.
int NewFileError(const QString& Folder, qint64 Bytes)
{
    QByteArray name = Encoded(Folder + QStringLiteral("/.quintor-probe-XXXXXX"));
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return errno;
    const QByteArray bytes(int(Bytes), '\0');
    int error = 0;
    // A write cut short sets no errno: the next one, at the limit that cut
    // it (the disk's room, the largest file allowed), says which it was.
    for (qsizetype written = 0; written < bytes.size() && error == 0;) {
        const ssize_t step = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (step > 0)
            written += step;
        else
            error = step < 0 && errno != 0 ? errno : ENOSPC;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    ::unlink(name.constData());
    return error;
}

} // namespace

QString KeptFileLockBlocker(const QString& Path)
{
    const QString lockPath = Path + QStringLiteral(".lock");
    const QFileInfo lock(lockPath);
    if ((lock.exists() && !lock.isFile()) || (lock.isSymLink() && !lock.exists()))
        return QCoreApplication::translate("KeptFile", "%1 is in the way of its lock: it is not a regular file").arg(QuotedPath(lockPath));
    const QString folder = QFileInfo(Path).absolutePath();
    if (!QFileInfo(folder).isDir())
        return QCoreApplication::translate("KeptFile", "the folder %1 does not exist").arg(QuotedPath(folder));
    return {};
}

QString NewFileFault(const QString& Folder, qint64 Bytes)
{
    const int error = NewFileError(Folder, Bytes);
    return error != 0 ? KeptFileFault(error) : QString();
}

namespace {

class TScratchFile {
public:
    explicit TScratchFile(const QString& Beside) : FName(Encoded(Beside + QStringLiteral(".XXXXXX")))
    {
        FFd = ::mkostemp(FName.data(), O_CLOEXEC);
    }
    ~TScratchFile()
    {
        if (FFd >= 0)
            ::close(FFd);
        if (!FKept)
            ::unlink(FName.constData());
    }
    TScratchFile(const TScratchFile&) = delete;
    TScratchFile& operator=(const TScratchFile&) = delete;

    bool IsOpen() const { return FFd >= 0; }
    int Fd() const { return FFd; }
    const QByteArray& Name() const { return FName; }
    // Renamed into place: no longer ours to remove.
    void Keep() { FKept = true; }

private:
    QByteArray FName;
    int FFd = -1;
    bool FKept = false;
};

bool WriteAll(int Fd, const QByteArray& Bytes)
{
    qint64 done = 0;
    while (done < Bytes.size()) {
        const ssize_t n = ::write(Fd, Bytes.constData() + done, size_t(Bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// The bytes the kernel now holds for the file, compared with what was written.
bool ReadsBackAs(int Fd, const QByteArray& Bytes)
{
    QByteArray back(Bytes.size() + 1, '\0');
    qint64 done = 0;
    for (;;) {
        const ssize_t n = ::pread(Fd, back.data() + done, size_t(back.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
        if (done == back.size())
            break;
    }
    return done == Bytes.size() && std::memcmp(back.constData(), Bytes.constData(), size_t(done)) == 0;
}

// A new file gets what the user's umask gives any new file.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself last. Whether it does is not checked: the new file
// is whole and in place either way.
void SyncFolder(const QString& Folder)
{
    const int fd = ::open(Encoded(Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString QuotedPath(const QString& Path) { return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(Path)); }

QString KeptFileFault(int Error)
{
    switch (Error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("KeptFile", "the disk is full");
    case EROFS:
        return QCoreApplication::translate("KeptFile", "the disk is read-only");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("KeptFile", "there is no permission to write there");
    case EISDIR:
        return QCoreApplication::translate("KeptFile", "it is not a regular file");
    default:
        return QString::fromLocal8Bit(std::strerror(Error));
    }
}

bool LockKeptFile(QLockFile& Lock, const QString& Path, int WaitMs, QString* Why)
{
    if (const QString blocker = KeptFileLockBlocker(Path); !blocker.isEmpty())
        return Fail(Why, blocker);
    if (Lock.tryLock(WaitMs))
        return true;
    const QString lockPath = QDir::toNativeSeparators(Path + QStringLiteral(".lock"));
    if (Lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, application;
        if (Lock.getLockInfo(&pid, &host, &application))
            return Fail(Why, QCoreApplication::translate("KeptFile", "another copy of Quintor (process %1 on \"%2\") holds its lock \"%3\"")
                                 .arg(pid)
                                 .arg(host, lockPath));
        return Fail(Why, QCoreApplication::translate("KeptFile", "another copy of Quintor holds its lock \"%1\"").arg(lockPath));
    }
    if (const QString blocker = KeptFileLockBlocker(Path); !blocker.isEmpty())
        return Fail(Why, blocker);
    const QString fault = NewFileFault(QFileInfo(Path).absolutePath(), LockProbeBytes);
    return Fail(Why, QCoreApplication::translate("KeptFile", "its lock \"%1\" cannot be made: %2")
                         .arg(lockPath, !fault.isEmpty() ? fault : QCoreApplication::translate("KeptFile", "the cause is unknown")));
}

bool WriteKeptFile(const QString& Path, const QByteArray& Bytes, QString* Why)
{
    // A link to a file is followed: the file it names is replaced, the link
    // stays.
    const QFileInfo pathInfo(Path);
    QString target = pathInfo.absoluteFilePath();
    if (pathInfo.isSymLink())
        target = pathInfo.exists() ? pathInfo.canonicalFilePath() : pathInfo.symLinkTarget();
    const QFileInfo targetInfo(target);
    const bool existed = targetInfo.exists();
    if (existed && !targetInfo.isFile())
        return Fail(Why, KeptFileFault(EISDIR));

    // Beside the old file, on the same file system, so that the rename
    // cannot turn into a copy.
    TScratchFile scratch(target);
    if (!scratch.IsOpen())
        return Fail(Why, KeptFileFault(errno));
    struct stat old = {};
    const mode_t mode = existed && ::stat(Encoded(target).constData(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
    if (!WriteAll(scratch.Fd(), Bytes))
        return Fail(Why, KeptFileFault(errno));
    // Until the contents are on the disk a rename could put an empty file in
    // place of the old one after a power cut; and a full disk often shows
    // only here.
    if (::fsync(scratch.Fd()) != 0)
        return Fail(Why, KeptFileFault(errno));
    if (!ReadsBackAs(scratch.Fd(), Bytes))
        return Fail(Why, QCoreApplication::translate("KeptFile", "the new file reads back different"));
    if (::fchmod(scratch.Fd(), mode) != 0)
        return Fail(Why, KeptFileFault(errno));
    // rename() replaces the old file in one step: a reader sees the old file
    // or the new one, never a part of either.
    if (::rename(scratch.Name().constData(), Encoded(target).constData()) != 0)
        return Fail(Why, KeptFileFault(errno));
    scratch.Keep();
    SyncFolder(targetInfo.absolutePath());
    return true;
}
