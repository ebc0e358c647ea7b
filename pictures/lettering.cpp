#include "lettering.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cstddef>

namespace pictures {

namespace {

const QString& letteringFamily() {
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ComicNeue-Bold.otf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            qFatal("The embedded lettering font could not be loaded");
        }
        return families.front();
    }();
    return family;
}

const QFont& layoutFont() {
    static const QFont font = letteringFont(kLayoutSize);
    return font;
}

// The ink of one character of the face at the layout size, y growing down
// from the baseline.
QRectF inkOf(char character) {
    const QRawFont font = QRawFont::fromFont(layoutFont());
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar::fromLatin1(character)));
    return font.pathForGlyph(glyphs.front()).boundingRect();
}

// The face's own heights above the baseline, in layout units.
struct FaceHeights {
    qreal stroke;    // the width of the upright stem of the l
    qreal capitals;  // H
    qreal lowerCase; // x
    qreal ascender;  // h
    qreal t;
    qreal dotTop; // the dot of the i
    qreal dotBottom;
    qreal descender; // how far the g reaches below the baseline
};

const FaceHeights& face() {
    static const FaceHeights heights = [] {
        const QRawFont font = QRawFont::fromFont(layoutFont());
        const QPainterPath i =
            font.pathForGlyph(font.glyphIndexesForString(QStringLiteral("i"))[0]);
        // The dot is the part of the i that lies wholly above the stem.
        QRectF dot;
        for (const QPolygonF& part : i.toSubpathPolygons()) {
            const QRectF bounds = part.boundingRect();
            if (dot.isNull() || bounds.bottom() < dot.bottom()) {
                dot = bounds;
            }
        }
        return FaceHeights{
            .stroke = inkOf('l').width(),
            .capitals = -inkOf('H').top(),
            .lowerCase = -inkOf('x').top(),
            .ascender = -inkOf('h').top(),
            .t = -inkOf('t').top(),
            .dotTop = -dot.top(),
            .dotBottom = -dot.bottom(),
            .descender = inkOf('g').bottom(),
        };
    }();
    return heights;
}

// The heights a line asks for, in layout units, each filled in from the face
// where the line leaves it open.
FaceHeights wanted(const LetterHeights& heights, qreal pixelsPerUnit) {
    const FaceHeights& own = face();
    const auto pick = [pixelsPerUnit](qreal height, qreal ownHeight) {
        return height > 0 ? height / pixelsPerUnit : ownHeight;
    };
    const qreal dotTop = pick(heights.dotTop, own.dotTop);
    return FaceHeights{
        .stroke = own.stroke,
        .capitals = pick(heights.capitals, own.capitals),
        .lowerCase = pick(heights.lowerCase, own.lowerCase),
        .ascender = own.ascender,
        .t = pick(heights.t, own.t),
        .dotTop = dotTop,
        .dotBottom = pick(heights.dotBottom, dotTop - (own.dotTop - own.dotBottom)),
        .descender = pick(heights.descender, own.descender),
    };
}

// A lower-case letter is moved up or down by an amount that depends on the
// height alone: nothing near the baseline, the shift of the lower case along
// its top, that of the ascenders (or of the t) along theirs, that of the
// descenders along their bottom. Each shift holds across a stroke's width,
// so the round tops and bottoms keep their shape and strokes keep their
// width; in between, the change eases in and out over the upright parts of
// the letters, which stretch or shrink with no visible bend.
struct Knot {
    qreal height;
    qreal shift;
};
using Knots = std::array<Knot, 6>;

Knots knotsFor(qreal top, qreal wantedTop, const FaceHeights& own, const FaceHeights& to) {
    const qreal stroke = own.stroke;
    return {{
        {-own.descender + stroke, own.descender - to.descender},
        {-stroke / 2, 0},
        {stroke, 0},
        {own.lowerCase - stroke, to.lowerCase - own.lowerCase},
        {own.lowerCase, to.lowerCase - own.lowerCase},
        {top - stroke / 2, wantedTop - top},
    }};
}

qreal easeInOut(qreal t) {
    return t * t * (3 - 2 * t);
}

qreal shiftedHeight(qreal height, const Knots& knots) {
    if (height <= knots.front().height) {
        return height + knots.front().shift;
    }
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const Knot& below = knots[i];
        const Knot& above = knots[i + 1];
        if (height < above.height) {
            const qreal t = (height - below.height) / (above.height - below.height);
            return height + below.shift + (above.shift - below.shift) * easeInOut(t);
        }
    }
    return height + knots.back().shift;
}

