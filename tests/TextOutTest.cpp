#include "game/Fonts.h"
#include "scene/BackBuffer.h"
#include "scene/TextOut.h"
#include "support/PlainPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

// TextOut keeps the layout of the texts it writes; what it writes must stay
// what QPainter::drawText writes for the same text, pixel for pixel, at any
// ratio, however many other texts and fonts were written between.

namespace {

struct TWriting {
    QString Text;
    int Pixels;   // font size
    int X, Y;
};

// Small sizes come from the glyph cache, the large one is filled outline by
// outline; kerning pairs, ligatures, accents, digits and spaces; places on
// and off the frame's edge.
const std::vector<TWriting> Writings = {
    {QStringLiteral("Sum of upper section"), 21, 10, 10},
    {QStringLiteral("AVAWAY fi ffl Tw"), 21, 3, 40},
    {QStringLiteral("Zażółć gęślą jaźń, ça été"), 16, 12, 70},
    {QStringLiteral("1234567890 -888"), 13, 200, 90},
    {QStringLiteral("Throw  again"), 21, -5, 100},
    {QStringLiteral("Yacht"), 72, 40, 20},
    {QStringLiteral("Sum of upper section"), 16, 10, 10},   // the first text in another size
};

QImage Written(double Ratio, const TWriting& Writing, bool ByTextOut)
{
    QImage frame = TexturedFrame(300, 120, Ratio);
    QPainter canvas(&frame);
    canvas.setFont(GameFontPixels(Writing.Pixels));
    canvas.setPen(QColor(250, 235, 90));
    if (ByTextOut)
        TextOut(canvas, Writing.X, Writing.Y, Writing.Text);
    else
        canvas.drawText(QPoint(Writing.X, Writing.Y + canvas.fontMetrics().ascent()), Writing.Text);
    return frame;
}

TEST(TextOut, WritesThePixelsOfDrawTextEveryTime)
{
    for (const double ratio : {1.0, 1.25, 1.5, 1.619, 1.75, 2.0})
        // The second round writes every text from what the first kept.
        for (int round = 0; round < 2; ++round)
            for (const TWriting& writing : Writings) {
                const QImage expected = Written(ratio, writing, false);
                ASSERT_NE(expected, TexturedFrame(300, 120, ratio)) << "nothing written of " << qPrintable(writing.Text);
                EXPECT_EQ(Written(ratio, writing, true), expected)
                    << qPrintable(writing.Text) << " at " << writing.Pixels << " px, ratio " << ratio << ", round "
                    << round;
            }
}

TEST(TextOut, AnEmptyTextLeavesTheFrame)
{
    QImage frame = TexturedFrame(300, 120, 1.5);
    const QImage before = frame;
    QPainter canvas(&frame);
    canvas.setFont(GameFontPixels(16));
    TextOut(canvas, 10, 10, QString());
    canvas.end();
    EXPECT_EQ(frame, before);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
