// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows open: centred with their frames, and never off the screen.

#include "ui/desktop/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

#include "headless/scripted_dice.h"
#include "ui/game/about_box.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"
#include "ui/game/rolling_dialog.h"

namespace pentazo {
namespace {

struct PlaceCase {
    const char* what;
    QSize frame;
    QPointF centre;
    // The frame's expected rectangle: x, y, width, height.
    QRect expected;
};

TEST(PlaceWithinTest, CentresAndMovesOnlyAsFarAsTheAreaNeeds) {
    // The usable area spans y from 30 to 599.
    const QRect area(0, 30, 800, 570);  // a panel along the top
    const PlaceCase cases[] = {
        {"room all round", {200, 100}, {400, 300}, {300, 250, 200, 100}},
        {"odd sizes round to the pixel", {201, 101}, {400, 300}, {300, 250, 201, 101}},
        {"past the left edge", {200, 100}, {50, 300}, {0, 250, 200, 100}},
        {"past the right edge", {200, 100}, {780, 300}, {600, 250, 200, 100}},
        {"under the panel", {200, 100}, {400, 40}, {300, 30, 200, 100}},
        {"past the bottom", {200, 100}, {400, 590}, {300, 500, 200, 100}},
        {"past a corner", {200, 100}, {-500, 900}, {0, 500, 200, 100}},
        {"larger than the area", {900, 700}, {400, 300}, {0, 30, 900, 700}},
    };
    // Traced: centred 200x100 at (400,300) starts at 400-100=300, 300-50=250; at x 780 it would
    // run to 880, past 800, so it is pushed to 800-200=600; an odd 201 gives 299.5, which rounds
    // to 300. A frame larger than the area keeps its size and sits at the area's top-left.
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceWithin(c.frame, c.centre, area), c.expected);
    }
}

// The rule, stated along one axis: a window that fits centred sits centred
// within a pixel; one that does not is pushed just inside the edge it crossed.
void ExpectAxis(const char* axis, int start, int size, double centre, int areaStart, int areaSize) {
    SCOPED_TRACE(axis);
    // Where the window would start if it sat exactly centred.
    const double centredStart = centre - size / 2.0;
    // The half-pixel slack lets a start rounded to the nearest pixel still count as fitting.
    if (centredStart < areaStart - 0.5) {
        EXPECT_EQ(start, areaStart);
    } else if (centredStart + size > areaStart + areaSize + 0.5) {
        // Pushed back flush with the far edge.
        EXPECT_EQ(start + size, areaStart + areaSize);
    } else {
        // Fits: its centre lies within a pixel of the requested one.
        EXPECT_LE(std::abs(start + size / 2.0 - centre), 1.0);
    }
}

void ExpectCentredWithin(const QRect& frame, const QRect& on, const QRect& area) {
    // The centre of `on` is the point the frame must be centred on, in floating point so odd sizes
    // keep their half pixel.
    const QPointF centre = QRectF(on).center();
    EXPECT_TRUE(area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height();
    ExpectAxis("x", frame.x(), frame.width(), centre.x(), area.x(), area.width());
    ExpectAxis("y", frame.y(), frame.height(), centre.y(), area.y(), area.height());
}

// Shows a window and lets it settle, as the desktop frames and exposes it.
void ShowAndSettle(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // processEvents lets the platform's frame and move events land before any geometry is read.
    QCoreApplication::processEvents();
}

class WindowPlacementTest : public ::testing::Test {
protected:
    // The available geometry of the screen the form is on, without any panels.
    QRect Area() const { return form.screen()->availableGeometry(); }

    TForm1 form{std::make_unique<ScriptedDice>()};
};

TEST_F(WindowPlacementTest, MainWindowOpensCentredOnTheDesktopFrameIncluded) {
    ShowAndSettle(form);
    // Without a frame, frameGeometry would equal geometry and the frame could not be checked.
    ASSERT_NE(form.frameGeometry(), form.geometry()) << "the platform should draw a frame";
    // The main window is centred on the usable area itself.
    ExpectCentredWithin(form.frameGeometry(), Area(), Area());
}

// The main window where the player left it: against each edge of the screen,
// and partly off it. Every window opened over it stays on the screen.
struct MainAt {
    const char* where;
    // Gives the frame's top-left for a given area and frame size.
    std::function<QPoint(const QRect& area, const QSize& frame)> place;
};

// QRect::right() is left+width-1, so right()+1-width puts the frame's right edge flush with the
// area; "partly off the bottom" leaves about two thirds of the frame below the area.
const MainAt kMainPlaces[] = {
    {"left edge", [](const QRect& a, const QSize&) { return QPoint(a.left(), a.top() + 150); }},
    {"right edge", [](const QRect& a, const QSize& f) { return QPoint(a.right() + 1 - f.width(), a.top() + 150); }},
    {"top edge", [](const QRect& a, const QSize&) { return QPoint(a.left() + 200, a.top()); }},
    {"bottom edge", [](const QRect& a, const QSize& f) { return QPoint(a.left() + 200, a.bottom() + 1 - f.height()); }},
    {"partly off the left", [](const QRect& a, const QSize&) { return QPoint(a.left() - 150, a.top() + 150); }},
    {"partly off the bottom",
     [](const QRect& a, const QSize& f) { return QPoint(a.left() + 200, a.bottom() - f.height() / 3); }},
};

TEST_F(WindowPlacementTest, SecondaryWindowsOpenCentredOnTheMainWindowAndOnTheScreen) {
    ShowAndSettle(form);
    for (const MainAt& at : kMainPlaces) {
        SCOPED_TRACE(at.where);
        // QWidget::move places the top-left of the frame, so the frame lands exactly where the
        // lambda asked.
        form.move(at.place(Area(), form.frameGeometry().size()));
        QCoreApplication::processEvents();
        // The main window's frame as it settled; each secondary window must centre on it and still
        // stay inside the area.
        const QRect main = form.frameGeometry();

        form.History1->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.History()));
        QCoreApplication::processEvents();
        {
            SCOPED_TRACE("history");
            ExpectCentredWithin(form.History().frameGeometry(), main, Area());
        }
        // Hidden again before the next position is tried.
        form.History().close();

        // Made anew with the form as parent for each position, and destroyed at the end of the
        // pass.
        TForm2 about(&form);
        ShowAndSettle(about);
        {
            SCOPED_TRACE("about");
            ExpectCentredWithin(about.frameGeometry(), main, Area());
        }

        TForm3 rolling(&form);
        // Stopped so the dialog cannot close itself before its position is checked.
        rolling.Timer1->stop();
        ShowAndSettle(rolling);
        {
            SCOPED_TRACE("rolling");
            ExpectCentredWithin(rolling.frameGeometry(), main, Area());
        }
    }
}

}  // namespace
}  // namespace pentazo
