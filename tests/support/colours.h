#pragma once

#include <QColor>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace testing_support {

// How far apart two colours are: the largest difference of one channel, in
// levels.
inline int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Lettering drawn white over `under`: a pixel at least half way from the
// colour under it to white in every channel is the letter itself, not its
// soft edge or outline.
inline bool halfWayToWhite(QRgb found, QRgb under) {
    const auto half = [](int found, int under) {
        return found >= (under + 255 + 1) / 2;
    };
    return half(qRed(found), qRed(under)) && half(qGreen(found), qGreen(under)) &&
           half(qBlue(found), qBlue(under));
}

// A colour written #RRGGBB, as the failure messages show it.
inline std::string hex(QRgb color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", unsigned(color & 0xFFFFFF));
    return text;
}

} // namespace testing_support
