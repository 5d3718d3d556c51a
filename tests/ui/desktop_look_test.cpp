// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows on a dark desktop: every text keeps its contrast, and other windows still follow the desktop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <iostream>
#include <memory>

#include "engine/history_record.h"
#include "headless/scripted_dice.h"
#include "tests/ui/text_pixels.h"
#include "ui/desktop/classic_look.h"
#include "ui/game/about_box.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"
#include "ui/game/message_boxes.h"
#include "ui/game/rolling_dialog.h"

namespace pentazo {
namespace {

// A desktop's dark colour scheme, as a dark mode hands it to a Qt program:
// light text on dark frames, dark fields, a blue highlight.
QPalette DarkPalette() {
    QPalette dark;
    const QColor frame(0x42, 0x42, 0x42);
    const QColor field(0x2a, 0x2a, 0x2a);
    const QColor text(0xf0, 0xf0, 0xf0);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor ink = group == QPalette::Disabled ? QColor(0x80, 0x80, 0x80) : text;
        dark.setColor(group, QPalette::Window, frame);
        dark.setColor(group, QPalette::Button, frame);
        dark.setColor(group, QPalette::Base, field);
        dark.setColor(group, QPalette::AlternateBase, frame);
        dark.setColor(group, QPalette::WindowText, ink);
        dark.setColor(group, QPalette::ButtonText, ink);
        dark.setColor(group, QPalette::Text, ink);
        dark.setColor(group, QPalette::BrightText, Qt::white);
        dark.setColor(group, QPalette::Light, frame.lighter(150));
        dark.setColor(group, QPalette::Midlight, frame.lighter(120));
        dark.setColor(group, QPalette::Mid, frame.darker(120));
        dark.setColor(group, QPalette::Dark, frame.darker(150));
        dark.setColor(group, QPalette::Shadow, Qt::black);
        dark.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::ToolTipBase, field);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    }
    return dark;
}

// The least a text may contrast with what is behind it.
constexpr double kLeastContrast = 3.0;

// Whether the desktop's colours are dark already (a desktop theme's).
bool DarkDesktop() { return Luminance(QApplication::palette().color(QPalette::Window).rgb()) < 0.2; }

class DarkDesktopTest : public ::testing::Test {
protected:
    // The test's own dark palette, unless a dark desktop theme gave one
    // (tests/ui/dark_desktop/ holds a KDE dark mode's colours).
    void SetUp() override {
        if (!DarkDesktop()) QApplication::setPalette(DarkPalette());
    }
    void TearDown() override {
        QApplication::setPalette(saved_);
        if (lowest_.second < 21) {
            std::cout << "[figures] dark palette: lowest text contrast " << lowest_.second << ":1 ("
                      << lowest_.first.toStdString() << ")\n";
        }
    }

    void ExpectReadable(const QString& window, const std::vector<DrawnText>& texts) {
        for (const DrawnText& text : texts) {
            const double contrast = TextContrast(text.pixels);
            EXPECT_GE(contrast, kLeastContrast) << window.toStdString() << ": " << text.name.toStdString();
            if (contrast < lowest_.second) lowest_ = {window + ": " + text.name, contrast};
        }
    }

    // Opens a modal box with `open`, and measures its texts while it is up.
    void ExpectReadableBox(const QString& what, const std::function<void()>& open) {
        bool measured = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
            poll.stop();
            const QImage pixels = WindowPixels(box);
            std::vector<DrawnText> texts{TextOf(pixels, box->findChild<QLabel*>("qt_msgbox_label"))};
            for (QAbstractButton* button : box->buttons()) texts.push_back(TextOf(pixels, button));
            ExpectReadable(what, texts);
            measured = true;
            box->buttons().constFirst()->click();
        });
        poll.start();
        open();
        EXPECT_TRUE(measured) << what.toStdString();
    }

    TForm1 form{std::make_unique<ScriptedDice>()};

private:
    QPalette saved_ = QApplication::palette();
    std::pair<QString, double> lowest_{QString(), 21};
};

