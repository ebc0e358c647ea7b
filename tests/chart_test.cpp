// The chart picture behind the digit board: its background, lines and
// boxes, the lettering of the question and the column headings, the light
// edge, and how its columns line up with the digit cells of main.

#include "board/main_form.h"
#include "forms/design.h"
#include "pictures/lettering.h"
#include "pictures/pictures.h"
#include "support/colours.h"

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using testing_support::channelDistance;
using testing_support::hex;

namespace {

std::string describe(const QRect& rect) {
    char text[64];
    std::snprintf(text, sizeof text, "x %d-%d, y %d-%d", rect.left(), rect.right(), rect.top(),
                  rect.bottom());
    return text;
}

const QImage& chart() {
    return pictures::chart();
}

QRgb pixel(int x, int y) {
    return chart().pixel(x, y) & 0xFFFFFF;
}

// The background: the side panel's gradient picture shown 8 px further left.
QRgb background(int x, int y) {
    return pictures::radialGradient().pixel(x + 8, y) & 0xFFFFFF;
}

QRgb mix(QRgb from, QRgb to, double amount) {
    auto channel = [amount](int a, int b) {
        return int(std::lround(a + (b - a) * amount));
    };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

// The pixels of an area that differ from the background by more than one
// level, described for a failure message.
std::string strayPixels(const QRect& area) {
    std::string found;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (channelDistance(pixel(x, y), background(x, y)) > 1) {
                if (++count <= 5) {
                    found += " (" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                             hex(pixel(x, y)) + " over " + hex(background(x, y)) + ";";
                }
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels:" + found;
}

struct Sample {
    int x;
    int y;
    QRgb color;
    int tolerance;
    const char* what;
};

void PrintTo(const Sample& sample, std::ostream* out) {
    *out << sample.what << " (" << sample.x << ", " << sample.y << ")";
}

constexpr int kBackground = 1; // levels per channel
constexpr int kDrawn = 3;

const Sample kSamples[] = {
    {303, 231, 0x68DFF8, kBackground, "lightest background pixel, in the ten thousands column"},
    {1, 1, 0x0205C1, kBackground, "background near the top-left corner"},
    {303, 1, 0x2A5AD6, kBackground, "background above the centre"},
    {1, 231, 0x1731CC, kBackground, "background at the left"},
    {612, 231, 0x152DCB, kBackground, "background at the right"},
    {303, 449, 0x2D61D8, kBackground, "background on the last row the window shows"},
    {190, 300, 0x4492E4, kBackground, "inside the first gap box"},
    {400, 300, 0x489AE6, kBackground, "inside the second gap box"},
    {190, 216, 0xFFFF80, kDrawn, "top line of the first gap box"},
    {400, 216, 0xFFFF80, kDrawn, "top line of the second gap box"},
    {303, 216, 0xFFFF60, kDrawn, "top edge of the thousands group"},
    {190, 424, 0xFFFF80, kDrawn, "bottom line of the first gap box"},
    {300, 424, 0xFFFF80, kDrawn, "pale yellow line under the thousands group"},
    {400, 424, 0xFFFF80, kDrawn, "bottom line of the second gap box"},
    {303, 422, 0xFFFF60, kDrawn, "bottom edge of the thousands group, one row higher"},
    {303, 423, 0xFFFF60, kDrawn, "bottom edge of the thousands group"},
    {100, 423, 0xF7F7FF, kDrawn, "bottom edge of the millions group"},
    {100, 424, 0xF7F7FF, kDrawn, "bottom edge of the millions group"},
    {500, 423, 0x93F0FF, kDrawn, "bottom edge of the ones group"},
    {100, 215, 0xF7F7FF, kDrawn, "top edge of the millions group"},
    {500, 215, 0x93F0FF, kDrawn, "top edge of the ones group"},
    {15, 300, 0xF7F7FF, kDrawn, "left line of the millions group"},
    {16, 300, 0xF7F7FF, kDrawn, "left line of the millions group"},
    {64, 300, 0xF7F7FF, kDrawn, "first inner line of the millions group"},
    {112, 300, 0xFFF7F4, kDrawn, "second inner line of the millions group"},
    {161, 300, 0xF7F7FF, kDrawn, "right line of the millions group"},
    {223, 300, 0xFFFF60, kDrawn, "left line of the thousands group"},
    {272, 300, 0xFFFF60, kDrawn, "first inner line of the thousands group"},
    {319, 300, 0xFFFF60, kDrawn, "second inner line of the thousands group"},
    {320, 300, 0xFFFF60, kDrawn, "second inner line of the thousands group"},
    {369, 300, 0xFFFF60, kDrawn, "right line of the thousands group"},
    {439, 300, 0x93F0FF, kDrawn, "left line of the ones group"},
    {488, 300, 0x93F0FF, kDrawn, "first inner line of the ones group"},
    {536, 300, 0xF7F7FF, kDrawn, "second inner line of the ones group, white"},
    {585, 300, 0x93F0FF, kDrawn, "right line of the ones group"},
    {0, 0, 0x9D9FE7, kDrawn, "top-left corner of the light edge"},
    {613, 0, 0x9D9DE7, kDrawn, "top-right corner of the light edge"},
    {0, 460, 0xC3C4F0, kDrawn, "bottom-left corner of the light edge"},
    {613, 460, 0xC3C3F0, kDrawn, "bottom-right corner of the light edge"},
    {0, 300, 0x6D7CDF, kDrawn, "left side of the light edge"},
};

class ChartSample : public testing::TestWithParam<Sample> {};

TEST_P(ChartSample, HasItsColor) {
    const Sample& sample = GetParam();
    const QRgb found = pixel(sample.x, sample.y);
    EXPECT_LE(channelDistance(found, sample.color), sample.tolerance)
        << "found " << hex(found) << ", expected " << hex(sample.color);
}

INSTANTIATE_TEST_SUITE_P(Chart, ChartSample, testing::ValuesIn(kSamples));

TEST(Chart, IsAnOpaquePictureOfItsSize) {
    EXPECT_EQ(chart().size(), QSize(614, 461));
    EXPECT_FALSE(chart().hasAlphaChannel());
}

// The twelve slanted lines, each by the middle of its 2 px on row 214 and
// at its top end, and its colour. They rise from the upright lines and bound
// the heading strips.
struct SlantedLine {
    double bottomX;
    double topX;
    int topRow;
    QRgb color;
    double at(int y) const { return bottomX + (topX - bottomX) * (214 - y) / (214 - topRow); }
};

const SlantedLine kSlantedLines[] = {
    {15.5, 40, 105, 0xFBFFF7},     {64.5, 88, 102, 0xFBFFF7},   {112.5, 136, 102, 0xFBFFF7},
    {160.5, 183, 106, 0xFBFFF7},   {224.5, 247, 107, 0xFFF544}, {272.5, 295, 106, 0xFFF544},
    {320.5, 343, 107, 0xFFF544},   {369, 392, 106, 0xFFF544},   {440.5, 463.5, 105, 0x93F0FF},
    {488.5, 511.5, 105, 0x93F0FF}, {536, 560, 105, 0x93F0FF},   {584.5, 608, 105, 0x93F0FF},
};

// The upright lines of the three groups of columns, each a column or two of
// pixels from under the top edge of the boxes to the bottom one, in its own
// colour, within the colour of its group's outer lines and edges.
struct UprightLine {
    const char* what;
    int left; // first and last pixel column
    int right;
    int bottom; // the last row of the line
    QRgb color;
    QRgb group;
};

constexpr QRgb kMillions = 0xF7F7FF;
constexpr QRgb kThousands = 0xFFFF60;
constexpr QRgb kOnes = 0x93F0FF;

const UprightLine kUprightLines[] = {
    {"millions left line", 15, 16, 422, kMillions, kMillions},
    {"millions first inner line", 64, 64, 422, kMillions, kMillions},
    {"millions second inner line", 112, 112, 422, 0xFFF7F4, kMillions},
    {"millions right line", 160, 161, 422, kMillions, kMillions},
    {"thousands left line", 223, 224, 421, kThousands, kThousands},
    {"thousands first inner line", 272, 272, 421, kThousands, kThousands},
    {"thousands second inner line", 319, 320, 421, kThousands, kThousands},
    {"thousands right line", 368, 369, 421, kThousands, kThousands},
    {"ones left line", 439, 440, 422, kOnes, kOnes},
    {"ones first inner line", 488, 488, 422, kOnes, kOnes},
    {"ones second inner line", 536, 536, 422, 0xF7F7FF, kOnes},
    {"ones right line", 584, 585, 422, kOnes, kOnes},
};

// A line centred on one pixel column is 2 px wide: it covers that column and
// half of each neighbour.
TEST(Chart, OneColumnLinesCoverTheirNeighboursByHalf) {
    for (const UprightLine& line : kUprightLines) {
        if (line.left != line.right) {
            continue;
        }
        for (int x : {line.left - 1, line.left + 1}) {
            const QRgb expected = mix(background(x, 300), line.color, 0.5);
            EXPECT_LE(channelDistance(pixel(x, 300), expected), 4)
                << "x " << x << ": " << hex(pixel(x, 300)) << ", half way is " << hex(expected);
        }
    }
}

// Each border pixel is mixed toward white: 0.38 along the top and the sides,
// 0.62 along the bottom, a corner by both of its edges in turn.
TEST(Chart, LightEdgeMixesTheBorderTowardWhite) {
    const int right = 613;
    const int bottom = 460;
    int checked = 0;
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            if (x != 0 && x != right && y != 0 && y != bottom) {
                continue;
            }
            if (x == 0 && y > 5 && y < 65) {
                continue; // the W of the question reaches the left edge
            }
            double keep = 1.0;
            keep *= y == 0 ? 0.62 : 1.0;
            keep *= (x == 0 || x == right) ? 0.62 : 1.0;
            keep *= y == bottom ? 0.38 : 1.0;
            const QRgb expected = mix(background(x, y), 0xFFFFFF, 1.0 - keep);
            ASSERT_LE(channelDistance(pixel(x, y), expected), 1)
                << "(" << x << ", " << y << ") " << hex(pixel(x, y)) << ", expected "
                << hex(expected);
            ++checked;
        }
    }
    EXPECT_GT(checked, 2000);
}

// Below the boxes nothing is drawn but the light edge.
TEST(Chart, HoldsOnlyBackgroundBelowTheBoxes) {
    EXPECT_EQ(strayPixels(QRect(QPoint(1, 425), QPoint(612, 459))), "");
}

// The clear inside of every column box and of both gap boxes: no line runs
// through them.
TEST(Chart, BoxesAreClearInside) {
    struct Box {
        int left;
        int right;
        int bottom;
        const char* name;
    };
    const Box boxes[] = {
        {17, 62, 422, "hundred millions"},
        {66, 110, 422, "ten millions"},
        {114, 159, 422, "millions"},
        {162, 222, 423, "first gap box"},
        {225, 270, 421, "hundred thousands"},
        {274, 317, 421, "ten thousands"},
        {322, 367, 421, "thousands"},
        {370, 438, 423, "second gap box"},
        {441, 486, 422, "hundreds"},
        {490, 534, 422, "tens"},
        {538, 583, 422, "ones"},
    };
    for (const Box& box : boxes) {
        EXPECT_EQ(strayPixels(QRect(QPoint(box.left, 217), QPoint(box.right, box.bottom))), "")
            << box.name;
    }
}

// The digit cells of main lie over the chart: none of them may cover a line,
// in any digit row, also where the millions group of the middle row stands
// 8 px higher.
TEST(Chart, NoDigitCellOfMainCoversALine) {
    int cells = 0;
    for (const forms::ControlRecord& control : board::mainDesign.controls) {
        const auto* label = std::get_if<forms::LabelRecord>(&control.kind);
        if (label == nullptr || label->caption != "0") {
            continue;
        }
        const QRect cell(forms::toPixels(control.box.left), forms::toPixels(control.box.top),
                         forms::toPixels(control.box.width), forms::toPixels(control.box.height));
        EXPECT_EQ(strayPixels(cell), "") << control.name << " at " << describe(cell);
        ++cells;
    }
    EXPECT_EQ(cells, 27);
}

// Every line runs unbroken to the edge or line it meets: the upright lines
// from under the top edge down to the bottom edge, the pale yellow lines
// from the outer line of one group to that of the next. A line one pixel
// short leaves a gap of the background there.
TEST(Chart, LinesReachWhatTheyMeet) {
    struct Run {
        const char* what;
        QPoint from; // the run's first and last pixel, on one row or one column
        QPoint to;
        QRgb color;
        QRgb before; // the edge or line met just before `from` ...
        QRgb after;  // ... and just after `to`
    };
    constexpr QRgb gap = 0xFFFF80;
    std::vector<Run> runs;
    for (const UprightLine& line : kUprightLines) {
        for (int x = line.left; x <= line.right; ++x) {
            runs.push_back(
                {line.what, {x, 217}, {x, line.bottom}, line.color, line.group, line.group});
        }
    }
    runs.insert(
        runs.end(),
        {
            {"top of the first gap box", {162, 216}, {222, 216}, gap, kMillions, kThousands},
            {"top of the second gap box", {370, 216}, {438, 216}, gap, kThousands, kOnes},
            {"bottom of both gap boxes", {162, 424}, {438, 424}, gap, kMillions, kOnes},
        });
    for (const Run& run : runs) {
        const QPoint step = run.from.x() == run.to.x() ? QPoint(0, 1) : QPoint(1, 0);
        const auto expectColor = [&](QPoint at, QRgb color, const char* where) {
            EXPECT_LE(channelDistance(pixel(at.x(), at.y()), color), kDrawn)
                << run.what << ", " << where << " (" << at.x() << ", " << at.y()
                << "): " << hex(pixel(at.x(), at.y())) << ", expected " << hex(color);
        };
        expectColor(run.from - step, run.before, "met before its start");
        for (QPoint at = run.from; at != run.to + step; at += step) {
            expectColor(at, run.color, "on the line");
        }
        expectColor(run.to + step, run.after, "met after its end");
    }
}

// The twelve slanted lines, each from row 214 to its top end, 2 px wide
// across the row: on every row the pixel nearest the line's middle takes the
// line's colour, all but the sliver that the slant leaves uncovered.
TEST(Chart, SlantedLinesRiseFromTheVerticalLines) {
    for (const SlantedLine& slant : kSlantedLines) {
        for (int y = slant.topRow; y <= 214; ++y) {
            const int x = int(std::floor(slant.at(y)));
            const int nearest = std::min(channelDistance(pixel(x, y), slant.color),
                                         channelDistance(pixel(x + 1, y), slant.color));
            ASSERT_LE(nearest, 8) << "line from x " << slant.bottomX << " at (" << x << ", " << y
                                  << ") " << hex(pixel(x, y)) << " " << hex(pixel(x + 1, y));
        }
        // Open at the top: nothing of the line above its end.
        const int above = slant.topRow - 2;
        const int x = int(std::lround(slant.topX));
        EXPECT_GT(channelDistance(pixel(x, above), slant.color), 40)
            << "above the line from x " << slant.bottomX;
    }
}

// ---------------------------------------------------------------------------
// Lettering

// Pixels at least half white: the letters themselves, not their edges.
bool isLetter(int x, int y) {
    return testing_support::halfWayToWhite(pixel(x, y), background(x, y));
}

QRect letterBounds(const QRect& area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isLetter(x, y)) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

void expectNear(const QRect& found, const QRect& expected, int tolerance, const char* what) {
    const bool near = std::abs(found.left() - expected.left()) <= tolerance &&
                      std::abs(found.right() - expected.right()) <= tolerance &&
                      std::abs(found.top() - expected.top()) <= tolerance &&
                      std::abs(found.bottom() - expected.bottom()) <= tolerance;
    EXPECT_TRUE(near) << what << ": found " << describe(found) << ", expected "
                      << describe(expected);
}

// The question stands on row 47 across x 1-605; only the g of "largest"
// reaches below, to row 58. Rows from 50 down hold the tops of headings.
TEST(ChartQuestion, StandsWithinItsBounds) {
    expectNear(letterBounds(QRect(QPoint(0, 1), QPoint(607, 49))),
               QRect(QPoint(1, 12), QPoint(605, 47)), 2, "the question");
    EXPECT_NEAR(letterBounds(QRect(QPoint(447, 40), QPoint(605, 75))).bottom(), 58, 2)
        << "the descender of the g";

    // Everything the question changes, its soft edge included, stays clear
    // of the side panel's columns.
    QRect touched;
    for (int y = 1; y <= 49; ++y) {
        for (int x = 1; x <= 612; ++x) {
            if (channelDistance(pixel(x, y), background(x, y)) > 2) {
                touched |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_LE(touched.right(), 607);
    EXPECT_GE(touched.top(), 11 - 2);
}

// Five words, about 24 px apart, standing on row 47. How high each reaches
// is the face's own (the dot of the i, the W against the ascenders).
TEST(ChartQuestion, WordsStandWhereTheLineSetsThem) {
    struct Word {
        int left;
        int right;
    };
    const Word words[] = {{1, 119}, {144, 284}, {309, 335}, {359, 421}, {447, 605}};
    // Columns holding letters, gathered into words across gaps under 12 px.
    std::vector<QRect> found;
    int lastColumn = -100;
    for (int x = 0; x <= 607; ++x) {
        const QRect column = letterBounds(QRect(x, 1, 1, 49));
        if (column.isEmpty()) {
            continue;
        }
        if (x - lastColumn > 12) {
            found.push_back(column);
        } else {
            found.back() |= column;
        }
        lastColumn = x;
    }
    ASSERT_EQ(found.size(), std::size(words));
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(found[i].left(), words[i].left, 2) << "word " << i + 1;
        EXPECT_NEAR(found[i].right(), words[i].right, 2) << "word " << i + 1;
        if (i + 1 < found.size()) { // the g of the last word descends
            EXPECT_NEAR(found[i].bottom(), 47, 1) << "word " << i + 1;
        }
    }
}

// The soft edge takes its tint from the height: light cyan around the middle
// of the letters, a blue darker than the background at their tops and
// bottoms, the same above and below row 30. Seen on the left side of the l
// of "largest", where the edge is one pixel left of the letter.
TEST(ChartQuestion, EdgeIsTintedByHeight) {
    struct Tint {
        int row;
        QRgb color;
    };
    const Tint tints[] = {
        {13, 0x2236CD}, {20, 0x4076DE}, {30, 0x61BEEF}, {40, 0x4077DE}, {46, 0x2B45D0},
    };
    auto edgeOfL = [](int y) {
        int x = 440;
        while (x < 470 && !isLetter(x, y)) {
            ++x;
        }
        return QPoint(x - 1, y);
    };
    for (const Tint& tint : tints) {
        const QPoint edge = edgeOfL(tint.row);
        const QRgb found = pixel(edge.x(), edge.y());
        EXPECT_LE(channelDistance(found, tint.color), 4)
            << "row " << tint.row << ": " << hex(found) << " at x " << edge.x() << ", expected "
            << hex(tint.color);
    }
    for (int y : {13, 46}) {
        const QPoint edge = edgeOfL(y);
        EXPECT_LT(qGreen(pixel(edge.x(), y)) + 6, qGreen(background(edge.x(), y)))
            << "row " << y << ": the edge is darker than the background";
    }
    for (int k : {5, 10, 15}) {
        const QPoint above = edgeOfL(30 - k);
        const QPoint below = edgeOfL(30 + k);
        EXPECT_LE(channelDistance(pixel(above.x(), above.y()), pixel(below.x(), below.y())), 6)
            << "rows " << 30 - k << " and " << 30 + k;
    }
}

struct Heading {
    const char* text;
    int leftLine;        // the slanted line on its left; the next one bounds it on the right
    QRect bounds;        // the lettering with its outline
    QPoint from;         // the pixels where the baseline begins under the first letter ...
    QPoint to;           // ... and ends under the last
    double letterHeight; // of the capitals
};

const Heading kHeadings[] = {
    {"Hundred Millions", 0, QRect(QPoint(24, 54), QPoint(94, 206)), {47, 205}, {93, 60}, 23},
    {"Ten Millions", 1, QRect(QPoint(71, 64), QPoint(134, 209)), {92, 212}, {134, 69}, 21},
    {"Millions", 2, QRect(QPoint(124, 109), QPoint(168, 210)), {146, 209}, {167, 114}, 22},
    {"Hundred Thousands", 4, QRect(QPoint(240, 51), QPoint(292, 209)), {253, 207}, {291, 55}, 12},
    {"Ten Thousands", 5, QRect(QPoint(283, 66), QPoint(341, 205)), {301, 208}, {340, 70}, 18},
    {"Thousands", 6, QRect(QPoint(334, 70), QPoint(383, 210)), {356, 211}, {383, 74}, 22},
    {"Hundreds", 8, QRect(QPoint(452, 81), QPoint(501, 209)), {474, 208}, {501, 86}, 22},
    {"Tens", 9, QRect(QPoint(507, 125), QPoint(544, 186)), {529, 189}, {543, 130}, 21},
    {"Ones", 10, QRect(QPoint(552, 125), QPoint(591, 190)), {570, 191}, {592, 131}, 21},
};

// The rows a heading is looked for in: from a little above its bounds (the
// question's lower edge ends above row 50) down to the column boxes.
int firstHeadingRow(const Heading& heading) {
    return std::max(50, heading.bounds.top() - 8);
}

// The first and last column of a row that lie in the heading's strip, clear
// of its two slanted lines.
std::pair<int, int> stripColumns(const Heading& heading, int y) {
    const SlantedLine& left = kSlantedLines[heading.leftLine];
    const SlantedLine& right = kSlantedLines[heading.leftLine + 1];
    return {int(std::ceil(left.at(y) + 1)), int(std::floor(right.at(y) - 1))};
}

// Each heading lies in its strip between two slanted lines, white with a
// dark outline, and fills the bounds it is given.
TEST(ChartHeadings, LieWithinTheirBounds) {
    const QRgb outline = 0x0000C0;
    for (const Heading& heading : kHeadings) {
        // The outline is darker than the background, where every line of the
        // chart is lighter.
        QRect drawn;
        int darkest = 255;
        int white = 0;
        for (int y = firstHeadingRow(heading); y <= 214; ++y) {
            const auto [from, to] = stripColumns(heading, y);
            for (int x = from; x <= to; ++x) {
                const QRgb found = pixel(x, y);
                const QRgb ground = background(x, y);
                if (qRed(ground) - qRed(found) + qGreen(ground) - qGreen(found) > 24) {
                    drawn |= QRect(x, y, 1, 1);
                    darkest = std::min(darkest, channelDistance(found, outline));
                }
                if (channelDistance(found, 0xFFFFFF) <= 2) {
                    ++white;
                }
            }
        }
        expectNear(drawn, heading.bounds, 2, heading.text);
        EXPECT_LE(darkest, 12) << heading.text << ": outline not near " << hex(outline);
        EXPECT_GT(white, 40) << heading.text << ": letters not white";
    }
}

// The heading's words as the lettering face draws them, laid on the
// heading's baseline: the ink of the first letter begins at the middle of
// the pixel `from`, that of the last ends at the middle of `to`, and the
// capitals are the heading's letter height tall. The coverage of each pixel
// of `area`, 0 to 255, with everything moved by `offset`.
QImage headingFromItsText(const Heading& heading, const QRect& area, QPointF offset) {
    // Outlines taken at a large size and scaled into place, so that no
    // rounding to whole font sizes plays a part.
    const QFont font = pictures::letteringFont(100);
    QPainterPath words;
    words.addText(0, 0, font, QString::fromLatin1(heading.text));
    QPainterPath capital;
    capital.addText(0, 0, font, QStringLiteral("H"));
    const QRectF ink = words.boundingRect();
    const QPointF middle(0.5, 0.5);
    const QLineF baseline(QPointF(heading.from) + middle + offset,
                          QPointF(heading.to) + middle + offset);

    QTransform place;
    place.translate(baseline.x1() - area.left(), baseline.y1() - area.top());
    place.rotate(-baseline.angle());
    place.scale(baseline.length() / ink.width(),
                heading.letterHeight / -capital.boundingRect().top());
    place.translate(-ink.left(), 0);

    QImage coverage(area.size(), QImage::Format_Grayscale8);
    coverage.fill(0);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(place);
    painter.fillPath(words, Qt::white);
    return coverage;
}

// How well the chart's letters of a heading agree with the heading drawn
// from its text, stretch by stretch along the baseline. A letter pixel of
// the chart agrees where the drawn heading covers at least half of it; a
// drawn letter pixel agrees where the chart has a letter pixel within one
// pixel, since the outline may take the letters' outermost pixels. Gives the
// lowest share of agreeing pixels in any stretch, and where that stretch
// lies along the baseline.
struct Agreement {
    double share = 0;
    double from = 0; // px along the baseline
    double to = 0;
};

Agreement agreement(const Heading& heading, const QImage& drawn, const QRect& area) {
    const auto isChartLetter = [&](int x, int y) {
        if (y < firstHeadingRow(heading) || y > 214) {
            return false;
        }
        const auto [from, to] = stripColumns(heading, y);
        return x >= from && x <= to && isLetter(x, y);
    };
    const auto isDrawnLetter = [&](int x, int y) {
        return area.contains(x, y) && qGray(drawn.pixel(x - area.left(), y - area.top())) >= 128;
    };
    const auto hasChartLetterNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (isChartLetter(x + dx, y + dy)) {
                    return true;
                }
            }
        }
        return false;
    };

