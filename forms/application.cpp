#include "application.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <vector>

namespace forms {

namespace {

// What the toolkit says while it connects to the display, held back until it
// is known whether it could.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> heldMessages;

// The one line a start without a usable display ends with.
QByteArray noDisplayLine() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // The platform's name, without its options ("offscreen:configfile=...").
    const QByteArray platformName = platform.split(':').front();
    const QByteArray display = qgetenv("DISPLAY");
    QByteArray what;
    if (!platformName.isEmpty() && platformName != "xcb") {
        what = "could not start on the display platform \"" + platformName + "\"";
    } else if (display.isEmpty()) {
        what = "no display is set (DISPLAY is empty)";
    } else {
        what = "could not open the display \"" + display + "\"";
    }
    return "quorlin: " + what + "; Quorlin needs a graphical desktop.\n";
}

void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The only fatal error in making the application object is a display
        // that cannot be used. What the toolkit said before it would only
        // hide the line that matters.
        std::fputs(noDisplayLine().constData(), stderr);
        std::fflush(stderr);
        // Not exit(): the application object is half made.
        std::_Exit(kNoDisplayExitStatus);
    }
    heldMessages.push_back({type, QByteArray(context.category), text});
}

} // namespace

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
    const QtMessageHandler previous = qInstallMessageHandler(holdWhileConnecting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // Connected: what was held back is said after all.
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
    return application;
}

} // namespace forms
