/*
 * A text control keeps its caption broken into lines that fit its box width, and paints them from
 * the box top, one font height apart, clipped to the box. A caption write passes a gate that may
 * refuse it, then a callback that repaints the box.
 */
#include "label.h"

#include "fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace forms {

namespace {

QColor colorOf(Rgb rgb) {
    // Design colours carry no alpha, so the top byte is set to make them opaque.
    return QColor::fromRgb(QRgb(0xFF000000U | rgb));
}

} // namespace

// Greedy word wrap on single spaces. A word wider than the box still gets a line of its own, and
// an empty caption gives one empty line.
QStringList breakIntoLines(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines.append(line);
            line = word;
        }
    }
    lines.append(line);
    return lines;
}

Label::Label(const ControlRecord& record, const LabelRecord& label, ClickHandler click,
             PutGate putCaption, Changed changed)
    : Control(record.name, pixelBox(record.box), click)
    , caption_(QString::fromUtf8(label.caption.data(), qsizetype(label.caption.size())))
    , foreColor_(colorOf(label.foreColor))
    , font_(controlFont(label.font))
    , putCaption_(std::move(putCaption))
    , changed_(std::move(changed)) {
    layOut();
}

Status Label::setCaption(const QString& text) {
    if (putCaption_) {
        // A refusal leaves the caption and its lines untouched and is returned to the caller.
        if (const Status refused = putCaption_(*this); refused.failed()) {
            return refused;
        }
    }
    caption_ = text;
    // The lines are rebuilt before the repaint is asked for, so the next paint shows the new text.
    layOut();
    if (changed_) {
        changed_(box());
    }
    return Status::ok();
}

void Label::layOut() {
    lines_ = breakIntoLines(caption_, font_, box().width());
}

void Label::paint(QPainter& painter) const {
    painter.save();
    painter.setClipRect(box(), Qt::IntersectClip);
    painter.setFont(font_);
    painter.setPen(foreColor_);
    const QFontMetrics metrics(font_);
    // The first baseline lies one ascent below the box top: an ascent of 15 and a height of 19 put
    // the baselines at top+15 and top+34.
    int baseline = box().top() + metrics.ascent();
    for (const QString& line : lines_) {
        painter.drawText(box().left(), baseline, line);
        baseline += metrics.height();
    }
    painter.restore();
}

} // namespace forms
