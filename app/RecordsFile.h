#pragma once

#include "rules/Records.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

// The records file: one JSON file in the per-user data folder, with a format
// version, read as untrusted input and written whole or not at all.
//
// - A write goes through WriteKeptFile: a reader sees the old file or the new
//   one, and a failed write leaves the old one as it was.
// - Two copies of the game finishing games at once lose no entry: each takes
//   the lock beside the file, reads the file again, adds its game and writes.
// - A file the game cannot read, damaged or unreadable, is left as it is:
//   never written over, moved or deleted, since what it holds may still be
//   mended by hand. A game that ends meanwhile is not recorded, and the
//   player is told why in one line naming the file. A file of a newer format
//   is left as it is too.
// - The file is compact JSON, and what is written is first read back as the
//   reader reads a file: the game never writes a file it would later refuse.

// The format this program writes, and the newest it reads.
constexpr int RecordsFormatVersion = 1;
// Larger files are refused as damaged before they are read. The records of
// PlayersKept people at the largest values a game can make take less than a
// quarter of it when written, which RecordsFileTest checks; it stays this
// large for files of many more players that earlier versions wrote, which
// are read and written back at PlayersKept.
constexpr qint64 LargestRecordsFile = 4 * 1024 * 1024;
// The longest a copy of the game waits for another to finish its write, ms.
constexpr int RecordsLockWaitMs = 5000;

// records.json in QStandardPaths::AppDataLocation (~/.local/share/Ivel/Quintor).
QString UserRecordsPath();

enum class TRecordsFileState {
    Missing,      // no file yet: no records
    Read,
    Damaged,      // not a records file of ours, or values the game cannot have made
    Unreadable,   // the file is there but cannot be opened or read
    Newer,        // written by a newer version of the game
};

struct TRecordsRead {
    TRecordsFileState FileState = TRecordsFileState::Missing;
    TRecords Records;   // empty unless Read
    QString Problem;    // one line naming the file, for Damaged, Unreadable and Newer
};

// The records as the file at Path holds them. Changes nothing.
TRecordsRead ReadRecordsFile(const QString& Path);

// The file's contents for Records, and the other way round: Fault says why
// Bytes cannot be read (empty when they can), Newer that they are of a later
// format.
QByteArray RecordsToJson(const TRecords& Records);
TRecords RecordsFromJson(const QByteArray& Bytes, QString* Fault, bool* Newer);

struct TRecordsWrite {
    bool Written = false;
    TRecordsFileState Found = TRecordsFileState::Missing;   // the file as it was before the write
    TRecords Records;                 // what the file holds now (also when not written)
    std::vector<TNewRecord> Places;   // the places this game took; none unless Written
    QString Problem;                  // why the game was not recorded, in one line naming the file; or empty
};

// Adds Game, ended at Ended, to the file at Path (made with its folder when
// missing), as described above.
TRecordsWrite AddGameToRecordsFile(const QString& Path, const TFinishedGame& Game, const QDateTime& Ended);
