// A long session in one program: the About window opened and closed a
// thousand times and a thousand fills. Every cycle must leave exactly what it
// found, and in the sanitizer build the leak checker must find nothing.

#include "forms/form_window.h"
#include "forms/label.h"
#include "forms/random_source.h"
#include "support/window_testing.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QUORLIN_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORLIN_LEAK_CHECK 1
#endif
#endif
#if defined(QUORLIN_LEAK_CHECK)
#include <sanitizer/lsan_interface.h>
#endif

using testing_support::clickControl;
using testing_support::clickMenu;
using testing_support::loadedNames;
using testing_support::ProgramUnderTest;
using testing_support::settle;

namespace {

constexpr int kCycles = 1000;

int liveFormWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<forms::FormWindow*>(widget) != nullptr ? 1 : 0;
    }
    return count;
}

// The digits the n-th fill shows, from a copy of the pinned sequence.
QString nextFill(forms::PinnedRandomSource& random) {
    QString digits;
    for (int n = 0; n < 27; ++n) {
        digits += QChar(u'0' + static_cast<int>(10.0 * static_cast<double>(random.next())));
    }
    return digits;
}

} // namespace

TEST(Leaks, AboutCyclesAndFillsLeaveNothingBehind) {
    auto program = std::make_unique<ProgramUnderTest>();
    forms::Form& main = program->main();
    forms::PinnedRandomSource expectedSequence;
    const std::vector<QString> mainAlone{QStringLiteral("main")};

    const forms::Form* aboutInstance = nullptr;
    qsizetype topLevelsAfterFirstCycle = 0;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));

        ASSERT_NO_FATAL_FAILURE(clickMenu(main, "mnuAbout"));
        const forms::FormRef about = program->about();
        ASSERT_TRUE(about->isLoaded());
        if (aboutInstance == nullptr) {
            aboutInstance = about.get();
        }
        ASSERT_EQ(about.get(), aboutInstance) << "the About instance was made anew";
        ASSERT_EQ(liveFormWindows(), 2);

        // Fills while the About window is open and while it is closed.
        const bool fillWhileOpen = cycle % 2 == 1;
        if (fillWhileOpen) {
            ASSERT_NO_FATAL_FAILURE(clickControl(main, "Image3"));
        }
        // Both ways out: the close command and the close box.
        if (cycle % 4 < 2) {
            ASSERT_NO_FATAL_FAILURE(clickControl(*about, "Image2"));
        } else {
            about->window()->close();
            settle();
        }
        if (!fillWhileOpen) {
            ASSERT_NO_FATAL_FAILURE(clickControl(main, "Image3"));
        }
        const QString expectedDigits = nextFill(expectedSequence);

        ASSERT_TRUE(program->errors.empty()) << program->errors.front().toStdString();
        ASSERT_FALSE(program->runtime.exitStatus().has_value());
        ASSERT_EQ(loadedNames(program->runtime), mainAlone);
        ASSERT_FALSE(about->isLoaded());
        ASSERT_EQ(program->about().get(), aboutInstance);
        ASSERT_EQ(liveFormWindows(), 1) << "an unloaded window was not destroyed";
        ASSERT_EQ(testing_support::boardDigits(main), expectedDigits);
        if (cycle == 1) {
            topLevelsAfterFirstCycle = QApplication::topLevelWidgets().size();
        }
        ASSERT_EQ(QApplication::topLevelWidgets().size(), topLevelsAfterFirstCycle);
    }

    ASSERT_NO_FATAL_FAILURE(clickControl(main, "Image4"));
    EXPECT_EQ(program->runtime.exitStatus(), std::optional<int>(0));
    program.reset();
    settle();
    EXPECT_EQ(liveFormWindows(), 0);

#if defined(QUORLIN_LEAK_CHECK)
    // Checked here rather than only at exit, so a leak fails this test by
    // name; the report names the allocation.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "LeakSanitizer found leaks (above)";
#endif
}
