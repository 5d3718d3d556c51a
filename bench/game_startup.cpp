// SPDX-License-Identifier: GPL-3.0-or-later
// The game's start-up as its own entry point performs it, command line
// included, up to the main window shown and the event loop idle.

#include <QCoreApplication>

#include "bench/startup_probe.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    if (const auto status = pentazo::AnswerCommandLine(argc, argv)) return *status;
    pentazo::Application app(argc, argv);
    const pentazo::CommandLine commandLine = pentazo::ReadCommandLine(QCoreApplication::arguments());
    if (const auto status = pentazo::RefuseBadCommandLine(commandLine)) return *status;
    return pentazo::Application::Run([&app, &commandLine] {
        pentazo::TForm1 Form1(pentazo::MakeDice(commandLine));
        pentazo::StartupProbe probe(Form1);
        Form1.show();
        return app.exec();
    });
}
