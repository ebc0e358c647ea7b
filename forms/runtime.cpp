#include "runtime.h"

#include "fonts.h"
#include "form_window.h"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>
#include <exception>

namespace forms {

namespace {

void showErrorBox(const QString& message) {
    QMessageBox::critical(nullptr, QStringLiteral("Quorlin"), message);
}

} // namespace

Runtime::Runtime(std::initializer_list<const FormClass*> classes)
    : classes_(classes)
    , random_(std::make_unique<PinnedRandomSource>())
    , reportError_(showErrorBox) {
    std::ranges::for_each(classes_, [](const FormClass* formClass) { validate(*formClass); });
    registerEmbeddedFonts();
    // The run time's own message box writes in a font of the program's too.
    QGuiApplication::setFont(menuFont());
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

Runtime::~Runtime() {
    // Windows go before the instances that own them; windows unloaded by the
    // last handler are still waiting for the event loop to delete them.
    loaded_.clear();
    instances_.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Runtime::start() {
    Form& startUp = *instance(*classes_.front());
    if (const Status shown = show(startUp); shown.failed()) {
        fail(QStringLiteral("The start-up window could not be shown"));
    }
}

int Runtime::exec() {
    start();
    if (!exitStatus_) {
        QApplication::exec();
    }
    return exitStatus_.value_or(kErrorExitStatus);
}

FormRef Runtime::instance(const FormClass& formClass) {
    FormRef& shared = instances_[&formClass];
    if (!shared) {
        shared = newInstance(formClass);
    }
    return shared;
}

FormRef Runtime::newInstance(const FormClass& formClass) {
    return std::make_shared<Form>(*this, formClass);
}

Reported<std::vector<FormRef>> Runtime::forms() const {
    return {failure(Operation::Forms, nullptr), loaded_};
}

float Runtime::random() {
    return random_->next();
}

void Runtime::click(FormWindow& window, ClickHandler handler) {
    // The handler's window lives on until the handler returns, even if the
    // handler unloads it.
    const FormRef form = loadedFormOf(window);
    if (!form) {
        return;
    }
    ++handlersRunning_;
    try {
        handler(*form);
    } catch (const std::exception& error) {
        --handlersRunning_;
        fail(QString::fromUtf8(error.what()));
        return;
    }
    --handlersRunning_;
    endIfIdle();
}

Status Runtime::failure(Operation operation, const Form* form) const {
    return failureHook_ ? failureHook_(operation, form) : Status::ok();
}

Status Runtime::show(Form& form) {
    if (const Status refused = failure(Operation::Show, &form); refused.failed()) {
        return refused;
    }
    if (form.isLoaded()) {
        FormWindow& window = *form.window_;
        // The desktop may have minimized the window, even one without a
        // minimize box ("show desktop"): it comes back where it was.
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
        return Status::ok();
    }
    load(form);
    FormWindow& window = *form.window_;
    window.show();
    // Every load starts from the design, centred again.
    window.centreOnScreen();
    return Status::ok();
}

Status Runtime::unload(Form& form) {
    if (const Status refused = failure(Operation::Unload, &form); refused.failed()) {
        return refused;
    }
    destroyWindow(form);
    endIfIdle();
    return Status::ok();
}

void Runtime::load(Form& form) {
    form.window_ = new FormWindow(form);
    loaded_.push_back(form.shared_from_this());
}

void Runtime::destroyWindow(Form& form) {
    FormWindow* window = form.window_.data();
    if (window == nullptr) {
        return;
    }
    form.window_.clear();
    std::erase_if(loaded_, [&form](const FormRef& loaded) { return loaded.get() == &form; });
    window->hide();
    // A handler or event of this very window may be on the stack.
    window->deleteLater();
}

void Runtime::closeBox(FormWindow& window) {
    // A close that reaches an unloaded window must not unload the window
    // loaded since in its place.
    if (const FormRef form = loadedFormOf(window)) {
        destroyWindow(*form);
        endIfIdle();
    }
}

FormRef Runtime::loadedFormOf(const FormWindow& window) const {
    FormRef form = window.form();
    if (exitStatus_ || !form || form->window() != &window) {
        return nullptr;
    }
    return form;
}

void Runtime::endIfIdle() {
    if (handlersRunning_ == 0 && loaded_.empty() && !exitStatus_) {
        exitStatus_ = 0;
        QCoreApplication::exit(0);
    }
}

void Runtime::fail(const QString& message) {
    exitStatus_ = kErrorExitStatus;
    reportError_(message);
    QCoreApplication::exit(kErrorExitStatus);
}

} // namespace forms
