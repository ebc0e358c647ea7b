// The radial gradient, the three picture buttons, and the side panel that
// shows them in main.

#include "pictures/buttons.h"
#include "pictures/drawn_pictures.h"
#include "pictures/picture_list.h"
#include "pictures/pictures.h"
#include "pictures/radial_gradient.h"
#include "support/colours.h"
#include "support/window_testing.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using testing_support::channelDistance;
using testing_support::grabClient;
using testing_support::hex;
using testing_support::ProgramUnderTest;

namespace {

int lowestChannel(QRgb color) {
    return std::min({qRed(color), qGreen(color), qBlue(color)});
}

// ---------------------------------------------------------------------------
// Radial gradient

// The gradient's rule worked out again in long double, apart from the
// program's own arithmetic: each channel runs from the centre colour to the
// corner colour with the distance from (311, 231), rounded down.
QRgb gradientRule(int x, int y) {
    const long double dx = x - 311;
    const long double dy = y - 231;
    const long double t =
        std::sqrt(dx * dx + dy * dy) / std::sqrt(311.0L * 311.0L + 232.0L * 232.0L);
    const auto channel = [t](int centre, int corner) {
        return int(std::floor(centre + (corner - centre) * t));
    };
    return qRgb(channel(0x68, 0x00), channel(0xDF, 0x00), channel(0xF8, 0xC0));
}

} // namespace

TEST(RadialGradient, FollowsItsRuleAtEveryPixel) {
    const QImage& picture = pictures::radialGradient();
    ASSERT_EQ(picture.size(), QSize(623, 464));
    int worst = 0;
    QPoint worstAt;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int distance = channelDistance(picture.pixel(x, y), gradientRule(x, y));
            if (distance > worst) {
                worst = distance;
                worstAt = {x, y};
            }
        }
    }
    EXPECT_LE(worst, 1) << "at (" << worstAt.x() << ", " << worstAt.y() << ")";
}

TEST(RadialGradient, SamplePixels) {
    struct Sample {
        QPoint pixel;
        QRgb color;
    };
    const Sample samples[] = {
        {{311, 231}, 0x68DFF8}, {{312, 231}, 0x67DEF7}, {{311, 232}, 0x67DEF7},
        {{310, 230}, 0x67DEF7}, {{312, 232}, 0x67DEF7}, {{310, 232}, 0x67DEF7},
        {{311, 131}, 0x4DA5E9}, {{211, 231}, 0x4DA5E9}, {{311, 0}, 0x2A5AD6},
        {{311, 463}, 0x2959D6}, {{0, 231}, 0x142CCB},   {{622, 231}, 0x142CCB},
        {{0, 0}, 0x0000C0},     {{622, 0}, 0x0000C0},   {{0, 463}, 0x0000C0},
        {{622, 463}, 0x0000C0},
    };
    const QImage& picture = pictures::radialGradient();
    for (const Sample& sample : samples) {
        EXPECT_EQ(hex(picture.pixel(sample.pixel)), hex(sample.color))
            << "at (" << sample.pixel.x() << ", " << sample.pixel.y() << ")";
    }
}

TEST(RadialGradient, IsMirroredAboutTheCentreColumnAndRow) {
    const QImage& picture = pictures::radialGradient();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < 311; ++x) {
            ASSERT_EQ(picture.pixel(x, y), picture.pixel(622 - x, y)) << x << ", " << y;
        }
    }
    for (int k = 0; k <= 231; ++k) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_EQ(picture.pixel(x, 231 - k), picture.pixel(x, 231 + k)) << x << ", k " << k;
        }
    }
    // The bottom row lies one pixel farther out than the top row and has no
    // partner.
    EXPECT_NE(picture.pixel(311, 0), picture.pixel(311, 463));
}

// ---------------------------------------------------------------------------
// Picture buttons

namespace {

// What the picture of one picture button shows: its size, frame and fill
// rows with the fill's top and bottom colours, where its lettering stands,
// how wide the strokes are and what edge the lettering has. Rows and columns
// are inclusive pixel numbers.
struct ButtonCase {
    const char* name;
    QImage (*make)();
    QSize size;
    QRgb frame;
    bool bottomFrame; // false: the bottom row is fill, with frame colour only at its ends
    int firstFillRow;
    int lastFillRow;
    QRgb topColor;
    QRgb bottomColor;
    // The rows and columns of the pixels at least half white. Columns are
    // given only where the words are spread to fill them: "Exit Quorlin"
    // keeps the face's own spacing and is only centred.
    std::optional<std::pair<int, int>> boxColumns;
    std::pair<int, int> boxRows;
    // The lettering's offset from the centre between the side frame lines.
    int centreOffset;
    int standsOn;
    // The lettering with its edge; outside it the fill is untouched.
    QRect withEdge;
    // Upright strokes, counted in pixels at least half white: a stroke w px
    // wide covers w or w + 1 of them by where its edges fall, and soft light
    // edges can lift one more.
    std::pair<int, int> strokeWidth;
    // The darkest colour of the dark outline; none for soft light edges.
    std::optional<QRgb> outline;

