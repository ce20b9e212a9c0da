#pragma once

#include <QPoint>
#include <QRegion>
#include <array>
#include <vector>

// The pixels of quadrilaterals exactly as QRegion(QPolygon, Qt::OddEvenFill)
// holds them, scan-converted here with the same integer edge walk. Qt's
// general polygon conversion takes several times as long on the tall, thin
// rims of a turned tray and on the dice's shadows, which are worked out
// again on every frame the camera turns.
//
// Corners run round the quadrilateral; a fifth point repeating the first is
// allowed. A quadrilateral that is not convex (or a degenerate one lying on
// a line) is handed to Qt's own conversion.
QRegion QuadArea(const std::array<QPoint, 5>& Corners);

// The union of several such quadrilaterals, built row by row at once.
QRegion QuadsArea(const std::vector<std::array<QPoint, 5>>& Quads);
