#include "client_area.h"

#include "form_window.h"
#include "runtime.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace forms {

ClientArea::ClientArea(FormWindow& window, QSize size)
    : QWidget(&window)
    , window_(window) {
    setFixedSize(size);
    setFocusPolicy(Qt::NoFocus);
    // The pictures cover every pixel, so nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const Control* ClientArea::controlAt(QPoint point) const {
    if (!rect().contains(point)) {
        return nullptr;
    }
    for (const auto& control : window_.controls()) {
        if (control->box().contains(point)) {
            return control.get();
        }
    }
    return nullptr;
}

void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Each dirty rectangle is painted under a clip of its own. Under one clip
    // of many rectangles (a fill dirties 27 cells) the painter blends the
    // pictures span by span and hands the spans to worker threads; under a
    // plain rectangle it copies them row by row, on this thread.
    for (const QRect& dirty : event->region()) {
        painter.setClipRect(dirty);
        for (auto it = window_.controls().rbegin(); it != window_.controls().rend(); ++it) {
            if ((*it)->box().intersects(dirty)) {
                (*it)->paint(painter);
            }
        }
    }
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = controlAt(event->position().toPoint());
    }
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const Control* pressed = pressed_;
    pressed_ = nullptr;
    if (pressed == nullptr || controlAt(event->position().toPoint()) != pressed) {
        return;
    }
    if (const ClickHandler handler = pressed->clickHandler(); handler != nullptr) {
        // The handler may unload this window; nothing here is touched after it.
        window_.runtime().click(window_, handler);
    }
}

} // namespace forms
