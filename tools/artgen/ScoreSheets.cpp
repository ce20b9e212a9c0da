// The two score sheets. The game writes the numbers; the sheet carries the
// category labels, the ruling and the frame. The English sheets are lettered
// here; the wordless ones are lettered by the game in another language, by
// the same rules (game/ScoreSheetLettering). The results table cuts a sheet
// into pieces at fixed places and stretches or repeats some of them, so the
// frame is built from profiles: the top and bottom bands depend on y alone
// where they get stretched, the side borders on x alone where they get
// repeated, and the stone cornice repeats every 19 pixels. The stone results
// also show the tablet picture wherever no piece of the sheet lies, so it
// continues the stone sheet at the places the results put its rows.

#include "ArtKit.h"
#include "Pictures.h"

#include "game/ScoreSheetLettering.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Art {

namespace {

constexpr int SheetWidth = 208, SheetHeight = 333;
constexpr int RowPitch = 21;                 // the game's line height
constexpr int FirstRowTop = 27;              // top of the text cell of row 1
constexpr int Rows = 13;                     // twelve categories and the total
constexpr int Separator = 134;               // last column of the label piece
constexpr int RuleLeft = 34, RuleRight = 172; // the results rule from 34 to W - 35
constexpr int BottomBand = 303;

int RowTop(int Row) { return FirstRowTop + (Row - 1) * RowPitch; }

// A sheet for a screen with Scale device pixels to each of the game's: the
// paper, frame and ruling are the plain sheet's, every pixel made Scale x
// Scale, so that the rows and the pieces the results table cuts stay where
// they are; the lettering is then written afresh at the finer resolution.
QImage Denser(const QImage& Sheet, int Scale)
{
    if (Scale == 1)
        return Sheet;
    QImage dense = Sheet.scaled(Sheet.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    dense.setDevicePixelRatio(Scale);
    return dense;
}

// ---- Classic: golden card, red ink, a gilt frame --------------------------

const QColor Paper(220, 195, 74);             // the results table's own background
const QColor Rule(126, 109, 26);              // and its rule colour

// The frame seen across its width, from the outer edge (0) inward; an
// invalid colour means plain paper.
QColor ClassicFrame(int Depth)
{
    switch (Depth) {
    case 0: return Paper;
    case 1: return QColor(92, 52, 18);
    case 2: return QColor(206, 160, 58);
    case 3: return QColor(192, 146, 48);
    case 4: return QColor(180, 134, 42);
    case 5: return QColor(168, 122, 38);
    case 6: return QColor(150, 104, 32);
    case 7: return QColor(128, 24, 16);
    case 10: return QColor(150, 40, 26);
    default: return QColor();
    }
}

constexpr int HeaderBottom = 24;              // dark line closing the header bar

QColor ClassicHeader(int Y)
{
    if (Y == 0)
        return Paper;
    if (Y == 1 || Y == HeaderBottom)
        return QColor(92, 52, 18);
    if (Y == 4 || Y == HeaderBottom - 3)
        return QColor(214, 170, 66);           // gilt lines in the bar
    if (Y < HeaderBottom) {
        const double t = (Y - 2) / double(HeaderBottom - 3);
        return Mix(QColor(156, 40, 26), QColor(102, 16, 10), t);
    }
    return QColor();
}

} // namespace

QImage ClassicScoreSheet(int Scale, bool Lettered)
{
    QImage sheet = NewPicture(SheetWidth, SheetHeight);
    for (int y = 0; y < SheetHeight; ++y)
        for (int x = 0; x < SheetWidth; ++x) {
            // In the bands that get stretched sideways the paper's texture is
            // taken from one column, so a stretch repeats exactly what is there.
            const bool band = y < 30 || y >= 300;
            const int nx = band ? 100 : x;
            const double fibre = ValueNoise(nx / 1.2, y / 7.0, 0, 0, 801) - 0.5;
            const double cloud = Fbm(nx / 45.0, y / 45.0, 0, 0, 3, 802) - 0.5;
            const double shade = 1 + 0.018 * fibre + 0.03 * cloud;
            QColor c = Scaled(Paper, shade);
            const int side = std::min(x, SheetWidth - 1 - x);
            const int bottom = SheetHeight - 1 - y;
            if (y <= HeaderBottom) {
                // The header bar, closed at the sides by the frame's outer lines.
                if (side == 0)
                    c = Paper;
                else if (side == 1 && y > 0)
                    c = ClassicFrame(1);
                else
                    c = ClassicHeader(y);
            } else {
                const QColor frame = ClassicFrame(std::min(side, bottom));
                if (frame.isValid())
                    c = frame;
            }
            sheet.setPixel(x, y, c.rgb());
        }

    // Ruling: the row lines sit where the results table draws its own, and
    // the label column ends in a rule of the same ink.
    for (int row = 2; row <= Rows; ++row)
        for (int x = RuleLeft; x <= RuleRight; ++x)
            sheet.setPixel(x, RowTop(row), Rule.rgb());
    // It starts below row 29: the results keep rows 0..29 of the label column
    // in place but move the rest down, so a rule above would leave a stub.
    for (int y = 30; y < RowTop(Rows) + RowPitch; ++y)
        sheet.setPixel(Separator, y, Rule.rgb());

    sheet = Denser(sheet, Scale);
    if (Lettered)
        SheetLettering::LetterClassicSheet(sheet, LabelFont(SheetLettering::TitlePixels), SheetLettering::EnglishWords());
    return sheet;
}

// ---- Stone: a grey tablet between two pilasters -----------------------------

namespace {

constexpr int Pilaster = 19;                  // width of each side pilaster
constexpr int CorniceHeight = 28;             // the results repeat rows 0..27
const QColor Tablet(152, 149, 140);
const QColor Gilt(220, 195, 74);              // the thin rim round the stone
const QColor CorniceShadow(92, 90, 84), CorniceHalfShadow(124, 122, 115);
// An engraved line: a dark cut with a lit lower lip.
const QColor EngravedCut(104, 101, 94), EngravedLip(182, 179, 170);

QColor PilasterTexel(int Depth, int Y)
{
    // Seen from the outer edge inward: dark arris, lit face with a flute,
    // shadowed inner edge.
    const double grain = Fbm(Depth / 3.0, Y / 14.0, 0, 0, 3, 901) - 0.5;
    double shade = 1 + 0.1 * grain;
    if (Depth == 0)
        shade = 0.38;
    else if (Depth <= 2)
        shade *= 1.22;
    else if (Depth >= 8 && Depth <= 11)
        shade *= 0.78 + 0.08 * std::abs(Depth - 9.5);  // the flute
    else if (Depth == Pilaster - 2)
        shade *= 0.75;
    else if (Depth == Pilaster - 1)
        shade *= 0.5;
    return Scaled(QColor(158, 155, 146), shade);
}

} // namespace

QImage StoneScoreSheet(int Scale, bool Lettered)
{
    QImage sheet = NewPicture(SheetWidth, SheetHeight);
    for (int y = 0; y < SheetHeight; ++y)
        for (int x = 0; x < SheetWidth; ++x) {
            const int side = std::min(x, SheetWidth - 1 - x);
            QColor c;
            if (side < Pilaster)
                c = PilasterTexel(side, y);
            else if (y < CorniceHeight)
                c = QColor(CorniceTexel(x, y, CorniceHeight, false));
            else if (y == CorniceHeight)
                c = CorniceShadow;               // the cornice's shadow, as on the tablet
            else if (y == CorniceHeight + 1)
                c = CorniceHalfShadow;
            else if (y >= BottomBand)
                c = QColor(CorniceTexel(x, y - BottomBand, SheetHeight - BottomBand, true));
            else {
                const double cloud = Fbm(x / 40.0, y / 40.0, 0, 0, 4, 902) - 0.5;
                const double grain = ValueNoise(x / 1.4, y / 1.4, 0, 0, 903) - 0.5;
                const double fleck = ValueNoise(x / 2.5, y / 2.5, 0, 0, 904);
                double shade = 1 + 0.08 * cloud + 0.05 * grain;
                if (fleck > 0.86)
                    shade -= 0.08;
                c = Scaled(Tablet, shade);
            }
            // A thin gilt rim all round, which the results keep along their
            // edges.
            if (std::min(side, std::min(y, SheetHeight - 1 - y)) == 0)
                c = Gilt;
            sheet.setPixel(x, y, c.rgb());
        }

    // Engraved ruling.
    for (int row = 2; row <= Rows; ++row)
        for (int x = RuleLeft; x <= RuleRight; ++x) {
            sheet.setPixel(x, RowTop(row), EngravedCut.rgb());
            sheet.setPixel(x, RowTop(row) + 1, EngravedLip.rgb());
        }
    for (int y = RowTop(1) + 4; y < RowTop(Rows) + RowPitch; ++y) {
        sheet.setPixel(Separator - 1, y, EngravedCut.rgb());
        sheet.setPixel(Separator, y, EngravedLip.rgb());
    }

    sheet = Denser(sheet, Scale);
    if (Lettered)
        SheetLettering::LetterStoneSheet(sheet, LabelFont(SheetLettering::TitlePixels), SheetLettering::EnglishWords());
    return sheet;
}

// ---- Stone results: the weathered tablet behind the table -------------------

namespace {

// The results move the sheet's body down by a line and two pixels to make
// room for the names; the tablet is as tall as the table they make.
constexpr int ResultsShift = RowPitch + 2;
constexpr int TabletHeight = SheetHeight + ResultsShift;
constexpr int ResultsBottomBand = BottomBand + ResultsShift;
// Eight cornice tiles: the results repeat the tablet sideways, and a wider
// one lets its clouding wander before it comes round again.
constexpr int TabletWidth = 8 * CorniceTile;
// The results lay their cornice tiles from x = 135, each cut from the sheet
// at x = 100, so their dentils stand this far along the profile from those
// of a cornice drawn from x = 0. The tablet's own cornices, which show in a
// sliver the tiles may leave short of the right border, keep in step.
constexpr int ResultsTileLeft = 135, SheetTileLeft = 100;
constexpr int CornicePhase = CorniceTile - (ResultsTileLeft - SheetTileLeft) % CorniceTile;

// The tablet's face at a point in plain pixels: the stone of the sheet, with
// every noise wrapping at the tablet's width so that its copies meet without
// a seam, and with ragged patches where rain has darkened it. Patches as
// wide as they are tall, so that none reads as a lit row, and faint, since
// black numbers are written over them.
QColor WeatheredStone(double X, double Y)
{
    // Cells that fit the width a whole number of times: 4, 100, 64 and 3.
    constexpr double CloudCell = TabletWidth / 4.0, GrainCell = TabletWidth / 100.0,
                     FleckCell = TabletWidth / 64.0, PatchCell = TabletWidth / 3.0;
    const double cloud = Fbm(X / CloudCell, Y / CloudCell, 4, 0, 4, 951) - 0.5;
    const double grain = ValueNoise(X / GrainCell, Y / GrainCell, 100, 0, 952) - 0.5;
    const double fleck = ValueNoise(X / FleckCell, Y / FleckCell, 64, 0, 953);
    const double patch = Fbm(X / PatchCell, Y / PatchCell, 3, 0, 4, 954);
    double shade = 1 + 0.08 * cloud + 0.05 * grain;
    if (fleck > 0.86)
        shade -= 0.08;
    shade -= 0.05 * SmoothStep(0.5, 0.7, patch);
    return Scaled(Tablet, shade);
}

// Whether plain row Y of the tablet holds an engraved rule (0), its lip (1),
// or neither (-1). The rules lie where the sheet's do once the results have
// moved them down, and one more closes the row of names.
int EngravedRow(int Y)
{
    for (int row = 1; row <= Rows; ++row) {
        const int cut = RowTop(row) + ResultsShift;
        if (Y == cut || Y == cut + 1)
            return Y - cut;
    }
    return -1;
}

} // namespace

QImage StoneTablet(int Scale)
{
    QImage picture = NewPicture(TabletWidth * Scale, TabletHeight * Scale);
    for (int py = 0; py < TabletHeight * Scale; ++py)
        for (int px = 0; px < TabletWidth * Scale; ++px) {
            // Lines and mouldings keep the width of their plain pixel; the
            // stone's grain is sampled finer on a denser tablet.
            const int x = PlainPixel(px, Scale), y = PlainPixel(py, Scale);
            QColor c;
            if (y == 0 || y == TabletHeight - 1)
                c = Gilt;
            else if (y < CorniceHeight)
                c = QColor(CorniceTexel(x + CornicePhase, y, CorniceHeight, false));
            else if (y == CorniceHeight)
                c = CorniceShadow;
            else if (y == CorniceHeight + 1)
                c = CorniceHalfShadow;
            else if (y >= ResultsBottomBand)
                c = QColor(CorniceTexel(x + CornicePhase, y - ResultsBottomBand, SheetHeight - BottomBand, true));
            else if (const int engraved = EngravedRow(y); engraved >= 0)
                c = engraved == 0 ? EngravedCut : EngravedLip;
            else
                c = WeatheredStone(SampleAt(px, Scale), SampleAt(py, Scale));
            picture.setPixel(px, py, c.rgb());
        }
    return picture;
}

} // namespace Art
