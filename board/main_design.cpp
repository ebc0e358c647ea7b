/*
 * Declares the start-up window as constant data: a fixed single border, a minimize button only, a
 * centred 12735 x 6750 client area and a one-entry menu. The control table runs front to back: 27
 * digit labels in three coloured rows of nine, then the two picture buttons, the panel caption,
 * the side panel and the chart at the very back. kClicks binds Image3 to fillCommand, Image4 to
 * exitCommand and mnuAbout to aboutCommand. fillCommand writes its n-th number into Label(n + 1),
 * so Label2 is the top-row ones cell and Label28 the bottom-row hundred-millions cell.
 */
#include "main_form.h"

#include "pictures/pictures.h"

namespace board {

namespace {

using forms::BackStyle;
using forms::BorderStyle;
using forms::ControlRecord;
using forms::FontRecord;
using forms::ImageRecord;
using forms::LabelRecord;
using forms::StartUpPosition;

// kDigitFont differs from kTextFont only in size, 277500 against 120000; both keep the same face
// and weight.
constexpr FontRecord kDigitFont{.face = "Arial", .size = 277500, .weight = 700};
constexpr FontRecord kTextFont{.face = "Arial", .size = 120000, .weight = 700};

constexpr forms::Rgb kWhite = 0xFFFFFF;
constexpr forms::Rgb kYellow = 0xFFFF00;
constexpr forms::Rgb kGreen = 0x00FF00;

// A digit cell: 375 x 615 twips, "0" until the first fill.
constexpr LabelRecord cell(forms::Rgb foreColor) {
    // Every cell starts at "0", so the board shows zeros until the first fill replaces them.
    return {.caption = "0",
            .foreColor = foreColor,
            .backStyle = BackStyle::Transparent,
            .font = kDigitFont};
}

constexpr LabelRecord kTopRow = cell(kWhite);
constexpr LabelRecord kMiddleRow = cell(kYellow);
// One foreground colour per row: white at the top, yellow in the middle, green at the bottom.
// Within a group the columns lie 720 twips apart, and between groups the step is 1680, as from
// 1920 to 3600.
constexpr LabelRecord kBottomRow = cell(kGreen);

// Front to back. Columns, left in twips: hundred millions 480, ten millions
// 1200, millions 1920, hundred thousands 3600, ten thousands 4320,
// thousands 5040, hundreds 6840, tens 7560, ones 8280.
// clang-format off
constexpr ControlRecord kControls[] = {
    // Bottom digit row, top 5520.
    {"Label28", {480, 5520, 375, 615}, kBottomRow},
    {"Label27", {1200, 5520, 375, 615}, kBottomRow},
    {"Label26", {1920, 5520, 375, 615}, kBottomRow},
    {"Label25", {3600, 5520, 375, 615}, kBottomRow},
    {"Label24", {4320, 5520, 375, 615}, kBottomRow},
    {"Label23", {5040, 5520, 375, 615}, kBottomRow},
    {"Label22", {6840, 5520, 375, 615}, kBottomRow},
    {"Label21", {7560, 5520, 375, 615}, kBottomRow},
    {"Label20", {8280, 5520, 375, 615}, kBottomRow},
    // Middle digit row: the millions group at top 4320, 120 twips above the rest.
    {"Label19", {480, 4320, 375, 615}, kMiddleRow},
    {"Label18", {1200, 4320, 375, 615}, kMiddleRow},
    {"Label17", {1920, 4320, 375, 615}, kMiddleRow},
    {"Label16", {3600, 4440, 375, 615}, kMiddleRow},
    {"Label15", {4320, 4440, 375, 615}, kMiddleRow},
    {"Label14", {5040, 4440, 375, 615}, kMiddleRow},
    {"Label13", {6840, 4440, 375, 615}, kMiddleRow},
    {"Label12", {7560, 4440, 375, 615}, kMiddleRow},
    {"Label11", {8280, 4440, 375, 615}, kMiddleRow},
    // Top digit row, top 3360.
    {"Label10", {480, 3360, 375, 615}, kTopRow},
    {"Label9", {1200, 3360, 375, 615}, kTopRow},
    {"Label8", {1920, 3360, 375, 615}, kTopRow},
    {"Label7", {3600, 3360, 375, 615}, kTopRow},
    {"Label6", {4320, 3360, 375, 615}, kTopRow},
    {"Label5", {5040, 3360, 375, 615}, kTopRow},
    {"Label4", {6840, 3360, 375, 615}, kTopRow},
    {"Label3", {7560, 3360, 375, 615}, kTopRow},
    {"Label2", {8280, 3360, 375, 615}, kTopRow},
    // The side panel and the chart.
    {"Image4", {9360, 5280, 3225, 855}, ImageRecord{&pictures::exitButton, false}},
    {"Image3", {9360, 2040, 3225, 855}, ImageRecord{&pictures::giveMeNumbersButton, false}},
    {"Label1", {10080, 480, 1575, 735},
     LabelRecord{"Stuff To Try:", kWhite, BackStyle::Transparent, kTextFont}},
    {"Image2", {9120, 0, 3705, 6960}, ImageRecord{&pictures::sidePanel, true}},
    {"Image1", {0, 0, 9210, 6915}, ImageRecord{&pictures::chart, false}},
};
// clang-format on

constexpr forms::MenuRecord kMenu[] = {
    {.name = "mnuAbout", .caption = "About"},
};

// Each name must match a control in kControls or an entry in kMenu; Image3 and Image4 are the
// picture buttons drawn over the side panel.
constexpr forms::ClickBinding kClicks[] = {
    {"Image3", &fillCommand},
    {"Image4", &exitCommand},
    {"mnuAbout", &aboutCommand},
};

} // namespace

// The digit rows end at 5520 + 615 = 6135 twips, well inside the 6750-twip client height. The side
// panel reaches 9120 + 3705 = 12825 twips, a little past the 12735 client width.
const forms::FormDesign mainDesign{
    .window = {.name = "main",
               .caption = "Quorlin",
               .borderStyle = BorderStyle::FixedSingle,
               .maxButton = false,
               .minButton = true,
               .clientWidth = 12735,
               .clientHeight = 6750,
               .startUpPosition = StartUpPosition::CenterScreen},
    .controls = kControls,
    .menu = kMenu,
};

const forms::FormClass mainForm{.design = mainDesign, .clicks = kClicks};

} // namespace board
