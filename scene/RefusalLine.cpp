#include "scene/RefusalLine.h"

#include "game/DrawnReach.h"
#include "game/TrayGeometry.h"
#include "scene/HaloText.h"
#include "scene/TextWrap.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// The right end of the widest row, as the other lines keep a line's height
// from the window's left.
int RowsRight(int ClientW) { return ClientW - LineHeight; }

// How far a letter of the game's face may reach left of its text cell, in
// client pixels.
constexpr int GlyphOverhang = 2;

} // namespace

std::vector<TTopRightRow> TopRightRows(const QFontMetrics& Metrics, const QString& Line, int ClientW)
{
    std::vector<TTopRightRow> rows;
    if (Line.isEmpty())
        return rows;
    const QStringList texts = WrappedLines(Metrics, Line, RowsRight(ClientW) - TopRightLeft);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, Metrics.horizontalAdvance(text));
    const int left = RowsRight(ClientW) - widest;
    for (int i = 0; i < int(texts.size()); ++i)
        rows.push_back({QPoint(left, (1 + i) * LineHeight), texts[i]});
    return rows;
}

QRect TopRightBand(int ClientW)
{
    // The font's cell reaches a little below its line (the descent), and
    // the ring and the smoothed edges reach past that; the face's letters
    // lean out of their cell a pixel or two on the left.
    const int reach = DrawnReach + TextHaloReach;
    return QRect(QPoint(TopRightLeft - reach - GlyphOverhang, LineHeight - reach),
                 QPoint(ClientW - 1, TopRightRowsMost * LineHeight + LineHeight * 3 / 2 + reach));
}

void DrawRefusalLine(const QString& Line, int ClientW, TColor TextColor, QPainter& Canvas)
{
    Canvas.setPen(ToQColor(TextColor));
    for (const TTopRightRow& row : TopRightRows(Canvas.fontMetrics(), Line, ClientW))
        HaloTextOut(Canvas, row.At.x(), row.At.y(), row.Text);
}
