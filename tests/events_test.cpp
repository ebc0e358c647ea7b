// Long runs of random user events over both windows, each event checked
// against a small model of what the program must show and keep loaded.

#include "forms/form_window.h"
#include "forms/label.h"
#include "forms/random_source.h"
#include "support/window_testing.h"

#include <QApplication>
#include <QRect>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using testing_support::clickAt;
using testing_support::clickControl;
using testing_support::clickMenu;
using testing_support::ProgramUnderTest;

namespace {

// The same events every run, so a failure can be replayed. The seed is part
// of every failure message; QUORLIN_EVENT_SEED tries another one by hand.
constexpr std::uint32_t kDefaultSeed = 20240611;
// Each episode runs for at least this many events, drawn anew for every
// episode, before the events that end the program may come.
constexpr std::uint32_t kShortestEpisode = 2000;
constexpr std::uint32_t kLongestEpisode = 5000;
// A safety net only: once allowed, the ends come within a few hundred events.
constexpr int kMaxEventsPerEpisode = 10000;

constexpr int kCells = 27;
const QSize kMainClient(849, 450);
const QSize kAboutClient(284, 203);
// The picture buttons, in pixels of their client areas. Nothing with a
// handler lies in front of them or anywhere else in the windows.
const QRect kFillButton(624, 136, 215, 57);
const QRect kExitButton(624, 352, 215, 57);
const QRect kCloseAboutButton(8, 152, 265, 40);

// What the program should show after each event, worked out independently
// of the program: its own copy of the pinned sequence draws the digits.
struct Model {
    bool mainLoaded = true;
    bool aboutLoaded = false;
    QString digits = QString(kCells, QLatin1Char('0'));
    forms::PinnedRandomSource random;

    [[nodiscard]] bool ended() const { return !mainLoaded && !aboutLoaded; }

    void fill() {
        digits.clear();
        for (int n = 0; n < kCells; ++n) {
            // Ten times r at full precision, truncated.
            const int digit = static_cast<int>(10.0 * static_cast<double>(random.next()));
            digits += QChar(u'0' + digit);
        }
    }

    void clickMain(QPoint point) {
        if (kFillButton.contains(point)) {
            fill();
        } else if (kExitButton.contains(point)) {
            aboutLoaded = false;
            mainLoaded = false;
        }
    }

    void clickAbout(QPoint point) {
        if (kCloseAboutButton.contains(point)) {
            aboutLoaded = false;
        }
    }
};

enum class Event {
    ClickMain,       // anywhere in main but the exit button
    ClickFillButton, // the middle of "Give me 3 numbers"
    ClickAboutEntry, // the menu entry
    ClickExitButton, // anywhere on "Exit Quorlin"
    CloseMain,       // main's close box
    ClickAbout,      // anywhere in the About window but its button
    ClickCloseAbout, // anywhere on "Close About"
    CloseAbout,      // the About window's close box
};

const char* nameOf(Event event) {
    switch (event) {
    case Event::ClickMain:
        return "click in main";
    case Event::ClickFillButton:
        return "click Image3";
    case Event::ClickAboutEntry:
        return "click mnuAbout";
    case Event::ClickExitButton:
        return "click on Image4";
    case Event::CloseMain:
        return "close box of main";
    case Event::ClickAbout:
        return "click in about";
    case Event::ClickCloseAbout:
        return "click on Image2 of about";
    case Event::CloseAbout:
        return "close box of about";
    }
    return "?";
}

// The ways a run of the program can end; every episode takes one of them,
// in turn, so each is certain to be met.
enum class Ending {
    ExitWithAboutOpen,       // the exit button while the About window is open
    ExitAlone,               // the exit button with main alone
    CloseMainAlone,          // main's close box with main alone
    CloseMainThenCloseAbout, // main's close box, the About window stays; its button
    CloseMainThenAboutBox,   // main's close box, the About window stays; its close box
};
constexpr int kEndings = 5;

const char* nameOf(Ending ending) {
    switch (ending) {
    case Ending::ExitWithAboutOpen:
        return "exit with About open";
    case Ending::ExitAlone:
        return "exit with main alone";
    case Ending::CloseMainAlone:
        return "close main alone";
    case Ending::CloseMainThenCloseAbout:
        return "close main, then Close About";
    case Ending::CloseMainThenAboutBox:
        return "close main, then About's close box";
    }
    return "?";
}

// Draws the events. Until an episode has run its length, main stays: the
// About window comes and goes and the board fills. After that the events of
// the episode's ending may come too, when the windows are as that ending
// needs them, and the episode soon ends.
class EventSource {
public:
    explicit EventSource(std::uint32_t seed)
        : engine_(seed) {}

