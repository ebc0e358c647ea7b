#pragma once

#include "control.h"
#include "status.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

namespace forms {

// A text control. It draws its caption left-aligned from the top-left corner
// of its box, breaks it into lines at spaces where it is wider than the box,
// and cuts off whatever does not fit. Only the text is drawn: whatever lies
// behind shows around the strokes.
class Label final : public Control {
public:
    // `putCaption` is asked before every caption change and may refuse it;
    // `changed` is told which part of the client area to repaint.
    using PutGate = std::function<Status(const Label&)>;
    using Changed = std::function<void(QRect)>;

    Label(const ControlRecord& record, const LabelRecord& label, ClickHandler click,
          PutGate putCaption, Changed changed);

    [[nodiscard]] const QString& caption() const { return caption_; }
    [[nodiscard]] const QFont& font() const { return font_; }

    // The Caption put: the label shows the text from its next paint on.
    Status setCaption(const QString& text);

    // The caption as the lines it is drawn in.
    [[nodiscard]] const QStringList& lines() const { return lines_; }

    void paint(QPainter& painter) const override;

private:
    void layOut();

    QString caption_;
    QColor foreColor_;
    QFont font_;
    QStringList lines_;
    PutGate putCaption_;
    Changed changed_;
};

// Breaks a text into lines at spaces, each line as long as the width allows;
// a word wider than the whole width stands alone on its line.
QStringList breakIntoLines(const QString& text, const QFont& font, int width);

} // namespace forms
