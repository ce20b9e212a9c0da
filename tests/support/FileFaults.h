#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Real faults of the disk under a folder, for the tests of the files the
// game keeps. Mounting and making a folder immutable need root (which CI
// is); a Make or Mount that cannot be done here returns false, and the case
// is passed over, with Undo still safe to call.

bool RunsAsRoot();
// Runs Program to its end; true when it exited normally with status 0.
bool RunTool(const QString& Program, const QStringList& Arguments);

// The whole file at Path, or "<unreadable>" when it cannot be opened, which
// no file of the tests holds.
QByteArray ReadBytes(const QString& Path);
// Replaces the file at Path by Bytes, written whole.
bool WriteBytes(const QString& Path, const QByteArray& Bytes);

// Mounts a tmpfs of Kilobytes over Folder with the files Folder held copied
// into it, then fills all but LeftBytes of its room with a file "filler".
bool MountFullDisk(const QString& Folder, int Kilobytes, int LeftBytes);
// Mounts a read-only tmpfs over Folder with the files Folder held.
bool MountReadOnlyDisk(const QString& Folder);
void Unmount(const QString& Folder);

// A folder in which no file can be made or replaced: immutable for root,
// without write permission for anyone else.
bool MakeFolderReadOnly(const QString& Folder);
void UndoFolderReadOnly(const QString& Folder);

// Makes a case's fault with Prepare. When this machine cannot, Undo puts back
// what was done, the test's output notes the case passed over, and false.
bool FaultMade(const std::function<bool()>& Prepare, const std::function<void()>& Undo, const char* Description);

// One of the files the game keeps (the settings, the saved game, the
// records, or any file of the writer they share), as the faults below are
// made under it.
struct TKeptFileUnderTest {
    QString Folder;   // where the file and its lock lie, and the faults are made
    QString Path;     // the file
    // Writes the file as the game does and says whether it was written, and
    // if not why, in Problem. The first write (First) makes the file the
    // faults must keep; the second holds more than the first, by more than
    // a few bytes, so that it needs room the first did not.
    std::function<bool(bool First, QString* Problem)> Write;
    // What may stay beside the file after a write that failed: a lock that
    // outlives the write, a claim.
    QStringList MayStayBeside;
    // How long the file waits for another copy of the game that holds its
    // lock, ms; a fault of any other kind must fail sooner than this.
    int LockWaitMs = 0;
    // The words this file names a fault's cause in where they are not the
    // shared ones (TFileFault::Cause), by the fault's description.
    QMap<QString, QString> OwnWords;
};

// A fault of the disk under a kept file, the second write's to meet.
struct TFileFault {
    const char* Description;
    std::function<bool(const TKeptFileUnderTest&)> Prepare;   // false: not possible on this machine
    std::function<void(const TKeptFileUnderTest&)> Undo;
    // What the problem says of the cause, in the words of every file the
    // game keeps.
    const char* Cause;
    // The lock itself cannot be taken: the write stops before any byte.
    bool StopsTheLock = false;
    // Another copy of the game holds the lock, which is waited for, and the
    // problem names that copy's process.
    bool AnotherCopy = false;
};

// Every fault of the disk a kept file must survive: a folder that cannot be
// written, a write cut short by the largest file allowed (RLIMIT_FSIZE), a
// disk with one page left or none, a read-only disk, a file mounted over
// the file so that nothing can replace it, a folder in the lock's place,
// and another copy of the game holding the lock.
const std::vector<TFileFault>& KeptFileFaults();

// Meets File with each fault of KeptFileFaults in turn, after a first write
// that made the file: the second write fails, the old file stays byte for
// byte, nothing but File.MayStayBeside is left beside it, and the problem is
// one line naming the file (or its folder) and the cause. Returns how many
// faults this machine could make; without root, the file-size limit, the
// folder in the lock's place and the other copy's lock.
int ExpectEveryFaultKeepsTheOldFile(const TKeptFileUnderTest& File);