    [[nodiscard]] int episodeLength() {
        return int(kShortestEpisode + below(kLongestEpisode - kShortestEpisode + 1));
    }

    Event next(const Model& model, std::optional<Ending> ending) {
        struct Choice {
            Event event;
            std::uint32_t weight;
        };
        const auto endsBy = [&ending](Ending way, bool when) {
            return ending == way && when ? 50U : 0U;
        };
        std::vector<Choice> choices;
        if (model.mainLoaded) {
            const bool withAbout = model.aboutLoaded;
            choices.push_back({Event::ClickMain, 3000});
            choices.push_back({Event::ClickFillButton, 1000});
            choices.push_back({Event::ClickAboutEntry, 1000});
            choices.push_back(
                {Event::ClickExitButton, endsBy(Ending::ExitWithAboutOpen, withAbout) +
                                             endsBy(Ending::ExitAlone, !withAbout)});
            choices.push_back(
                {Event::CloseMain, endsBy(Ending::CloseMainAlone, !withAbout) +
                                       endsBy(Ending::CloseMainThenCloseAbout, withAbout) +
                                       endsBy(Ending::CloseMainThenAboutBox, withAbout)});
        }
        if (model.aboutLoaded) {
            // With main gone the About window is all that keeps the program
            // running; let it stay a little while.
            const bool alone = !model.mainLoaded;
            choices.push_back({Event::ClickAbout, 1000});
            choices.push_back({Event::ClickCloseAbout,
                               alone ? endsBy(Ending::CloseMainThenCloseAbout, true) * 2 : 600U});
            choices.push_back({Event::CloseAbout,
                               alone ? endsBy(Ending::CloseMainThenAboutBox, true) * 2 : 400U});
        }
        std::uint32_t total = 0;
        for (const Choice& choice : choices) {
            total += choice.weight;
        }
        std::uint32_t pick = below(total);
        for (const Choice& choice : choices) {
            if (pick < choice.weight) {
                return choice.event;
            }
            pick -= choice.weight;
        }
        return choices.back().event;
    }

    // A point of the area, outside `avoid`.
    QPoint pointIn(QSize area, const QRect& avoid = {}) {
        QPoint point;
        do {
            point = QPoint(int(below(std::uint32_t(area.width()))),
                           int(below(std::uint32_t(area.height()))));
        } while (avoid.contains(point));
        return point;
    }

    QPoint pointIn(const QRect& box) { return box.topLeft() + pointIn(box.size()); }

private:
    // Plain modulo: the same numbers with every standard library.
    std::uint32_t below(std::uint32_t bound) { return std::uint32_t(engine_() % bound); }

    std::mt19937 engine_;
};

std::uint32_t seed() {
    if (const char* chosen = std::getenv("QUORLIN_EVENT_SEED")) {
        return std::uint32_t(std::strtoul(chosen, nullptr, 10));
    }
    return kDefaultSeed;
}

// The program's windows that still exist, loaded or not: an unloaded
// window is gone once the event loop has had control.
int liveWindowsTitled(const QString& title) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<forms::FormWindow*>(widget) != nullptr && widget->windowTitle() == title) {
            EXPECT_TRUE(widget->isVisible()) << "a window of the program is left hidden";
            ++count;
        }
    }
    return count;
}

