// SPDX-License-Identifier: GPL-3.0-or-later
// Centring windows with their frames, kept within the screen's available area.

#include "ui/desktop/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QRectF>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/desktop/handler_guard.h"

namespace pentazo {
namespace {

// The frame around a window's client area, as far as it is known: nothing
// before the window manager has framed the window.
QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Moves `window` to its place, its frame taken to be `margins` wide. Before a
// window is shown, move() places the top left corner of its frame.
void Place(QWidget* window, const QWidget* over, const QMargins& margins) {
    QScreen* screen = nullptr;
    QPointF centre;
    if (over) {
        centre = QRectF(over->frameGeometry()).center();
        screen = QGuiApplication::screenAt(centre.toPoint());
        if (!screen) screen = over->screen();
    } else {
        screen = window->screen();
        if (screen) centre = QRectF(screen->availableGeometry()).center();
    }
    if (!screen) return;
    window->move(PlaceWithin(window->size().grownBy(margins), centre, screen->availableGeometry()).topLeft());
}

// Checks a window's place again at its first exposure after it was placed,
// when the window manager has framed it and its own frame is known.
class FrameCheck : public QObject {
    Q_OBJECT

public:
    FrameCheck(QWidget* window, const QWidget* over) : QObject(window), window_(window) {
        Retarget(over);
        window->installEventFilter(this);
        if (QWindow* handle = window->windowHandle()) handle->installEventFilter(this);
    }

    void Retarget(const QWidget* over) {
        over_ = over;
        centredOnWindow_ = over != nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            // The native window exists from the first showing on.
            if (event->type() == QEvent::Show && window_->windowHandle()) {
                window_->windowHandle()->installEventFilter(this);
            }
        } else if (event->type() == QEvent::Expose && window_->windowHandle() && window_->windowHandle()->isExposed()) {
            window_->removeEventFilter(this);
            watched->removeEventFilter(this);
            // A window to centre on that is gone leaves the place as it is.
            if (!centredOnWindow_ || over_) RunGuarded([this] { Place(window_, over_, FrameMargins(window_)); });
            setParent(nullptr);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    QPointer<const QWidget> over_;
    bool centredOnWindow_ = false;
};

}  // namespace

QRect PlaceWithin(const QSize& frame, const QPointF& centre, const QRect& area) {
    QRect placed(QPoint(qRound(centre.x() - frame.width() / 2.0), qRound(centre.y() - frame.height() / 2.0)), frame);
    // Right and bottom first: a window too large for the area keeps its top
    // left corner inside it.
    if (placed.right() > area.right()) placed.moveRight(area.right());
    if (placed.bottom() > area.bottom()) placed.moveBottom(area.bottom());
    if (placed.left() < area.left()) placed.moveLeft(area.left());
    if (placed.top() < area.top()) placed.moveTop(area.top());
    return placed;
}

void CentreWindow(QWidget* window, const QWidget* over) {
    // The frame this window had when last shown, or else one like `over`'s.
    QMargins margins = FrameMargins(window);
    if (margins.isNull() && over) margins = FrameMargins(over);
    Place(window, over, margins);

    auto* check = window->findChild<FrameCheck*>(QString(), Qt::FindDirectChildrenOnly);
    if (check) {
        check->Retarget(over);
    } else {
        new FrameCheck(window, over);
    }
}

}  // namespace pentazo

#include "window_placement.moc"
