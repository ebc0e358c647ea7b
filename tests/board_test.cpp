// The window main: its design, the fill command and what a click reaches.

#include "about/about_form.h"
#include "board/main_form.h"
#include "forms/client_area.h"
#include "forms/form_window.h"
#include "forms/label.h"
#include "forms/random_source.h"
#include "support/colours.h"
#include "support/window_testing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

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
        {0.0F, "0"}, {std::nextafter(1.0F, 0.0F), "9"}, // largest below 1: never "10"
        {0.9F, "8"}, // just below 0.9: truncated at full precision
        {0.5F, "5"}, {0.1F, "1"},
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

TEST(FillCommand, FailedCaptionPutStopsTheFillThere) {
    ProgramUnderTest program;
    program.runtime.setRandomSource(std::make_unique<ScriptedRandom>(std::deque<float>(27, 0.75F)));
    int puts = 0;
    program.runtime.setFailureHook([&puts](forms::Operation operation, const forms::Form*) {
        if (operation == forms::Operation::CaptionPut && ++puts == 5) {
            return forms::Status{-7};
        }
        return forms::Status::ok();
    });
    clickControl(program.main(), "Image3");
    // Label2 to Label5 took their digits; Label6, the fifth, and the rest kept "0".
    EXPECT_EQ(boardDigits(program.main()), QString("7777") + QString(23, QLatin1Char('0')));
    ASSERT_EQ(program.errors.size(), 1U);
    EXPECT_TRUE(program.errors.front().contains("Label6")) << program.errors.front().toStdString();
    EXPECT_TRUE(program.errors.front().contains("Caption"));
    EXPECT_EQ(program.runtime.exitStatus(), forms::Runtime::kErrorExitStatus);
}

TEST(FillCommand, FloatingPointFaultRaisesBeforeTheCaptionChanges) {
    // A signalling NaN makes the multiplication raise the invalid-operation
    // flag, which numbers in [0, 1) never do.
    ProgramUnderTest program;
    program.runtime.setRandomSource(std::make_unique<ScriptedRandom>(
        std::deque<float>{0.35F, 0.35F, std::numeric_limits<float>::signaling_NaN(), 0.35F}));
    clickControl(program.main(), "Image3");
    EXPECT_EQ(boardDigits(program.main()), QString("33") + QString(25, QLatin1Char('0')));
    ASSERT_EQ(program.errors.size(), 1U);
    EXPECT_EQ(program.runtime.exitStatus(), forms::Runtime::kErrorExitStatus);
}

TEST(FillCommand, StaleFlagsFromOtherCodeDoNotFailAFill) {
    ProgramUnderTest program;
    std::feraiseexcept(FE_INVALID | FE_OVERFLOW | FE_DIVBYZERO);
    clickControl(program.main(), "Image3");
    EXPECT_TRUE(program.errors.empty());
    EXPECT_FALSE(program.runtime.exitStatus());
}

TEST(MainWindow, OnlyThePictureButtonsAndTheMenuAnswerAClick) {
    struct Case {
        QPoint at;
        const char* what;
    };
    const Case cases[] = {
        {{300, 100}, "the chart"},
        {{40, 240}, "a digit cell"},
        {{700, 40}, "Stuff To Try:"},
        {{720, 300}, "the side panel's gradient"},
        {{620, 160}, "the panel just left of Give me 3 numbers"},
        {{845, 380}, "the panel right of Exit Quorlin"},
    };
    ProgramUnderTest program;
    for (const Case& c : cases) {
        clickAt(program.main(), c.at);
        EXPECT_EQ(boardDigits(program.main()), kAllZeros) << c.what;
        EXPECT_EQ(testing_support::loadedNames(program.runtime), std::vector<QString>{"main"})
            << c.what;
    }
    EXPECT_TRUE(program.errors.empty());
    EXPECT_FALSE(program.runtime.exitStatus());
}

// --- UnloadAllForms and the exit command ------------------------------------

