#pragma once

#include <QImage>

// The six pictures of the two windows, drawn when the program is built and
// stored in it. All are opaque 24-bit pictures, each of the size that the
// picture list gives it (picture_list.h).
namespace pictures {

// The radial blue gradient behind the side panel and the About window.
const QImage& radialGradient();

// The radial gradient already stretched to the side panel of main,
// as the picture control would stretch it.
const QImage& sidePanel();

// The chart behind the digit board.
const QImage& chart();

// The picture button "Give me 3 numbers".
const QImage& giveMeNumbersButton();

// The picture button "Exit Quorlin".
const QImage& exitButton();

// The picture button "Close About".
const QImage& closeAboutButton();

} // namespace pictures
