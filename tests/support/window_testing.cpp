/*
 * Drives the program's windows from tests. ProgramUnderTest starts a runtime holding the main and
 * about forms and collects its errors. The click helpers send synthetic left clicks and then
 * settle, so deferred deletions and posted events run before the test looks. deliverClick tries a
 * named control first, then a menu bar action with that object name.
 */
#include "support/window_testing.h"

#include "about/about_form.h"
#include "board/main_form.h"
#include "forms/client_area.h"
#include "forms/form_window.h"
#include "forms/label.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

ProgramUnderTest::ProgramUnderTest()
    : runtime{&board::mainForm, &about::aboutForm} {
    // Set before start() so errors raised while starting also land in errors.
    runtime.setErrorReporter([this](const QString& message) { errors.push_back(message); });
    runtime.start();
    settle();
}

ProgramUnderTest::~ProgramUnderTest() {
    // Flushes deletions left by the test before the runtime member is destroyed.
    settle();
}

forms::Form& ProgramUnderTest::main() {
    return *runtime.instance(board::mainForm);
}

forms::FormRef ProgramUnderTest::about() {
    return runtime.instance(about::aboutForm);
}

void settle() {
    // processEvents alone does not deliver DeferredDelete events, so they are sent first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void clickAt(forms::Form& form, QPoint point) {
    // On failure the assertion returns at once and no click is sent.
    ASSERT_TRUE(form.isLoaded()) << "clicking a window that is not loaded";
    QTest::mouseClick(&form.window()->clientArea(), Qt::LeftButton, Qt::NoModifier, point);
    settle();
}

void clickControl(forms::Form& form, std::string_view control) {
    ASSERT_TRUE(form.isLoaded()) << "clicking a window that is not loaded";
    deliverClick(*form.window(), control);
    settle();
}

void clickMenu(forms::Form& form, std::string_view entry) {
    clickControl(form, entry);
}

void deliverClick(forms::FormWindow& window, std::string_view target) {
    if (const forms::Control* control = window.control(target)) {
        QTest::mouseClick(&window.clientArea(), Qt::LeftButton, Qt::NoModifier,
                          control->box().center());
        return;
    }
    // Built from data and size because a string_view need not end in a null.
    const QString name = QString::fromUtf8(target.data(), qsizetype(target.size()));
    if (QMenuBar* menuBar = window.menuBar()) {
        for (QAction* action : menuBar->actions()) {
            if (action->objectName() == name) {
                QTest::mouseClick(menuBar, Qt::LeftButton, Qt::NoModifier,
                                  menuBar->actionGeometry(action).center());
                return;
            }
        }
    }
    // Reached only when neither a control nor a menu action matched, and the test fails.
    FAIL() << "no control or menu entry " << target;
}

QImage grabClient(const forms::Form& form) {
    return form.window()->clientArea().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::vector<QString> loadedNames(const forms::Runtime& runtime) {
    std::vector<QString> names;
    for (const forms::FormRef& form : runtime.forms().value) {
        names.push_back(form->name().value);
    }
    return names;
}

QString boardDigits(forms::Form& main) {
    QString digits;
    for (int n = 2; n <= 28; ++n) {
        digits += main.label("Label" + std::to_string(n)).caption();
    }
    return digits;
}

} // namespace testing_support
