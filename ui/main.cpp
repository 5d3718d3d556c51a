// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the application object, the main window and the event loop.

#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    pentazo::Application app(argc, argv);
    return pentazo::Application::Run([&app] {
        pentazo::TForm1 Form1;
        Form1.show();
        return app.exec();
    });
}
