#include "app/PictureChoice.h"

#include <QFileInfo>

namespace {
constexpr double DenseRatio = 2.0;
}

TPictureSource ChoosePictureSource(const QString& DataDir, const QString& FileName, double FramePixelRatio)
{
    // At ratio 1 the plain picture is always the one read, whatever the data
    // holds beside it.
    if (FramePixelRatio > 1.0) {
        const QFileInfo plain(FileName);
        const QString dense = DataDir + plain.completeBaseName() + QStringLiteral("@2x.") + plain.suffix();
        if (QFileInfo::exists(dense))
            return {dense, DenseRatio};
    }
    return {DataDir + FileName, 1.0};
}
