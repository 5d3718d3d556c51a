// SPDX-License-Identifier: GPL-3.0-or-later
// The hold box under a die: a check box whose own click is the die's click.

#pragma once

#include <QCheckBox>
#include <functional>

namespace pentazo {

// A hold box. Clicked by itself (the mouse on the box, or a screen reader's
// action on it) it does not toggle on its own but hands the click to
// `clicked`, the die's click, which holds or lets go of the die through the
// game: so the engine, the coach and the news see one kind of hold, however
// it was made. Without a handler it toggles as any check box.
class HoldBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    void SetClick(std::function<void()> clicked) { clicked_ = std::move(clicked); }

protected:
    void nextCheckState() override;

private:
    std::function<void()> clicked_;
};

}  // namespace pentazo
