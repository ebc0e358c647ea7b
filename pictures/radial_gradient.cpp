/*
 * Draws the radial blue gradient pixel by pixel, and the side panel as that gradient smoothly
 * rescaled to its own size. Each channel runs from the centre colour toward the corner colour in
 * step with t, the pixel's distance from the centre over that of the two bottom corners, so t goes
 * from 0 at the centre to 1 at those corners.
 */
#include "radial_gradient.h"

#include "picture_list.h"

#include <cmath>

namespace pictures {

namespace {

constexpr int kCentreX = 311;
constexpr int kCentreY = 231;
constexpr int kCentre[3] = {0x68, 0xDF, 0xF8};
constexpr int kCorner[3] = {0x00, 0x00, 0xC0};

// The distance from the centre to the farthest pixels, the two bottom corners.
const double kFarthest =
    std::hypot(double(kCentreX), double(kRadialGradientPicture.size.height() - 1 - kCentreY));

// The result is rounded down: at t = 0.5, red becomes floor(0x68 - 0x68 * 0.5) = 0x34.
int channel(int index, double t) {
    return int(std::floor(kCentre[index] + (kCorner[index] - kCentre[index]) * t));
}

} // namespace

QRgb gradientColorAt(int x, int y) {
    const double t = std::hypot(double(x - kCentreX), double(y - kCentreY)) / kFarthest;
    return qRgb(channel(0, t), channel(1, t), channel(2, t));
}

QImage makeRadialGradient() {
    QImage image(kRadialGradientPicture.size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            row[x] = gradientColorAt(x, y);
        }
    }
    return image;
}

QImage makeSidePanel(const QImage& gradient) {
    return gradient.scaled(kSidePanelPicture.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace pictures
