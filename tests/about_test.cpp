// The About window: its design, its texts, and its lifetime beside main.

#include "about/about_form.h"
#include "board/main_form.h"
#include "forms/client_area.h"
#include "forms/form_window.h"
#include "forms/label.h"
#include "support/colours.h"
#include "support/window_testing.h"

#include <QFontMetrics>
#include <QScreen>
#include <gtest/gtest.h>

using testing_support::boardDigits;
using testing_support::channelDistance;
using testing_support::clickAt;
using testing_support::clickControl;
using testing_support::clickMenu;
using testing_support::grabClient;
using testing_support::loadedNames;
using testing_support::ProgramUnderTest;
using testing_support::settle;

// The expected table follows the order the design stores its controls, so the loop checks order as
// well as names and boxes; Image1, whose box starts at x = -8, comes last.
TEST(AboutDesign, WindowRecordAndControls) {
    const forms::WindowRecord& window = about::aboutDesign.window;
    EXPECT_EQ(window.name, "about");
    EXPECT_EQ(window.caption, "About Quorlin");
    EXPECT_FALSE(window.minButton);
    EXPECT_FALSE(window.maxButton);
    EXPECT_TRUE(about::aboutDesign.menu.empty());

    struct Expected {
        std::string_view name;
        QRect box;
    };
    const Expected expected[] = {
        {"Image2", {8, 152, 265, 40}}, {"Label3", {8, 88, 273, 57}},  {"Label2", {40, 48, 209, 25}},
        {"Label1", {40, 16, 209, 25}}, {"Image1", {-8, 0, 623, 464}},
    };
    // ASSERT rather than EXPECT, so that a count mismatch stops the test before the loop indexes
    // past the end of either array.
    ASSERT_EQ(about::aboutDesign.controls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(about::aboutDesign.controls[i].name, expected[i].name);
        EXPECT_EQ(forms::pixelBox(about::aboutDesign.controls[i].box), expected[i].box)
            << expected[i].name;
    }
}

TEST(AboutWindow, TextsStandOnTheirLines) {
    ProgramUnderTest program;
    clickMenu(program.main(), "mnuAbout");
    forms::Form& about = *program.about();
    ASSERT_TRUE(about.isLoaded());
    // The client area is 284 by 203 pixels, which makes (283, 202) its last pixel, the one the
    // gradient test samples.
    EXPECT_EQ(about.window()->clientArea().size(), QSize(284, 203));

    EXPECT_EQ(about.label("Label1").lines(), QStringList{"Quorlin 1.0"});
    EXPECT_EQ(about.label("Label2").lines(), QStringList{"This program is free to use."});
    const forms::Label& more = about.label("Label3");
    ASSERT_EQ(more.lines().size(), 3);
    EXPECT_EQ(more.lines()[0], "More classroom tools and");
    EXPECT_EQ(more.lines()[1], "resources are at");

    // The web address: one word that does not fit after "resources are at "
    // and fits its own line whole.
    const QString address = more.lines()[2];
    // With no space, the word-wrapping cannot split the third line, so it must be the whole word.
    EXPECT_FALSE(address.contains(QLatin1Char(' ')));
    const QFontMetrics metrics(more.font());
    EXPECT_GT(metrics.horizontalAdvance(address), 146);
    // 273 is the width of Label3's box in the design table, so the word fits a line of its own.
    EXPECT_LE(metrics.horizontalAdvance(address), 273);

    // Each line fits its box, and all three lines fit the box's height.
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const forms::Label& label = about.label(name);
        for (const QString& line : label.lines()) {
            EXPECT_LE(metrics.horizontalAdvance(line), label.box().width()) << line.toStdString();
        }
        // The one font's metrics are used for all three labels. For Label3, three lines in its
        // 57-pixel box allow a font height of at most 19 pixels.
        EXPECT_LE(label.lines().size() * metrics.height(), label.box().height()) << name;
    }
}

