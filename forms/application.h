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

// Opens each of standard input, output and error that the process was
// started without on /dev/null. A launcher may start the program with them
// closed; the connection to the display would then take one of their
// numbers, and whatever the toolkit writes to standard error would go down
// that connection and leave it waiting for ever. Call it first of all.
void openStandardStreams();

// Makes the application object, and with it the connection to the display.
// Where the application object cannot be made, the toolkit would abort the
// process; instead the program ends with kCannotStartExitStatus. Where no
// display answers, it says on one line of its standard error which display
// it tried; for any other reason it passes on what the toolkit said.
[[nodiscard]] std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

inline constexpr int kCannotStartExitStatus = 1;

} // namespace forms
