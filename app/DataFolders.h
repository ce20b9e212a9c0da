#pragma once

// Where the game finds its pictures, music and help page. In the build folder
// they lie beside the program; an installed game keeps them in share/quintor
// beside its bin folder, found relative to the program so that a moved prefix
// still works; failing both, the user's and the system's XDG data folders are
// searched. Each function takes the folders it needs, so that tests can hand
// it a temporary tree.

#include <QString>
#include <QStringList>

// A file every data folder holds: the menu background. A folder without it
// is passed over.
inline constexpr char DataMarkerFile[] = "start.bmp";
inline constexpr char HelpPageFile[] = "quintorhelp.html";
// The name of the game's folder under share/ and under an XDG data folder.
inline constexpr char InstalledFolderName[] = "quintor";

struct TFolderSearch {
    QString Folder;       // ends with '/'; the first candidate when none held the file
    bool Found = false;
    QStringList Tried;    // the candidates looked at, in order, up to the one found
};

// The XDG folders that may hold the game's files, most personal first: the
// application's own data folders, then "quintor" in each generic one.
QStringList XdgDataFolders();

// Candidate folders for the pictures and music of a program that lies in
// ExecutableDir: its Data/ folder, ../share/quintor, then XdgFolders.
QStringList DataFolderCandidates(const QString& ExecutableDir, const QStringList& XdgFolders);

// Candidate folders for the help page: the build folder keeps it beside the
// program itself; the installed places are those of the data.
QStringList HelpFolderCandidates(const QString& ExecutableDir, const QStringList& XdgFolders);

// The first of Candidates that holds FileName. Candidates are cleaned and
// each is tried once.
TFolderSearch FindFolderHolding(const QStringList& Candidates, const QString& FileName);

// Error followed by the folders that were searched, for a report of a file
// that could not be read because the search found no data folder.
QString WithFoldersTried(const QString& Error, const TFolderSearch& Search);