// Everything the model says about the program, checked at once.
void expectMatches(ProgramUnderTest& program, const Model& model) {
    EXPECT_TRUE(program.errors.empty()) << program.errors.front().toStdString();

    const int aboutWindows = liveWindowsTitled(QStringLiteral("About Quorlin"));
    ASSERT_LE(aboutWindows, 1);
    EXPECT_EQ(aboutWindows, model.aboutLoaded ? 1 : 0);
    EXPECT_EQ(liveWindowsTitled(QStringLiteral("Quorlin")), model.mainLoaded ? 1 : 0);

    std::vector<QString> expected;
    if (model.mainLoaded) {
        expected.emplace_back("main");
    }
    if (model.aboutLoaded) {
        expected.emplace_back("about");
    }
    ASSERT_EQ(testing_support::loadedNames(program.runtime), expected);

    if (model.mainLoaded) {
        forms::Form& main = program.main();
        for (int n = 0; n < kCells; ++n) {
            const std::string cell = "Label" + std::to_string(n + 2);
            const QString& caption = main.label(cell).caption();
            ASSERT_TRUE(caption.size() == 1 && caption[0] >= u'0' && caption[0] <= u'9')
                << cell << " shows " << caption.toStdString();
            ASSERT_EQ(caption, model.digits.mid(n, 1))
                << cell << " of " << model.digits.toStdString();
        }
    }

    if (model.ended()) {
        ASSERT_EQ(program.runtime.exitStatus(), std::optional<int>(0));
    } else {
        ASSERT_FALSE(program.runtime.exitStatus().has_value()) << "ended with a window left";
    }
}

void apply(Event event, EventSource& source, ProgramUnderTest& program, Model& model) {
    switch (event) {
    case Event::ClickMain: {
        const QPoint point = source.pointIn(kMainClient, kExitButton);
        clickAt(program.main(), point);
        model.clickMain(point);
        break;
    }
    case Event::ClickFillButton:
        clickControl(program.main(), "Image3");
        model.fill();
        break;
    case Event::ClickAboutEntry:
        clickMenu(program.main(), "mnuAbout");
        model.aboutLoaded = true;
        break;
    case Event::ClickExitButton: {
        const QPoint point = source.pointIn(kExitButton);
        clickAt(program.main(), point);
        model.clickMain(point);
        break;
    }
    case Event::CloseMain:
        program.main().window()->close();
        testing_support::settle();
        model.mainLoaded = false;
        break;
    case Event::ClickAbout: {
        const QPoint point = source.pointIn(kAboutClient, kCloseAboutButton);
        clickAt(*program.about(), point);
        model.clickAbout(point);
        break;
    }
    case Event::ClickCloseAbout: {
        const QPoint point = source.pointIn(kCloseAboutButton);
        clickAt(*program.about(), point);
        model.clickAbout(point);
        break;
    }
    case Event::CloseAbout:
        program.about()->window()->close();
        testing_support::settle();
        model.aboutLoaded = false;
        break;
    }
}

} // namespace

TEST(RandomEvents, EveryEventLeavesWhatTheModelExpects) {
    const std::uint32_t chosenSeed = seed();
    SCOPED_TRACE("seed " + std::to_string(chosenSeed));
    EventSource source(chosenSeed);

    std::ostringstream summary;
    for (int episode = 1; episode <= kEndings; ++episode) {
        const auto ending = Ending(episode - 1);
        SCOPED_TRACE("episode " + std::to_string(episode) + ", to end by " + nameOf(ending));
        auto program = std::make_unique<ProgramUnderTest>();
        Model model;
        ASSERT_NO_FATAL_FAILURE(expectMatches(*program, model));

        const int length = source.episodeLength();
        int events = 0;
        while (!model.ended()) {
            ASSERT_LT(events, kMaxEventsPerEpisode) << "the episode never ended";
            ++events;
            const Event event =
                source.next(model, events > length ? std::optional(ending) : std::nullopt);
            SCOPED_TRACE("event " + std::to_string(events) + ": " + nameOf(event));
            ASSERT_NO_FATAL_FAILURE(apply(event, source, *program, model));
            ASSERT_NO_FATAL_FAILURE(expectMatches(*program, model));
            if (HasFailure()) {
                return;
            }
        }
        program.reset();
        testing_support::settle();
        EXPECT_EQ(liveWindowsTitled(QStringLiteral("Quorlin")), 0);
        EXPECT_EQ(liveWindowsTitled(QStringLiteral("About Quorlin")), 0);
        summary << "[          ] episode " << episode << ": " << events << " events, "
                << nameOf(ending) << '\n';
    }
    std::cout << summary.str();
}
