#include "scene/TextOut.h"

#include <QTextLayout>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace {

// A text laid out once in one font: its glyphs chosen and placed along one
// line, as QPainter::drawText would on every call.
struct TKeptLine {
    QString FontKey;
    Qt::LayoutDirection Direction;
    QString Text;
    std::unique_ptr<QTextLayout> Layout;
};

// The lines written lately, latest first. Every frame writes the same few
// texts (the status lines, the sheet's numbers, the names) and shaping them
// afresh costs the same at any density, so on a frame of few pixels it
// weighs most. One list to a thread, as painters may work on images in
// other threads.
constexpr std::size_t KeptLines = 64;
thread_local std::vector<TKeptLine> RecentLines;

const QTextLayout& LineFor(const QFont& Font, Qt::LayoutDirection Direction, const QString& Text)
{
    const QString fontKey = Font.key();
    for (std::size_t i = 0; i < RecentLines.size(); ++i)
        if (RecentLines[i].Text == Text && RecentLines[i].FontKey == fontKey && RecentLines[i].Direction == Direction) {
            std::rotate(RecentLines.begin(), RecentLines.begin() + std::ptrdiff_t(i),
                        RecentLines.begin() + std::ptrdiff_t(i) + 1);
            return *RecentLines.front().Layout;
        }
    auto layout = std::make_unique<QTextLayout>(Text, Font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Direction);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout->endLayout();
    if (RecentLines.size() == KeptLines)
        RecentLines.pop_back();
    RecentLines.insert(RecentLines.begin(), TKeptLine{fontKey, Direction, Text, std::move(layout)});
    return *RecentLines.front().Layout;
}

} // namespace

void TextOut(QPainter& Canvas, int X, int Y, const QString& Text)
{
    if (Text.isEmpty())
        return;
    const QTextLayout& layout = LineFor(Canvas.font(), Canvas.layoutDirection(), Text);
    if (layout.lineCount() == 0)
        return;
    // The line draws from its top; its baseline lies an ascent below, where
    // drawText would put it: at the cell's top plus the font's ascent.
    const QTextLine line = layout.lineAt(0);
    const double baseline = Y + Canvas.fontMetrics().ascent();
    line.draw(&Canvas, QPointF(X, baseline - line.ascent()));
}
