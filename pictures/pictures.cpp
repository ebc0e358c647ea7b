#include "pictures.h"

#include "picture_list.h"

#include <QResource>
#include <QString>

namespace pictures {

namespace {

// A picture drawn when the program was built (make_pictures.cpp) and stored
// in it uncompressed: shown in place, it costs neither drawing nor memory of
// the program's own, and only the pages that are shown come into memory.
QImage stored(const StoredPicture& picture) {
    const QResource resource(
        QStringLiteral(":/pictures/%1.rgb32").arg(QLatin1String(picture.name)));
    const QSize size = picture.size;
    const qint64 bytesPerLine = qint64(size.width()) * 4;
    if (resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytesPerLine * size.height()) {
        qFatal("The stored picture %s is missing or damaged", picture.name);
    }
    return QImage(resource.data(), size.width(), size.height(), qsizetype(bytesPerLine),
                  QImage::Format_RGB32);
}

} // namespace

const QImage& radialGradient() {
    static const QImage picture = stored(kRadialGradientPicture);
    return picture;
}

const QImage& sidePanel() {
    static const QImage picture = stored(kSidePanelPicture);
    return picture;
}

const QImage& chart() {
    static const QImage picture = stored(kChartPicture);
    return picture;
}

const QImage& giveMeNumbersButton() {
    static const QImage picture = stored(kGiveMeNumbersPicture);
    return picture;
}

const QImage& exitButton() {
    static const QImage picture = stored(kExitPicture);
    return picture;
}

const QImage& closeAboutButton() {
    static const QImage picture = stored(kCloseAboutPicture);
    return picture;
}

} // namespace pictures
