// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's word-wrapped labels: each text's height at a width measured once.

#include "ui/coach/wrapped_label.h"

#include <QEvent>
#include <algorithm>

namespace pentazo {

WrappedLabel::Look WrappedLabel::Current() const {
    return {text(), textFormat(), alignment(), wordWrap(), margin(), indent(), contentsMargins()};
}

int WrappedLabel::heightForWidth(int width) const {
    Look look = Current();
    if (look != measuredFor_) {
        measuredFor_ = std::move(look);
        measured_.fill({});
    }
    const auto kept =
        std::find_if(measured_.begin(), measured_.end(), [&](const Measured& m) { return m.width == width; });
    if (kept != measured_.end()) return kept->height;
    const int height = QLabel::heightForWidth(width);
    measured_[next_] = {width, height};
    next_ = (next_ + 1) % measured_.size();
    return height;
}

void WrappedLabel::changeEvent(QEvent* event) {
    // A new font or style measures the text anew.
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LayoutDirectionChange: measured_.fill({}); break;
        default: break;
    }
    QLabel::changeEvent(event);
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_wrapped_label.cpp"
