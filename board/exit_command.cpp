#include "main_form.h"

#include "forms/runtime.h"

#include <string>

namespace board {

void UnloadAllForms(forms::Form& main, forms::FormRef& AForm) {
    auto [listed, windows] = main.runtime().forms();
    forms::check(listed, "Forms", "Forms");

    // The walk runs over its own list, so unloading the current window or
    // emptying the loop reference skips no window.
    for (forms::FormRef& loop : windows) {
        const auto [named, current] = loop->name();
        forms::check(named, "Forms", "Name");
        // Through the caller's reference anew in every pass.
        if (!AForm) {
            forms::raise(forms::kNoInstance, "AForm", "Name");
        }
        const auto [namedSpared, spared] = AForm->name();
        forms::check(namedSpared, "AForm", "Name");

        // Exact: same length, same characters, letter case included.
        if (current != spared) {
            forms::check(loop->unload(), current.toStdString(), "Unload");
            loop.reset();
        }
    }
}

void exitCommand(forms::Form& main) {
    {
        forms::FormRef self = main.shared_from_this();
        UnloadAllForms(main, self);
    }
    forms::check(main.unload(), "main", "Unload");
}

} // namespace board
