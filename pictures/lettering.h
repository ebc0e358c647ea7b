#pragma once

#include <QBrush>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>

namespace pictures {

// The hand-lettering face of the picture buttons and the chart: a rounded,
// informal face with even strokes and round ends, built into the program.
// Needs the application object.
QFont letteringFont(qreal pixelSize);

// Lettering is laid out at a large size and then scaled into place, so that
// heights and lengths come out exact rather than at whole font sizes.
constexpr qreal kLayoutSize = 100;

// How high the letters of a line stand above its baseline, in pixels of the
// picture; a height left at 0 keeps the face's own. The face's lower case is
// three quarters as high as its ascenders and its t nearly as high, where
// the pictures want lower case two thirds as high and a shorter t. The
// heights are taken on these letters of the face: the capitals on the H, the
// lower case on the x, the descenders on the g.
struct LetterHeights {
    qreal capitals = 0; // capitals, digits and marks
    qreal lowerCase = 0;
    qreal t = 0;         // the top of the t
    qreal dotTop = 0;    // the dot of the i: its top
    qreal dotBottom = 0; // and its bottom; 0 keeps the dot's own size
    qreal descender = 0; // how far below the baseline the descenders reach
};

// A line of lettering as one outline per letter, standing on the baseline
// y = 0: each letter is brought to its heights on its own, and the pictures
// join them into one outline only to draw them.
struct Lettering {
    QList<QPainterPath> letters;
    QRectF ink;
};

// Lays `text` out in the face at the layout size, `letterSpacing` layout
// units added after every character, with its letters brought to `heights`.
// `pixelsPerUnit` is how many picture pixels one layout unit becomes upright,
// which the heights are turned into layout units by.
Lettering layOutLettering(const QString& text, qreal letterSpacing = 0,
                          const LetterHeights& heights = {}, qreal pixelsPerUnit = 1);

// The letters as one outline to draw, mapped by `transform`. Where two
// letters meet, an edge stroked along the outline merges instead of
// darkening twice.
QPainterPath joinedOutline(const QList<QPainterPath>& letters, const QTransform& transform = {});

// The pen that strokes an edge along the lettering's outline, reaching
// `reach` px out of the strokes all round.
QPen edgePen(const QBrush& brush, qreal reach);

// Heights of the face's own letters above the baseline, in layout units.
qreal faceCapitalHeight();  // the flat top of the H
qreal faceAscenderHeight(); // the top of the h

} // namespace pictures
