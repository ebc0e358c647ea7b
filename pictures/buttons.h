#pragma once

#include <QImage>

namespace pictures {

// The pictures of the three picture buttons.
QImage makeGiveMeNumbersButton();
QImage makeExitButton();
QImage makeCloseAboutButton();

} // namespace pictures
