#include "support/FileFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 PageBytes = 4096;   // what tmpfs gives a file at the least
// The small disk the full-disk faults mount: room for a few pages.
constexpr int SmallDiskKilobytes = 64;

using TFiles = std::map<QString, QByteArray>;

TFiles FilesIn(const QString& Folder)
{
    TFiles files;
    for (const QString& name : QDir(Folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(QDir(Folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files[name] = file.readAll();
    }
    return files;
}

bool MountWith(const QString& Folder, int Kilobytes, const TFiles& Files)
{
    if (!RunsAsRoot() || !RunTool("mount", {"-t", "tmpfs", "-o", QString("size=%1k").arg(Kilobytes), "tmpfs", Folder}))
        return false;
    for (const auto& [name, bytes] : Files)
        if (!WriteBytes(QDir(Folder).filePath(name), bytes))
            return false;
    return true;
}

// The copy a file mounted over the kept file shows, beside its folder.
QString CoverOf(const TKeptFileUnderTest& File)
{
    return QFileInfo(File.Folder).absolutePath() + "/" + QFileInfo(File.Path).fileName() + ".cover";
}

// The other copy of the game whose lock the last fault holds.
std::unique_ptr<QLockFile>& OtherCopysLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

QStringList LeftBeside(const TKeptFileUnderTest& File, const TFileFault& Fault)
{
    QStringList names = QDir(File.Folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QFileInfo(File.Path).fileName());
    names.removeAll("filler");
    // The other copy's lock is that copy's to remove.
    if (Fault.AnotherCopy)
        names.removeAll(QFileInfo(File.Path).fileName() + ".lock");
    for (const QString& name : File.MayStayBeside)
        names.removeAll(name);
    return names;
}

} // namespace

bool RunsAsRoot() { return ::geteuid() == 0; }

bool RunTool(const QString& Program, const QStringList& Arguments)
{
    QProcess process;
    process.start(Program, Arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QByteArray ReadBytes(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool WriteBytes(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes) == Bytes.size() && file.flush();
}

bool MountFullDisk(const QString& Folder, int Kilobytes, int LeftBytes)
{
    const TFiles files = FilesIn(Folder);
    if (!MountWith(Folder, Kilobytes, files))
        return false;
    qint64 used = 0;
    for (const auto& [name, bytes] : files)
        used += (bytes.size() + PageBytes - 1) / PageBytes * PageBytes;
    const qint64 filler = qint64(Kilobytes) * 1024 - used - LeftBytes;
    return filler >= 0 && WriteBytes(QDir(Folder).filePath("filler"), QByteArray(filler, 'x'));
}

bool MountReadOnlyDisk(const QString& Folder)
{
    return MountWith(Folder, 256, FilesIn(Folder)) && RunTool("mount", {"-o", "remount,ro", Folder});
}

void Unmount(const QString& Folder) { RunTool("umount", {Folder}); }

bool MakeFolderReadOnly(const QString& Folder)
{
    if (RunsAsRoot())
        return RunTool("chattr", {"+i", Folder});
    return ::chmod(QFile::encodeName(Folder).constData(), 0555) == 0;
}

void UndoFolderReadOnly(const QString& Folder)
{
    if (RunsAsRoot())
        RunTool("chattr", {"-i", Folder});
    ::chmod(QFile::encodeName(Folder).constData(), 0755);
}

bool FaultMade(const std::function<bool()>& Prepare, const std::function<void()>& Undo, const char* Description)
{
    if (Prepare())
        return true;
    Undo();
    std::cout << "[   NOTE   ] not possible on this machine: " << Description << "\n";
    return false;
}

const std::vector<TFileFault>& KeptFileFaults()
{
    using TFile = const TKeptFileUnderTest&;
    const auto unmountFolder = [](TFile File) { Unmount(File.Folder); };
    static const std::vector<TFileFault> faults{
        {"a folder that cannot be written", [](TFile File) { return MakeFolderReadOnly(File.Folder); },
         [](TFile File) { UndoFolderReadOnly(File.Folder); }, "no permission", true},
        {"a write cut short by the largest file allowed",
         [](TFile File) {
             // The old file fits under the limit; the longer new one does not.
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{rlim_t(ReadBytes(File.Path).size() + 16), RLIM_INFINITY};
             return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
         },
         [](TFile) {
             const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &unlimited);
             std::signal(SIGXFSZ, SIG_DFL);
         },
         "too large"},
        // One page free: room for the lock, not for the new file, where
        // QSaveFile's commit once renamed a file whose write had failed.
        {"a disk with 4 KiB left", [](TFile File) { return MountFullDisk(File.Folder, SmallDiskKilobytes, PageBytes); },
         unmountFolder, "disk is full"},
        {"a disk with nothing left", [](TFile File) { return MountFullDisk(File.Folder, SmallDiskKilobytes, 0); },
         unmountFolder, "disk is full", true},
        {"a read-only disk", [](TFile File) { return MountReadOnlyDisk(File.Folder); }, unmountFolder, "read-only", true},
        {"a file that cannot be replaced",
         [](TFile File) {
             // A file mounted over the kept file cannot be renamed over.
             return RunsAsRoot() && QFile::copy(File.Path, CoverOf(File)) && RunTool("mount", {"--bind", CoverOf(File), File.Path});
         },
         [](TFile File) {
             Unmount(File.Path);
             QFile::remove(CoverOf(File));
         },
         "busy"},
        {"a folder at the lock's place", [](TFile File) { return QDir().mkdir(File.Path + ".lock"); },
         [](TFile File) { QDir().rmdir(File.Path + ".lock"); }, "not a regular file", true},
        {"another copy of the game holding the lock",
         [](TFile File) {
             OtherCopysLock() = std::make_unique<QLockFile>(File.Path + ".lock");
             return OtherCopysLock()->tryLock(0);
         },
         [](TFile) { OtherCopysLock().reset(); }, "another copy of Quintor", true, true},
    };
    return faults;
}

int ExpectEveryFaultKeepsTheOldFile(const TKeptFileUnderTest& File)
{
    int made = 0;
    for (const TFileFault& fault : KeptFileFaults()) {
        SCOPED_TRACE(fault.Description);
        QString problem;
        if (!File.Write(true, &problem)) {
            ADD_FAILURE() << "the first write failed: " << problem.toStdString();
            continue;
        }
        const QByteArray before = ReadBytes(File.Path);
        if (!FaultMade([&] { return fault.Prepare(File); }, [&] { fault.Undo(File); }, fault.Description))
            continue;
        ++made;
        QElapsedTimer clock;
        clock.start();
        const bool written = File.Write(false, &problem);
        const qint64 waited = clock.elapsed();
        const QByteArray after = ReadBytes(File.Path);
        const QStringList left = LeftBeside(File, fault);
        fault.Undo(File);

        EXPECT_FALSE(written);
        EXPECT_EQ(after, before);
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
        EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(File.Path)) || problem.contains(QDir::toNativeSeparators(File.Folder)))
            << problem.toStdString();
        const QString cause = File.OwnWords.value(fault.Description, fault.Cause);
        EXPECT_TRUE(problem.contains(cause)) << problem.toStdString();
        EXPECT_FALSE(problem.contains('\n')) << problem.toStdString();
        if (fault.AnotherCopy)
            EXPECT_TRUE(problem.contains(QString::number(QCoreApplication::applicationPid()))) << problem.toStdString();
        else
            EXPECT_LT(waited, File.LockWaitMs) << "a lock that can never be made is not waited for";
    }
    return made;
}
