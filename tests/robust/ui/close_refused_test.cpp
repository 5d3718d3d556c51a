// SPDX-License-Identifier: GPL-3.0-or-later
// A close request answered anything but Yes leaves the game and the history
// exactly as they were.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/robust/ui/modal_watcher.h"
#include "tests/robust/ui/quick_roll_form.h"
#include "tests/robust/ui/ui_player.h"
#include "tests/robust/ui/widget_view.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"

namespace pentazo {
namespace {

struct CloseWay {
    const char* what;
    std::function<void(TForm1&)> request;
};

// Every way of asking the window to close, and every answer that is not Yes,
// in the middle of a game with one finished game in the history.
TEST(CloseRefused, LeavesTheGameAndTheHistoryExactlyAsTheyWere) {
    const std::vector<CloseWay> ways{{"Game > Exit", [](TForm1& f) { f.Exit1->trigger(); }},
                                     {"the title bar's close", [](TForm1& f) { f.close(); }}};
    const std::vector<std::pair<const char*, BoxReply>> answers{
        {"No", BoxReply::No}, {"Esc", BoxReply::Escape}, {"the box's close", BoxReply::CloseBox}};

    QuickRollForm form(std::make_unique<RandomDiceSource>(11));
    form.show();
    const WidgetView view(form);
    ModalWatcher watcher;
    BoxReply exitReply = BoxReply::No;
    int exitQuestions = 0;
    watcher.onMessageBox = [&](QMessageBox& box) {
        if (box.text().toStdString() != GameEngine::kExitQuestion) {
            return box.button(QMessageBox::Yes) != nullptr ? BoxReply::Yes : BoxReply::Ok;
        }
        ++exitQuestions;
        return exitReply;
    };
    PlayWholeGame(form);
    ASSERT_EQ(form.History().Cell(1, 0), " 1");

    int step = 0;
    for (const auto& way : ways) {
        for (const auto& [answer, reply] : answers) {
            // A different moment of the game each time, holds and choices included.
            PlayClicks(form, 2 + step++);
            QTest::mouseClick(form.Image2, Qt::LeftButton);
            const WindowView before = view.Read();
            const GameState game = form.Engine().State();
            exitReply = reply;
            const int asked = exitQuestions;

            way.request(form);
            QCoreApplication::processEvents();

            SCOPED_TRACE(std::string(way.what) + " answered " + answer);
            EXPECT_EQ(exitQuestions, asked + 1);
            EXPECT_TRUE(form.isVisible());
            EXPECT_TRUE(view.Read() == before) << "the window changed";
            EXPECT_TRUE(form.Engine().State() == game) << "the game changed";
        }
    }
}

}  // namespace
}  // namespace pentazo