// Runs `map` over the points of the part of `path` from element `first` up
// to, not including, element `end`.
template <typename Map> void mapPoints(QPainterPath& path, int first, int end, Map map) {
    for (int i = first; i < end; ++i) {
        const QPointF moved = map(QPointF(path.elementAt(i)));
        path.setElementPositionAt(i, moved.x(), moved.y());
    }
}

void reshapeLowerCase(QPainterPath& letter, QChar character, const FaceHeights& own,
                      const FaceHeights& to) {
    const bool isT = character == QLatin1Char('t');
    const Knots knots = knotsFor(isT ? own.t : own.ascender, isT ? to.t : own.ascender, own, to);
    // The dot of the i keeps its round shape: it is scaled as a whole and
    // moved to its place.
    const qreal dotScale = (to.dotTop - to.dotBottom) / (own.dotTop - own.dotBottom);
    const QPointF dotMove(0, (own.dotTop + own.dotBottom - to.dotTop - to.dotBottom) / 2);

    int first = 0;
    while (first < letter.elementCount()) {
        int end = first + 1;
        qreal lowest = letter.elementAt(first).y;
        while (end < letter.elementCount() && !letter.elementAt(end).isMoveTo()) {
            lowest = std::max(lowest, letter.elementAt(end).y);
            ++end;
        }
        const bool isDot = -lowest > own.lowerCase;
        if (isDot) {
            QPointF least = letter.elementAt(first);
            QPointF most = least;
            for (int i = first; i < end; ++i) {
                const QPointF point = letter.elementAt(i);
                least = QPointF(std::min(least.x(), point.x()), std::min(least.y(), point.y()));
                most = QPointF(std::max(most.x(), point.x()), std::max(most.y(), point.y()));
            }
            const QPointF middle = (least + most) / 2;
            const QPointF moved = middle + dotMove;
            mapPoints(letter, first, end,
                      [&](QPointF point) { return moved + (point - middle) * dotScale; });
        } else {
            mapPoints(letter, first, end, [&](QPointF point) {
                return QPointF(point.x(), -shiftedHeight(-point.y(), knots));
            });
        }
        first = end;
    }
}

// Capitals, digits and marks are only made taller or shorter: their
// slanting strokes stay straight.
void reshapeOther(QPainterPath& letter, const FaceHeights& own, const FaceHeights& to) {
    const qreal scale = to.capitals / own.capitals;
    if (scale != 1) {
        mapPoints(letter, 0, letter.elementCount(),
                  [scale](QPointF point) { return QPointF(point.x(), point.y() * scale); });
    }
}

} // namespace

QFont letteringFont(qreal pixelSize) {
    QFont font(letteringFamily());
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias |
                                               QFont::NoFontMerging));
    return font;
}

Lettering layOutLettering(const QString& text, qreal letterSpacing, const LetterHeights& heights,
                          qreal pixelsPerUnit) {
    QFont font = layoutFont();
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF toBaseline(0, -line.ascent());

    const FaceHeights& own = face();
    const FaceHeights to = wanted(heights, pixelsPerUnit);

    Lettering lettering;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont rawFont = run.rawFont();
        // Which character each glyph draws: the face draws every character
        // of the pictures' texts with a glyph of its own.
        QHash<quint32, QChar> characters;
        const QList<quint32> forText = rawFont.glyphIndexesForString(text);
        for (qsizetype i = 0; i < forText.size() && i < text.size(); ++i) {
            characters.insert(forText[i], text[i]);
        }
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            QPainterPath letter = rawFont.pathForGlyph(glyphs[i]);
            if (letter.isEmpty()) {
                continue; // the spaces
            }
            const QChar character = characters.value(glyphs[i]);
            if (character.isLower()) {
                reshapeLowerCase(letter, character, own, to);
            } else if (!character.isNull()) {
                reshapeOther(letter, own, to);
            }
            letter.setFillRule(Qt::WindingFill);
            letter.translate(positions[i] + toBaseline);
            lettering.ink |= letter.boundingRect();
            lettering.letters.append(letter);
        }
    }
    return lettering;
}

qreal faceCapitalHeight() {
    return face().capitals;
}

qreal faceAscenderHeight() {
    return face().ascender;
}

QPainterPath joinedOutline(const QList<QPainterPath>& letters, const QTransform& transform) {
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    for (const QPainterPath& letter : letters) {
        outline.addPath(transform.map(letter));
    }
    return outline;
}

QPen edgePen(const QBrush& brush, qreal reach) {
    return {brush, 2 * reach, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

} // namespace pictures
