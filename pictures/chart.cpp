#include "chart.h"

#include "chart_lettering.h"
#include "picture_list.h"
#include "radial_gradient.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace pictures {

namespace {

// The chart shows the side panel's gradient 8 px further left, so that the
// gradient's lightest pixel falls in the ten thousands column.
constexpr int kGradientShift = 8;

// The boxes' top edge covers rows 215-216; every line below it starts on 217.
constexpr int kTopEdge = 215;
constexpr int kLinesTop = 217;

// The pale yellow lines that close the two gap boxes between the groups.
constexpr QColor kGapColor{0xFF, 0xFF, 0x80};
constexpr int kGapLeft = 162;
constexpr int kGapRight = 438;
constexpr int kGapRows[] = {216, 424};

// A vertical line either fills two whole pixel columns (left is the first of
// them) or is a 2-px line centred on one column, which then half covers its
// two neighbours.
struct VerticalLine {
    int left;
    bool centred;
    QColor color;
};

struct ColumnGroup {
    int left;       // first column of the left line
    int right;      // last column of the right line
    int bottomEdge; // first of the two rows of the bottom edge
    QColor color;   // edges and every line not given a colour of its own
    VerticalLine lines[4];
};

constexpr QColor kMillions{0xF7, 0xF7, 0xFF};
constexpr QColor kThousands{0xFF, 0xFF, 0x60};
constexpr QColor kOnes{0x93, 0xF0, 0xFF};

// The lean of the thousands group's inner lines (less than a pixel over
// their height) is left out: they stand upright where the digit cells need
// them clear.
constexpr ColumnGroup kGroups[] = {
    {15,
     161,
     423,
     kMillions,
     {{15, false, kMillions},
      {64, true, kMillions},
      {112, true, QColor(0xFF, 0xF7, 0xF4)},
      {160, false, kMillions}}},
    {223,
     369,
     422,
     kThousands,
     {{223, false, kThousands},
      {272, true, kThousands},
      {319, false, kThousands},
      {368, false, kThousands}}},
    {439,
     585,
     423,
     kOnes,
     {{439, false, kOnes},
      {488, true, kOnes},
      {536, true, QColor(0xF7, 0xF7, 0xFF)},
      {584, false, kOnes}}},
};

// The lines that rise from the top of every vertical line and bound the
// heading strips: x of the line's middle on row 214, and its top end, in
// pixel numbers (x 15.5 is the border between columns 15 and 16).
struct SlantedLine {
    qreal bottomX;
    qreal topX;
    int topRow;
    QColor color;
};

constexpr int kSlantedBottomRow = 214;

constexpr QColor kMillionsSlant{0xFB, 0xFF, 0xF7};
constexpr QColor kThousandsSlant{0xFF, 0xF5, 0x44};

constexpr SlantedLine kSlantedLines[] = {
    {15.5, 40, 105, kMillionsSlant},
    {64.5, 88, 102, kMillionsSlant},
    {112.5, 136, 102, kMillionsSlant},
    {160.5, 183, 106, kMillionsSlant},
    {224.5, 247, 107, kThousandsSlant},
    {272.5, 295, 106, kThousandsSlant},
    {320.5, 343, 107, kThousandsSlant},
    {369, 392, 106, kThousandsSlant},
    {440.5, 463.5, 105, kOnes},
    {488.5, 511.5, 105, kOnes},
    {536, 560, 105, kOnes},
    {584.5, 608, 105, kOnes},
};

QImage background(const QImage& gradient) {
    return gradient.copy(QRect(QPoint(kGradientShift, 0), kChartPicture.size));
}

void drawGapLines(QPainter& painter) {
    for (int row : kGapRows) {
        painter.fillRect(QRect(kGapLeft, row, kGapRight - kGapLeft + 1, 1), kGapColor);
    }
}

void drawColumnGroups(QPainter& painter) {
    for (const ColumnGroup& group : kGroups) {
        const int lineRows = group.bottomEdge - kLinesTop;
        for (const VerticalLine& line : group.lines) {
            const qreal left = line.centred ? line.left - 0.5 : line.left;
            painter.fillRect(QRectF(left, kLinesTop, 2, lineRows), line.color);
        }
        // The horizontal edges fill whole rows, sharp, over the lines' ends.
        const int width = group.right - group.left + 1;
        painter.fillRect(QRect(group.left, kTopEdge, width, 2), group.color);
        painter.fillRect(QRect(group.left, group.bottomEdge, width, 2), group.color);
    }
}

// Each slanted line is 2 px wide along every row it crosses: a parallelogram
// with its short sides on the borders of its bottom and top rows.
void drawSlantedLines(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    for (const SlantedLine& line : kSlantedLines) {
        const qreal rows = kSlantedBottomRow - line.topRow;
        const qreal lean = (line.topX - line.bottomX) / rows; // to the right per row up
        // Pixel numbers name pixel centres; the painter's grid runs on their
        // borders, half a pixel off.
        const qreal bottomY = kSlantedBottomRow + 1.0;
        const qreal topY = line.topRow;
        const qreal bottomMiddle = line.bottomX + 0.5 - 0.5 * lean;
        const qreal topMiddle = line.topX + 0.5 + 0.5 * lean;
        const QPolygonF band{QPointF(bottomMiddle - 1, bottomY), QPointF(bottomMiddle + 1, bottomY),
                             QPointF(topMiddle + 1, topY), QPointF(topMiddle - 1, topY)};
        painter.setBrush(line.color);
        painter.drawPolygon(band);
    }
}

// The border pixels are mixed toward white: a third and more along the top
// and the sides, more along the bottom; a corner takes both of its edges' mixes.
void drawLightEdge(QImage& image) {
    constexpr double kSideKeep = 1.0 - 0.38;
    constexpr double kBottomKeep = 1.0 - 0.62;
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    auto lighten = [&](int x, int y) {
        double keep = 1.0;
        if (y == 0) {
            keep *= kSideKeep;
        }
        if (x == 0 || x == right) {
            keep *= kSideKeep;
        }
        if (y == bottom) {
            keep *= kBottomKeep;
        }
        auto mix = [keep](int c) {
            return int(std::lround(255.0 - (255 - c) * keep));
        };
        QRgb& pixel = reinterpret_cast<QRgb*>(image.scanLine(y))[x];
        pixel = qRgb(mix(qRed(pixel)), mix(qGreen(pixel)), mix(qBlue(pixel)));
    };
    for (int x = 0; x <= right; ++x) {
        lighten(x, 0);
        lighten(x, bottom);
    }
    for (int y = 1; y < bottom; ++y) {
        lighten(0, y);
        lighten(right, y);
    }
}

} // namespace

QImage makeChart(const QImage& gradient) {
    QImage image = background(gradient);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawGapLines(painter);
        drawColumnGroups(painter);
        drawSlantedLines(painter);
    }
    drawChartQuestion(image);
    drawChartHeadings(image);
    drawLightEdge(image);
    return image;
}

} // namespace pictures