TEST_F(DarkDesktopTest, EveryTextOfTheMainWindowKeepsItsContrast) {
    // Every cell written and every selector open, as in the middle of a game.
    for (int cell = 1; cell <= kCellCount; ++cell) form.SetCellText(cell, "188");
    for (int category = 1; category <= kCategoryCount; ++category) form.SetSelectorEnabled(category, true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage pixels = WindowPixels(&form);
    std::vector<DrawnText> texts = MenuTitles(pixels, form.menuBar());
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(control);
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        const bool text = (label && !label->text().isEmpty()) || (button && !button->text().isEmpty());
        if (text && control->isVisible()) texts.push_back(TextOf(pixels, control));
    }
    EXPECT_GE(texts.size(), 2u + 5 + kCellCount + kCategoryCount + 1);
    ExpectReadable("main window", texts);
}

TEST_F(DarkDesktopTest, EveryTextOfTheOtherWindowsKeepsItsContrast) {
    TForm2 about(&form);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QImage pixels = WindowPixels(&about);
    std::vector<DrawnText> texts;
    for (const QWidget* control : {static_cast<QWidget*>(about.ProductName), static_cast<QWidget*>(about.Version),
                                   static_cast<QWidget*>(about.Copyright), static_cast<QWidget*>(about.Label1),
                                   static_cast<QWidget*>(about.OKButton)}) {
        texts.push_back(TextOf(pixels, control));
    }
    ExpectReadable("About", texts);

    TForm4& history = form.History();
    history.SetColCount(2);
    for (int row = 0; row < kHistoryRowCount; ++row) history.SetCell(1, row, " 188");
    history.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
    pixels = WindowPixels(&history);
    QTableWidget* grid = history.StringGrid1;
    texts.clear();
    for (int row = 0; row < kHistoryRowCount; ++row) {
        const QHeaderView* headers = grid->verticalHeader();
        const QRect header(0, headers->sectionViewportPosition(row), headers->width(), headers->sectionSize(row));
        texts.push_back({history.Cell(0, row), Cut(pixels, headers, header)});
        texts.push_back({"game 1, " + history.Cell(0, row),
                         Cut(pixels, grid->viewport(), grid->visualItemRect(grid->item(row, 0)))});
    }
    ExpectReadable("history", texts);

    ExpectReadableBox("error box", [this] {
        MessageDlg(&form, "There was a problem opening Pentazo Help! The file may be missing.", DialogKind::Error,
                   DialogButtons::Ok, ModalResult::Ok);
    });
    ExpectReadableBox("question box", [this] {
        MessageDlg(&form, "Are you sure you want to exit Pentazo?", DialogKind::Confirmation, DialogButtons::YesNo,
                   ModalResult::Yes);
    });
    ExpectReadableBox("game-over box", [this] { ShowMessage(&form, "Game Over! Game Total of 305."); });
    ExpectReadableBox("exception report", [] { ShowExceptionReport("Something went wrong."); });
}

// The light look belongs to the game's own windows: another window, such as
// the coach, still takes the desktop's colours.
TEST_F(DarkDesktopTest, OtherWindowsStillFollowTheDesktop) {
    QWidget other(&form, Qt::Window);
    ASSERT_TRUE(DarkDesktop());
    EXPECT_EQ(other.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    // The game's own windows, the rolling dialog (which has no text) and the
    // drop-down menus included, are light.
    const TForm2 about(&form);
    const TForm3 rolling(&form, std::chrono::hours(1));
    for (const QWidget* window :
         std::initializer_list<const QWidget*>{&form, &about, &rolling, &form.History(), form.Game1, form.Help1}) {
        EXPECT_EQ(window->palette().color(QPalette::Window), ClassicPalette().color(QPalette::Window))
            << window->objectName().toStdString();
    }
}

// On a desktop without a colour scheme nothing changes: the classic palette
// is the one the windows had there.
TEST(ClassicLookTest, IsThePaletteOfADesktopWithoutColours) {
    const QPalette desktop = QApplication::palette();
    const QPalette classic = ClassicPalette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const auto which = static_cast<QPalette::ColorRole>(role);
            EXPECT_EQ(classic.color(group, which), desktop.color(group, which)) << role << " in group " << group;
        }
    }
}

}  // namespace
}  // namespace pentazo
