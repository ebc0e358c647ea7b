/*
 * Builds the native window of a loaded form from its design. It makes one Label or Image per
 * control record, each given the handler bound to its name, then a menu bar with one action per
 * entry, then a fixed-size client area below it. Clicks from both the client area and the menu
 * actions go to the runtime together with this window. Caption writes on labels are gated by the
 * runtime and repaint only the label's box. The window re-centres once its frame size is known,
 * and the close box hands it to the runtime instead of closing it.
 */
#include "form_window.h"

#include "client_area.h"
#include "fonts.h"
#include "form.h"
#include "image.h"
#include "label.h"
#include "runtime.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace forms {

namespace {

QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// CustomizeWindowHint drops the default title-bar boxes, so only the ones named here appear;
// minimise and maximise follow the window record.
Qt::WindowFlags flagsFor(const WindowRecord& record) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (record.minButton) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (record.maxButton) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

// A linear search by name where the first binding wins; nullptr means the control or entry has no
// Click handler.
ClickHandler clickHandlerOf(const FormClass& formClass, std::string_view control) {
    for (const ClickBinding& binding : formClass.clicks) {
        if (binding.control == control) {
            return binding.handler;
        }
    }
    return nullptr;
}

} // namespace

FormWindow::FormWindow(Form& form)
    : QWidget(nullptr, flagsFor(form.design().window))
    , form_(form.weak_from_this())
    , runtime_(form.runtime()) {
    const FormClass& formClass = form.formClass();
    const WindowRecord& record = formClass.design.window;
    setWindowTitle(text(record.caption));
    setFocusPolicy(Qt::NoFocus);

    for (const ControlRecord& control : formClass.design.controls) {
        const ClickHandler click = clickHandlerOf(formClass, control.name);
        if (const auto* label = std::get_if<LabelRecord>(&control.kind)) {
            // Each caption write asks the runtime whether it may happen now; owner is null if the
            // form has already gone.
            auto putGate = [this](const Label&) {
                const std::shared_ptr<Form> owner = form_.lock();
                return runtime_.failure(Operation::CaptionPut, owner.get());
            };
            // This is only called from a caption write, never during construction, so clientArea_,
            // set at the end of the constructor, is in place by then.
            auto changed = [this](QRect box) {
                clientArea_->update(box);
            };
            controls_.push_back(std::make_unique<Label>(control, *label, click, putGate, changed));
        } else {
            controls_.push_back(
                std::make_unique<Image>(control, std::get<ImageRecord>(control.kind), click));
        }
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Min and max size equal: the window manager offers no resizing.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (!formClass.design.menu.empty()) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setFont(menuFont());
        menuBar_->setFocusPolicy(Qt::NoFocus);
        for (const MenuRecord& entry : formClass.design.menu) {
            QAction* action = menuBar_->addAction(text(entry.caption));
            action->setObjectName(text(entry.name));
            if (const ClickHandler click = clickHandlerOf(formClass, entry.name)) {
                // An entry with no handler gets no connection, so choosing it does nothing.
                connect(action, &QAction::triggered, this,
                        [this, click] { runtime_.click(*this, click); });
            }
        }
        layout->setMenuBar(menuBar_);
    }

    // For example, a client of 4800 × 3600 twips gives 320 × 240 pixels.
    const QSize clientSize(toPixels(record.clientWidth), toPixels(record.clientHeight));
    clientArea_ = new ClientArea(*this, clientSize);
    layout->addWidget(clientArea_);
}

// Otherwise controls_ would be destroyed before the base destructor deletes the child widgets,
// leaving the client area holding freed controls.
FormWindow::~FormWindow() {
    // The client area paints and hit-tests the controls: it goes first.
    delete clientArea_;
}

Control* FormWindow::control(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

void FormWindow::centreOnScreen() {
    const QScreen* screen = this->screen();
    QWindow* handle = windowHandle();
    if (screen == nullptr || handle == nullptr) {
        return;
    }
    // Margins are null until the window manager reports them. The window is then placed by its
    // bare size, and awaitingFrame_ asks event() to centre it again.
    const QMargins margins = handle->frameMargins();
    // For example, a 320 × 240 window with 4-pixel sides and bottom and a 24-pixel title gives a
    // 328 × 272 frame.
    QRect frame(QPoint(), size().grownBy(margins));
    frame.moveCenter(screen->availableGeometry().center());
    handle->setFramePosition(frame.topLeft());
    awaitingFrame_ = margins.isNull();
}

bool FormWindow::event(QEvent* event) {
    // This is checked on every event, so centring follows the first event after the margins
    // arrive; it stops once they are known.
    if (awaitingFrame_ && !windowHandle()->frameMargins().isNull()) {
        centreOnScreen();
    }
    return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The close box unloads this window alone and runs no code of the program.
    event->ignore();
    runtime_.closeBox(*this);
}

} // namespace forms
