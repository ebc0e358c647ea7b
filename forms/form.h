#pragma once

#include "design.h"
#include "status.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <string_view>

namespace forms {

class FormWindow;
class Label;
class Runtime;

// The result of an operation that reports success or failure and, on
// success, gives a value.
template <class T> struct [[nodiscard]] Reported {
    Status status;
    T value;
};

// An instance of a window class. The instance may or may not have a loaded
// window: Show loads one from the design, Unload destroys it and keeps the
// instance, so the next Show loads a fresh window.
class Form : public std::enable_shared_from_this<Form> {
public:
    Form(Runtime& runtime, const FormClass& formClass);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    [[nodiscard]] Runtime& runtime() const { return runtime_; }
    [[nodiscard]] const FormClass& formClass() const { return formClass_; }
    [[nodiscard]] const FormDesign& design() const { return formClass_.design; }
    [[nodiscard]] bool isLoaded() const { return !window_.isNull(); }
    [[nodiscard]] FormWindow* window() const;

    // Name: the window's design name.
    [[nodiscard]] Reported<QString> name() const;

    // Loads the window from its design unless it is loaded, and shows it
    // modeless with no owning window. Returns at once.
    [[nodiscard]] Status show();

    // Destroys the window and its controls and takes it out of Forms. Safe
    // from inside a handler of the same window: the window object lives on,
    // hidden, until the event loop gets control back.
    [[nodiscard]] Status unload();

    // A text control of the loaded window, by name. Raises the run-time error
    // when the window is not loaded or has no such label.
    [[nodiscard]] Label& label(std::string_view name) const;

private:
    friend class Runtime;

    Runtime& runtime_;
    const FormClass& formClass_;
    QPointer<FormWindow> window_;
};

using FormRef = std::shared_ptr<Form>;

} // namespace forms
