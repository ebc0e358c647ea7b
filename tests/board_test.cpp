// The window main: its design, the fill command and what a click reaches.

#include "board/main_form.h"
#include "forms/client_area.h"
#include "forms/form_window.h"
#include "forms/label.h"
#include "forms/random_source.h"
#include "support/window_testing.h"

#include <QScreen>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <limits>

using testing_support::boardDigits;
using testing_support::clickAt;
using testing_support::clickControl;
using testing_support::ProgramUnderTest;

namespace {

// Hands out the numbers it was given, then zeros.
class ScriptedRandom final : public forms::RandomSource {
public:
    explicit ScriptedRandom(std::deque<float> numbers)
        : numbers_(std::move(numbers)) {}
    float next() override {
        if (numbers_.empty()) {
            return 0.0F;
        }
        const float r = numbers_.front();
        numbers_.pop_front();
        return r;
    }

private:
    std::deque<float> numbers_;
};

const QString kAllZeros(27, QLatin1Char('0'));

} // namespace

TEST(MainDesign, NamesFollowRowAndPowerOfTen) {
    // Row r (top 0) and power of ten p (ones 0): Label(2 + 9r + p).
    constexpr int kColumnLeft[9] = {552, 504, 456, 336, 288, 240, 128, 80, 32}; // ones first
    constexpr int kRowTop[3] = {224, 296, 368};
    for (int r = 0; r < 3; ++r) {
        for (int p = 0; p < 9; ++p) {
            const std::string name = "Label" + std::to_string(2 + 9 * r + p);
            const forms::ControlRecord* found = nullptr;
            for (const forms::ControlRecord& control : board::mainDesign.controls) {
                if (control.name == name) {
                    found = &control;
                }
            }
            ASSERT_NE(found, nullptr) << name;
            const QRect box = forms::pixelBox(found->box);
            const bool raisedMillions = r == 1 && p >= 6;
            EXPECT_EQ(box, QRect(kColumnLeft[p], kRowTop[r] - (raisedMillions ? 8 : 0), 25, 41))
                << name;
        }
    }
}

TEST(MainDesign, FrontToBackOrder) {
    std::vector<std::string_view> order;
    for (const forms::ControlRecord& control : board::mainDesign.controls) {
        order.push_back(control.name);
    }
    ASSERT_EQ(order.size(), 32U);
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(order[i], "Label" + std::to_string(28 - i));
    }
    EXPECT_EQ(order[27], "Image4");
    EXPECT_EQ(order[28], "Image3");
    EXPECT_EQ(order[29], "Label1");
    EXPECT_EQ(order[30], "Image2");
    EXPECT_EQ(order[31], "Image1");
}

TEST(MainWindow, StartsAloneCentredWithZeros) {
    ProgramUnderTest program;
    forms::Form& main = program.main();
    ASSERT_TRUE(main.isLoaded());
    EXPECT_EQ(testing_support::loadedNames(program.runtime), std::vector<QString>{"main"});
    EXPECT_FALSE(program.about()->isLoaded());

    const forms::FormWindow& window = *main.window();
    EXPECT_EQ(window.windowTitle(), "Quorlin");
    EXPECT_EQ(window.clientArea().size(), QSize(849, 450));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.frameGeometry().center(), window.screen()->availableGeometry().center());
    EXPECT_EQ(boardDigits(main), kAllZeros);
}

TEST(FillCommand, DigitRule) {
    struct Case {
        float r;
        const char* digit;
    };
    const Case cases[] = {
        {0.0F, "0"},
        {std::nextafter(1.0F, 0.0F), "9"}, // largest below 1: never "10"
        {0.9F, "8"},                       // just below 0.9: truncated at full precision
        {0.5F, "5"},
        {0.1F, "1"},
    };
    for (const Case& c : cases) {
        ProgramUnderTest program;
        program.runtime.setRandomSource(std::make_unique<ScriptedRandom>(std::deque<float>{c.r}));
        clickControl(program.main(), "Image3");
        EXPECT_EQ(program.main().label("Label2").caption(), c.digit) << "r = " << c.r;
    }
}

TEST(FillCommand, NthNumberGoesToLabelNPlusOne) {
    ProgramUnderTest program;
    std::deque<float> numbers;
    QString expected;
    for (int n = 1; n <= 27; ++n) {
        const int digit = (n * 7) % 10;
        numbers.push_back(float(digit) / 10.0F + 0.05F);
        expected += QString::number(digit);
    }
    program.runtime.setRandomSource(std::make_unique<ScriptedRandom>(numbers));
    clickControl(program.main(), "Image3");
    EXPECT_EQ(boardDigits(program.main()), expected);
}

TEST(FillCommand, SetsEveryCellEvenWhenUnchanged) {
    ProgramUnderTest program;
    program.runtime.setRandomSource(std::make_unique<ScriptedRandom>(std::deque<float>{}));
    int puts = 0;
    program.runtime.setFailureHook([&puts](forms::Operation operation, const forms::Form*) {
        puts += operation == forms::Operation::CaptionPut ? 1 : 0;
        return forms::Status::ok();
    });
    clickControl(program.main(), "Image3");
    EXPECT_EQ(puts, 27);
    EXPECT_EQ(boardDigits(program.main()), kAllZeros);
}

TEST(FillCommand, SequenceIsPinned) {
    // The first two fills of every run, worked out from the engine's
    // reference definition (seed 5489) and the top 24 bits of each draw.
    const QString first = QStringLiteral("819819926305215999991799914");
    const QString second = QStringLiteral("782104196789567038296637774");
    ProgramUnderTest program;
    clickControl(program.main(), "Image3");
    EXPECT_EQ(boardDigits(program.main()), first);
    clickControl(program.main(), "Image3");
    EXPECT_EQ(boardDigits(program.main()), second);
}
