#include "application.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace forms {

void prepareProcess() {
    qputenv("FREETYPE_PROPERTIES", "truetype:interpreter-version=35");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QGuiApplication::setDesktopSettingsAware(false);
    // Without a session bus the toolkit would start a bus daemon of its own,
    // which could outlive the program. A desktop's own bus is left alone.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
}

} // namespace forms
