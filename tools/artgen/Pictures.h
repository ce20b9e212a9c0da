#pragma once

// Every picture the game reads from its Data folder, drawn from scratch.

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <vector>

namespace Art {

// Every picture but the icon can be drawn for a high-density
// screen: Scale 2 gives twice the pixels in each direction (Qt's "@2x"
// files), drawn afresh at that resolution rather than enlarged, so that it
// covers the same ground as the plain picture more finely.
QImage MenuBackground(int Scale = 1);   // start.bmp: seamless tile behind the menus
QImage ClassicTable(int Scale = 1);     // back0.bmp: walnut planks around the tray
QImage StoneFloor(int Scale = 1);       // back1.bmp: slate flagstones around the tray

// Die faces: Theme 1 ivory with inked pips, theme 2 carved rose granite.
QImage DieFace(int Theme, int Pips, int Scale = 1);

// Scale 2 draws the sheet for high-density screens (score1@2x.bmp,
// 416 x 666): the same sheet with its lettering at twice the resolution.
// Without lettering (score1_blank.bmp), for the game to write a
// translation's words on.
QImage ClassicScoreSheet(int Scale = 1, bool Lettered = true);   // score1.bmp, 208 x 333
QImage StoneScoreSheet(int Scale = 1, bool Lettered = true);     // score2.bmp, 208 x 333

QImage WoodWall(int Scale = 1);   // border1.bmp
QImage StoneWall(int Scale = 1);  // border2.bmp
// stone.bmp: the weathered tablet that the stone results are laid on, as
// tall as the results table and repeated along its top, engraved with the
// table's rows; 152 x 356, or 304 x 712 at Scale 2.
QImage StoneTablet(int Scale = 1);

// check.bmp / uncheck.bmp, fuchsia outside
QImage CheckBox(bool Checked, int Scale = 1);

// The program's icon, a die seen from above a corner, with alpha: quintor.png
// is the 64-pixel one; the desktop's icon theme takes several sizes.
inline constexpr int WindowIconSize = 64;
QImage WindowIcon(int Size = WindowIconSize);
// The same die as a scalable SVG drawing, for icon themes that scale.
QByteArray ScalableIcon();

// A pip of a face: centre and radius in face units 0..1.
struct TPip {
    double X, Y;
    double Radius;
};
// The pips of the ivory die's face with Pips pips.
std::vector<TPip> IvoryPips(int Pips);

// The ivory die's colours, shared by its face pictures and the scalable icon.
namespace Ivory {
inline const QColor Edge(118, 104, 84);      // the face's rim and outline
inline const QColor Body(247, 241, 226);
inline const QColor Warm(233, 222, 198);     // the clouding in the body
inline const QColor Ink(24, 22, 26);
inline const QColor SingleInk(176, 18, 30);  // the lone pip of the one is red
} // namespace Ivory

// Shared by the stone sheet and the stone tablet: the carved cornice band,
// periodic with the 19-pixel tile the results table repeats.
inline constexpr int CorniceTile = 19;
QRgb CorniceTexel(int X, int Y, int Height, bool Upside);

} // namespace Art
