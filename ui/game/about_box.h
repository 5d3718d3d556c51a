// SPDX-License-Identifier: GPL-3.0-or-later
// The About box (TForm2).

#pragma once

#include <QDialog>

#include "ui_about_box.h"

namespace pentazo {

// The About box: program icon, name, version, credit and the home page link.
// There is no cancel button, so Esc does not close it.
class TForm2 : public QDialog, public Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    void Label1Click();
    void OKButtonClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pentazo
