#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <vector>

// A frame composed in part: only the pixels inside an area are drawn again,
// the rest stand as the frame before left them.
//
// Plain fills, untransformed pictures and text give the same pixels under a
// clip as without one. A picture mapped through a transform does not: Qt
// steps its texels from where each span starts, so a clip that cuts a span
// shifts the texels of the pixels after the cut. Such a picture is drawn
// whole and unclipped, after the area has been grown to take in every one of
// them that it meets.

// Area grown by the bounds of each mapped picture that meets it, until none
// lies partly outside it.
QRegion AreaWithWholePictures(QRegion Area, const std::vector<QRegion>& MappedPictures);

// Whether Target can be composed in part over what it holds: it has
// Source's size, format and ratio, and the ratio is a whole number, so that
// a logical area covers whole device pixels and nothing drawn inside it
// spills into a device pixel the area only partly covers.
bool CanComposeInPart(const QImage& Target, const QImage& Source);

// Copies the logical Area of Source into Target (CanComposeInPart holds).
void CopyAreaIntoBackBuffer(QImage& Target, const QImage& Source, const QRegion& Area);
