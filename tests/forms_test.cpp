// The forms run time: windows from designs, painting and clicks, Forms,
// Show and Unload, the close box, the end of the program and the run-time
// error.

#include "forms/client_area.h"
#include "forms/conversions.h"
#include "forms/fonts.h"
#include "forms/form_window.h"
#include "forms/label.h"
#include "forms/random_source.h"
#include "support/window_testing.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using testing_support::clickAt;
using testing_support::loadedNames;
using testing_support::settle;

namespace {

// --- A small program of test windows -------------------------------------

// A picture of one colour, as a design names it: by a function.
template <int width, int height, QRgb color> const QImage& flatPicture() {
    // The image is built once, on the first call, by the lambda run in place; each width, height
    // and colour makes its own instantiation and so its own static image, and the returned
    // reference stays valid for the rest of the run.
    static const QImage picture = [] {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }();
    return picture;
}

// The designs name pictures by these function pointers: a 40 by 40 red square and a 100 by 60 blue
// block.
constexpr forms::PictureSource redPicture = &flatPicture<40, 40, qRgb(255, 0, 0)>;
constexpr forms::PictureSource bluePicture = &flatPicture<100, 60, qRgb(0, 0, 255)>;

// What the handlers did, for the tests to look at.
struct Journal {
    // Raised by countClick, so a test can tell whether a bound handler ran and how often.
    int clicks = 0;
    // Set only by unloadSelfAndGoOn, to show that code after an Unload inside a handler still runs
    // on a form that now reports itself unloaded.
    bool stillRanAfterUnload = false;
};
// Shared by every test; the TestProgram constructor clears it, so a test that builds several
// programs starts each one from zero.
Journal journal;

void countClick(forms::Form&) {
    ++journal.clicks;
}

// Unloads the form whose control was clicked, from inside that control's handler, then records the
// form's state afterwards.
void unloadSelfAndGoOn(forms::Form& form) {
    forms::check(form.unload(), "test", "Unload");
    journal.stillRanAfterUnload = !form.isLoaded();
}

// Raises status -42 under the name "Something"; the RuntimeError test looks for that name in the
// reported message and for the error exit status.
void failingHandler(forms::Form&) {
    forms::raise(forms::Status{-42}, "test", "Something");
}

// The bold Arial record shared by the caption below and the Label tests.
constexpr forms::FontRecord kText{.face = "Arial", .size = 120000, .weight = 700};

// Front to back: a caption over the red picture, the red picture (bound)
// over the blue one (bound to a failing handler).
constexpr forms::ControlRecord kControls[] = {
    {"Caption",
     {150, 150, 450, 300},
     forms::LabelRecord{"Hi", 0xFFFFFF, forms::BackStyle::Transparent, kText}},
    {"Red", {150, 150, 600, 600}, forms::ImageRecord{redPicture, false}},
    {"Blue", {0, 0, 1500, 900}, forms::ImageRecord{bluePicture, false}},
};
// A single entry with no children; FollowsItsWindowRecord expects exactly one menu bar action with
// no drop-down.
constexpr forms::MenuRecord kMenu[] = {{"mnuCount", "Count"}};

// Expected by FollowsItsWindowRecord to have a minimize box and a menu bar, both of which the
// second design lacks.
const forms::FormDesign kFirstDesign{testing_support::testWindow("first", true), kControls, kMenu};
// Bindings name controls and menu entries by string; a name with no match makes the Runtime
// constructor throw std::logic_error.
constexpr forms::ClickBinding kFirstClicks[] = {
    {"Red", &countClick}, {"Blue", &failingHandler}, {"mnuCount", &countClick}};
const forms::FormClass kFirst{kFirstDesign, kFirstClicks};

// Shares the controls but has no menu, and only Red is bound, so clicking Red unloads this form
// from its own handler.
const forms::FormDesign kSecondDesign{testing_support::testWindow("second", false), kControls, {}};
constexpr forms::ClickBinding kSecondClicks[] = {{"Red", &unloadSelfAndGoOn}};
const forms::FormClass kSecond{kSecondDesign, kSecondClicks};

// Constructs in order: clear the journal, hook the error reporter, start, then settle so the
// starting window is up before a test clicks or grabs it.
struct TestProgram {
    TestProgram()
        : runtime{&kFirst, &kSecond} {
        journal = {};
        // The reporter captures this, so every run-time error message lands in this object's
        // errors vector; set before start so nothing raised during start is missed.
        runtime.setErrorReporter([this](const QString& message) { errors.push_back(message); });
        runtime.start();
        settle();
    }
    // Settling on teardown lets deferred window deletions run before the next test counts
    // top-level windows.
    ~TestProgram() { settle(); }

    forms::Form& first() { return *runtime.instance(kFirst); }
    forms::Form& second() { return *runtime.instance(kSecond); }

