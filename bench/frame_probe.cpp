// Prints, for Quorlin's main window or for the reference window, the colours
// of the first painted frame at two points of the client area: one in the
// chart (or the bare client area) and one in the side panel. Each point is
// given from the bottom-left corner of the top-level window, where a menu
// bar of another height cannot move it. The start-up timer waits for these
// colours on the real screen; drawing them offscreen here keeps the timer
// right whatever the pictures look like.
//
// Output, one line per point: X,Y=RRGGBB (Y counted up from the bottom row).

#include "about/about_form.h"
#include "board/main_form.h"
#include "forms/application.h"
#include "forms/client_area.h"
#include "forms/form_window.h"
#include "forms/runtime.h"
#include "reference_window.h"

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstring>

namespace {

// Client-area points: below the bottom digit row, clear of every caption.
constexpr QPoint kPoints[] = {{300, 440}, {800, 440}};

void print(QWidget& topLevel, const QWidget& client) {
    const QImage frame = topLevel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint point : kPoints) {
        const QPoint inWindow = client.mapTo(&topLevel, point);
        const int fromBottom = frame.height() - 1 - inWindow.y();
        std::printf("%d,%d=%06X\n", inWindow.x(), fromBottom, frame.pixel(inWindow) & 0xFFFFFFU);
    }
}

int usage() {
    std::fputs("usage: quorlin_frame_probe quorlin|reference\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return usage();
    }
    const bool quorlin = std::strcmp(argv[1], "quorlin") == 0;
    if (!quorlin && std::strcmp(argv[1], "reference") != 0) {
        return usage();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (quorlin) {
        forms::prepareProcess();
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    if (!quorlin) {
        const reference::Window made = reference::makeWindow();
        made.window->show();
        print(*made.window, *made.client);
        return 0;
    }
    forms::Runtime runtime{&board::mainForm, &about::aboutForm};
    runtime.setErrorReporter([](const QString& message) { qFatal("%s", qUtf8Printable(message)); });
    runtime.start();
    forms::FormWindow& window = *runtime.instance(board::mainForm)->window();
    print(window, window.clientArea());
    return 0;
}
