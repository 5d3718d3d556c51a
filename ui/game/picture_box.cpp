// SPDX-License-Identifier: GPL-3.0-or-later
// The picture box: SVG (or bitmap) drawing and click counting.

#include "ui/game/picture_box.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace pentazo {
namespace {

// A picture reads as an image, not as an empty filler.
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(PictureBox::staticMetaObject.className()) || !object->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    [[maybe_unused]] static const bool registered = (QAccessible::installFactory(PictureAccessible), true);
}

void PictureBox::SetPicture(const QString& resource) {
    if (resource == picture_) return;
    picture_ = resource;
#ifdef PENTAZO_HAVE_SVG
    if (!picture_.isEmpty()) renderer_.load(picture_);
#else
    image_ = picture_.isEmpty() ? QImage() : QImage(picture_);
    scaled_ = QPixmap();
#endif
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isEmpty()) return;
    QPainter painter(this);
#ifdef PENTAZO_HAVE_SVG
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&painter, QRectF(rect()));
#else
    if (image_.isNull()) return;
    // Shrunk once per size by QImage, which averages the pixels it drops; a
    // smoothly transformed paint would only sample them, and ragged edges show.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (scaled_.size() != pixels) {
        scaled_ = QPixmap::fromImage(image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(rect(), scaled_);
#endif
}

void PictureBox::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click: its release must not count again.
    pressed_ = false;
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_picture_box.cpp"
