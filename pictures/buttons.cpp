#include "buttons.h"

namespace pictures {

namespace {

QImage placeholder(QSize size, QRgb color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

QImage makeGiveMeNumbersButton() {
    return placeholder({215, 57}, qRgb(0x05, 0xB0, 0x20));
}

QImage makeExitButton() {
    return placeholder({215, 57}, qRgb(0xB0, 0x05, 0x05));
}

QImage makeCloseAboutButton() {
    return placeholder({265, 40}, qRgb(0xC2, 0x21, 0x21));
}

} // namespace pictures
