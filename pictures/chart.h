#pragma once

#include <QImage>

namespace pictures {

// The chart picture behind the digit board, 614 x 461.
QImage makeChart();

} // namespace pictures
