// SPDX-License-Identifier: GPL-3.0-or-later
// A word-wrapped label that remembers how high its text is at each width.

#pragma once

#include <QLabel>
#include <QString>
#include <array>

namespace pentazo {

// QLabel lays its text out anew each time a layout asks how high it is at a
// width, and a layout asks at every change of any of its widgets; a label
// drawn through a text document (a link in it, or selectable text) even
// repaints itself at each answer. This one answers again from what it
// measured while its text, font and look stay the same.
class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Measured {
        int width = -1;
        int height = 0;
    };
    // What the heights below were measured for.
    struct Look {
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        Qt::Alignment alignment;
        bool wordWrap = false;
        int margin = 0;
        int indent = 0;
        QMargins contents;
        bool operator==(const Look&) const = default;
    };
    Look Current() const;

    mutable Look measuredFor_;
    // A layout asks at a few widths: the window's, and those it tries.
    mutable std::array<Measured, 4> measured_{};
    mutable std::size_t next_ = 0;
};

}  // namespace pentazo
