// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: style, fonts, pictures, and escaped exceptions reported.

#include "ui/application.h"

#include <QIcon>
#include <QScopedValueRollback>
#include <exception>

#include "ui/app_identity.h"
#include "ui/fonts.h"
#include "ui/message_boxes.h"

// The pictures are compiled into this library; a static library must ask for
// them to be registered.
static void RegisterPictures() { Q_INIT_RESOURCE(pentazo); }

namespace pentazo {
namespace {

// Set while the desktop's request to end the program is carried out.
bool desktopEnding = false;

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    RegisterPictures();
    setApplicationName(kAppTitle);
    setApplicationVersion(kVersion);
    setDesktopFileName(kDesktopId);
    setWindowIcon(QIcon(":/icons/pentazo.svg"));
    // One look on every desktop, so that the fixed layout fits everywhere.
    setStyle("Fusion");
    InstallFontSubstitutes();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

bool Application::event(QEvent* event) {
    if (event->type() != QEvent::Quit) return QApplication::event(event);
    // The desktop asks the program to end: at the end of a session the session
    // manager's last word, after the session's data was committed. Qt closes
    // every window in answer.
    const QScopedValueRollback<bool> ending(desktopEnding, true);
    return QApplication::event(event);
}

bool Application::DesktopEnding() { return desktopEnding || qGuiApp->isSavingSession(); }

void Application::ReportCurrentException() {
    // A value that is no exception is reported with an empty message.
    QString message;
    try {
        throw;
    } catch (const std::exception& error) {
        message = QString::fromLocal8Bit(error.what());
    } catch (...) {
    }
    ShowExceptionReport(message);
}

int Application::Run(const std::function<int()>& program) {
    try {
        return program();
    } catch (...) {
        ReportCurrentException();
        return 1;
    }
}

}  // namespace pentazo
