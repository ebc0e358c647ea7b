// Where the letters of the lettered pictures reach, letter by letter: the
// lower case, the t, the dot of the i, the ascenders and the capitals of the
// chart's question and of the picture buttons, and the stretch each word of
// "Close About" takes. The word bounds alone cannot show a lower case or a t
// that stands too high.

#include "pictures/pictures.h"
#include "support/colours.h"

#include <QImage>
#include <QRect>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace {

enum class Picture { Question, GiveMeNumbers, Exit, CloseAbout };

const QImage& image(Picture picture) {
    switch (picture) {
    case Picture::Question:
        return pictures::chart();
    case Picture::GiveMeNumbers:
        return pictures::giveMeNumbersButton();
    case Picture::Exit:
        return pictures::exitButton();
    case Picture::CloseAbout:
        return pictures::closeAboutButton();
    }
    std::abort();
}

// What lies under the lettering: the chart's background is the gradient
// shown 8 px further left; a button's fill is one flat colour per row.
QRgb ground(Picture picture, int x, int y) {
    if (picture == Picture::Question) {
        return pictures::radialGradient().pixel(x + 8, y);
    }
    return image(picture).pixel(2, y);
}

// The letters themselves: pixels at least half way from the ground to white.
bool isLetter(Picture picture, int x, int y) {
    return testing_support::halfWayToWhite(image(picture).pixel(x, y), ground(picture, x, y));
}

// The letters with their edge or outline: pixels off the ground.
bool isLetterOrEdge(Picture picture, int x, int y) {
    const QRgb found = image(picture).pixel(x, y);
    const QRgb under = ground(picture, x, y);
    return testing_support::channelDistance(found, under) > 2;
}

enum class Measure {
    Rows,            // the first and last row holding letter pixels
    FirstRun,        // the first unbroken run of such rows: the dot above a stem
    ColumnsWithEdge, // the first and last column of the letters with their edge
};

struct LetterCase {
    const char* name;
    Picture picture;
    QRect window; // where the letter or word lies, and nothing else of the lettering
    Measure measure;
    std::pair<int, int> wanted;

    friend void PrintTo(const LetterCase& letter, std::ostream* out) { *out << letter.name; }
};

std::optional<std::pair<int, int>> measure(const LetterCase& letter) {
    const QRect& window = letter.window;
    const auto rowHolds = [&](int y) {
        for (int x = window.left(); x <= window.right(); ++x) {
            if (isLetter(letter.picture, x, y)) {
                return true;
            }
        }
        return false;
    };
    std::optional<std::pair<int, int>> found;
    switch (letter.measure) {
    case Measure::Rows:
    case Measure::FirstRun:
        for (int y = window.top(); y <= window.bottom(); ++y) {
            if (rowHolds(y)) {
                found = {found ? found->first : y, y};
            } else if (found && letter.measure == Measure::FirstRun) {
                break;
            }
        }
        break;
    case Measure::ColumnsWithEdge:
        for (int x = window.left(); x <= window.right(); ++x) {
            for (int y = window.top(); y <= window.bottom(); ++y) {
                if (isLetterOrEdge(letter.picture, x, y)) {
                    found = {found ? found->first : x, x};
                    break;
                }
            }
        }
        break;
    }
    return found;
}

QRect columns(int left, int right, int top, int bottom) {
    return {QPoint(left, top), QPoint(right, bottom)};
}

// The question's letters lie in rows 1-49 (the g reaches further down);
// the headings begin below them.
QRect questionColumns(int left, int right) {
    return columns(left, right, 1, 49);
}

// Inside a button's frame.
QRect buttonColumns(int left, int right, int bottom) {
    return columns(left, right, 1, bottom);
}

using enum Measure;
using enum Picture;

