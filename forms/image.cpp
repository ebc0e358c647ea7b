/*
 * A picture control keeps the single image it shows, prepared at load, and draws it clipped to its
 * box.
 */
#include "image.h"

#include <QPainter>

namespace forms {

namespace {

QImage shownPicture(const QRect& box, const ImageRecord& image) {
    const QImage& picture = image.picture();
    // When no scaling is needed, the shared picture is returned as it is; QImage copies share
    // their pixels.
    if (!image.stretch || picture.size() == box.size()) {
        return picture;
    }
    return picture.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

Image::Image(const ControlRecord& record, const ImageRecord& image, ClickHandler click)
    : Control(record.name, pixelBox(record.box), click)
    , shown_(shownPicture(box(), image)) {}

void Image::paint(QPainter& painter) const {
    painter.save();
    // The clip keeps an unstretched picture larger than its box from drawing over its neighbours.
    painter.setClipRect(box(), Qt::IntersectClip);
    painter.drawImage(box().topLeft(), shown_);
    painter.restore();
}

} // namespace forms
