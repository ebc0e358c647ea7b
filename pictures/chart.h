#pragma once

#include <QImage>

namespace pictures {

// The chart picture behind the digit board.
// Its background is the radial gradient, shifted 8 px to the left.
QImage makeChart(const QImage& gradient);

} // namespace pictures