namespace {

using testing_support::testWindow;

const forms::FormDesign kNamedMain{testWindow("main"), {}, {}};
const forms::FormDesign kNamedMainInCaps{testWindow("Main"), {}, {}};
const forms::FormDesign kNamedOther{testWindow("other"), {}, {}};
const forms::FormDesign kNamedMainWithBlank{testWindow("main "), {}, {}};
const forms::FormClass kAnotherMain{kNamedMain, {}};
const forms::FormClass kMainInCaps{kNamedMainInCaps, {}};
const forms::FormClass kOther{kNamedOther, {}};
const forms::FormClass kMainWithBlank{kNamedMainWithBlank, {}};

// A program whose loaded windows are main and the given test windows, in
// this order of Forms (main's place given by mainAt).
struct WalkFixture {
    WalkFixture(std::vector<const forms::FormClass*> others, std::size_t mainAt)
        : runtime{&board::mainForm, &kAnotherMain, &kMainInCaps, &kOther, &kMainWithBlank} {
        runtime.setErrorReporter([this](const QString& message) { errors.push_back(message); });
        others.insert(others.begin() + std::ptrdiff_t(mainAt), &board::mainForm);
        for (const forms::FormClass* formClass : others) {
            forms::FormRef form = formClass == &board::mainForm ? runtime.instance(*formClass)
                                                                : runtime.newInstance(*formClass);
            EXPECT_FALSE(form->show().failed());
            kept.push_back(form);
        }
    }
    ~WalkFixture() { testing_support::settle(); }

    forms::Form& main() { return *runtime.instance(board::mainForm); }

    forms::Runtime runtime;
    std::vector<forms::FormRef> kept;
    std::vector<QString> errors;
};

} // namespace

TEST(UnloadAllForms, SparesWindowsByExactName) {
    const std::vector<const forms::FormClass*> others{&kOther, &kAnotherMain, &kMainInCaps,
                                                      &kMainWithBlank, &kOther};
    // Wherever main stands in the walk, unloading the current window skips none.
    for (std::size_t mainAt = 0; mainAt <= others.size(); ++mainAt) {
        WalkFixture fixture(others, mainAt);
        forms::FormRef aForm = fixture.main().shared_from_this();
        board::UnloadAllForms(fixture.main(), aForm);
        EXPECT_EQ(testing_support::loadedNames(fixture.runtime),
                  (std::vector<QString>{"main", "main"}))
            << "main at " << mainAt;
        EXPECT_EQ(aForm.get(), &fixture.main()) << "AForm is never assigned";
        EXPECT_FALSE(fixture.runtime.exitStatus());
    }
}

TEST(UnloadAllForms, AFailingUnloadComesBackAsAnError) {
    WalkFixture fixture({&kOther, &kMainInCaps}, 0);
    int unloads = 0;
    fixture.runtime.setFailureHook([&unloads](forms::Operation operation, const forms::Form*) {
        return operation == forms::Operation::Unload && ++unloads == 2 ? forms::Status{-5}
                                                                       : forms::Status::ok();
    });
    forms::FormRef aForm = fixture.main().shared_from_this();
    EXPECT_THROW(board::UnloadAllForms(fixture.main(), aForm), forms::RuntimeError);
    // The window unloaded before the failure stays unloaded.
    EXPECT_EQ(testing_support::loadedNames(fixture.runtime),
              (std::vector<QString>{"main", "Main"}));
}

TEST(ExitCommand, FailureInUnloadAllFormsLeavesMainLoaded) {
    WalkFixture fixture({&kOther}, 0);
    fixture.runtime.setFailureHook([](forms::Operation operation, const forms::Form*) {
        return operation == forms::Operation::Forms ? forms::Status{-9} : forms::Status::ok();
    });
    clickControl(fixture.main(), "Image4");
    ASSERT_EQ(fixture.errors.size(), 1U);
    EXPECT_TRUE(fixture.main().isLoaded());
    EXPECT_EQ(fixture.runtime.exitStatus(), forms::Runtime::kErrorExitStatus);
}