    // A stretch is half a letter height long: about half a letter.
    const QPointF start = QPointF(heading.from) + QPointF(0.5, 0.5);
    const QLineF baseline(start, QPointF(heading.to) + QPointF(0.5, 0.5));
    const QPointF direction = (baseline.p2() - baseline.p1()) / baseline.length();
    const double stretch = heading.letterHeight / 2;
    const int last = int(baseline.length() / stretch);
    struct Count {
        int pixels = 0;
        int agreeing = 0;
    };
    std::vector<std::array<Count, 2>> counts(std::size_t(last) + 1); // chart, drawn

    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool inChart = isChartLetter(x, y);
            const bool inDrawn = isDrawnLetter(x, y);
            if (!inChart && !inDrawn) {
                continue;
            }
            const QPointF away = QPointF(x, y) + QPointF(0.5, 0.5) - start;
            const double along = away.x() * direction.x() + away.y() * direction.y();
            auto& count = counts[std::size_t(std::clamp(int(along / stretch), 0, last))];
            if (inChart) {
                ++count[0].pixels;
                count[0].agreeing += inDrawn ? 1 : 0;
            }
            if (inDrawn) {
                ++count[1].pixels;
                count[1].agreeing += hasChartLetterNear(x, y) ? 1 : 0;
            }
        }
    }
    Agreement worst{1, 0, baseline.length()};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        for (const Count& count : counts[i]) {
            // A few pixels, the tip of a letter, are too few to judge by.
            if (count.pixels < 5) {
                continue;
            }
            const double share = double(count.agreeing) / count.pixels;
            if (share < worst.share) {
                worst = {share, double(i) * stretch, double(i + 1) * stretch};
            }
        }
    }
    return worst;
}

