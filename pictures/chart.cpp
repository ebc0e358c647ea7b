#include "chart.h"

namespace pictures {

QImage makeChart() {
    QImage image(614, 461, QImage::Format_RGB32);
    image.fill(qRgb(0x20, 0x40, 0xD0));
    return image;
}

} // namespace pictures
