// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes' width: a short message under a long title keeps the title whole.

#include "ui/game/message_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <functional>

namespace pentazo {
namespace {

struct ShownBox {
    QString title;
    int width = 0;
};

// Shows a box with `show`, notes its title and width once it is up, and closes it.
ShownBox Measure(const std::function<void()>& show) {
    ShownBox seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen = {box->windowTitle(), box->width()};
        box->buttons().value(0)->click();
    });
    poll.start(5);
    show();
    return seen;
}

// The room a frame needs for a title: its text in the title bar's font (in
// bold, as many frames draw it), and beside it the window's icon and three
// caption buttons, each about as wide as the bar is high.
int RoomForTitle(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * bar;
}

TEST(MessageBoxTest, EveryBoxIsWideEnoughForItsWholeTitle) {
    struct Case {
        const char* what;
        std::function<void()> show;
        const char* title;
    };
    const Case cases[] = {
        {"the game's end", [] { ShowMessage(nullptr, "Game Over! Game Total of 54."); }, "Halvorn Pentazo"},
        {"a one-word message", [] { ShowMessage(nullptr, "OK"); }, "Halvorn Pentazo"},
        {"an error",
         [] {
             MessageDlg(nullptr, "You must choose a category!", DialogKind::Error, DialogButtons::Ok, ModalResult::Ok);
         },
         "Error"},
        {"a question",
         [] {
             MessageDlg(nullptr, "Are you sure you want to exit Pentazo?", DialogKind::Confirmation,
                        DialogButtons::YesNo, ModalResult::Yes);
         },
         "Confirm"},
        {"an exception's report", [] { ShowExceptionReport("x"); }, "Halvorn Pentazo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShownBox box = Measure(c.show);
        EXPECT_EQ(box.title, c.title);
        EXPECT_GE(box.width, RoomForTitle(c.title));
    }
}

}  // namespace
}  // namespace pentazo