TEST(AboutWindow, ShowsTheUpperLeftOfTheGradient) {
    ProgramUnderTest program;
    clickMenu(program.main(), "mnuAbout");
    // The About client shows part of the radial gradient. (283, 202) lies nearest its centre at
    // (311, 231), which is why that corner expects the lightest colour and (0, 0) expects one
    // close to the outer #0000C0.
    const QImage client = grabClient(*program.about());
    struct Corner {
        QPoint at;
        QRgb color;
    };
    const Corner corners[] = {
        {{0, 0}, 0x0104C1}, {{283, 0}, 0x2959D6}, {{0, 202}, 0x1630CC}, {{283, 202}, 0x5ECAF2}};
    for (const Corner& corner : corners) {
        // A distance of 1 per channel leaves room for rounding between the expected and the drawn
        // colour.
        EXPECT_LE(channelDistance(client.pixel(corner.at), corner.color), 1)
            << corner.at.x() << "," << corner.at.y();
    }
}

// --- Lifetimes ---------------------------------------------------------------

namespace {

// About is main's menu item, CloseAbout is About's Image2 picture button, Exit and Fill are main's
// Image4 and Image3, and the two CloseBox steps close a window as its close box does.
enum class Step { About, CloseAbout, AboutCloseBox, MainCloseBox, Exit, Fill };

struct Sequence {
    const char* name;
    std::vector<Step> steps;
    std::vector<QString> loaded; // afterwards, in the order of Forms
    // Left empty when the program has not ended; 0 when it ended without error.
    std::optional<int> exitStatus;
};

// The shared About instance is looked up on every step, so a step acts on whichever window is
// current. settle() follows each step, so the next step starts from this step's outcome.
void perform(ProgramUnderTest& program, Step step) {
    forms::Form& main = program.main();
    forms::FormRef about = program.about();
    switch (step) {
    case Step::About:
        clickMenu(main, "mnuAbout");
        break;
    case Step::CloseAbout:
        clickControl(*about, "Image2");
        break;
    case Step::AboutCloseBox:
        // Dereferences About's window, so the sequences use this step only while About is open.
        about->window()->close();
        break;
    case Step::MainCloseBox:
        main.window()->close();
        break;
    case Step::Exit:
        clickControl(main, "Image4");
        break;
    case Step::Fill:
        clickControl(main, "Image3");
        break;
    }
    settle();
}

} // namespace

// Each sequence gets a fresh program. For example, "main closed first" leaves only about loaded
// with no exit status, and closing About afterwards ends the program with status 0.
TEST(AboutLifetime, ClickSequences) {
    using enum Step;
    const Sequence sequences[] = {
        {"about three times", {About, About, About}, {"main", "about"}, {}},
        {"close command", {Fill, About, CloseAbout}, {"main"}, {}},
        {"close box", {Fill, About, AboutCloseBox}, {"main"}, {}},
        {"reopen", {About, CloseAbout, About}, {"main", "about"}, {}},
        {"exit with About open", {About, Exit}, {}, 0},
        {"exit after About closed", {About, CloseAbout, Exit}, {}, 0},
        {"exit after reopen", {About, AboutCloseBox, About, Exit}, {}, 0},
        {"main closed first", {About, MainCloseBox}, {"about"}, {}},
        {"main closed, then close command", {About, MainCloseBox, CloseAbout}, {}, 0},
        {"main closed, then About's close box", {About, MainCloseBox, AboutCloseBox}, {}, 0},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        ProgramUnderTest program;
        QString digits;
        for (const Step step : sequence.steps) {
            perform(program, step);
            // Digits are read only while main is loaded, because boardDigits reads main's labels.
            if (program.main().isLoaded()) {
                if (step == Step::Fill) {
                    digits = boardDigits(program.main());
                } else if (!digits.isEmpty()) {
                    EXPECT_EQ(boardDigits(program.main()), digits) << "only fills change digits";
                }
            }
        }
        EXPECT_EQ(loadedNames(program.runtime), sequence.loaded);
        EXPECT_EQ(program.runtime.exitStatus(), sequence.exitStatus);
        EXPECT_TRUE(program.errors.empty());
    }
}

// A second menu click on an open About must neither reload the window nor move it back to the
// centre.
TEST(AboutLifetime, SecondAboutKeepsTheWindowWhereItIs) {
    ProgramUnderTest program;
    clickMenu(program.main(), "mnuAbout");
    forms::FormWindow* window = program.about()->window();
    window->move(window->pos() + QPoint(-50, 40));
    const QPoint moved = window->pos();
    clickMenu(program.main(), "mnuAbout");
    EXPECT_EQ(program.about()->window(), window) << "no reload";
    EXPECT_EQ(window->pos(), moved);
}

