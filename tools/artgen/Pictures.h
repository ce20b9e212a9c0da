#pragma once

// Every picture the game reads from its Data folder, drawn from scratch.

#include <QImage>

namespace Art {

QImage MenuBackground();          // start.bmp: seamless tile behind the menus
QImage ClassicTable();            // back0.bmp: walnut planks around the tray
QImage StoneFloor();              // back1.bmp: slate flagstones around the tray

// Die faces: Theme 1 ivory with inked pips, theme 2 carved rose granite.
QImage DieFace(int Theme, int Pips);

QImage ClassicScoreSheet();       // score1.bmp, 208 x 333
QImage StoneScoreSheet();         // score2.bmp, 208 x 333

QImage WoodWall();                // border1.bmp
QImage StoneWall();               // border2.bmp
QImage StoneStrip();              // stone.bmp: cornice along the results' top

QImage CheckBox(bool Checked);    // check.bmp / uncheck.bmp, fuchsia outside
QImage WindowIcon();              // quintor.png, with alpha

// Shared by the stone sheet and the stone strip: the carved cornice band,
// periodic with the 19-pixel tile the results table repeats.
inline constexpr int CorniceTile = 19;
QRgb CorniceTexel(int X, int Y, int Height, bool Upside);

} // namespace Art
