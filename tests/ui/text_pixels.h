// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a window as pixels: where each control draws its text, how high its ink stands, how it contrasts.

#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace pentazo {

// One text as drawn on its window: what it is and the pixels around it.
struct DrawnText {
    QString name;
    QImage pixels;
};

// Where `control` draws its text, in its own coordinates: a label's contents,
// a button's caption without its bevel, a selector's caption without its circle.
inline QRect TextArea(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->contentsRect();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
        const QRect area = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
        // A push button's contents still touch its bevel.
        return radio ? area : area.adjusted(2, 2, -2, -2);
    }
    return control->rect();
}

// The window's pixels, as the screen shows them (device pixels).
inline QImage WindowPixels(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// `area` of `control` (in its coordinates) cut from its window's pixels.
inline QImage Cut(const QImage& window, const QWidget* control, const QRect& area) {
    const qreal ratio = window.devicePixelRatio();
    const QPoint at = control->mapTo(control->window(), area.topLeft());
    const QRect device(QPointF(at * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize());
    return window.copy(device);
}

inline DrawnText TextOf(const QImage& window, const QWidget* control) {
    return {control->objectName(), Cut(window, control, TextArea(control))};
}

// Each title of a menu bar.
inline std::vector<DrawnText> MenuTitles(const QImage& window, const QMenuBar* bar) {
    std::vector<DrawnText> titles;
    for (QAction* action : bar->actions()) {
        titles.push_back({action->text(), Cut(window, bar, bar->actionGeometry(action))});
    }
    return titles;
}

// The relative luminance of a colour and the contrast of two, as the web's
// accessibility guidelines define them (1:1 to 21:1).
inline double Luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}
inline double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour behind a text: the commonest in its area.
inline QRgb Background(const QImage& pixels) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) ++counts[pixels.pixel(x, y) | 0xff000000u];
    }
    QRgb commonest = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return commonest;
}

// A text's contrast: its strongest ink (the cores of its strokes, not their
// smoothed edges) against the colour behind it.
inline double TextContrast(const QImage& pixels) {
    const QRgb behind = Background(pixels);
    double strongest = 1;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) strongest = std::max(strongest, Contrast(pixels.pixel(x, y), behind));
    }
    return strongest;
}

// How many rows of device pixels a text's ink spans: the rows holding a pixel
// that stands out from the colour behind it.
inline int InkHeight(const QImage& pixels, double standsOut = 1.5) {
    const QRgb behind = Background(pixels);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (Contrast(pixels.pixel(x, y), behind) >= standsOut) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace pentazo
