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

// The native window of a loaded form: a fixed-size top-level window with the
// title-bar boxes of its window record, the menu bar of its design, and a
// client area of exactly the design's size that holds the controls.
class FormWindow final : public QWidget {
    Q_OBJECT

public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    [[nodiscard]] ClientArea& clientArea() const { return *clientArea_; }
    [[nodiscard]] QMenuBar* menuBar() const { return menuBar_; }

    // Front to back, as the design lists them.
    [[nodiscard]] const std::vector<std::unique_ptr<Control>>& controls() const {
        return controls_;
    }
    [[nodiscard]] Control* control(std::string_view name) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Form& form_;
    std::vector<std::unique_ptr<Control>> controls_;
    QMenuBar* menuBar_ = nullptr;
    ClientArea* clientArea_ = nullptr;
};

} // namespace forms
