#pragma once

#include <QFont>

namespace pictures {

// The hand-lettering face of the picture buttons and the chart: a rounded,
// informal face with even strokes and round ends, built into the program.
// Needs the application object.
QFont letteringFont(qreal pixelSize);

} // namespace pictures
