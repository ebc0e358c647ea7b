/*
 * Helpers that truncate a number and print a float as its shortest decimal text that reads back
 * the same.
 */
#include "conversions.h"

#include <array>
#include <charconv>
#include <cmath>

namespace forms {

double truncateTowardZero(double value) {
    return std::trunc(value);
}

QString numberToText(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // Only the characters that to_chars wrote are taken, with no terminator.
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

} // namespace forms
