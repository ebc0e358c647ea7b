#pragma once

#include "lettering.h"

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

// A stretch of the line of lettering and the pixel columns it fills, from
// its first column at least half white to its last; its letters are spread
// or closed up evenly to fill them. A stretch with no columns (both 0) keeps
// the face's own spacing and is centred between the side frame lines.
struct LetteringStretch {
    QString text;
    int left = 0;
    int right = 0;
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

    // The line of lettering, one stretch after the other.
    std::vector<LetteringStretch> lettering;
    int capitalTop; // the row where the flat tops of the capitals begin
    int baseline;   // the row the letters stand on
    // Heights of the rest of the letters above the baseline, in px.
    LetterHeights heights;

    LetteringEdge edge;
    QRgb outlineColor; // for DarkOutline only
};

QImage drawPictureButton(const PictureButtonLook& look);

} // namespace pictures
