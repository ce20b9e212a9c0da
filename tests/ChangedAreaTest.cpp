/*
 * Checks ChangedArea, which compares the frame on show with the next one and returns the region to
 * paint again. Each row of ChangeCases starts from two equal frames, alters the second and works
 * out the region expected, and one parameterised test compares the two regions exactly. Changes to
 * a die, a shadow, the sheet or a text normally cost only their own places, while a turned camera
 * costs the tray with its dice and shadows. Changes to the pictures, the shadow setting, the die
 * numbers or the advice cost the whole window.
 */
#include "scene/ShownFrame.h"

#include "scene/RefusalLine.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>

// Which part of the window a new tray frame changes against the one shown.
// A part left out shows as a stale pixel; the whole window where a part would
// do costs a full repaint.

namespace {

// Must match ClientW and ClientH in ShownFrame, as it is the answer expected wherever the whole
// window is repainted.
const QRect Client(0, 0, 800, 600);
// The player lines along the top, the status lines along the bottom: four
// lines of 21 pixels each; and the top right line's room, right of the held
// dice and down the tray's corner.
const QRegion Texts = QRegion(0, 0, 800, 84).united(QRect(0, 516, 800, 84)).united(TopRightBand(800));

// A frame with dice, shadows, sheet and tray in places of their own, none
// overlapping, so that each expected area names exactly what changed.
TShownFrame::TTrayFrame ShownFrame()
{
    TShownFrame::TTrayFrame frame;
    frame.Scene.ClientW = 800;
    frame.Scene.ClientH = 600;
    frame.Scene.Azimuth = 1.0;
    // Three different values, so that replacing one, as the theme case does with 99, makes the
    // scenes unequal.
    frame.Scene.Pictures = {11, 12, 13};
    for (int i = 1; i <= DiceCount; ++i) {
        frame.DieLooks[i].Position = {double(10 * i), -285, 0};
        frame.ShadowLooks[i] = frame.DieLooks[i];
        // Die i starts at x = 100 * i and is 40 wide, so die 5 ends at 539, short of the sheet at
        // 600. Its shadow starts at y 250, below the die's last row at 239.
        frame.DieRects[i] = QRect(100 * i, 200, 40, 40);
        frame.ShadowRects[i] = QRect(100 * i, 250, 40, 20);
    }
    frame.SheetRect = QRect(600, 90, 150, 250);
    frame.TrayArea = QRegion(80, 150, 500, 300);
    frame.Texts.Hint = "Click on the screen to throw.";
    return frame;
}

struct TChangeCase {
    const char* Name;
    // Edits only the next frame, which is equal to the shown one until then.
    std::function<void(TShownFrame::TTrayFrame& Next)> Change;
    // Called after Change with both frames, so a case can unite the old and new places instead of
    // writing out coordinates.
    std::function<QRegion(const TShownFrame::TTrayFrame& Shown, const TShownFrame::TTrayFrame& Next)> Expected;
    bool NumbersShown = false;   // the numbers keys hold the dice by stand beside them
    TAdviceLook AdviceShown{};   // advice rings dice or lights a row in both frames
};

// Advice to keep dice 2 and 4.
TAdviceLook RingedAdvice()
{
    TAdviceLook advice;
    advice.Ringed[2] = advice.Ringed[4] = true;
    return advice;
}
// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const TChangeCase& Case, std::ostream* Out) { *Out << Case.Name; }

// In most cases that move something, the look and the rectangle change together: the look tells
// that it differs, the rectangles tell where to paint.
const TChangeCase ChangeCases[] = {
    {"NothingChanged", [](auto&) {}, [](auto&, auto&) { return QRegion(); }},
    {"ADieMoved",
     [](auto& Next) {
         // Both places are needed, the old one to wipe the die and the new one to draw it: x 300
         // to 339 and 308 to 347 unite to 300 to 347.
         Next.DieLooks[3].Position.X += 5;
         Next.DieRects[3].translate(8, 0);
     },
     [](auto& Shown, auto& Next) { return QRegion(Shown.DieRects[3]).united(Next.DieRects[3]); }},
    {"ADieWasTurnedInPlace", [](auto& Next) { Next.DieLooks[2].Corners[1].Y = 0.5; },
     [](auto& Shown, auto&) { return QRegion(Shown.DieRects[2]); }},
    {"ADieWasSetAside",
     [](auto& Next) {
         // The two places lie far apart, and the region is the two rectangles, not the box around
         // both.
         Next.DieLooks[5].Held = true;
         Next.DieRects[5] = QRect(700, 20, 40, 40);
     },
     [](auto& Shown, auto& Next) { return QRegion(Shown.DieRects[5]).united(Next.DieRects[5]); }},
    {"AShadowFollowedItsDie",
     [](auto& Next) {
         // The die itself keeps its look and place, so its own rectangle must not appear in the
         // result.
         Next.ShadowLooks[1].Position.Z += 3;
         Next.ShadowRects[1].translate(0, 6);
     },
     [](auto& Shown, auto& Next) { return QRegion(Shown.ShadowRects[1]).united(Next.ShadowRects[1]); }},
    {"TheSheetWasDragged",
     [](auto& Next) {
         Next.Sheet.ScoreX -= 30;
         Next.SheetRect.translate(-30, 0);
     },
     [](auto& Shown, auto& Next) { return QRegion(Shown.SheetRect).united(Next.SheetRect); }},
    {"AHoverNumberCame", [](auto& Next) { Next.Sheet.HoverCategory = 4; },
     [](auto& Shown, auto&) { return QRegion(Shown.SheetRect); }},
    {"AStatusLineChanged", [](auto& Next) { Next.Texts.Hint = "Record your score."; },
     [](auto&, auto&) { return Texts; }},
    {"ARefusalCame", [](auto& Next) { Next.Texts.Refusal = "Hold some dice first."; },
     [](auto&, auto&) { return Texts; }},
    {"TwoDiceSwappedInTheDrawingOrder", [](auto& Next) { std::swap(Next.DrawOrder[2], Next.DrawOrder[4]); },
     [](auto& Shown, auto&) { return QRegion(Shown.DieRects[2]).united(Shown.DieRects[4]); }},
    {"TheCameraTurned",
     [](auto& Next) {
         Next.Scene.Azimuth += 0.01;
         Next.TrayArea = Next.TrayArea.translated(4, 0);
         Next.DieRects[4].translate(4, 0);
     },
     [](auto& Shown, auto& Next) {
         // The tray is united in both positions, since turning uncovers a strip on one side and
         // covers one on the other.
         QRegion area = QRegion(Shown.TrayArea).united(Next.TrayArea);
         // Shadows are taken from the shown frame alone because this case leaves their rectangles
         // where they were.
         for (int i = 1; i <= DiceCount; ++i)
             area = area.united(Shown.DieRects[i]).united(Next.DieRects[i]).united(Shown.ShadowRects[i]);
         return area;
     }},
    {"TheThemeChanged", [](auto& Next) { Next.Scene.Pictures[1] = 99; }, [](auto&, auto&) { return QRegion(Client); }},
    {"TheShadowsWereSwitchedOn", [](auto& Next) { Next.Scene.DrawShadows = true; },
     [](auto&, auto&) { return QRegion(Client); }},
    {"TheDieNumbersCame", [](auto& Next) { Next.DieNumbers = true; }, [](auto&, auto&) { return QRegion(Client); }},
    {"ADieMovedUnderShownNumbers",
     [](auto& Next) { Next.DieLooks[1].Position.X += 1; },
     [](auto&, auto&) { return QRegion(Client); }, true},
    {"ANumberMovedOffTheDraggedSheet",
     [](auto& Next) {
         // Dragging the sheet would by itself cost its two places. Here the number of die 2 moves
         // as well, though the die does not, and that makes it the whole window.
         Next.Sheet.ScoreX -= 30;
         Next.SheetRect.translate(-30, 0);
         Next.DieNumberPlaces[2] = QPoint(300, 280);
     },
     [](auto&, auto&) { return QRegion(Client); }, true},
    {"TheSheetChangedUnderShownNumbers", [](auto& Next) { Next.Sheet.HoverCategory = 2; },
     [](auto& Shown, auto&) { return QRegion(Shown.SheetRect); }, true},
    {"AdviceRingedDice", [](auto& Next) { Next.Advice = RingedAdvice(); },
     [](auto&, auto&) { return QRegion(Client); }},
    {"AdviceLitARow",
     [](auto& Next) {
         Next.Advice.Row = 10;
         Next.Advice.Score = 34;
     },
     [](auto&, auto&) { return QRegion(Client); }},
    {"TheAdviceWent", [](auto& Next) { Next.Advice = {}; }, [](auto&, auto&) { return QRegion(Client); }, false,
     RingedAdvice()},
    {"ADieWasSetAsideUnderAdvice",
     [](auto& Next) {
         // The same kind of change costs two rectangles without advice; with rings shown in both
         // frames it costs the window.
         Next.DieLooks[2].Held = true;
         Next.DieRects[2] = QRect(700, 20, 40, 40);
     },
     [](auto&, auto&) { return QRegion(Client); }, false, RingedAdvice()},
    {"ADieMovedPartlyOffTheWindow",
     [](auto& Next) {
         // The new rectangle runs from x -20 to 19, and only the 20 columns from 0 on may be in
         // the result.
         Next.DieLooks[1].Position.X -= 50;
         Next.DieRects[1] = QRect(-20, 200, 40, 40);
     },
     [](auto& Shown, auto&) { return QRegion(Shown.DieRects[1]).united(QRect(0, 200, 20, 40)); }},
};

class ChangedAreaOf : public testing::TestWithParam<TChangeCase> {};

TEST_P(ChangedAreaOf, IsWhatChangedAndNothingElse)
{
    const TChangeCase& c = GetParam();
    TShownFrame::TTrayFrame shown = ShownFrame();
    TShownFrame::TTrayFrame next = ShownFrame();
    // Set in both frames, so that shown numbers or advice are a condition of the case and not a
    // change in themselves.
    shown.DieNumbers = next.DieNumbers = c.NumbersShown;
    shown.Advice = next.Advice = c.AdviceShown;
    // Must follow the two lines above, or they would undo a case that alters the numbers or the
    // advice.
    c.Change(next);

    // LineHeight has to agree with the 21 pixels Texts is written with: 4 * 21 = 84 at the top,
    // and 600 - 84 = 516 where the lower lines begin.
    const QRegion changed = ChangedArea(&shown, next, LineHeight);

    // Exact equality fails for an area too large as well as for one too small.
    EXPECT_EQ(changed, c.Expected(shown, next)) << "got " << changed.boundingRect().x() << ","
                                                << changed.boundingRect().y() << " "
                                                << changed.boundingRect().width() << "x"
                                                << changed.boundingRect().height();
}

// The case names become part of the test names, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Changes, ChangedAreaOf, testing::ValuesIn(ChangeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ChangedArea, TheFirstTrayFrameIsTheWholeWindow)
{
    // A null pointer stands for no tray frame on show yet.
    EXPECT_EQ(ChangedArea(nullptr, ShownFrame(), LineHeight), QRegion(Client));
}

} // namespace

int main(int argc, char** argv)
{
    // Texts and ChangeCases are built before main starts, so nothing in them may depend on this
    // object.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
