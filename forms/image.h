#pragma once

#include "control.h"

#include <QImage>

namespace forms {

// A picture control: its picture at natural size from the box's top-left
// corner, or scaled to the box when the design sets Stretch. The scaled copy
// is made once, when the window is loaded, not at every paint.
class Image final : public Control {
public:
    Image(const ControlRecord& record, const ImageRecord& image, ClickHandler click);

    void paint(QPainter& painter) const override;

private:
    QImage shown_;
};

} // namespace forms
