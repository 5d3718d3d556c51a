// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the command line, the application object, the main window and the event loop.

#include <QCoreApplication>

#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    if (const auto status = pentazo::AnswerCommandLine(argc, argv)) return *status;
    pentazo::Application app(argc, argv);
    // The application object has taken Qt's own options off the command line.
    const pentazo::CommandLine commandLine = pentazo::ReadCommandLine(QCoreApplication::arguments());
    if (const auto status = pentazo::RefuseBadCommandLine(commandLine)) return *status;
    return pentazo::Application::Run([&app, &commandLine] {
        pentazo::TForm1 Form1(pentazo::MakeDice(commandLine));
        Form1.show();
        return app.exec();
    });
}
