/*
 * A form instance hands Show, Unload and Name to its runtime, which reports whether each may go
 * ahead. The form holds only a guarded pointer to its window.
 */
#include "form.h"

#include "form_window.h"
#include "label.h"
#include "runtime.h"

#include <string>

namespace forms {

Form::Form(Runtime& runtime, const FormClass& formClass)
    : runtime_(runtime)
    , formClass_(formClass) {}

Form::~Form() {
    // The guarded pointer is null once the window has been deleted, and deleting null does
    // nothing, so a destroyed window is not freed again.
    delete window_.data();
}

FormWindow* Form::window() const {
    return window_.data();
}

Reported<QString> Form::name() const {
    const std::string_view name = design().window.name;
    return {runtime_.failure(Operation::Name, this),
            QString::fromUtf8(name.data(), qsizetype(name.size()))};
}

Status Form::show() {
    return runtime_.show(*this);
}

Status Form::unload() {
    return runtime_.unload(*this);
}

Label& Form::label(std::string_view name) const {
    const std::string source = std::string(design().window.name) + "." + std::string(name);
    if (!isLoaded()) {
        raise(kNotLoaded, source, "Get control");
    }
    // A control of that name that is a picture, not a label, is reported as missing too.
    auto* label = dynamic_cast<Label*>(window_->control(name));
    if (label == nullptr) {
        raise(kNoSuchControl, source, "Get control");
    }
    return *label;
}

} // namespace forms
