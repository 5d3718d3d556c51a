// SPDX-License-Identifier: GPL-3.0-or-later
// A clickable picture drawn from an SVG resource (the dice and the program icon).

#pragma once

#include <QString>
#include <QWidget>

#ifdef PENTAZO_HAVE_SVG
#include <QSvgRenderer>
#else
#include <QImage>
#include <QPixmap>
#endif

namespace pentazo {

// A picture drawn from a vector resource, stretched over the whole box so
// that it stays crisp at any screen scale (built without Qt SVG, the resource
// is a bitmap of twice the box's size, scaled down smoothly). A click counts
// when the mouse button is released over the box; the second press of a
// double click is not a click, so a double click counts once.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // A resource path, or an empty string for a blank box.
    void SetPicture(const QString& resource);
    const QString& Picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString picture_;
#ifdef PENTAZO_HAVE_SVG
    QSvgRenderer renderer_;
#else
    QImage image_;
    // The image at the box's size in device pixels, made again when that changes.
    QPixmap scaled_;
#endif
    bool pressed_ = false;
};

}  // namespace pentazo
