#pragma once

#include <QDateTime>
#include <QString>

// Setting a damaged file of the game aside, where the player can still look
// at it or mend it, instead of deleting it or writing over it.

// Moves the file at Path to Stem + ".damaged-" and the time When
// ("yyyy-MM-dd-HHmmss"), with "-2", "-3", ... added when that name is taken:
// a file set aside earlier, in the same second too, is never replaced.
// Returns the new name; empty, with the cause in Problem, when the file
// could not be moved and is still where it was.
QString MoveFileAside(const QString& Path, const QString& Stem, const QDateTime& When, QString* Problem);
