/*
 * Shows the reference window and runs Qt's event loop until it ends.
 */
#include "reference_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const reference::Window made = reference::makeWindow();
    made.window->show();
    return QApplication::exec();
}
