#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <array>

// The words on the score sheets: the twelve category names and "Total" down
// the label column, and the Classic sheet's title in its header. The
// generator letters the English sheets with these rules at build time; the
// game letters the wordless sheets the same way at run time for a
// translation, so that a translated sheet looks like the English one.
namespace SheetLettering {

constexpr int Rows = 13;                      // twelve categories and the total
constexpr int LabelLeft = 37, LabelRight = 133;
constexpr int TitleLeft = 37;
// The title must end before the column the results table stretches.
constexpr int TitleRight = 97;
constexpr int TitlePixels = 19;

struct TWords {
    std::array<QString, Rows> Labels;         // row 1 .. 13, the total last
    QString Title;
};

// The words as written, the ones the English sheets carry.
const TWords& EnglishWords();

// The largest label font, from Face's family, at which every label fits its
// column and between the rules; Extra pixels larger for the total.
QFont FittingLabelFont(const QFont& Face, const TWords& Words, int Extra = 0);
// The title's font: its usual size, or smaller where a title would run into
// the stretched column.
QFont TitleFont(const QFont& Face, const QString& Title);

// Where a label (Row 1 .. 13) and the title are written, in the sheet's
// plain pixels: from the text's start to its advance, and from the top of
// its highest letter to the bottom of its lowest.
QRect LabelRect(const QFont& Face, const TWords& Words, int Row);
QRect TitleRect(const QFont& Face, const QString& Title);

// Writes Words onto Sheet, a sheet picture without them (its device pixel
// ratio gives the lettering's resolution), in red ink under a gilt title
// for the Classic theme and carved for the Stone.
void LetterClassicSheet(QImage& Sheet, const QFont& Face, const TWords& Words);
void LetterStoneSheet(QImage& Sheet, const QFont& Face, const TWords& Words);

} // namespace SheetLettering