// Each heading says its words: its white letters agree with the heading
// drawn from its text in the lettering face, all along the baseline. A
// letter left out, added or changed moves or reshapes the letters where the
// bounds of the lettering hardly change. The outline plays no part, and the
// heading may lie up to a pixel off.
TEST(ChartHeadings, SayTheirWords) {
    for (const Heading& heading : kHeadings) {
        const QRect area = heading.bounds.adjusted(-4, -4, 4, 4) & chart().rect();
        Agreement best{-1};
        for (const double dy : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
            for (const double dx : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
                const QImage drawn = headingFromItsText(heading, area, QPointF(dx, dy));
                const Agreement found = agreement(heading, drawn, area);
                if (found.share > best.share) {
                    best = found;
                }
            }
        }
        // The right words agree in full; one letter changed for a narrow
        // one of much the same shape (an l for an i) brings a stretch down
        // to about 94%.
        EXPECT_GE(best.share, 0.97)
            << heading.text << ": only " << std::lround(best.share * 100)
            << "% of the letter pixels agree with \"" << heading.text
            << "\" drawn in the lettering face, " << std::lround(best.from) << "-"
            << std::lround(best.to) << " px along the baseline from (" << heading.from.x() << ", "
            << heading.from.y() << ")";
    }
}

} // namespace
