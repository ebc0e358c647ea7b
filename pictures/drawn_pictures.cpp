#include "drawn_pictures.h"

#include "buttons.h"
#include "chart.h"
#include "radial_gradient.h"

namespace pictures {

namespace {

// The box of the side panel on main, where the gradient is shown stretched.
constexpr QSize kSidePanelSize{247, 464};

} // namespace

std::vector<DrawnPicture> drawAllPictures() {
    const QImage gradient = makeRadialGradient();
    // Stretched exactly as a picture control stretches a picture to its box.
    QImage sidePanel =
        gradient.scaled(kSidePanelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<DrawnPicture> drawn;
    drawn.push_back({QStringLiteral("radial_gradient"), gradient});
    drawn.push_back({QStringLiteral("side_panel"), std::move(sidePanel)});
    drawn.push_back({QStringLiteral("chart"), makeChart()});
    drawn.push_back({QStringLiteral("give_me_numbers"), makeGiveMeNumbersButton()});
    drawn.push_back({QStringLiteral("exit"), makeExitButton()});
    drawn.push_back({QStringLiteral("close_about"), makeCloseAboutButton()});
    return drawn;
}

} // namespace pictures
