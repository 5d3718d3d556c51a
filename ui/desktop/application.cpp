// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: style, fonts, pictures, and escaped exceptions reported.

#include "ui/desktop/application.h"

#include <QFileInfo>
#include <QIcon>
#include <QScopedValueRollback>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "ui/desktop/app_identity.h"
#include "ui/desktop/fonts.h"
#include "ui/game/message_boxes.h"

// The pictures are compiled into this library; a static library must ask for
// them to be registered.
static void RegisterPictures() { Q_INIT_RESOURCE(pentazo); }

namespace pentazo {
namespace {

// Set when the session manager asks for the program's data at the end of a
// session, cleared by the player's next input; and set while its request to
// quit that follows is carried out.
bool sessionEnding = false;
bool desktopEnding = false;

int lastNetCatches = 0;

bool PlayerInput(const QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::Wheel: return event->spontaneous();
        default: return false;
    }
}

// Qt's messages while the application object opens the display. When it
// cannot, Qt ends the program with abort() after several lines on plugins;
// the player reads one line on what is missing instead, and exit status 1.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QtMessageHandler messagesBeforeDisplay = nullptr;
std::vector<HeldMessage> heldMessages;
QString programName;

void NoDisplayReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.category, text});
        return;
    }
    // The platform plugin's own words say best what failed ("could not
    // connect to display :0"); Qt's closing text only that nothing worked.
    QString reason = text.section('\n', 0, 0);
    for (const HeldMessage& held : heldMessages) {
        if (held.category.startsWith("qt.qpa") && held.type != QtDebugMsg) {
            reason = held.text;
            break;
        }
    }
    std::fprintf(stderr, "%s: cannot open a display: %s\n", qPrintable(programName), qPrintable(reason.trimmed()));
    std::fflush(stderr);
    std::_Exit(1);
}

// Installed before the application object, for its construction alone.
int& HoldMessagesUntilDisplay(int& argc, char** argv) {
    programName = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
    messagesBeforeDisplay = qInstallMessageHandler(NoDisplayReport);
    return argc;
}

// The display is open: Qt's messages go their usual way again, the held ones first.
void ReleaseHeldMessages() {
    qInstallMessageHandler(messagesBeforeDisplay);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         held.category.isEmpty() ? "default" : held.category.constData());
        if (messagesBeforeDisplay) messagesBeforeDisplay(held.type, context, held.text);
    }
    heldMessages.clear();
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(HoldMessagesUntilDisplay(argc, argv), argv) {
    ReleaseHeldMessages();
    RegisterPictures();
    setApplicationName(kAppTitle);
    setApplicationVersion(kVersion);
    setDesktopFileName(kDesktopId);
    setWindowIcon(QIcon(":/icons/pentazo.svg"));
    // One look on every desktop, so that the fixed layout fits everywhere.
    setStyle("Fusion");
    InstallFontSubstitutes();
    // The session manager asks for the program's data first at the end of a
    // session (it may ask at other times too; the player's next input tells).
    connect(this, &QGuiApplication::commitDataRequest, this, [] { sessionEnding = true; });
    connect(this, &QGuiApplication::saveStateRequest, this, [] { sessionEnding = true; });
}

bool Application::notify(QObject* receiver, QEvent* event) {
    if (sessionEnding && PlayerInput(event)) sessionEnding = false;
    // The last net: every handler of the program has its own guard.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ++lastNetCatches;
        ReportCurrentException();
        return false;
    }
}

int Application::LastNetCatches() { return lastNetCatches; }

bool Application::event(QEvent* event) {
    if (event->type() != QEvent::Quit || !sessionEnding) return QApplication::event(event);
    // The session manager's last word at the end of a session, after the
    // session's data was asked for: Qt closes every window in answer.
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

// The meta-object code, compiled in this file rather than on its own.
#include "moc_application.cpp"
