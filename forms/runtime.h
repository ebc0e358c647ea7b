#pragma once

#include "design.h"
#include "form.h"
#include "random_source.h"
#include "status.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace forms {

// The operations whose success the run time reports, for the failure seam.
enum class Operation { Forms, Name, Show, Unload, CaptionPut };

class FormWindow;

// The forms run time: builds windows from their designs, keeps the list of
// loaded windows, dispatches clicks to handlers one at a time on the one
// thread, reports a run-time error that leaves a handler, and ends the
// program when no window is loaded and no handler runs.
class Runtime {
public:
    // The program's window classes, the start-up window first. Every class
    // is checked here, so a binding to a missing control stops the program
    // before any window shows.
    explicit Runtime(std::initializer_list<const FormClass*> classes);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Loads and shows the start-up window.
    void start();

    // Starts, runs the event loop until the program ends, and gives the exit
    // status: 0 when the last window went, non-zero after a run-time error.
    int exec();

    // The shared instance of a window class, made on first use and kept
    // for the life of the run time; unloading its window keeps it.
    [[nodiscard]] FormRef instance(const FormClass& formClass);

    // A further instance of a window class, apart from the shared one.
    [[nodiscard]] FormRef newInstance(const FormClass& formClass);

    // Forms: the loaded windows, each once, in the order they were loaded.
    // The walk holds its own copy, so unloading a window during it skips none.
    [[nodiscard]] Reported<std::vector<FormRef>> forms() const;

    // The next number of the pseudo-random sequence, 0 <= r < 1.
    [[nodiscard]] float random();

    // Runs a handler for a click that reached a window: the mouse on one of
    // its controls, or its menu entry. A click still queued for a window that
    // has been unloaded since runs nothing: that window only waits, hidden,
    // for the event loop to delete it. Nothing happens once the program has
    // ended.
    void click(FormWindow& window, ClickHandler handler);

    // How the program ended, once it has.
    [[nodiscard]] std::optional<int> exitStatus() const { return exitStatus_; }

    // --- Seams for tests; the program itself never uses them. ---
    // The hook may refuse an operation on a form (none for Forms).
    using FailureHook = std::function<Status(Operation, const Form*)>;
    using ErrorReporter = std::function<void(const QString& message)>;
    void setFailureHook(FailureHook hook) { failureHook_ = std::move(hook); }
    void setRandomSource(std::unique_ptr<RandomSource> source) { random_ = std::move(source); }
    void setErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }

    // The exit status of a run that ends with a run-time error.
    static constexpr int kErrorExitStatus = 1;

private:
    friend class Form;
    friend class FormWindow;

    Status failure(Operation operation, const Form* form) const;
    Status show(Form& form);
    Status unload(Form& form);
    void load(Form& form);
    void destroyWindow(Form& form);
    void closeBox(FormWindow& window);
    // The form whose loaded window this is, or none for a window that has
    // been unloaded. Every event that a window hands on passes here first.
    [[nodiscard]] FormRef loadedFormOf(const FormWindow& window) const;
    void endIfIdle();
    void fail(const QString& message);

    std::vector<const FormClass*> classes_;
    std::map<const FormClass*, FormRef> instances_;
    std::vector<FormRef> loaded_;
    std::unique_ptr<RandomSource> random_;
    FailureHook failureHook_;
    ErrorReporter reportError_;
    int handlersRunning_ = 0;
    std::optional<int> exitStatus_;
};

} // namespace forms