TEST(ExitCommand, UnloadsOtherWindowsFirstThenMainAndEnds) {
    WalkFixture fixture({&kOther}, 1);
    std::vector<QString> unloaded;
    fixture.runtime.setFailureHook(
        [&unloaded](forms::Operation operation, const forms::Form* form) {
            if (operation == forms::Operation::Unload) {
                unloaded.push_back(form->name().value);
            }
            return forms::Status::ok();
        });
    clickControl(fixture.main(), "Image4");
    EXPECT_EQ(unloaded, (std::vector<QString>{"other", "main"}));
    EXPECT_TRUE(fixture.runtime.forms().value.empty());
    EXPECT_EQ(fixture.runtime.exitStatus(), 0);
    EXPECT_TRUE(fixture.errors.empty());
}

TEST(ExitCommand, AloneEndsTheProgram) {
    ProgramUnderTest program;
    clickControl(program.main(), "Image4");
    EXPECT_EQ(program.runtime.exitStatus(), 0);
    EXPECT_FALSE(program.about()->isLoaded()) << "exit makes no About window";
}

TEST(MainWindow, CloseBoxUnloadsMainAloneAndEnds) {
    ProgramUnderTest program;
    int unloads = 0;
    program.runtime.setFailureHook([&unloads](forms::Operation operation, const forms::Form*) {
        unloads += operation == forms::Operation::Unload ? 1 : 0;
        return forms::Status::ok();
    });
    program.main().window()->close();
    EXPECT_EQ(unloads, 0) << "no program code runs";
    EXPECT_EQ(program.runtime.exitStatus(), 0);
}

TEST(UnloadAllForms, ReadsAFormAnewInEveryPass) {
    // Forms: other, main, Main, other. When the first window is unloaded the
    // caller's reference is pointed at the last one, so from the second pass
    // on the windows named "other" are the ones spared.
    WalkFixture fixture({&kOther, &kMainInCaps, &kOther}, 1);
    forms::FormRef aForm = fixture.main().shared_from_this();
    const forms::FormRef last = fixture.kept.back();
    fixture.runtime.setFailureHook([&aForm, &last](forms::Operation operation, const forms::Form*) {
        if (operation == forms::Operation::Unload && aForm != last) {
            aForm = last;
        }
        return forms::Status::ok();
    });
    board::UnloadAllForms(fixture.main(), aForm);
    EXPECT_EQ(testing_support::loadedNames(fixture.runtime), std::vector<QString>{"other"});
}

TEST(ExitCommand, FailedUnloadOfMainIsARuntimeError) {
    ProgramUnderTest program;
    testing_support::clickMenu(program.main(), "mnuAbout");
    const forms::Form* main = &program.main();
    program.runtime.setFailureHook([main](forms::Operation operation, const forms::Form* form) {
        return operation == forms::Operation::Unload && form == main ? forms::Status{-5}
                                                                     : forms::Status::ok();
    });
    clickControl(program.main(), "Image4");
    ASSERT_EQ(program.errors.size(), 1U);
    EXPECT_FALSE(program.about()->isLoaded()) << "About went first";
    EXPECT_TRUE(program.main().isLoaded());
    EXPECT_EQ(program.runtime.exitStatus(), forms::Runtime::kErrorExitStatus);
}

// --- Clicks that reach a window unloaded since -------------------------------
// Clicks already queued for a window when it is unloaded (a burst of clicks
// on a picture button while its window is being closed) are still delivered
// to it while it waits, hidden, to be deleted. They must run nothing: the
// fill would fail on cells that are gone, the exit would take the About
// window with it, the About command would open a window for a main that
// has closed, and "Close About" would close an About window opened since.

