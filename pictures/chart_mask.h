#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRect>
#include <functional>

// Lettering with an edge around its strokes, drawn through coverage masks:
// the letters are filled once into an 8-bit mask, and the edge is that mask
// grown outward. This costs a fraction of stroking the outlines of the
// letters, and gives the round corners of a stroke with round joins.
namespace pictures {

// How much of each pixel of `box` the filled outlines cover, 0 to 255.
QImage coverageMask(const QList<QPainterPath>& outlines, const QRect& box);

// The coverage of the shape grown outward by `reach` pixels (0 < reach <= 2),
// worked out from the coverage of the pixels around: a pixel that an edge
// crosses holds how far inside the edge it lies.
QImage grownMask(const QImage& coverage, qreal reach);

// Puts the edge colour through `edge` and then white through `letters` onto
// the picture at the masks' box; `edgeColor` gives the edge's colour on
// each row of the picture.
void paintLettering(QImage& picture, const QRect& box, const QImage& edge, const QImage& letters,
                    const std::function<QRgb(int row)>& edgeColor);

} // namespace pictures
