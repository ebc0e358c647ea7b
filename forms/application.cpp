#include "application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>

namespace forms {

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

} // namespace forms
