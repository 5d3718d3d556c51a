// SPDX-License-Identifier: GPL-3.0-or-later
// The game's start-up as its own entry point performs it, up to the main
// window shown and the event loop idle.

#include "bench/startup_probe.h"
#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    pentazo::Application app(argc, argv);
    return pentazo::Application::Run([&app] {
        pentazo::TForm1 Form1;
        pentazo::StartupProbe probe(Form1);
        Form1.show();
        return app.exec();
    });
}
