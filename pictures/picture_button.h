#pragma once

#include <QImage>
#include <QString>
#include <QtCore/qnamespace.h>
#include <vector>

namespace pictures {

// How the white lettering meets the fill around it.
enum class LetteringEdge {
    DarkOutline, // a soft line about 1 px wide in a dark shade around every stroke
    SoftLight,   // the white fades into the fill within about 2 px, no outline
};

// One colour that the fill passes through on a given row; between two stops
// the rows run along a straight line per channel.
struct FillStop {
    int row;
    QRgb color;
};

// Everything that sets one picture button apart from the others: all of them
// are a framed rectangle with a vertical gradient and one line of white
// hand-lettering.
struct PictureButtonLook {
    QSize size;
    QRgb frameColor;
    // The edges that carry the 1-px frame; along an edge without it the fill
    // reaches the picture's border.
    Qt::Edges frameEdges;
    // From the first fill row to the last, in order.
    std::vector<FillStop> fill;

    QString text;
    int capitalTop;     // the row where the flat tops of the capitals begin
    int baseline;       // the row the letters stand on
    int letteringWidth; // outer width of the lettering in px; 0 keeps the face's own spacing
    int offset;         // px right of the centre between the side frame lines (negative: left)

    LetteringEdge edge;
    QRgb outlineColor; // for DarkOutline only
};

QImage drawPictureButton(const PictureButtonLook& look);

} // namespace pictures