    forms::Runtime runtime;
    std::vector<QString> errors;
};

} // namespace

// --- Windows built from designs -------------------------------------------

TEST(FormWindow, FollowsItsWindowRecord) {
    TestProgram program;
    forms::FormWindow& first = *program.first().window();
    // The title and client size come from testWindow's record, which the checks here expect to be
    // 100 by 60 pixels.
    EXPECT_EQ(first.windowTitle(), "Test");
    EXPECT_EQ(first.clientArea().size(), QSize(100, 60));
    // Equal minimum and maximum sizes make the frame fixed.
    EXPECT_EQ(first.minimumSize(), first.maximumSize()) << "the border must not resize";
    EXPECT_TRUE(first.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(first.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(first.windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_NE(first.menuBar(), nullptr);
    EXPECT_EQ(first.menuBar()->actions().size(), 1);
    EXPECT_EQ(first.menuBar()->actions().front()->menu(), nullptr) << "no drop-down";

    // The second form is not shown at start, so it has to be shown before its window can be
    // checked.
    ASSERT_FALSE(program.second().show().failed());
    forms::FormWindow& second = *program.second().window();
    EXPECT_FALSE(second.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(second.menuBar(), nullptr);
    // A newly loaded window is centred on the screen's available area, not its full geometry.
    EXPECT_EQ(second.frameGeometry().center(), second.screen()->availableGeometry().center());
}

TEST(FormWindow, BindingToAMissingControlFailsAtStart) {
    constexpr forms::ClickBinding kTypo[] = {{"Image99", &countClick}};
    const forms::FormClass typo{kFirstDesign, kTypo};
    // Construction alone is enough to throw; no window is ever shown.
    EXPECT_THROW(forms::Runtime({&typo}), std::logic_error);
}

TEST(ClientArea, PaintsBackToFront) {
    TestProgram program;
    const QImage client = testing_support::grabClient(program.first());
    // The click and paint points read the records at 15 units per pixel: blue fills all 100 by 60,
    // red covers 10 to 50 both ways, the caption 10 to 40 across and 10 to 30 down.
    EXPECT_EQ(client.pixel(5, 5), qRgb(0, 0, 255)) << "blue where only the back picture lies";
    EXPECT_EQ(client.pixel(45, 45), qRgb(255, 0, 0)) << "red in front of blue";
    // The transparent caption leaves red around its strokes but draws white.
    bool white = false;
    // This 20 by 20 search lies inside both the caption and the red picture, so any white pixel
    // must come from the caption's text.
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 30; ++x) {
            white = white || client.pixel(x, y) == qRgb(255, 255, 255);
        }
    }
    EXPECT_TRUE(white);
    // At (38,38) red shows, because the caption's box ends at y 30.
    EXPECT_EQ(client.pixel(38, 38), qRgb(255, 0, 0));
}

TEST(ClientArea, ClickGoesToTheFrontMostControl) {
    struct Case {
        QPoint at;
        int clicks;
        const char* why;
    };
    const Case cases[] = {
        {{45, 45}, 1, "the red picture's own pixels run its handler"},
        {{12, 12}, 0, "the caption in front of the red picture takes the click and has no handler"},
    };
    // A fresh program for each case, since the journal is only cleared by the TestProgram
    // constructor.
    for (const Case& c : cases) {
        TestProgram program;
        clickAt(program.first(), c.at);
        EXPECT_EQ(journal.clicks, c.clicks) << c.why;
        EXPECT_TRUE(program.errors.empty());
    }
}

TEST(ClientArea, PressAndReleaseMustMeetOnOneControl) {
    TestProgram program;
    QWidget& client = program.first().window()->clientArea();
    QTest::mousePress(&client, Qt::LeftButton, Qt::NoModifier, QPoint(45, 45));
    // The press lands on red at (45,45) and the release on blue at (90,50); since press and
    // release must meet on one control, neither handler runs.
    QTest::mouseRelease(&client, Qt::LeftButton, Qt::NoModifier, QPoint(90, 50));
    EXPECT_EQ(journal.clicks, 0);
}

TEST(MenuBar, EntryRaisesItsClick) {
    TestProgram program;
    testing_support::clickMenu(program.first(), "mnuCount");
    EXPECT_EQ(journal.clicks, 1);
}

// --- Text controls ---------------------------------------------------------

TEST(Label, BreaksAtSpacesWhereTheBoxIsTooNarrow) {
    const QFont font = forms::controlFont(kText);
    struct Case {
        const char* text;
        int width;
        QStringList lines;
    };
    const Case cases[] = {
        {"This program is free to use.", 209, {"This program is free to use."}},
        {"More classroom tools and resources are at",
         273,
         {"More classroom tools and", "resources are at"}},
        {"Stuff To Try:", 105, {"Stuff To Try:"}},
        {"Stuff To Try:", 60, {"Stuff To", "Try:"}},
        {"unbreakable", 10, {"unbreakable"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forms::breakIntoLines(c.text, font, c.width), c.lines) << c.text;
    }
}

TEST(Label, CaptionsTakeTheirWholePixelWidths) {
    // With full hinting and no kerning the embedded face gives the same
    // widths as the face the layouts were made for.
    const QFontMetrics metrics(forms::controlFont(kText));
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {
        {"This program is free to use.", 207},
        {"More classroom tools and resources", 278},
        {"More classroom tools and", 197},
        {"resources are at", 123},
        {"Stuff To Try:", 95},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(metrics.horizontalAdvance(c.text), c.width) << c.text;
    }
    // A second record to check the pixel size and digit advance of a larger bold face.
    const QFont digits = forms::controlFont({.face = "Arial", .size = 277500, .weight = 700});
    EXPECT_EQ(digits.pixelSize(), 37);
    EXPECT_EQ(QFontMetrics(digits).horizontalAdvance(QStringLiteral("0")), 21);
}

// --- Show, Unload, the close box and the end of the program ---------------

TEST(Lifetime, ShowNeverMakesASecondWindow) {
    TestProgram program;
    ASSERT_FALSE(program.second().show().failed());
    forms::FormWindow* window = program.second().window();
    window->move(window->pos() + QPoint(37, 23));
    const QPoint moved = window->pos();
    // The desktop may minimize a window that has no minimize box.
    window->setWindowState(Qt::WindowMinimized);
    ASSERT_FALSE(program.second().show().failed());
    EXPECT_EQ(program.second().window(), window);
    EXPECT_EQ(window->pos(), moved) << "a shown window keeps its place";
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized) << "Show brings it back";
    EXPECT_EQ(loadedNames(program.runtime), (std::vector<QString>{"first", "second"}));
}

TEST(Lifetime, ShowAfterUnloadLoadsAFreshCentredWindow) {
    TestProgram program;
    ASSERT_FALSE(program.second().show().failed());
    // A QPointer nulls itself when the window is deleted, so the deferred destruction can be
    // observed after settle.
    QPointer<forms::FormWindow> old = program.second().window();
    old->move(3, 3);
    ASSERT_FALSE(program.second().unload().failed());
    settle();
    EXPECT_TRUE(old.isNull()) << "unload destroys the window";
    ASSERT_FALSE(program.second().show().failed());
    forms::FormWindow& fresh = *program.second().window();
    // Centred again even though the old window had been moved to (3,3): after Unload, Show builds
    // a new window instead of reusing the old one's place.
    EXPECT_EQ(fresh.frameGeometry().center(), fresh.screen()->availableGeometry().center());
}

TEST(Lifetime, HandlerMayUnloadItsOwnWindowAndGoOn) {
    TestProgram program;
    ASSERT_FALSE(program.second().show().failed());
    clickAt(program.second(), {45, 45});
    EXPECT_TRUE(journal.stillRanAfterUnload);
    EXPECT_EQ(loadedNames(program.runtime), std::vector<QString>{"first"});
    EXPECT_FALSE(program.runtime.exitStatus());
    EXPECT_TRUE(program.errors.empty());
}

TEST(Lifetime, CloseBoxUnloadsThatWindowAlone) {
    TestProgram program;
    ASSERT_FALSE(program.second().show().failed());
    program.first().window()->close();
    settle();
    EXPECT_EQ(loadedNames(program.runtime), std::vector<QString>{"second"});
    EXPECT_EQ(journal.clicks, 0);
    EXPECT_FALSE(program.runtime.exitStatus()) << "a window is still loaded";
    program.second().window()->close();
    settle();
    EXPECT_EQ(program.runtime.exitStatus(), 0);
}

TEST(Lifetime, LateCloseOfAnUnloadedWindowUnloadsNothing) {
    // A close request still queued for a window when it is unloaded reaches
    // it while it waits to be deleted; by then a fresh window may stand in
    // its place.
    TestProgram program;
    ASSERT_FALSE(program.second().show().failed());
    const QPointer<forms::FormWindow> old = program.second().window();
    // No settle after Unload, so the old window is still waiting for deletion when the fresh one
    // appears; sendEvent then delivers the close at once.
    ASSERT_FALSE(program.second().unload().failed());
    ASSERT_FALSE(program.second().show().failed());
    forms::FormWindow* const fresh = program.second().window();
    ASSERT_FALSE(old.isNull());
    QCloseEvent lateClose;
    QCoreApplication::sendEvent(old.data(), &lateClose);
    settle();
    EXPECT_EQ(program.second().window(), fresh);
    EXPECT_EQ(loadedNames(program.runtime), (std::vector<QString>{"first", "second"}));
    EXPECT_FALSE(program.runtime.exitStatus());
}

TEST(Lifetime, LateEventsOfAWindowWhoseFormIsGoneRunNothing) {
    // A further instance, unloaded and then let go, is freed while its
    // window still waits to be deleted; clicks and a close queued for that
    // window must not reach the freed form.
    TestProgram program;
    // This reference is the only holder of the extra instance; resetting it with no settle frees
    // the form while its window still exists.
    forms::FormRef instance = program.runtime.newInstance(kFirst);
    ASSERT_FALSE(instance->show().failed());
    const QPointer<forms::FormWindow> old = instance->window();
    ASSERT_FALSE(instance->unload().failed());
    instance.reset();
    ASSERT_FALSE(old.isNull());
    testing_support::deliverClick(*old, "Red");
    testing_support::deliverClick(*old, "mnuCount");
    QCloseEvent lateClose;
    QCoreApplication::sendEvent(old.data(), &lateClose);
    settle();
    EXPECT_EQ(journal.clicks, 0);
    EXPECT_TRUE(program.errors.empty());
    EXPECT_EQ(loadedNames(program.runtime), std::vector<QString>{"first"});
    EXPECT_FALSE(program.runtime.exitStatus());
}

TEST(Lifetime, LastUnloadInAHandlerEndsTheProgramWhenItReturns) {
    TestProgram program;
    // The exit status is set as soon as the only window closes, with no settle in between.
    program.first().window()->close();
    EXPECT_EQ(program.runtime.exitStatus(), 0) << "closing the only window ends the program";

    TestProgram other;
    ASSERT_FALSE(other.second().show().failed());
    other.first().window()->close();
    // The first window is already closed here, so the second's self-unload leaves nothing loaded
    // and the program ends once the handler returns.
    clickAt(other.second(), {45, 45}); // unloads itself from its own handler
    EXPECT_EQ(other.runtime.exitStatus(), 0);
}

TEST(RuntimeError, LeavingAHandlerIsReportedAndEndsTheProgram) {
    TestProgram program;
    // (90,50) lies only on the blue picture, outside red's 10 to 50 span.
    clickAt(program.first(), {90, 50}); // the blue picture's handler fails
    ASSERT_EQ(program.errors.size(), 1U);
    EXPECT_TRUE(program.errors.front().contains("Something"))
        << program.errors.front().toStdString();
    EXPECT_EQ(program.runtime.exitStatus(), forms::Runtime::kErrorExitStatus);
    EXPECT_NE(forms::Runtime::kErrorExitStatus, 0);

    // Red's own pixels, which would normally count a click.
    clickAt(program.first(), {45, 45});
    EXPECT_EQ(journal.clicks, 0) << "nothing runs once the program has ended";
}

// --- The random source and conversions -------------------------------------

TEST(RandomSource, TakesTheTop24BitsAsAFloatBelowOne) {
    // The value is the top 24 bits divided by 2 to the 24th: 0x80000000 gives 2^23 / 2^24 = 0.5,
    // and all ones gives (2^24 - 1) / 2^24, the largest float below one.
    EXPECT_EQ(forms::unitFloatFrom32Bits(0), 0.0F);
    EXPECT_EQ(forms::unitFloatFrom32Bits(0xFFU), 0.0F) << "the low 8 bits do not count";
    EXPECT_EQ(forms::unitFloatFrom32Bits(0xFFFFFFFFU), std::nextafter(1.0F, 0.0F));
    EXPECT_EQ(forms::unitFloatFrom32Bits(0x80000000U), 0.5F);
}

TEST(RandomSource, EveryRunStartsFromTheSameState) {
    // Two separate sources must agree draw for draw, which is what lets the other tests predict
    // the digits a fill shows.
    forms::PinnedRandomSource a;
    forms::PinnedRandomSource b;
    for (int i = 0; i < 1000; ++i) {
        const float r = a.next();
        ASSERT_EQ(r, b.next());
        ASSERT_GE(r, 0.0F);
        ASSERT_LT(r, 1.0F);
    }
}

TEST(Conversions, NumberToTextAndTruncation) {
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_EQ(forms::numberToText(float(digit)), QString::number(digit));
    }
    EXPECT_EQ(forms::numberToText(0.5F), "0.5");
    // Negative zero keeps its sign in the text, and truncation of -2.5 goes toward zero to -2, not
    // down to -3.
    EXPECT_EQ(forms::numberToText(-0.0F), "-0");
    EXPECT_EQ(forms::truncateTowardZero(8.9999999), 8.0);
    EXPECT_EQ(forms::truncateTowardZero(-2.5), -2.0);
}
