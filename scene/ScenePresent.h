#pragma once

#include "scene/SceneFit.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

// Sends the part of a window under WindowArea (window pixels) to a painter
// on that window: the composed frame where the scene stands, one frame pixel
// onto one device pixel, and the band colour around it.
//
// A frame composed for another fit (the window has just been resized and the
// new frame is still to come) is stretched over the scene's place meanwhile,
// so that the window never shows a scene cut off or a gap.
void PresentSceneArea(QPainter& Painter, const QImage& Frame, const TSceneFit& Fit, const QRect& WindowArea,
                      const QColor& Band);

// The colour of the bands beside a scene whose background is Background: its
// mean, so that the bands read as the background running on.
QColor BandColorOf(const QImage& Background);
