// The main window at work on the offscreen platform: a fill with the repaint
// it causes, a full repaint, loading the window, registering the fonts.

#include "about/about_form.h"
#include "board/main_form.h"
#include "forms/client_area.h"
#include "forms/form_window.h"
#include "forms/runtime.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QObject>
#include <QString>
#include <benchmark/benchmark.h>

namespace {

// Counts the paint events a widget receives, to show that a measured repaint
// really happened.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        return false;
    }
};

// The program with its start-up window shown and painted once; a run-time
// error stops the benchmark.
struct Program {
    Program() {
        runtime.setErrorReporter(
            [](const QString& message) { qFatal("%s", qUtf8Printable(message)); });
        runtime.start();
        // The window is exposed, and painted for the first time, by events
        // of the window system.
        QCoreApplication::processEvents();
        flush();
    }

    forms::Form& main() { return *runtime.instance(board::mainForm); }
    forms::FormWindow& window() { return *main().window(); }

    // Runs the pending update requests, as the event loop would next.
    static void flush() { QCoreApplication::sendPostedEvents(); }

    forms::Runtime runtime{&board::mainForm, &about::aboutForm};
};

void fillAndRepaint(benchmark::State& state) {
    Program program;
    forms::FormWindow& window = program.window();
    PaintCounter paints(window.clientArea());
    const forms::ClickHandler fill = window.control("Image3")->clickHandler();
    for (auto _ : state) {
        program.runtime.click(window, fill);
        Program::flush();
    }
    state.counters["paints"] =
        benchmark::Counter(double(paints.count), benchmark::Counter::kAvgIterations);
}

// The fill command alone: 27 captions set, the repaint left pending.
void fillOnly(benchmark::State& state) {
    Program program;
    forms::FormWindow& window = program.window();
    const forms::ClickHandler fill = window.control("Image3")->clickHandler();
    for (auto _ : state) {
        program.runtime.click(window, fill);
    }
    Program::flush();
}

// Every pixel of the window drawn again. A repaint of the top-level window
// alone was seen to leave out the client area (an opaque child of it), so the
// client area is repainted by name as well; the paints counter shows it.
void fullRepaint(benchmark::State& state) {
    Program program;
    forms::FormWindow& window = program.window();
    PaintCounter paints(window.clientArea());
    for (auto _ : state) {
        window.repaint();
        window.clientArea().repaint();
    }
    state.counters["paints"] =
        benchmark::Counter(double(paints.count), benchmark::Counter::kAvgIterations);
}

// What the program itself adds to start-up once Qt is up: building the
// window from its design (the pictures are made once and cached), showing
// and painting it, and taking it down again.
void loadShowPaint(benchmark::State& state) {
    for (auto _ : state) {
        Program program;
        benchmark::DoNotOptimize(&program);
    }
}

// Registering an embedded font as start-up does it, and dropping it again.
void registerFont(benchmark::State& state, const char* resource) {
    const QString path = QString::fromLatin1(resource);
    for (auto _ : state) {
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            state.SkipWithError("the font did not load");
            break;
        }
        benchmark::DoNotOptimize(QFontDatabase::applicationFontFamilies(id));
        QFontDatabase::removeApplicationFont(id);
    }
}

} // namespace

BENCHMARK(fillAndRepaint)->Name("Board/FillAndRepaint")->Unit(benchmark::kMicrosecond);
BENCHMARK(fillOnly)->Name("Board/FillOnly")->Unit(benchmark::kMicrosecond);
BENCHMARK(fullRepaint)->Name("Board/FullRepaint")->Unit(benchmark::kMicrosecond);
BENCHMARK(loadShowPaint)->Name("StartUp/LoadShowPaintMain")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(registerFont, LiberationSansBold, ":/fonts/LiberationSans-Bold.ttf")
    ->Name("StartUp/RegisterFont/LiberationSansBold")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(registerFont, LiberationSans, ":/fonts/LiberationSans-Regular.ttf")
    ->Name("StartUp/RegisterFont/LiberationSans")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(registerFont, ComicNeueBold, ":/fonts/ComicNeue-Bold.otf")
    ->Name("StartUp/RegisterFont/ComicNeueBold")
    ->Unit(benchmark::kMillisecond);
