#include "pictures.h"

#include <QResource>
#include <QString>

namespace pictures {

namespace {

// A picture drawn when the program was built (make_pictures.cpp) and stored
// in it uncompressed: shown in place, it costs neither drawing nor memory of
// the program's own, and only the pages that are shown come into memory.
QImage stored(const char* name, QSize size) {
    const QResource resource(QStringLiteral(":/pictures/%1.rgb32").arg(QLatin1String(name)));
    const qint64 bytesPerLine = qint64(size.width()) * 4;
    if (resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytesPerLine * size.height()) {
        qFatal("The stored picture %s is missing or damaged", name);
    }
    return QImage(resource.data(), size.width(), size.height(), qsizetype(bytesPerLine),
                  QImage::Format_RGB32);
}

} // namespace

const QImage& radialGradient() {
    static const QImage picture = stored("radial_gradient", {623, 464});
    return picture;
}

const QImage& sidePanel() {
    static const QImage picture = stored("side_panel", {247, 464});
    return picture;
}

const QImage& chart() {
    static const QImage picture = stored("chart", {614, 461});
    return picture;
}

const QImage& giveMeNumbersButton() {
    static const QImage picture = stored("give_me_numbers", {215, 57});
    return picture;
}

const QImage& exitButton() {
    static const QImage picture = stored("exit", {215, 57});
    return picture;
}

const QImage& closeAboutButton() {
    static const QImage picture = stored("close_about", {265, 40});
    return picture;
}

} // namespace pictures
