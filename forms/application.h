#pragma once

#include <QApplication>
#include <memory>

namespace forms {

// Settings that must be in place before the application object is made, so
// that the windows look the same on every desktop: no desktop font or colour
// settings, no scaling by the screen's dots per inch (the pictures and
// layouts are in fixed pixels), and the glyph hinting that gives the captions
// their whole-pixel widths.
void prepareProcess();

// Makes the application object, and with it the connection to the display.
// Where no display answers, the toolkit would abort the process with a hint
// to reinstall; instead the program says on one line of its standard error
// which display it tried, and ends with kNoDisplayExitStatus.
[[nodiscard]] std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

inline constexpr int kNoDisplayExitStatus = 1;

} // namespace forms
