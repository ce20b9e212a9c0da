#include "scene/TextWrap.h"

QStringList WrappedLines(const QFontMetrics& Metrics, const QString& Text, int Width)
{
    QStringList lines;
    QString line;
    for (const QString& word : Text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && Metrics.horizontalAdvance(longer) > Width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}
