#pragma once

#include <QString>

namespace forms {

// The integer part of a number, rounded toward zero.
double truncateTowardZero(double value);

// The shortest decimal text that reads back as the same single-precision
// number, with no leading blank: 7 gives "7", 0.5 gives "0.5".
QString numberToText(float value);

} // namespace forms
