#include "game/ScoreSheetLettering.h"

#include "game/ScoreSheetLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace SheetLettering {

namespace {

// The labels stand in the rows the frame writes the scores in.
using ScoreSheet::RowPitch;
using ScoreSheet::RowTop;
constexpr int HeaderBottom = 24;              // the Classic header's closing line
constexpr int TitleWidth = TitleRight - TitleLeft;

QFont Sized(const QFont& Face, int PixelSize)
{
    QFont font = Face;
    font.setPixelSize(PixelSize);
    return font;
}

// The inked height of a label set: from the highest ascender above the
// baseline to the lowest descender below it.
struct TInkExtent {
    int Top, Bottom;       // relative to the baseline, Top negative
    int Height() const { return Bottom - Top + 1; }
};

TInkExtent InkExtent(const QFont& Font, const TWords& Words)
{
    const QFontMetrics metrics(Font);
    TInkExtent extent{0, 0};
    for (const QString& label : Words.Labels) {
        const QRect tight = metrics.tightBoundingRect(label);
        extent.Top = std::min(extent.Top, tight.top());
        extent.Bottom = std::max(extent.Bottom, tight.bottom());
    }
    return extent;
}

// Room for ink inside a row: the pixel rows between two rules, less one
// clear row above and below.
constexpr int InkRoom = RowPitch - 3;

int Baseline(const QFont& Font, const TWords& Words, int Row)
{
    const TInkExtent extent = InkExtent(Font, Words);
    return RowTop(Row) + 2 + (InkRoom - extent.Height()) / 2 - extent.Top;
}

// The total is written a little larger, if it still fits.
QFont RowFont(const QFont& Face, const TWords& Words, int Row)
{
    return FittingLabelFont(Face, Words, Row == Rows ? 2 : 0);
}

// Writes the labels centred in their rows, once per (offset, colour) pass.
void WriteLabels(QImage& Sheet, const QFont& Face, const TWords& Words, const QColor& Ink, int Dx, int Dy)
{
    QPainter painter(&Sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Ink);
    for (int row = 1; row <= Rows; ++row) {
        const QFont font = RowFont(Face, Words, row);
        painter.setFont(font);
        painter.drawText(QPoint(LabelLeft + Dx, Baseline(font, Words, row) + Dy), Words.Labels[row - 1]);
    }
}

} // namespace

const TWords& EnglishWords()
{
    static const TWords words{{"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Straight", "Three of a kind",
                               "Four of a kind", "Full house", "Bonus", "Five of a kind", "Total"},
                              "Score"};
    return words;
}

QFont FittingLabelFont(const QFont& Face, const TWords& Words, int Extra)
{
    for (int size = 19; size > 10; --size) {
        const QFont font = Sized(Face, size + Extra);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& label : Words.Labels)
            widest = std::max(widest, metrics.horizontalAdvance(label));
        if (widest <= LabelRight - LabelLeft && InkExtent(font, Words).Height() <= InkRoom)
            return font;
    }
    return Sized(Face, 11);
}

QFont TitleFont(const QFont& Face, const QString& Title)
{
    for (int size = TitlePixels; size > 10; --size) {
        const QFont font = Sized(Face, size);
        if (QFontMetrics(font).horizontalAdvance(Title) <= TitleWidth)
            return font;
    }
    return Sized(Face, 11);
}

QRect LabelRect(const QFont& Face, const TWords& Words, int Row)
{
    const QFont font = RowFont(Face, Words, Row);
    const QFontMetrics metrics(font);
    const QString& label = Words.Labels[Row - 1];
    const QRect tight = metrics.tightBoundingRect(label);
    const int baseline = Baseline(font, Words, Row);
    return QRect(LabelLeft, baseline + tight.top(), metrics.horizontalAdvance(label), tight.height());
}

QRect TitleRect(const QFont& Face, const QString& Title)
{
    const QFontMetrics metrics(TitleFont(Face, Title));
    const QRect cell = metrics.boundingRect(QRect(TitleLeft, 0, TitleWidth, HeaderBottom), Qt::AlignLeft | Qt::AlignVCenter,
                                            Title);
    return QRect(cell.left(), cell.top(), metrics.horizontalAdvance(Title), cell.height());
}

void LetterClassicSheet(QImage& Sheet, const QFont& Face, const TWords& Words)
{
    WriteLabels(Sheet, Face, Words, QColor(112, 28, 14), 0, 0);

    // The title sits left of x = 100, whose column the results stretch.
    QPainter painter(&Sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(TitleFont(Face, Words.Title));
    painter.setPen(QColor(70, 10, 6));
    painter.drawText(QRect(TitleLeft + 1, 1, TitleWidth, HeaderBottom), Qt::AlignLeft | Qt::AlignVCenter, Words.Title);
    painter.setPen(QColor(246, 210, 110));
    painter.drawText(QRect(TitleLeft, 0, TitleWidth, HeaderBottom), Qt::AlignLeft | Qt::AlignVCenter, Words.Title);
}

void LetterStoneSheet(QImage& Sheet, const QFont& Face, const TWords& Words)
{
    // Carved letters: the lit lower-right wall first, the dark cut over it.
    WriteLabels(Sheet, Face, Words, QColor(196, 193, 184), 1, 1);
    WriteLabels(Sheet, Face, Words, QColor(54, 50, 46), 0, 0);
}

} // namespace SheetLettering
