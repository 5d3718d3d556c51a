// SPDX-License-Identifier: GPL-3.0-or-later
// The program run as a child process, from start to exit, for tests that watch it from outside.

#include "tests/robust/ui/whole_game_child.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "tests/robust/ui/modal_watcher.h"
#include "tests/robust/ui/quick_roll_form.h"
#include "tests/robust/ui/ui_player.h"
#include "ui/desktop/application.h"
#include "ui/game/main_window.h"

namespace pentazo {
namespace {

constexpr int kGameNotPlayed = 3;

}  // namespace

int RunWholeGameProgram(int& argc, char** argv) {
    Application app(argc, argv);
    return Application::Run([&app] {
        QuickRollForm Form1;
        Form1.show();
        ModalWatcher watcher;
        watcher.onMessageBox = [](QMessageBox& box) {
            return box.button(QMessageBox::Yes) != nullptr ? BoxReply::Yes : BoxReply::Ok;
        };
        bool played = false;
        QTimer::singleShot(0, &Form1, [&Form1, &played] {
            PlayWholeGame(Form1);
            played = Form1.Engine().State().GameNumber == 2;
            Form1.History1->trigger();
            Form1.AboutPentazo1->trigger();
            Form1.PentazoHelp1->trigger();
            Form1.Exit1->trigger();
        });
        const int status = app.exec();
        // A game that did not get played to its end proves nothing.
        return played ? status : kGameNotPlayed;
    });
}

int RunBareToolkit(int& argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    return app.exec();
}

}  // namespace pentazo
