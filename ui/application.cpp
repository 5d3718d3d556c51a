// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: style, fonts, pictures, and escaped exceptions reported.

#include "ui/application.h"

#include <QIcon>
#include <exception>

#include "ui/app_identity.h"
#include "ui/fonts.h"
#include "ui/message_boxes.h"

// The pictures are compiled into this library; a static library must ask for
// them to be registered.
static void RegisterPictures() { Q_INIT_RESOURCE(pentazo); }

namespace pentazo {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    RegisterPictures();
    setApplicationName(kAppTitle);
    setApplicationVersion(kAppVersion);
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
