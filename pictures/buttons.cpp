#include "buttons.h"

#include "picture_button.h"

namespace pictures {

QImage makeGiveMeNumbersButton() {
    return drawPictureButton({
        .size = {215, 57},
        .frameColor = qRgb(0x12, 0x5F, 0x29),
        .frameEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge,
        .fill = {{1, qRgb(0x05, 0xF0, 0x26)}, {55, qRgb(0x00, 0x82, 0x00)}},
        .text = QStringLiteral("Give me 3 numbers"),
        .capitalTop = 20,
        .baseline = 33,
        .letteringWidth = 187,
        .offset = 2,
        .edge = LetteringEdge::DarkOutline,
        .outlineColor = qRgb(0x00, 0x80, 0x00),
    });
}

QImage makeExitButton() {
    // The bottom row is fill: only its two end pixels belong to the side frame lines.
    return drawPictureButton({
        .size = {215, 57},
        .frameColor = qRgb(0x88, 0x00, 0x15),
        .frameEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge,
        .fill = {{1, qRgb(0xD7, 0x0A, 0x0A)}, {56, qRgb(0x80, 0x00, 0x00)}},
        .text = QStringLiteral("Exit Quorlin"),
        .capitalTop = 12,
        .baseline = 38,
        .letteringWidth = 0,
        .offset = 0,
        .edge = LetteringEdge::SoftLight,
        .outlineColor = 0,
    });
}

QImage makeCloseAboutButton() {
    // The fill passes exactly through #C22121 on the middle row, a hair off the
    // straight line from top to bottom.
    return drawPictureButton({
        .size = {265, 40},
        .frameColor = qRgb(0x51, 0x00, 0x0C),
        .frameEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge,
        .fill = {{1, qRgb(0xFC, 0x3F, 0x3F)},
                 {19, qRgb(0xC2, 0x21, 0x21)},
                 {38, qRgb(0x83, 0x01, 0x01)}},
        .text = QStringLiteral("Close About"),
        .capitalTop = 10,
        .baseline = 31,
        .letteringWidth = 163,
        .offset = -3,
        .edge = LetteringEdge::DarkOutline,
        .outlineColor = qRgb(0x8A, 0x11, 0x11),
    });
}

} // namespace pictures
