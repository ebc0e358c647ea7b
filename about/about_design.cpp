/*
 * Declares the About window as constant data for the forms runtime. The window record gives a
 * fixed single border with no maximize or minimize button and a centred 4260 x 3045 client area.
 * The control table runs front to back, so the gradient image sits behind the three white labels
 * and the close picture is in front. kClicks binds Image2 to closeCommand, and aboutForm pairs the
 * design with those clicks.
 */
#include "about_form.h"

#include "pictures/pictures.h"

namespace about {

namespace {

using forms::BackStyle;
using forms::ControlRecord;
using forms::ImageRecord;
using forms::LabelRecord;

// Same face, size and weight as the text font of the main window, so captions in both windows look
// alike.
constexpr forms::FontRecord kTextFont{.face = "Arial", .size = 120000, .weight = 700};

// Every About label is white on a transparent back in kTextFont; only the caption differs between
// them.
constexpr LabelRecord text(std::string_view caption) {
    return {.caption = caption,
            .foreColor = 0xFFFFFF,
            .backStyle = BackStyle::Transparent,
            .font = kTextFont};
}

// Front to back.
// clang-format off
constexpr ControlRecord kControls[] = {
    {"Image2", {120, 2280, 3975, 600}, ImageRecord{&pictures::closeAboutButton, false}},
    {"Label3", {120, 1320, 4095, 855},
     text("More classroom tools and resources are at www.example.org/quorlin")},
    {"Label2", {600, 720, 3135, 375}, text("This program is free to use.")},
    {"Label1", {600, 240, 3135, 375}, text("Quorlin 1.0")},
    {"Image1", {-120, 0, 9345, 6960}, ImageRecord{&pictures::radialGradient, true}},
};
// clang-format on

constexpr forms::ClickBinding kClicks[] = {
    {"Image2", &closeCommand},
};

} // namespace

const forms::FormDesign aboutDesign{
    .window = {.name = "about",
               .caption = "About Quorlin",
               .borderStyle = forms::BorderStyle::FixedSingle,
               .maxButton = false,
               .minButton = false,
               .clientWidth = 4260,
               .clientHeight = 3045,
               .startUpPosition = forms::StartUpPosition::CenterScreen},
    .controls = kControls,
    .menu = {},
};

// The click names must match control names in kControls; here only Image2 responds to a click.
const forms::FormClass aboutForm{.design = aboutDesign, .clicks = kClicks};

} // namespace about
