#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

// Text broken into lines no wider than Width, between words: a text that
// does not fit one line takes more rather than losing its end. A single word
// wider than Width stands alone on its line.
//
// The breaks fall where a reader expects them: a closing bracket or a mark
// set apart after a space (French "record :") stays with the word before it,
// a bracketed group that fits a line is not broken, and the last line holds
// at least two words whenever the line before can spare them.
QStringList WrappedLines(const QFontMetrics& Metrics, const QString& Text, int Width);
