#pragma once

#include "design.h"

#include <QFont>

namespace forms {

// Registers the fonts built into the program. Safe to call more than once;
// needs the application object.
void registerEmbeddedFonts();

// Pixel size of a font record at 96 dots per inch, to the nearest pixel:
// 27.75 points is 37 px, 12 points is 16 px.
constexpr int pixelSizeOf(const FontRecord& font) {
    constexpr int kTenThousandthsPerPixel = 10000 * 72 / 96;
    return (font.size + kTenThousandthsPerPixel / 2) / kTenThousandthsPerPixel;
}

// The font a text control draws with. Designs ask for Arial; the embedded
// Liberation Sans has the same metrics and stands in for it. Hinting and
// kerning are fixed so that captions take the same whole pixels everywhere.
QFont controlFont(const FontRecord& record);

// The font of the menu bar, fixed for the same reason.
QFont menuFont();

} // namespace forms
