// SPDX-License-Identifier: GPL-3.0-or-later
// Names drawn in the margins of a window's picture, with lines to the parts they name.

#include "tools/labelled_picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace pentazo {
namespace {

// The help page's heading colour, so that the names read as the page's own.
const QColor kInk(0x7a, 0x10, 0x10);
constexpr int kPad = 8;          // above and below the picture
constexpr int kNameWidth = 140;  // longer names wrap
constexpr int kGap = 6;          // between a name and its line
constexpr int kRun = 26;         // the line's run through the margin
constexpr int kNameSpacing = 6;  // between names that would overlap
constexpr int kBracketOffset = 5;
constexpr double kDotOffset = 2.5;

struct PlacedName {
    const PicturePart* part;
    QRect box;  // the name's text, in the finished picture
};

QFont NameFont() {
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    return font;
}

// The names of one side, each as high as its wrapped text and level with its
// part, pushed down where the one above would overlap it.
std::vector<PlacedName> PlaceNames(const std::vector<PicturePart>& parts, PicturePart::Side side,
                                   const QFontMetrics& metrics) {
    std::vector<PlacedName> names;
    for (const PicturePart& part : parts) {
        if (part.side != side) continue;
        const QRect text = metrics.boundingRect(QRect(0, 0, kNameWidth, 1000), Qt::TextWordWrap, part.name);
        names.push_back({&part, QRect(0, 0, text.width(), text.height())});
    }
    std::sort(names.begin(), names.end(), [](const PlacedName& a, const PlacedName& b) {
        return a.part->area.center().y() < b.part->area.center().y();
    });
    int free = 0;
    for (PlacedName& name : names) {
        const int wanted = kPad + name.part->area.center().y() - name.box.height() / 2;
        name.box.moveTop(std::max(wanted, free));
        free = name.box.bottom() + 1 + kNameSpacing;
    }
    return names;
}

int WidestName(const std::vector<PlacedName>& names) {
    int widest = 0;
    for (const PlacedName& name : names) widest = std::max(widest, name.box.width());
    return widest;
}

}  // namespace

QImage LabelledPicture(const QImage& picture, const std::vector<PicturePart>& parts) {
    const QFont font = NameFont();
    const QFontMetrics metrics(font);
    std::vector<PlacedName> left = PlaceNames(parts, PicturePart::Side::Left, metrics);
    std::vector<PlacedName> right = PlaceNames(parts, PicturePart::Side::Right, metrics);
    const int leftMargin = left.empty() ? 0 : WidestName(left) + kGap + kRun;
    const int rightMargin = right.empty() ? 0 : WidestName(right) + kGap + kRun;

    int height = kPad + picture.height() + kPad;
    for (const auto* names : {&left, &right}) {
        for (const PlacedName& name : *names) height = std::max(height, name.box.bottom() + 1 + kPad);
    }
    QImage result(leftMargin + picture.width() + rightMargin, height, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);

    QPainter painter(&result);
    painter.drawImage(leftMargin, kPad, picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const QPen line(kInk, 1.2);
    const int pictureLeft = leftMargin;
    const int pictureRight = leftMargin + picture.width();

    for (const auto* names : {&left, &right}) {
        const bool onLeft = names == &left;
        for (PlacedName name : *names) {
            const PicturePart& part = *name.part;
            const QRect area = part.area.translated(leftMargin, kPad);
            if (onLeft) {
                name.box.moveRight(pictureLeft - kRun - kGap);
            } else {
                name.box.moveLeft(pictureRight + kRun + kGap);
            }
            painter.setPen(kInk);
            painter.drawText(name.box, Qt::TextWordWrap | (onLeft ? Qt::AlignRight : Qt::AlignLeft), part.name);

            // The line leaves the name level with its middle, runs through the
            // margin and turns to the part only near the window's edge.
            const double start = onLeft ? name.box.right() + kGap / 2.0 : name.box.left() - kGap / 2.0;
            const double knee = onLeft ? pictureLeft - 14 : pictureRight + 14;
            const double level = name.box.center().y() + 0.5;
            QPointF end;
            painter.setPen(line);
            if (part.mark == PicturePart::Mark::Bracket) {
                const double x = onLeft ? pictureLeft - kBracketOffset : pictureRight + kBracketOffset;
                const double tick = onLeft ? 4 : -4;
                const QPointF bracket[] = {{x + tick, area.top() + 0.5},
                                           {x, area.top() + 0.5},
                                           {x, area.bottom() + 0.5},
                                           {x + tick, area.bottom() + 0.5}};
                painter.drawPolyline(bracket, 4);
                end = {x, area.center().y() + 0.5};
            } else {
                // The dot sits just outside the part, so that it hides none of it.
                end = {onLeft ? area.left() - kDotOffset : area.right() + 1 + kDotOffset, area.center().y() + 0.5};
            }
            const QPointF path[] = {{start, level}, {knee, level}, end};
            painter.drawPolyline(path, 3);
            if (part.mark == PicturePart::Mark::Dot) {
                painter.setBrush(kInk);
                painter.setPen(Qt::NoPen);
                painter.drawEllipse(end, 2.5, 2.5);
                painter.setBrush(Qt::NoBrush);
            }
        }
    }
    painter.end();
    return result;
}

}  // namespace pentazo
