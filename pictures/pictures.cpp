#include "pictures.h"

#include "buttons.h"
#include "chart.h"
#include "radial_gradient.h"

namespace pictures {

const QImage& radialGradient() {
    static const QImage picture = makeRadialGradient();
    return picture;
}

const QImage& chart() {
    static const QImage picture = makeChart();
    return picture;
}

const QImage& giveMeNumbersButton() {
    static const QImage picture = makeGiveMeNumbersButton();
    return picture;
}

const QImage& exitButton() {
    static const QImage picture = makeExitButton();
    return picture;
}

const QImage& closeAboutButton() {
    static const QImage picture = makeCloseAboutButton();
    return picture;
}

} // namespace pictures
