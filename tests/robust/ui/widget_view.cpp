// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the real main window's widgets into a WindowView.

#include "tests/robust/ui/widget_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

#include "ui/game/history_window.h"
#include "ui/game/main_window.h"
#include "ui/game/picture_box.h"

namespace pentazo {
namespace {

// Searches all the parent's descendants for a widget of this type and name. It throws
// std::runtime_error naming the widget when none is found, so a renamed control fails the view's
// construction rather than a later read.
template <typename Widget>
Widget* Named(const QObject& parent, const QString& name) {
    auto* widget = parent.findChild<Widget*>(name);
    if (widget == nullptr) throw std::runtime_error("the window has no " + name.toStdString());
    return widget;
}

// The picture index a die shows, read from the resource it draws.
std::optional<int> PictureIndex(const QString& resource) {
    // An empty resource is a blank die, read as no picture; a face file maps to its zero-based
    // index, so face3.svg gives 2.
    if (resource.isEmpty()) return std::nullopt;
    if (resource == ":/dice/joker.svg") return kJokerPicture;
    for (int face = 0; face < kFaceCount; ++face) {
        if (resource == QString(":/dice/face%1.svg").arg(face + 1)) return face;
    }
    return -1;  // a picture that is no die's
}

}  // namespace

// Every widget is looked up once here and kept, so Read only asks each one for its present state.
// Controls are named from 1, so StaticText1 lands at index 0.
WidgetView::WidgetView(TForm1& form) : history_(&form.History()) {
    for (int n = 1; n <= kCellCount; ++n)
        cells_[static_cast<std::size_t>(n - 1)] = Named<QLabel>(form, QString("StaticText%1").arg(n));
    for (int n = 1; n <= kDiceCount; ++n) {
        holds_[static_cast<std::size_t>(n - 1)] = Named<QCheckBox>(form, QString("CheckBox%1").arg(n));
        dice_[static_cast<std::size_t>(n - 1)] = Named<PictureBox>(form, QString("Image%1").arg(n));
    }
    for (int n = 1; n <= kCategoryCount; ++n) {
        selectors_[static_cast<std::size_t>(n - 1)] = Named<QRadioButton>(form, QString("RadioButton%1").arg(n));
    }
    prompt_ = Named<QLabel>(form, "Label1");
    button_ = Named<QPushButton>(form, "Button1");
}

WindowView WidgetView::Read() const {
    WindowView view;
    for (std::size_t i = 0; i < cells_.size(); ++i) view.cells[i] = cells_[i]->text().toStdString();
    for (std::size_t i = 0; i < holds_.size(); ++i) {
        view.holdChecked[i] = holds_[i]->isChecked();
        view.holdEnabled[i] = holds_[i]->isEnabled();
        // Hidden by the game, as opposed to not yet on screen.
        view.holdVisible[i] = !holds_[i]->isHidden();
        view.image[i] = PictureIndex(dice_[i]->Picture());
    }
    for (std::size_t i = 0; i < selectors_.size(); ++i) {
        view.selectorChecked[i] = selectors_[i]->isChecked();
        view.selectorEnabled[i] = selectors_[i]->isEnabled();
    }
    view.prompt = prompt_->text().toStdString();
    view.buttonCaption = button_->text().toStdString();
    // Columns are read at the history's current count, so columns dropped by SetHistoryColCount
    // are absent from the view. Each column holds kHistoryRowCount rows, row 0 included.
    std::vector<HistoryColumn> columns(static_cast<std::size_t>(history_->ColCount()));
    for (std::size_t column = 0; column < columns.size(); ++column) {
        for (std::size_t row = 0; row < kHistoryRowCount; ++row) {
            columns[column][row] = history_->Cell(static_cast<int>(column), static_cast<int>(row)).toStdString();
        }
    }
    view.history = HistoryGrid(std::move(columns));
    return view;
}

}  // namespace pentazo
