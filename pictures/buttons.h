#pragma once

#include <QImage>

namespace pictures {

// The pictures of the three picture buttons.
QImage makeGiveMeNumbersButton(); // 215 x 57
QImage makeExitButton();          // 215 x 57
QImage makeCloseAboutButton();    // 265 x 40

} // namespace pictures
