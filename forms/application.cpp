#include "application.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace forms {

namespace {

// What the toolkit says while it connects to the display, held back until it
// is known whether it could. The toolkit's display reader thread may already
// be running, and say things of its own, while the application object is
// still being made.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct HeldMessages {
    // Recursive: whatever the passed-on handler itself says, on the thread
    // that holds the lock, comes back here.
    std::recursive_mutex lock;
    std::vector<HeldMessage> messages;
    QtMessageHandler passOnTo = nullptr;
    // Set once the application object is made: from then on every message
    // goes straight on.
    bool connected = false;
};

HeldMessages& held() {
    static HeldMessages instance;
    return instance;
}

// What the display platform says when it cannot reach the display server.
bool saysNoDisplay(const HeldMessage& message) {
    return message.category == "qt.qpa.xcb" &&
           message.text.startsWith(QLatin1String("could not connect to display"));
}

// The one line a start without a reachable display ends with.
QByteArray noDisplayLine() {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray what = display.isEmpty() ? QByteArray("no display is set (DISPLAY is empty)")
                                              : "could not open the display \"" + display + "\"";
    return "quorlin: " + what + "; Quorlin needs a graphical desktop.\n";
}

void passOn(QtMessageHandler handler, const HeldMessage& message) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    handler(message.type, context, message.text);
}

void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    HeldMessages& state = held();
    const std::scoped_lock guard(state.lock);
    if (state.connected) {
        state.passOnTo(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        state.messages.push_back({type, QByteArray(context.category), text});
        return;
    }
    // The application object cannot be made. Where the reason is a display
    // that does not answer, one line says so; the toolkit's own words would
    // only hide it behind advice to reinstall. Any other reason is the
    // toolkit's to tell, in its own words, but as an error rather than an
    // abort: the program has not failed, it cannot start here.
    if (std::ranges::any_of(state.messages, saysNoDisplay)) {
        std::fputs(noDisplayLine().constData(), stderr);
    } else {
        for (const HeldMessage& earlier : state.messages) {
            passOn(state.passOnTo, earlier);
        }
        passOn(state.passOnTo, {QtCriticalMsg, QByteArray(context.category), text});
    }
    std::fflush(stderr);
    // Not exit(): the application object is half made.
    std::_Exit(kCannotStartExitStatus);
}

} // namespace

void openStandardStreams() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lower descriptors are open by now, so this one is the lowest
        // free one and open() hands it out.
        const int opened = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened != -1 && opened != descriptor) {
            dup2(opened, descriptor);
            close(opened);
        }
    }
}

void prepareProcess() {
    qputenv("FREETYPE_PROPERTIES", "truetype:interpreter-version=35");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QGuiApplication::setDesktopSettingsAware(false);
    // The menu bar stays inside the window; looking for a desktop-wide menu
    // bar would ask the session bus first.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Before its first text the toolkit has the font library read the
    // desktop's whole font configuration (some fifty XML files) and list
    // every installed font; that is a third of a bare window's start-up.
    // The program draws only with the fonts built into it, so an empty
    // configuration of its own, set before the toolkit looks, is enough.
    FcConfig* const noDesktopFonts = FcConfigCreate();
    FcConfigSetCurrent(noDesktopFonts);
    FcConfigDestroy(noDesktopFonts);
    // Without a session bus the toolkit would start a bus daemon of its own,
    // which could outlive the program. A desktop's own bus is left alone.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
    HeldMessages& state = held();
    {
        // A message said as soon as the handler is in must find where to
        // pass on to.
        const std::scoped_lock guard(state.lock);
        state.passOnTo = qInstallMessageHandler(holdWhileConnecting);
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    {
        // Connected: what was held back is said after all, before anything
        // said from now on.
        const std::scoped_lock guard(state.lock);
        state.connected = true;
        for (const HeldMessage& message : state.messages) {
            passOn(state.passOnTo, message);
        }
        state.messages.clear();
    }
    qInstallMessageHandler(state.passOnTo);
    return application;
}

} // namespace forms
