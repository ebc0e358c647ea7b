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

// A colour written #RRGGBB, as the failure messages show it.
inline std::string hex(QRgb color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", unsigned(color & 0xFFFFFF));
    return text;
}

} // namespace testing_support