// The question stands on row 47 with ascenders 36 px high (from row 12) and
// lower case 24 px high (from row 24). "Give me 3 numbers" and "Exit Quorlin"
// stand on rows 33 and 38, "Close About" on row 31.
const LetterCase kLetters[] = {
    {"QuestionW", Question, questionColumns(1, 39), Rows, {13, 48}},
    {"QuestionAscenderHOfWhich", Question, questionColumns(43, 61), Rows, {12, 47}},
    {"QuestionAscenderBOfNumber", Question, questionColumns(225, 244), Rows, {12, 47}},
    {"QuestionAscenderLOfLargest", Question, questionColumns(447, 451), Rows, {12, 47}},
    {"QuestionDotOfIInWhich", Question, questionColumns(68, 72), FirstRun, {15, 19}},
    {"QuestionDotOfIInIs", Question, questionColumns(309, 313), FirstRun, {15, 19}},
    {"QuestionLowerCaseN", Question, questionColumns(144, 162), Rows, {24, 47}},
    {"QuestionLowerCaseU", Question, questionColumns(167, 184), Rows, {24, 47}},
    {"QuestionLowerCaseM", Question, questionColumns(190, 220), Rows, {24, 47}},
    {"QuestionLowerCaseE", Question, questionColumns(247, 266), Rows, {24, 47}},
    {"QuestionLowerCaseR", Question, questionColumns(270, 284), Rows, {24, 47}},
    {"QuestionLowerCaseS", Question, questionColumns(319, 335), Rows, {24, 47}},
    {"QuestionLowerCaseA", Question, questionColumns(457, 475), Rows, {24, 47}},
    {"QuestionGDescends", Question, columns(501, 519, 1, 75), Rows, {24, 58}},
    {"QuestionTOfThe", Question, questionColumns(359, 375), Rows, {17, 47}},
    {"QuestionTOfLargest", Question, questionColumns(569, 584), Rows, {17, 47}},
    {"QuestionMark", Question, questionColumns(587, 605), Rows, {13, 47}},

    {"GiveMeNumbersCapitalG", GiveMeNumbers, buttonColumns(16, 28, 55), Rows, {20, 34}},
    {"GiveMeNumbersLowerCaseMe", GiveMeNumbers, buttonColumns(67, 91, 55), Rows, {24, 33}},
    {"GiveMeNumbersLowerCaseNumbers", GiveMeNumbers, buttonColumns(123, 160, 55), Rows, {24, 33}},

    {"ExitCapitalE", Exit, buttonColumns(6, 24, 55), Rows, {12, 39}},
    {"ExitLowerCaseX", Exit, buttonColumns(29, 45, 55), Rows, {21, 38}},
    {"ExitT", Exit, buttonColumns(56, 69, 55), Rows, {15, 38}},
    {"ExitIOfExit", Exit, buttonColumns(49, 53, 55), Rows, {13, 38}},
    {"ExitIOfQuorlin", Exit, buttonColumns(182, 186, 55), Rows, {13, 38}},
    {"ExitLowerCaseUor", Exit, buttonColumns(114, 169, 55), Rows, {21, 38}},
    {"ExitLowerCaseN", Exit, buttonColumns(192, 208, 55), Rows, {21, 38}},
    {"ExitAscenderL", Exit, buttonColumns(172, 176, 55), Rows, {12, 38}},

    {"CloseAboutCapitalC", CloseAbout, buttonColumns(48, 62, 38), Rows, {10, 31}},
    {"CloseAboutLowerCaseOse", CloseAbout, buttonColumns(76, 112, 38), Rows, {17, 31}},
    {"CloseAboutCapitalA", CloseAbout, buttonColumns(134, 146, 38), Rows, {10, 31}},
    {"CloseAboutLowerCaseOu", CloseAbout, buttonColumns(170, 194, 38), Rows, {17, 31}},
    {"CloseAboutWordClose", CloseAbout, buttonColumns(30, 124, 38), ColumnsWithEdge, {46, 117}},
    {"CloseAboutWordAbout", CloseAbout, buttonColumns(125, 235, 38), ColumnsWithEdge, {130, 213}},
};

// Lettering may lie this far from where it is wanted.
constexpr int kTolerance = 2;

class Letter : public testing::TestWithParam<LetterCase> {};

TEST_P(Letter, ReachesItsRowsOrColumns) {
    const LetterCase& letter = GetParam();
    const std::optional<std::pair<int, int>> found = measure(letter);
    ASSERT_TRUE(found) << "nothing of the letter found";
    EXPECT_NEAR(found->first, letter.wanted.first, kTolerance)
        << "found " << found->first << "-" << found->second << ", wanted " << letter.wanted.first
        << "-" << letter.wanted.second;
    EXPECT_NEAR(found->second, letter.wanted.second, kTolerance)
        << "found " << found->first << "-" << found->second << ", wanted " << letter.wanted.first
        << "-" << letter.wanted.second;
}

INSTANTIATE_TEST_SUITE_P(Pictures, Letter, testing::ValuesIn(kLetters),
                         [](const testing::TestParamInfo<LetterCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
