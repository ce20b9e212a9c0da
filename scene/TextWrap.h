#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

// Text broken into lines no wider than Width, between words: a text that
// does not fit one line takes more rather than losing its end. A single word
// wider than Width stands alone on its line.
QStringList WrappedLines(const QFontMetrics& Metrics, const QString& Text, int Width);
