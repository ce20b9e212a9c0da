#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Real faults of the disk under a folder, for the tests of the files the
// game keeps. Mounting and making a folder immutable need root (which CI
// is); a Make or Mount that cannot be done here returns false, and the case
// is passed over, with Undo still safe to call.

bool RunsAsRoot();
// Runs Program to its end; true when it exited normally with status 0.
bool RunTool(const QString& Program, const QStringList& Arguments);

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
