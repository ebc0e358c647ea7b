#include "chart_lettering.h"

#include "lettering.h"

#include <QBrush>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <array>
#include <iterator>

namespace pictures {

namespace {

// Maps a lettering so that its ink runs from `from` to `to` along the
// baseline, each layout unit `upright` px tall.
Lettering placeOnBaseline(const Lettering& lettering, QPointF from, QPointF to, qreal upright) {
    const QLineF baseline(from, to);
    QTransform transform;
    transform.translate(from.x(), from.y());
    transform.rotate(-baseline.angle());
    transform.scale(baseline.length() / lettering.ink.width(), upright);
    transform.translate(-lettering.ink.left(), 0);

    Lettering placed;
    for (const QPainterPath& letter : lettering.letters) {
        placed.letters.append(transform.map(letter));
        placed.ink |= placed.letters.back().boundingRect();
    }
    return placed;
}

// The edge is stroked along the letters' outline, as the picture buttons
// draw theirs; the white letters go over it.
void paint(QImage& chart, const Lettering& lettering, qreal reach, const QBrush& edge) {
    const QPainterPath outline = joinedOutline(lettering.letters);
    QPainter painter(&chart);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(outline, edgePen(edge, reach));
    painter.fillPath(outline, Qt::white);
}

// The question: one line standing on row 47 with its ascenders up to row 12,
// each word filling its own stretch of the line.
struct Word {
    const char* text;
    int left; // first and last pixel column
    int right;
};

constexpr Word kQuestion[] = {
    {"Which", 1, 119}, {"number", 144, 284},   {"is", 309, 335},
    {"the", 359, 421}, {"largest?", 447, 605},
};

constexpr qreal kQuestionBaseline = 48; // the lower border of row 47
constexpr qreal kQuestionAscender = 36;

// The rest of the letters, by the rows they reach: the W and the question
// mark row 13 (their pointed and round tops stand a little above the flat
// top of a capital), the t row 17, the lower case row 24, the dot of the i
// rows 15-19, the g row 58.
constexpr LetterHeights kQuestionHeights{
    .capitals = 34.5,
    .lowerCase = 24,
    .t = 31,
    .dotTop = 33,
    .dotBottom = 28,
    .descender = 11,
};

// How far the soft edge reaches out of the question's strokes.
constexpr qreal kQuestionEdge = 1.25;

// The soft edge takes its tint from the height: light cyan around the middle
// of the letters, fading to a blue a little darker than the background at
// their tops and bottoms, the same above and below row 30. The stops give
// the tint on their rows, taken at the middle of the row's pixels where the
// painter samples the brush; between them it runs straight, and above the
// first stop and below its mirror it stays.
QLinearGradient questionEdgeTint() {
    struct Stop {
        int row;
        QRgb color;
    };
    static constexpr Stop kStops[] = {
        {12, 0x1E30CC}, {13, 0x2236CD}, {14, 0x2B45D0}, {20, 0x4076DE}, {30, 0x61BEEF},
    };
    constexpr int kMirrorRow = 30;
    const qreal top = kStops[0].row + 0.5;
    const qreal bottom = 2 * kMirrorRow - kStops[0].row + 0.5;
    QLinearGradient tint(0, top, 0, bottom);
    for (const Stop& stop : kStops) {
        const QColor color = QColor::fromRgb(stop.color);
        tint.setColorAt((stop.row + 0.5 - top) / (bottom - top), color);
        tint.setColorAt((2 * kMirrorRow - stop.row + 0.5 - top) / (bottom - top), color);
    }
    return tint;
}

// The face is too wide for the line at this height. One compression for
// the whole line keeps the letters alike from word to word; each word's
// letter spacing takes up what differs, and a last small scaling along the
// line makes the word fill its stretch exactly.
Lettering questionWord(const Word& word, qreal natural, qreal compression) {
    const QString text = QString::fromLatin1(word.text);
    const qreal span = word.right + 1 - word.left;
    const qreal spacing = (span / compression - natural) / qreal(text.size() - 1);
    const qreal pixelsPerUnit = kQuestionAscender / faceAscenderHeight();
    return placeOnBaseline(layOutLettering(text, spacing, kQuestionHeights, pixelsPerUnit),
                           QPointF(word.left, kQuestionBaseline),
                           QPointF(word.left + span, kQuestionBaseline), pixelsPerUnit);
}

// The heading of one column, turned counter-clockwise to read from bottom
// left to top right, its baseline running between two points given as pixel
// numbers; the letters keep their height and are stretched or compressed
// along the baseline to fit.
struct Heading {
    const char* text;
    QPoint from;
    QPoint to;
    qreal letterHeight;
    qreal outline; // how far the dark outline reaches out of the strokes
};

// The two small headings get a wider outline, which keeps their thin letters
// readable over the light middle of the chart.
constexpr Heading kHeadings[] = {
    {"Hundred Millions", {47, 205}, {93, 60}, 23, 1.0},
    {"Ten Millions", {92, 212}, {134, 69}, 21, 1.0},
    {"Millions", {146, 209}, {167, 114}, 22, 1.0},
    {"Hundred Thousands", {253, 207}, {291, 55}, 12, 1.5},
    {"Ten Thousands", {301, 208}, {340, 70}, 18, 1.5},
    {"Thousands", {356, 211}, {383, 74}, 22, 1.0},
    {"Hundreds", {474, 208}, {501, 86}, 22, 1.0},
    {"Tens", {529, 189}, {543, 130}, 21, 1.0},
    {"Ones", {570, 191}, {592, 131}, 21, 1.0},
};

constexpr QColor kHeadingOutline{0x00, 0x00, 0xC0};

QPointF pixelCentre(QPoint pixel) {
    return QPointF(pixel) + QPointF(0.5, 0.5);
}

} // namespace

void drawChartQuestion(QImage& chart) {
    std::array<qreal, std::size(kQuestion)> natural{};
    qreal naturalTotal = 0;
    qreal spanTotal = 0;
    for (std::size_t i = 0; i < natural.size(); ++i) {
        const Word& word = kQuestion[i];
        natural[i] = layOutLettering(QString::fromLatin1(word.text)).ink.width();
        naturalTotal += natural[i];
        spanTotal += word.right + 1 - word.left;
    }
    const qreal compression = spanTotal / naturalTotal;

    Lettering line;
    for (std::size_t i = 0; i < natural.size(); ++i) {
        const Lettering word = questionWord(kQuestion[i], natural[i], compression);
        line.letters.append(word.letters);
        line.ink |= word.ink;
    }
    paint(chart, line, kQuestionEdge, questionEdgeTint());
}

void drawChartHeadings(QImage& chart) {
    for (const Heading& heading : kHeadings) {
        const Lettering lettering = placeOnBaseline(
            layOutLettering(QString::fromLatin1(heading.text)), pixelCentre(heading.from),
            pixelCentre(heading.to), heading.letterHeight / faceCapitalHeight());
        paint(chart, lettering, heading.outline, kHeadingOutline);
    }
}

} // namespace pictures
