#pragma once

#include <QSize>

namespace pictures {

// A picture that the program stores: the name of its file, drawn when the
// program is built, and its size in pixels.
struct StoredPicture {
    const char* name;
    QSize size;
};

// The six pictures, each named and sized here alone. The build takes the
// file names from these lines as well (CMakeLists.txt beside this file), so
// each picture keeps a line of its own in this form.
inline constexpr StoredPicture kRadialGradientPicture{"radial_gradient", {623, 464}};
inline constexpr StoredPicture kSidePanelPicture{"side_panel", {247, 464}};
inline constexpr StoredPicture kChartPicture{"chart", {614, 461}};
inline constexpr StoredPicture kGiveMeNumbersPicture{"give_me_numbers", {215, 57}};
inline constexpr StoredPicture kExitPicture{"exit", {215, 57}};
inline constexpr StoredPicture kCloseAboutPicture{"close_about", {265, 40}};

} // namespace pictures
