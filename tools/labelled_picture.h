// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of a window with its parts named in the margins beside it, each name led to its part by a line.

#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace pentazo {

// One named part of the picture: a control, reached by a line ending in a
// dot on its near edge, or a run of rows, marked by a bracket in the margin.
struct PicturePart {
    enum class Side { Left, Right };
    enum class Mark { Dot, Bracket };

    QString name;
    QRect area;  // in the picture's pixels
    Side side;
    Mark mark = Mark::Dot;
};

// The picture with margins added left and right, each part's name in the
// margin of its side, level with the part where the names leave room, and a
// line from the name to the part. The margins are transparent, so that the
// picture sits on the page's own background.
QImage LabelledPicture(const QImage& picture, const std::vector<PicturePart>& parts);

}  // namespace pentazo
