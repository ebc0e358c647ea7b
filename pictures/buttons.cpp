#include "buttons.h"

#include "picture_button.h"
#include "picture_list.h"

namespace pictures {

QImage makeGiveMeNumbersButton() {
    return drawPictureButton({
        .size = kGiveMeNumbersPicture.size,
        .frameColor = qRgb(0x12, 0x5F, 0x29),
        .frameEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge,
        .fill = {{1, qRgb(0x05, 0xF0, 0x26)}, {55, qRgb(0x00, 0x82, 0x00)}},
        .lettering = {{QStringLiteral("Give me 3 numbers"), 16, 202}},
        .capitalTop = 20,
        .baseline = 33,
        .heights = {.lowerCase = 10},
        .edge = LetteringEdge::DarkOutline,
        .outlineColor = qRgb(0x00, 0x80, 0x00),
    });
}

QImage makeExitButton() {
    // The bottom row is fill: only its two end pixels belong to the side frame lines.
    return drawPictureButton({
        .size = kExitPicture.size,
        .frameColor = qRgb(0x88, 0x00, 0x15),
        .frameEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge,
        .fill = {{1, qRgb(0xD7, 0x0A, 0x0A)}, {56, qRgb(0x80, 0x00, 0x00)}},
        .lettering = {{QStringLiteral("Exit Quorlin")}},
        .capitalTop = 12,
        .baseline = 38,
        .heights = {.lowerCase = 18, .t = 24, .dotTop = 26},
        .edge = LetteringEdge::SoftLight,
        .outlineColor = 0,
    });
}

QImage makeCloseAboutButton() {
    // The fill passes exactly through #C22121 on the middle row, a hair off the
    // straight line from top to bottom.
    return drawPictureButton({
        .size = kCloseAboutPicture.size,
        .frameColor = qRgb(0x51, 0x00, 0x0C),
        .frameEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge,
        .fill = {{1, qRgb(0xFC, 0x3F, 0x3F)},
                 {19, qRgb(0xC2, 0x21, 0x21)},
                 {38, qRgb(0x83, 0x01, 0x01)}},
        // Each word fills its own columns: "Close" is closed up more than
        // "About", and the space between them keeps its width.
        .lettering = {{QStringLiteral("Close"), 48, 115}, {QStringLiteral("About"), 132, 210}},
        .capitalTop = 10,
        .baseline = 31,
        .heights = {.lowerCase = 15},
        .edge = LetteringEdge::DarkOutline,
        .outlineColor = qRgb(0x8A, 0x11, 0x11),
    });
}

} // namespace pictures
