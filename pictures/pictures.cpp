#include "pictures.h"

#include "radial_gradient.h"

namespace pictures {

namespace {

// Stand-in until the picture is drawn: its final size in one flat colour.
QImage placeholder(QSize size, QRgb color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

const QImage& radialGradient() {
    static const QImage picture = makeRadialGradient();
    return picture;
}

const QImage& chart() {
    static const QImage picture = placeholder({614, 461}, qRgb(0x20, 0x40, 0xD0));
    return picture;
}

const QImage& giveMeNumbersButton() {
    static const QImage picture = placeholder({215, 57}, qRgb(0x05, 0xB0, 0x20));
    return picture;
}

const QImage& exitButton() {
    static const QImage picture = placeholder({215, 57}, qRgb(0xB0, 0x05, 0x05));
    return picture;
}

const QImage& closeAboutButton() {
    static const QImage picture = placeholder({265, 40}, qRgb(0xC2, 0x21, 0x21));
    return picture;
}

} // namespace pictures
