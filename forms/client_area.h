#pragma once

#include "control.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace forms {

class FormWindow;

// The client area of a loaded window. It paints the controls back to front
// and gives a click to the front-most control under the pointer: a control
// without a handler swallows the click, so a caption over a picture button
// would shield it. A click is a left press and release on the same control.
class ClientArea final : public QWidget {
    Q_OBJECT

public:
    ClientArea(FormWindow& window, QSize size);

    // The front-most control whose box holds the point, or none.
    [[nodiscard]] const Control* controlAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FormWindow& window_;
    const Control* pressed_ = nullptr;
};

} // namespace forms
