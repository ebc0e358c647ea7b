/*
 * Draws every stored picture afresh, each paired with its picture-list entry, for the build step
 * that writes them to files.
 */
#include "drawn_pictures.h"

#include "buttons.h"
#include "chart.h"
#include "radial_gradient.h"

namespace pictures {

std::vector<DrawnPicture> drawAllPictures() {
    // The gradient is drawn once and shared: the side panel and the chart are both made from it.
    const QImage gradient = makeRadialGradient();
    std::vector<DrawnPicture> drawn;
    drawn.push_back({kRadialGradientPicture, gradient});
    drawn.push_back({kSidePanelPicture, makeSidePanel(gradient)});
    drawn.push_back({kChartPicture, makeChart(gradient)});
    drawn.push_back({kGiveMeNumbersPicture, makeGiveMeNumbersButton()});
    drawn.push_back({kExitPicture, makeExitButton()});
    drawn.push_back({kCloseAboutPicture, makeCloseAboutButton()});
    return drawn;
}

} // namespace pictures