    friend void PrintTo(const ButtonCase& button, std::ostream* out) { *out << button.name; }
};

const ButtonCase kButtons[] = {
    {
        .name = "GiveMeNumbers",
        .make = pictures::makeGiveMeNumbersButton,
        .size = {215, 57},
        .frame = 0x125F29,
        .bottomFrame = true,
        .firstFillRow = 1,
        .lastFillRow = 55,
        .topColor = 0x05F026,
        .bottomColor = 0x008200,
        .boxColumns = {{16, 202}},
        .boxRows = {20, 34},
        .centreOffset = 2,
        .standsOn = 33,
        .withEdge = QRect(QPoint(14, 17), QPoint(204, 35)),
        .strokeWidth = {2, 3},
        .outline = 0x008000,
    },
    {
        .name = "Exit",
        .make = pictures::makeExitButton,
        .size = {215, 57},
        .frame = 0x880015,
        .bottomFrame = false,
        .firstFillRow = 1,
        .lastFillRow = 56,
        .topColor = 0xD70A0A,
        .bottomColor = 0x800000,
        .boxColumns = std::nullopt,
        .boxRows = {12, 39},
        .centreOffset = 0,
        .standsOn = 38,
        .withEdge = QRect(QPoint(1, 10), QPoint(213, 40)),
        .strokeWidth = {3, 5},
        .outline = std::nullopt,
    },
    {
        .name = "CloseAbout",
        .make = pictures::makeCloseAboutButton,
        .size = {265, 40},
        .frame = 0x51000C,
        .bottomFrame = true,
        .firstFillRow = 1,
        .lastFillRow = 38,
        .topColor = 0xFC3F3F,
        .bottomColor = 0x830101,
        .boxColumns = {{48, 210}},
        .boxRows = {9, 31},
        .centreOffset = -3,
        .standsOn = 31,
        .withEdge = QRect(QPoint(46, 7), QPoint(213, 32)),
        .strokeWidth = {3, 4},
        .outline = 0x8A1111,
    },
};

// How far, in pixels, the lettering may lie from where the cases put it.
constexpr int kTolerance = 2;

// Every fill and edge colour of the buttons has one channel far below the
// middle, so the lowest channel tells how much white a pixel holds.
bool isHalfWhite(QRgb color) {
    return lowestChannel(color) >= 128;
}

// The straight line from the top colour to the bottom colour.
QRgb fillLine(const ButtonCase& button, int row) {
    const double t = double(row - button.firstFillRow) / (button.lastFillRow - button.firstFillRow);
    const auto channel = [t](int top, int bottom) {
        return int(std::lround(top + (bottom - top) * t));
    };
    return qRgb(channel(qRed(button.topColor), qRed(button.bottomColor)),
                channel(qGreen(button.topColor), qGreen(button.bottomColor)),
                channel(qBlue(button.topColor), qBlue(button.bottomColor)));
}

QRect halfWhiteBox(const QImage& picture) {
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (isHalfWhite(picture.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

int halfWhiteCount(const QImage& picture, int row) {
    int count = 0;
    for (int x = 0; x < picture.width(); ++x) {
        count += isHalfWhite(picture.pixel(x, row)) ? 1 : 0;
    }
    return count;
}

class PictureButton : public testing::TestWithParam<ButtonCase> {
protected:
    const ButtonCase& button = GetParam();
    const QImage picture = button.make();
};

} // namespace

TEST_P(PictureButton, HasItsSizeAndFrame) {
    ASSERT_EQ(picture.size(), button.size);
    ASSERT_FALSE(picture.hasAlphaChannel());
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (int x = 0; x <= right; ++x) {
        EXPECT_EQ(hex(picture.pixel(x, 0)), hex(button.frame)) << "top, x " << x;
        const bool frameHere = button.bottomFrame || x == 0 || x == right;
        const QRgb expected = frameHere ? button.frame : button.bottomColor;
        EXPECT_EQ(hex(picture.pixel(x, bottom)), hex(expected)) << "bottom, x " << x;
    }
    for (int y = 0; y <= bottom; ++y) {
        EXPECT_EQ(hex(picture.pixel(0, y)), hex(button.frame)) << "left, y " << y;
        EXPECT_EQ(hex(picture.pixel(right, y)), hex(button.frame)) << "right, y " << y;
    }
}

TEST_P(PictureButton, FillRowsAreFlatAndRunStraightFromTopToBottom) {
    for (int y = button.firstFillRow; y <= button.lastFillRow; ++y) {
        const QRgb line = fillLine(button, y);
        EXPECT_LE(channelDistance(picture.pixel(2, y), line), 2)
            << "row " << y << ": " << hex(picture.pixel(2, y)) << ", line " << hex(line);
        // Away from the lettering and its edge the row is one flat colour.
        const QRect lettering =
            button.withEdge.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
        for (int x = 1; x < picture.width() - 1; ++x) {
            if (!lettering.contains(x, y)) {
                ASSERT_EQ(hex(picture.pixel(x, y)), hex(picture.pixel(2, y))) << x << ", " << y;
            }
        }
    }
}

TEST_P(PictureButton, LetteringFillsItsBox) {
    const QRect box = halfWhiteBox(picture);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_NEAR(box.top(), button.boxRows.first, kTolerance);
    EXPECT_NEAR(box.bottom(), button.boxRows.second, kTolerance);
    if (button.boxColumns) {
        EXPECT_NEAR(box.left(), button.boxColumns->first, kTolerance);
        EXPECT_NEAR(box.right(), button.boxColumns->second, kTolerance);
    }
    // Centred between the side frame lines, save for the button's own offset:
    // the fill left of the box against the fill right of it.
    const int fillLeft = box.left() - 1;
    const int fillRight = picture.width() - 2 - box.right();
    EXPECT_NEAR(fillLeft - fillRight, 2 * button.centreOffset, 2);

    bool white = false;
    for (int y = box.top(); y <= box.bottom() && !white; ++y) {
        for (int x = box.left(); x <= box.right() && !white; ++x) {
            white = (picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        }
    }
    EXPECT_TRUE(white) << "no pure white in the lettering";
}

TEST_P(PictureButton, LettersStandOnTheirRow) {
    // The row the letters stand on is the lowest that many letters reach:
    // below it only round bottoms and tails dip, far fewer pixels.
    int busiest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        busiest = std::max(busiest, halfWhiteCount(picture, y));
    }
    int standsOn = -1;
    for (int y = 0; y < picture.height(); ++y) {
        if (3 * halfWhiteCount(picture, y) >= busiest) {
            standsOn = y;
        }
    }
    EXPECT_EQ(standsOn, button.standsOn);
}

TEST_P(PictureButton, StrokesHaveTheirWidth) {
    // Across the middle of the lower-case letters nearly every run of white is
    // one upright stroke; the middle run length is the stroke width.
    const QRect box = halfWhiteBox(picture);
    const int row = button.standsOn - 3;
    std::vector<int> runs;
    int run = 0;
    for (int x = box.left(); x <= box.right() + 1; ++x) {
        if (isHalfWhite(picture.pixel(x, row))) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    ASSERT_GE(runs.size(), 8U);
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    const int middle = runs[runs.size() / 2];
    EXPECT_GE(middle, button.strokeWidth.first);
    EXPECT_LE(middle, button.strokeWidth.second);
}

TEST_P(PictureButton, LetteringEdge) {
    // The lowest level of the channel that carries the button's colour,
    // among the pixels of the lettering rows, and the pixels that reach it.
    const auto strongest = [&](QRgb color) {
        return std::max({qRed(color), qGreen(color), qBlue(color)});
    };
    const QRect lettering = button.withEdge & QRect(QPoint(1, 1), button.size - QSize(2, 2));
    if (!button.outline) {
        // Soft light edges: every pixel lies between its row's fill and white.
        for (int y = lettering.top(); y <= lettering.bottom(); ++y) {
            const QRgb fill = picture.pixel(2, y);
            for (int x = lettering.left(); x <= lettering.right(); ++x) {
                const QRgb color = picture.pixel(x, y);
                ASSERT_TRUE(qRed(color) >= qRed(fill) && qGreen(color) >= qGreen(fill) &&
                            qBlue(color) >= qBlue(fill))
                    << "darker than the fill at " << x << ", " << y << ": " << hex(color);
            }
        }
        return;
    }
    int darkest = 255;
    for (int y = lettering.top(); y <= lettering.bottom(); ++y) {
        for (int x = lettering.left(); x <= lettering.right(); ++x) {
            darkest = std::min(darkest, strongest(picture.pixel(x, y)));
        }
    }
    EXPECT_EQ(darkest, strongest(*button.outline));
    int reaching = 0;
    int outlineColored = 0;
    for (int y = lettering.top(); y <= lettering.bottom(); ++y) {
        for (int x = lettering.left(); x <= lettering.right(); ++x) {
            const QRgb color = picture.pixel(x, y);
            if (strongest(color) == darkest) {
                ++reaching;
                outlineColored += (color & 0xFFFFFF) == *button.outline ? 1 : 0;
            }
        }
    }
    EXPECT_GT(2 * outlineColored, reaching)
        << "the darkest pixels are mostly " << hex(*button.outline);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PictureButton, testing::ValuesIn(kButtons),
                         [](const testing::TestParamInfo<ButtonCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CloseAboutButton, FillIsAPureRedRampThroughItsMiddleColour) {
    const QImage picture = pictures::makeCloseAboutButton();
    for (int y = 1; y <= 38; ++y) {
        const QRgb color = picture.pixel(2, y);
        EXPECT_EQ(qGreen(color), qBlue(color)) << "row " << y << ": " << hex(color);
    }
    EXPECT_EQ(hex(picture.pixel(2, 19)), "#C22121");
}

// ---------------------------------------------------------------------------
// The side panel of main

TEST(SidePanel, GradientIsSqueezedIntoThePanel) {
    ProgramUnderTest program;
    const QImage client = grabClient(program.main());
    // Row 231 crosses the panel below the heading and between the buttons.
    // The lightest columns of the squeezed gradient lie about 123 px in.
    const auto brightness = [&](int x) {
        const QRgb color = client.pixel(x, 231);
        return qRed(color) + qGreen(color) + qBlue(color);
    };
    int lightest = 0;
    for (int x = 608; x < client.width(); ++x) {
        lightest = std::max(lightest, brightness(x));
    }
    int first = -1;
    int last = -1;
    for (int x = 608; x < client.width(); ++x) {
        if (brightness(x) == lightest) {
            last = x;
            first = first < 0 ? x : first;
        }
    }
    EXPECT_NEAR((first + last) / 2.0, 608 + 123.3, 2.0);
    EXPECT_LE(channelDistance(client.pixel((first + last) / 2, 231), 0x68DFF8), 3);

    // All the rows are kept: the panel's top and bottom rows on the lightest
    // column match the picture's centre column.
    const QImage& gradient = pictures::radialGradient();
    for (int y : {0, 100, 449}) {
        EXPECT_LE(channelDistance(client.pixel((first + last) / 2, y), gradient.pixel(311, y)), 3)
            << "row " << y;
    }
}

TEST(SidePanel, ShowsTheButtonPicturesAtTheirPlaces) {
    ProgramUnderTest program;
    const QImage client = grabClient(program.main());
    struct Placed {
        const char* name;
        const QImage& picture;
        QPoint at;
    };
    const Placed placed[] = {
        {"Give me 3 numbers", pictures::giveMeNumbersButton(), {624, 136}},
        {"Exit Quorlin", pictures::exitButton(), {624, 352}},
    };
    for (const Placed& button : placed) {
        const QImage shown = client.copy(QRect(button.at, button.picture.size()));
        EXPECT_EQ(shown, button.picture.convertToFormat(QImage::Format_RGB32)) << button.name;
    }
}

TEST(StoredPictures, AreExactlyThePicturesAsDrawnNow) {
    // The program shows the pictures drawn when it was built; drawing them
    // again must give the same pixels, or the stored ones are stale.
    const std::map<std::string, const QImage*> stored = {
        {pictures::kRadialGradientPicture.name, &pictures::radialGradient()},
        {pictures::kSidePanelPicture.name, &pictures::sidePanel()},
        {pictures::kChartPicture.name, &pictures::chart()},
        {pictures::kGiveMeNumbersPicture.name, &pictures::giveMeNumbersButton()},
        {pictures::kExitPicture.name, &pictures::exitButton()},
        {pictures::kCloseAboutPicture.name, &pictures::closeAboutButton()},
    };
    const std::vector<pictures::DrawnPicture> drawn = pictures::drawAllPictures();
    ASSERT_EQ(drawn.size(), stored.size());
    for (const pictures::DrawnPicture& picture : drawn) {
        const std::string name = picture.listed.name;
        ASSERT_TRUE(stored.contains(name)) << name;
        EXPECT_EQ(*stored.at(name), picture.image.convertToFormat(QImage::Format_RGB32)) << name;
    }
}
