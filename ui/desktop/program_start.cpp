// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up: the command line, the application object, the main window and the event loop.

#include "ui/desktop/program_start.h"

#include <QCoreApplication>

#include "ui/desktop/application.h"
#include "ui/desktop/command_line.h"
#include "ui/desktop/translations.h"
#include "ui/game/main_window.h"

namespace pentazo {

int RunProgram(int argc, char** argv, const std::function<void(QWidget& mainWindow)>& beforeShow) {
    if (const auto status = AnswerCommandLine(argc, argv)) return *status;
    Application app(argc, argv);
    // The application object has taken Qt's own options off the command line.
    const CommandLine commandLine = ReadCommandLine(QCoreApplication::arguments());
    if (const auto status = RefuseBadCommandLine(commandLine)) return *status;
    // The windows speak the desktop's language; the command line stays English.
    InstallTranslations(app, QCoreApplication::applicationDirPath());
    return Application::Run([&app, &commandLine, &beforeShow] {
        TForm1 Form1(MakeDice(commandLine));
        if (beforeShow) beforeShow(Form1);
        Form1.show();
        return app.exec();
    });
}

}  // namespace pentazo
