#pragma once

#include <QImage>
#include <QRegion>
#include <QTransform>

// Maps the whole of Picture through Map onto Target, only within Area: the
// same pixels QPainter draws with Map as its transform and Area as its clip
// region (no smoothing, full opacity, source over), several times faster.
//
// Under a clip of many rectangles Qt leaves its fast transform path for its
// general span path: it rasterizes the mapped picture's outline, cuts each
// row's span by the clip and fetches texels through several indirections,
// stepping in 16.16 fixed point from the span's first pixel. The texel a
// pixel shows depends on where its span starts, so this walks the outline
// and steps the texels with the same integer arithmetic. The rims of a
// turning tray are drawn this way on every frame.
//
// Handles an opaque 32-bit picture, a 32-bit target, a sheared Map and an
// Area holding one run of pixels on each row (any convex area does).
// Returns false, drawing nothing, for anything else, and also when a check
// at first use finds that this Qt draws such a case otherwise; the caller
// then draws with QPainter.
bool MapPictureWithinArea(QImage& Target, const QImage& Picture, const QTransform& Map, const QRegion& Area);