TEST(AboutLifetime, ReopenedWindowIsFreshAndCentred) {
    ProgramUnderTest program;
    clickMenu(program.main(), "mnuAbout");
    forms::FormRef instance = program.about();
    // The QPointer turns null when the window is deleted. That shows Image2 destroys the window
    // while the FormRef keeps the instance alive.
    QPointer<forms::FormWindow> first = instance->window();
    first->move(5, 5);
    clickControl(*instance, "Image2");
    EXPECT_TRUE(first.isNull()) << "the window is destroyed";
    EXPECT_EQ(program.about(), instance) << "the shared instance is kept";

    clickMenu(program.main(), "mnuAbout");
    forms::FormWindow& second = *program.about()->window();
    // The reopened window is centred again on the screen's available area, not left at (5, 5).
    EXPECT_EQ(second.frameGeometry().center(), second.screen()->availableGeometry().center());
}

TEST(AboutLifetime, OnlyCloseAboutAnswersAClick) {
    ProgramUnderTest program;
    clickMenu(program.main(), "mnuAbout");
    forms::Form& about = *program.about();
    // Each point lies outside Image2's box (8, 152, 265, 40). For example, x = 278 is right of its
    // last column 272, and y = 196 is below its last row 191. The points land on the labels, on
    // Image1 alone, or just beside the button.
    for (const QPoint at : {QPoint(50, 24), QPoint(100, 56), QPoint(30, 130), QPoint(3, 3),
                            QPoint(278, 170), QPoint(140, 196)}) {
        clickAt(about, at);
        EXPECT_TRUE(about.isLoaded()) << at.x() << "," << at.y();
    }
    EXPECT_FALSE(about.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about.window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    // With no parent, About is not owned by main, and so it can stay loaded after main closes.
    EXPECT_EQ(about.window()->parentWidget(), nullptr) << "no owning window";
}

TEST(AboutLifetime, FailedShowIsARuntimeError) {
    ProgramUnderTest program;
    // Only Show fails, with status -3. The single reported error names the operation, and the
    // program ends with the error status.
    program.runtime.setFailureHook([](forms::Operation operation, const forms::Form*) {
        return operation == forms::Operation::Show ? forms::Status{-3} : forms::Status::ok();
    });
    clickMenu(program.main(), "mnuAbout");
    ASSERT_EQ(program.errors.size(), 1U);
    EXPECT_TRUE(program.errors.front().contains("Show"));
    EXPECT_EQ(program.runtime.exitStatus(), forms::Runtime::kErrorExitStatus);
}

TEST(AboutLifetime, CloseCommandUnloadsThroughTheSharedInstance) {
    ProgramUnderTest program;
    clickMenu(program.main(), "mnuAbout");
    const forms::Form* unloaded = nullptr;
    // This hook only records which form Unload reaches; it fails nothing.
    program.runtime.setFailureHook(
        [&unloaded](forms::Operation operation, const forms::Form* form) {
            if (operation == forms::Operation::Unload) {
                unloaded = form;
            }
            return forms::Status::ok();
        });
    // Hand the close command another instance as its window: it still
    // unloads the shared one.
    forms::FormRef stranger = program.runtime.newInstance(about::aboutForm);
    about::closeCommand(*stranger);
    EXPECT_EQ(unloaded, program.about().get());
    EXPECT_FALSE(program.about()->isLoaded());
}

TEST(AboutLifetime, FailedUnloadInTheCloseCommandIsARuntimeError) {
    ProgramUnderTest program;
    clickMenu(program.main(), "mnuAbout");
    // Only Unload fails, with status -4. About stays loaded, one error names Unload, and the
    // program ends with the error status.
    program.runtime.setFailureHook([](forms::Operation operation, const forms::Form*) {
        return operation == forms::Operation::Unload ? forms::Status{-4} : forms::Status::ok();
    });
    clickControl(*program.about(), "Image2");
    ASSERT_EQ(program.errors.size(), 1U);
    EXPECT_TRUE(program.errors.front().contains("Unload"));
    EXPECT_TRUE(program.about()->isLoaded());
    EXPECT_EQ(program.runtime.exitStatus(), forms::Runtime::kErrorExitStatus);
}
