#pragma once

#include <QImage>

namespace pictures {

// The radial gradient rule: a colour that depends on nothing but the distance
// from the centre pixel (311, 231), each channel running on a straight line
// from #68DFF8 at the centre to #0000C0 at the farthest corners, rounded down.
QRgb gradientColorAt(int x, int y);

QImage makeRadialGradient();

// The side panel of main: the gradient stretched into the panel's box, as a
// picture control stretches a picture to its box.
QImage makeSidePanel(const QImage& gradient);

} // namespace pictures
