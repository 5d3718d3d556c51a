// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window: following the game's actions and showing the coach's words.

#include "ui/coach_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <algorithm>

#include "advisor/coach_text.h"
#include "ui/fonts.h"

namespace pentazo {
namespace {

// Room between the two windows.
constexpr int kGap = 8;
// Pixel size of the fixed-width font that all three panes share.
constexpr int kTextPixels = 12;

// Shown in the first pane while no table has arrived and the build has not failed.
const char* const kGettingReady =
    "The coach is getting ready: it is working out the best play for every score sheet, which takes a few "
    "seconds.\nPlay on meanwhile: your decisions are judged as soon as it is ready.\n";

}  // namespace

// For example, with the game's frame spanning x 100–899, a 400-wide window and a screen spanning
// 0–1279: the right side needs 908+400 ≤ 1280 (no) and the left side needs -308 ≥ 0 (no). The
// right margin is 380 and the left is 100, so x = 1280-400 = 880.
QPoint PlaceBeside(const QRect& beside, const QSize& size, const QRect& screen) {
    const int rightX = beside.right() + 1 + kGap;
    const int leftX = beside.left() - kGap - size.width();
    int x = 0;
    // QRect's right() is inclusive, hence the +1 on both sides of the comparison.
    if (rightX + size.width() <= screen.right() + 1) {
        x = rightX;
    } else if (leftX >= screen.left()) {
        x = leftX;
    } else if (screen.right() - beside.right() >= beside.left() - screen.left()) {
        // No room on either side: against the screen's edge on the roomier side.
        x = screen.right() + 1 - size.width();
    } else {
        x = screen.left();
    }
    // When the window is wider than the screen, the max wins and the window starts at the screen's
    // left edge.
    x = std::max(screen.left(), std::min(x, screen.right() + 1 - size.width()));
    const int y = std::max(screen.top(), std::min(beside.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

TForm5::TForm5(TForm1& game)
    : QWidget(&game, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      game_(game),
      coach_(ReadMoment(game.Engine().State(), game)) {
    setFont(PixelFont("Tahoma", 11));
    setupUi(this);
    // Fixed-width text keeps the ranked numbers in columns.
    QFont text = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    text.setPixelSize(kTextPixels);
    for (QPlainTextEdit* memo : {Memo1, Memo2, Memo3}) memo->setFont(text);

    // Connected before any build starts, so actions taken while the table is still being built are
    // followed too.
    connect(&game_, &TForm1::ActionStarting, this, &TForm5::ActionStarting);
    connect(&game_, &TForm1::ActionDone, this, &TForm5::ActionDone);

    // A later window reuses the table an earlier one built and starts no builder.
    if (auto table = SharedCoachTable()) {
        UseTable(std::move(table));
        return;
    }
    builder_.Start(
        [this](std::shared_ptr<const ValueTable> table) {
            // Stored before use, so every window opened later finds the table ready.
            SetSharedCoachTable(table);
            UseTable(std::move(table));
        },
        [this](const QString& reason) {
            failure_ = reason;
            Refresh();
        });
    // The first pane shows the getting-ready text at once.
    Refresh();
}

TForm5::~TForm5() = default;

void TForm5::Open() {
    if (!placed_) {
        placed_ = true;
        const QScreen* screen = game_.screen();
        // Without a screen, the window's own size stands in for the available area.
        const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
        // The frame is not known before the first showing; the main window's is alike.
        const QSize frame = game_.frameGeometry().size() - game_.size();
        // Shrinks the window so that it fits the available area together with its frame.
        resize(std::min(width(), available.width() - frame.width()),
               std::min(height(), available.height() - frame.height()));
        move(PlaceBeside(game_.frameGeometry(), size() + frame, available));
    }
    show();
    raise();
    activateWindow();
}

// Snapshot of the moment before the action, compared with the moment after it in ActionDone.
void TForm5::ActionStarting(PlayerAction /*action*/) { before_ = ReadMoment(game_.Engine().State(), game_); }

void TForm5::ActionDone(PlayerAction action) {
    // A selector unchecked by a score or a new game is part of that action.
    if (action == PlayerAction::PickCategory && before_) return;
    // Cleared, so a later ActionDone without a matching start is not judged against a stale
    // moment.
    const auto before = std::exchange(before_, std::nullopt);
    if (before) {
        const CoachMoment after = ReadMoment(game_.Engine().State(), game_);
        // Any other action only refreshes the panes.
        if (action == PlayerAction::RollOrScore) coach_.RollOrScore(*before, after);
        if (action == PlayerAction::NewGame) coach_.NewGame(*before, after);
    }
    Refresh();
}

void TForm5::UseTable(std::shared_ptr<const ValueTable> table) {
    coach_.UseTable(std::move(table));
    Refresh();
}

void TForm5::Refresh() {
    if (!coach_.Ready()) {
        ShowText(0, failure_ ? "The coach could not get ready: " + failure_->toStdString() + "\n" : kGettingReady);
        ShowText(1, "");
        ShowText(2, ReviewText(std::nullopt));
        return;
    }
    const CoachMoment now = ReadMoment(game_.Engine().State(), game_);
    ShowText(0, AdviceText(coach_.Advise(now)));
    ShowText(1, DecisionsText(coach_.Decisions(), coach_.GivenAwayCents(), coach_.OpenedInTurn()));
    ShowText(2, ReviewText(coach_.LastReview()));
}

void TForm5::ShowText(int pane, const std::string& text) {
    // The pane index must be 0 to 2; it is not checked.
    auto& shown = shown_[static_cast<std::size_t>(pane)];
    // Skipping unchanged text stops every refresh from resetting the pane's text and its scroll
    // position.
    if (shown == text) return;
    shown = text;
    QPlainTextEdit* memo = std::array<QPlainTextEdit*, 3>{Memo1, Memo2, Memo3}[static_cast<std::size_t>(pane)];
    memo->setPlainText(QString::fromStdString(text));
    // The newest decision and the running total are at the end of the list.
    if (memo == Memo2) {
        memo->moveCursor(QTextCursor::End);
        memo->ensureCursorVisible();
    }
}

}  // namespace pentazo
