#pragma once

// A window design is plain data: one window record, the control records in
// front-to-back order and the menu entries. Positions and sizes are in twips,
// as the designs were drawn; the run time turns them into pixels.

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

class QImage;

namespace forms {

class Form;

// 1440 twips to the inch; the designs are laid out for 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

constexpr int toPixels(int twips) {
    return twips / kTwipsPerPixel;
}

// 24-bit colour written as 0xRRGGBB, as the design tables give it.
using Rgb = std::uint32_t;

// The one border, start position and back style that the designs use; a
// window is always of fixed size and comes up centred on the screen.
enum class BorderStyle { FixedSingle = 1 };
enum class StartUpPosition { CenterScreen = 2 };
enum class BackStyle { Transparent = 0 };

struct Box {
    std::int16_t left;
    std::int16_t top;
    std::int16_t width;
    std::int16_t height;
};

struct FontRecord {
    std::string_view face;
    std::int32_t size; // ten-thousandths of a point: 12 points is 120000
    int weight;        // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    int charset = 0; // Western
};

struct LabelRecord {
    std::string_view caption;
    Rgb foreColor;
    BackStyle backStyle;
    FontRecord font;
};

// Pictures are made by the program once and shared by every window that
// shows them; a design names the function that hands them out.
using PictureSource = const QImage& (*)();

struct ImageRecord {
    PictureSource picture;
    bool stretch;
};

struct ControlRecord {
    std::string_view name;
    Box box;
    std::variant<LabelRecord, ImageRecord> kind;
};

struct MenuRecord {
    std::string_view name;
    std::string_view caption;
};

struct WindowRecord {
    std::string_view name;
    std::string_view caption;
    BorderStyle borderStyle;
    bool maxButton;
    bool minButton;
    int clientWidth; // twips
    int clientHeight;
    StartUpPosition startUpPosition;
};

struct FormDesign {
    WindowRecord window;
    std::span<const ControlRecord> controls; // front to back
    std::span<const MenuRecord> menu;
};

// The program's code for a window: which handler runs on the Click of which
// control or menu entry, by name.
using ClickHandler = void (*)(Form&);

struct ClickBinding {
    std::string_view control;
    ClickHandler handler;
};

// A window class: its design and the handlers wired to it.
struct FormClass {
    const FormDesign& design;
    std::span<const ClickBinding> clicks;
};

// Throws std::logic_error when a binding names no control or menu entry of
// the design, or when two controls share a name: a wiring mistake must stop
// the program at start, not leave a button dead.
void validate(const FormClass& formClass);

} // namespace forms
