#pragma once

#include "design.h"

#include <QRect>
#include <string_view>

class QPainter;

namespace forms {

// A windowless control: a box in its window's client area that paints itself
// and may answer a click. Controls have no native window of their own; the
// client area paints them back to front and hands a click to the front-most
// one under the pointer.
class Control {
public:
    Control(std::string_view name, QRect box, ClickHandler click)
        : name_(name)
        , box_(box)
        , click_(click) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    [[nodiscard]] std::string_view name() const { return name_; }
    [[nodiscard]] QRect box() const { return box_; } // pixels, in the client area
    [[nodiscard]] ClickHandler clickHandler() const { return click_; }

    virtual void paint(QPainter& painter) const = 0;

private:
    std::string_view name_;
    QRect box_;
    ClickHandler click_;
};

// The box of a control record, in pixels.
QRect pixelBox(const Box& box);

} // namespace forms