TEST(LateClicks, ReachingAnUnloadedWindowRunNothing) {
    struct Case {
        const char* closed; // the window closed by its close box
        const char* target; // then clicked in that closed window
        std::vector<QString> loadedAfter;
    };
    const Case cases[] = {
        {"main", "Image3", {"about"}},
        {"main", "Image4", {"about"}},
        {"main", "mnuAbout", {"about"}},
        // About is opened again before the late click reaches the old one.
        {"about", "Image2", {"main", "about"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.closed) + " closed, then its " + c.target);
        ProgramUnderTest program;
        testing_support::clickMenu(program.main(), "mnuAbout");
        forms::Form& closed =
            std::string_view(c.closed) == "main" ? program.main() : *program.about();
        const QPointer<forms::FormWindow> old = closed.window();
        old->close();
        if (&closed == program.about().get()) {
            testing_support::deliverClick(*program.main().window(), "mnuAbout");
        }
        const QPointer<forms::FormWindow> about = program.about()->window();
        ASSERT_FALSE(about.isNull());

        // Every handler asks the run time for something first.
        std::vector<forms::Operation> asked;
        program.runtime.setFailureHook([&asked](forms::Operation operation, const forms::Form*) {
            asked.push_back(operation);
            return forms::Status::ok();
        });
        ASSERT_FALSE(old.isNull()) << "the closed window must still await deletion";
        testing_support::deliverClick(*old, c.target);
        testing_support::settle();

        EXPECT_TRUE(asked.empty()) << "a handler ran";
        EXPECT_TRUE(program.errors.empty());
        EXPECT_EQ(testing_support::loadedNames(program.runtime), c.loadedAfter);
        EXPECT_EQ(program.about()->window(), about.data()) << "the About window is the same";
        EXPECT_FALSE(program.runtime.exitStatus());

        // The windows left close as usual, and the program ends well.
        for (const forms::FormRef& form : program.runtime.forms().value) {
            form->window()->close();
        }
        EXPECT_EQ(program.runtime.exitStatus(), 0);
    }
}

// --- The captions of both windows --------------------------------------------

namespace {

// The pixels that the controls behind a control show, as if it were not there.
QImage behind(const forms::FormWindow& window, const forms::Control& control) {
    QImage image(window.clientArea().size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const auto& controls = window.controls();
    for (auto it = controls.rbegin(); it != controls.rend() && it->get() != &control; ++it) {
        (*it)->paint(painter);
    }
    return image;
}

// The rows of a box where a caption shows, as runs of rows that hold a pixel
// off the pictures behind, each run from its first to its last row. The
// captions leave a blank row between their lines, so each line is one run.
using Rows = std::pair<int, int>;

std::vector<Rows> inkedRows(const QImage& shown, const QImage& pictures, const QRect& box) {
    std::vector<Rows> runs;
    bool inRun = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        bool inked = false;
        for (int x = box.left(); x <= box.right() && !inked; ++x) {
            inked = testing_support::channelDistance(shown.pixel(x, y), pictures.pixel(x, y)) > 2;
        }
        if (inked && inRun) {
            runs.back().second = y;
        } else if (inked) {
            runs.emplace_back(y, y);
        }
        inRun = inked;
    }
    return runs;
}

std::string describe(const std::vector<Rows>& runs) {
    std::string text;
    for (const Rows& rows : runs) {
        text += (text.empty() ? "rows " : ", ") + std::to_string(rows.first) + "-" +
                std::to_string(rows.second);
    }
    return text.empty() ? "no rows" : text;
}

} // namespace

