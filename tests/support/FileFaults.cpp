#include "support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <iostream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 PageBytes = 4096;   // what tmpfs gives a file at the least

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

bool WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.flush();
}

bool MountWith(const QString& Folder, int Kilobytes, const TFiles& Files)
{
    if (!RunsAsRoot() || !RunTool("mount", {"-t", "tmpfs", "-o", QString("size=%1k").arg(Kilobytes), "tmpfs", Folder}))
        return false;
    for (const auto& [name, bytes] : Files)
        if (!WriteFile(QDir(Folder).filePath(name), bytes))
            return false;
    return true;
}

} // namespace

bool RunsAsRoot() { return ::geteuid() == 0; }

bool RunTool(const QString& Program, const QStringList& Arguments)
{
    QProcess process;
    process.start(Program, Arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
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
    return filler >= 0 && WriteFile(QDir(Folder).filePath("filler"), QByteArray(filler, 'x'));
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
