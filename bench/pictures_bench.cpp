// Making the start-up pictures. The make functions are called directly, not
// through the cached accessors, so every iteration draws the picture anew.

#include "pictures/buttons.h"
#include "pictures/chart.h"
#include "pictures/radial_gradient.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

template <QImage (*make)()> void makePicture(benchmark::State& state) {
    for (auto _ : state) {
        QImage picture = make();
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// A picture drawn over the gradient, which is made once beforehand.
template <QImage (*make)(const QImage&)> void fromGradient(benchmark::State& state) {
    const QImage gradient = pictures::makeRadialGradient();
    for (auto _ : state) {
        QImage picture = make(gradient);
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
                                   pictures::makeSidePanel(gradient),
                                   pictures::makeChart(gradient),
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
BENCHMARK(fromGradient<&pictures::makeSidePanel>)
    ->Name("Picture/Panel")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(fromGradient<&pictures::makeChart>)->Name("Picture/Chart")->Unit(benchmark::kMillisecond);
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
