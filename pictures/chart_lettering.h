#pragma once

#include <QImage>

namespace pictures {

// The hand-lettering of the chart: the question across its top and the nine
// slanted column headings, drawn over whatever the picture holds, in the
// chart's pixel coordinates.
void drawChartQuestion(QImage& chart);
void drawChartHeadings(QImage& chart);

} // namespace pictures