TEST(Captions, EveryLabelOfBothWindowsShowsItsRecord) {
    struct Expected {
        const forms::FormClass* window;
        int first; // Label numbers, first to last
        int last;
        const char* caption;
        forms::Rgb foreColor;
        int size; // ten-thousandths of a point
        int pixelSize;
    };
    const Expected expected[] = {
        {&board::mainForm, 1, 1, "Stuff To Try:", 0xFFFFFF, 120000, 16},
        {&board::mainForm, 2, 10, "0", 0xFFFFFF, 277500, 37},  // top digit row
        {&board::mainForm, 11, 19, "0", 0xFFFF00, 277500, 37}, // middle digit row
        {&board::mainForm, 20, 28, "0", 0x00FF00, 277500, 37}, // bottom digit row
        {&about::aboutForm, 1, 1, "Quorlin 1.0", 0xFFFFFF, 120000, 16},
        {&about::aboutForm, 2, 2, "This program is free to use.", 0xFFFFFF, 120000, 16},
        {&about::aboutForm, 3, 3,
         "More classroom tools and resources are at www.example.org/quorlin", 0xFFFFFF, 120000, 16},
    };
    ProgramUnderTest program;
    testing_support::clickMenu(program.main(), "mnuAbout");
    std::size_t labels = 0;
    for (const Expected& e : expected) {
        forms::Form& form = *program.runtime.instance(*e.window);
        ASSERT_TRUE(form.isLoaded());
        const QImage shown = testing_support::grabClient(form);
        for (int n = e.first; n <= e.last; ++n) {
            const std::string name = "Label" + std::to_string(n);
            SCOPED_TRACE(std::string(e.window->design.window.name) + "." + name);
            const auto record =
                std::ranges::find(e.window->design.controls, name, &forms::ControlRecord::name);
            ASSERT_NE(record, e.window->design.controls.end());
            const auto& label = std::get<forms::LabelRecord>(record->kind);
            EXPECT_EQ(label.caption, e.caption);
            EXPECT_EQ(label.foreColor, e.foreColor);
            EXPECT_EQ(label.backStyle, forms::BackStyle::Transparent);
            EXPECT_EQ(label.font.face, "Arial");
            EXPECT_EQ(label.font.size, e.size);
            EXPECT_EQ(label.font.weight, 700);
            EXPECT_FALSE(label.font.italic || label.font.underline || label.font.strikeout);
            EXPECT_EQ(label.font.charset, 0);
            ++labels;

            // As the window shows it: solid strokes of its colour, in bold at
            // its size, over the picture behind, which shows in the corner.
            const forms::Label& shownLabel = form.label(name);
            EXPECT_EQ(shownLabel.font().pixelSize(), e.pixelSize);
            EXPECT_TRUE(shownLabel.font().bold());
            const QRect box = shownLabel.box() & shown.rect();
            int solid = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    solid += (shown.pixel(x, y) & 0xFFFFFFU) == e.foreColor ? 1 : 0;
                }
            }
            EXPECT_GE(solid, 10) << "too few pixels of the caption's colour";
            const QImage pictures = behind(*form.window(), shownLabel);
            EXPECT_EQ(shown.pixel(box.topLeft()), pictures.pixel(box.topLeft()))
                << "the back of the caption is not transparent";

            // Line by line from the top of the box: the first line stands on
            // the baseline the font's ascent below the top, each further line
            // on one the font's height below the line before. Around its
            // baseline a line shows from the top to the bottom of its glyphs,
            // cut off at the box.
            const QFontMetrics metrics(shownLabel.font());
            std::vector<Rows> expectedRows;
            int baseline = box.top() + metrics.ascent();
            for (const QString& line : shownLabel.lines()) {
                const QRect glyphs = metrics.tightBoundingRect(line);
                expectedRows.emplace_back(std::max(baseline + glyphs.top(), box.top()),
                                          std::min(baseline + glyphs.bottom(), box.bottom()));
                baseline += metrics.height();
            }
            const std::vector<Rows> foundRows = inkedRows(shown, pictures, box);
            const bool near =
                foundRows.size() == expectedRows.size() &&
                std::ranges::equal(foundRows, expectedRows, [](const Rows& found, const Rows& at) {
                    return std::abs(found.first - at.first) <= 1 &&
                           std::abs(found.second - at.second) <= 1;
                });
            EXPECT_TRUE(near) << shownLabel.lines().size() << " lines " << metrics.height()
                              << " px apart, shown on " << describe(foundRows) << ", expected on "
                              << describe(expectedRows);
        }
    }
    // Every label of both designs is in the table.
    const auto countLabels = [](const forms::FormDesign& design) {
        return std::ranges::count_if(design.controls, [](const forms::ControlRecord& control) {
            return std::holds_alternative<forms::LabelRecord>(control.kind);
        });
    };
    EXPECT_EQ(labels,
              std::size_t(countLabels(board::mainDesign) + countLabels(about::aboutDesign)));
}
