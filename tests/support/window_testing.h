#pragma once

#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/runtime.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

#include <ostream>

// Lets test failures show QStrings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace testing_support {

// A run time with the program's two windows whose errors are collected
// instead of shown in a message box.
struct ProgramUnderTest {
    ProgramUnderTest();
    ~ProgramUnderTest();

    forms::Runtime runtime;
    std::vector<QString> errors;

    [[nodiscard]] forms::Form& main();
    [[nodiscard]] forms::FormRef about();
};

// The window record of a small test window: 100 x 60 px, titled "Test".
constexpr forms::WindowRecord testWindow(std::string_view name, bool minButton = false) {
    return {.name = name,
            .caption = "Test",
            .borderStyle = forms::BorderStyle::FixedSingle,
            .maxButton = false,
            .minButton = minButton,
            .clientWidth = 1500,
            .clientHeight = 900,
            .startUpPosition = forms::StartUpPosition::CenterScreen};
}

// Lets deferred deletions and pending paints happen, as the event loop would.
void settle();

// A left click at a point of a loaded form's client area.
void clickAt(forms::Form& form, QPoint point);

// A left click in the middle of a control's box.
void clickControl(forms::Form& form, std::string_view control);

// A click on a menu entry of the form's menu bar.
void clickMenu(forms::Form& form, std::string_view entry);

// A left press and release on a control or a menu entry of a window, loaded
// or not, handed to it at once. Unlike the clicks above it lets nothing else
// happen: a window unloaded before stays undeleted, as it does while clicks
// queued for it are still being delivered.
void deliverClick(forms::FormWindow& window, std::string_view target);

// The client area as the user sees it.
[[nodiscard]] QImage grabClient(const forms::Form& form);

// The names of the loaded windows, in the order of Forms.
[[nodiscard]] std::vector<QString> loadedNames(const forms::Runtime& runtime);

// The captions of the 27 digit cells, Label2 to Label28.
[[nodiscard]] QString boardDigits(forms::Form& main);

} // namespace testing_support
