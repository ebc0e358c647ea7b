#pragma once

#include <QMainWindow>
#include <QMenuBar>
#include <QString>
#include <QWidget>
#include <memory>

// The floor for start-up time and memory: what any Qt program pays to show a
// window of Quorlin's size with a one-entry menu bar, with Qt's default
// settings and nothing drawn of its own.
namespace reference {

inline constexpr QSize kClientSize{849, 450};

inline QString title() {
    return QStringLiteral("Reference");
}

struct Window {
    std::unique_ptr<QMainWindow> window;
    QWidget* client = nullptr;
};

inline Window makeWindow() {
    Window made{std::make_unique<QMainWindow>(), new QWidget};
    made.window->setWindowTitle(title());
    made.window->menuBar()->addAction(QStringLiteral("About"));
    made.client->setFixedSize(kClientSize);
    made.window->setCentralWidget(made.client);
    return made;
}

} // namespace reference
