#include "drawn_pictures.h"

#include "buttons.h"
#include "chart.h"
#include "radial_gradient.h"

namespace pictures {

std::vector<DrawnPicture> drawAllPictures() {
    const QImage gradient = makeRadialGradient();
    std::vector<DrawnPicture> drawn;
    drawn.push_back({QStringLiteral("radial_gradient"), gradient});
    drawn.push_back({QStringLiteral("side_panel"), makeSidePanel(gradient)});
    drawn.push_back({QStringLiteral("chart"), makeChart(gradient)});
    drawn.push_back({QStringLiteral("give_me_numbers"), makeGiveMeNumbersButton()});
    drawn.push_back({QStringLiteral("exit"), makeExitButton()});
    drawn.push_back({QStringLiteral("close_about"), makeCloseAboutButton()});
    return drawn;
}

} // namespace pictures
