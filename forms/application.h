#pragma once

namespace forms {

// Settings that must be in place before the application object is made, so
// that the windows look the same on every desktop: no desktop font or colour
// settings, no scaling by the screen's dots per inch (the pictures and
// layouts are in fixed pixels), and the glyph hinting that gives the captions
// their whole-pixel widths.
void prepareProcess();

} // namespace forms
