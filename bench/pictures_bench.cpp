// Making the start-up pictures. The make functions are called directly, not
// through the cached accessors, so every iteration draws the picture anew.

#include "pictures/buttons.h"
#include "pictures/chart.h"
#include "pictures/radial_gradient.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// The side panel of main: the gradient stretched to its box, as the picture
// control does it when the window is loaded.
constexpr QSize kPanelSize{247, 464};

QImage makePanel(const QImage& gradient) {
    return gradient.scaled(kPanelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

template <QImage (*make)()> void makePicture(benchmark::State& state) {
    for (auto _ : state) {
        QImage picture = make();
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void panel(benchmark::State& state) {
    const QImage gradient = pictures::makeRadialGradient();
    for (auto _ : state) {
        QImage picture = makePanel(gradient);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// Everything drawn before the first frame of main, and "Close About" too.
// With all six alive at once, each round gets fresh memory from the system,
// as start-up does; on a virtual machine where a page fault is dear, that
// alone costs more than the drawing of the single-picture rounds above,
// which keep reusing the same warm memory.
void allStartUpPictures(benchmark::State& state) {
    for (auto _ : state) {
        const QImage gradient = pictures::makeRadialGradient();
        const QImage pictures[] = {gradient,
                                   makePanel(gradient),
                                   pictures::makeChart(),
                                   pictures::makeGiveMeNumbersButton(),
                                   pictures::makeExitButton(),
                                   pictures::makeCloseAboutButton()};
        for (const QImage& picture : pictures) {
            benchmark::DoNotOptimize(picture.constBits());
        }
    }
}

} // namespace

BENCHMARK(makePicture<&pictures::makeRadialGradient>)
    ->Name("Picture/Gradient")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(panel)->Name("Picture/Panel")->Unit(benchmark::kMillisecond);
BENCHMARK(makePicture<&pictures::makeChart>)->Name("Picture/Chart")->Unit(benchmark::kMillisecond);
BENCHMARK(makePicture<&pictures::makeGiveMeNumbersButton>)
    ->Name("Picture/GiveMe3Numbers")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(makePicture<&pictures::makeExitButton>)
    ->Name("Picture/ExitQuorlin")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(makePicture<&pictures::makeCloseAboutButton>)
    ->Name("Picture/CloseAbout")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(allStartUpPictures)->Name("Picture/AllTogether")->Unit(benchmark::kMillisecond);
