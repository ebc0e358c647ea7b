#pragma once

#include <QImage>

// The six pictures of the two windows, drawn when the program is built and
// stored in it. All are opaque 24-bit pictures of fixed pixel size.
namespace pictures {

// 623 x 464: the radial blue gradient behind the side panel and the About window.
const QImage& radialGradient();

// 247 x 464: the radial gradient already stretched to the side panel of main,
// as the picture control would stretch it.
const QImage& sidePanel();

// 614 x 461: the chart behind the digit board.
const QImage& chart();

// 215 x 57: the picture button "Give me 3 numbers".
const QImage& giveMeNumbersButton();

// 215 x 57: the picture button "Exit Quorlin".
const QImage& exitButton();

// 265 x 40: the picture button "Close About".
const QImage& closeAboutButton();

} // namespace pictures
