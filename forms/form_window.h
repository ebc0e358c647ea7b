#pragma once

#include "control.h"

#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

class QMenuBar;

namespace forms {

class ClientArea;
class Form;
class Runtime;

// The native window of a loaded form: a fixed-size top-level window with the
// title-bar boxes of its window record, the menu bar of its design, and a
// client area of exactly the design's size that holds the controls.
class FormWindow final : public QWidget {
    Q_OBJECT

public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    // The form whose window this is, or none once the last reference to the
    // form has gone: an unloaded window may still wait, hidden, for the
    // event loop to delete it, and so outlive its form.
    [[nodiscard]] std::shared_ptr<Form> form() const { return form_.lock(); }
    [[nodiscard]] Runtime& runtime() const { return runtime_; }
    [[nodiscard]] ClientArea& clientArea() const { return *clientArea_; }
    [[nodiscard]] QMenuBar* menuBar() const { return menuBar_; }

    // Front to back, as the design lists them.
    [[nodiscard]] const std::vector<std::unique_ptr<Control>>& controls() const {
        return controls_;
    }
    [[nodiscard]] Control* control(std::string_view name) const;

    // Centres the window's frame on its screen. Right after the first show
    // the window manager may not have told the frame's size yet; the frame
    // is then centred again as soon as it has.
    void centreOnScreen();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Not owning: the form owns its window, not the other way round.
    std::weak_ptr<Form> form_;
    Runtime& runtime_;
    std::vector<std::unique_ptr<Control>> controls_;
    QMenuBar* menuBar_ = nullptr;
    ClientArea* clientArea_ = nullptr;
    bool awaitingFrame_ = false;
};

} // namespace forms
