#include "main_form.h"

#include "about/about_form.h"
#include "forms/runtime.h"

namespace board {

void aboutCommand(forms::Form& main) {
    // The shared instance is made on first use and outlives its window, so
    // there is never a second About window.
    const forms::FormRef about = main.runtime().instance(about::aboutForm);
    forms::check(about->show(), "about", "Show");
}

} // namespace board
