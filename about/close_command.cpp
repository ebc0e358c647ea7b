#include "about_form.h"

#include "forms/runtime.h"

namespace about {

void closeCommand(forms::Form& window) {
    // Through the shared instance, not the window handed to the handler:
    // there is only ever the one About window, and this is it.
    const forms::FormRef about = window.runtime().instance(aboutForm);
    forms::check(about->unload(), "about", "Unload");
}

} // namespace about
