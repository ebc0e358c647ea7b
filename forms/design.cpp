/*
 * Checks a window class's wiring: control and menu names must be unique across both lists, and
 * every click binding must name one of them and carry a handler.
 */
#include "design.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace forms {

void validate(const FormClass& formClass) {
    const FormDesign& design = formClass.design;
    const std::string window(design.window.name);

    // The set holds views into the design, which outlives this call, so no names are copied.
    std::set<std::string_view> names;
    const auto add = [&](std::string_view name) {
        if (!names.insert(name).second) {
            throw std::logic_error("The design of " + window + " has two controls named " +
                                   std::string(name));
        }
    };
    std::ranges::for_each(design.controls, [&](const ControlRecord& c) { add(c.name); });
    // Menu entries share the set with controls, so a menu entry named like a control is a
    // duplicate too.
    std::ranges::for_each(design.menu, [&](const MenuRecord& m) { add(m.name); });

    for (const ClickBinding& binding : formClass.clicks) {
        if (!names.contains(binding.control)) {
            throw std::logic_error("A Click handler is bound to " + std::string(binding.control) +
                                   ", which the design of " + window + " does not have");
        }
        if (binding.handler == nullptr) {
            throw std::logic_error("The Click of " + std::string(binding.control) + " on " +
                                   window + " is bound to no handler");
        }
    }
}

} // namespace forms
