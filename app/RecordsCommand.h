#pragma once

#include <QString>
#include <cstdio>

// quintor --records: the records file at Path as plain text on Out, without
// a window, in the language in force (RecordsText). Returns the exit status: 0 when the file was read or is not
// there yet; 1, with the reason in one line on Err, when it is damaged,
// unreadable or of a newer version (the tables are then printed empty).
// Neither stream is given a control character from the file or its path,
// only the line breaks of the text. The file is never changed.
int PrintRecords(const QString& Path, std::FILE* Out, std::FILE* Err);
