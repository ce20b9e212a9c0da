#pragma once

#include <QImage>
#include <cstring>

// Makes Target a pixel copy of Source, reusing Target's memory when it can:
// every frame starts this way, and a fresh 800 x 600 allocation per tick is
// wasted work.
inline void CopyIntoBackBuffer(QImage& Target, const QImage& Source)
{
    if (Target.size() != Source.size() || Target.format() != Source.format() || !Target.isDetached()) {
        Target = Source.copy();
        return;
    }
    std::memcpy(Target.bits(), Source.constBits(), std::size_t(Source.sizeInBytes()));
}
