// SPDX-License-Identifier: GPL-3.0-or-later
// The program's application object.

#pragma once

#include <QApplication>
#include <functional>

namespace pentazo {

// The application object. Every handler of the program catches what it
// throws at its own boundary (ui/desktop/handler_guard.h); notify() is only
// the last net, for an exception that escapes a handler all the same: it is
// reported with an error box titled with the application title, and the
// program goes on.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
    // How many exceptions the last net has caught in this run: each is a
    // handler without its guard, and went through Qt's frames.
    static int LastNetCatches();

    // Shows the report for the exception being handled; call from a catch block.
    static void ReportCurrentException();

    // Runs start-up and the message loop. An exception that escapes them is
    // reported and gives exit status 1: a failure must not look like success.
    static int Run(const std::function<int()>& program);

    // True while the desktop's session manager ends the program because the
    // session ends (a logout): the windows then close without asking. That
    // is the session manager's request to quit, which always follows its
    // request to save the program's data at the end of a session; a quit
    // asked by anything else (QCoreApplication::quit()) still asks. Nothing
    // of it outlasts that moment, so a logout that is cancelled changes
    // nothing: the player's next key or click shows that the session goes
    // on, since a session that ends blocks the program's input.
    static bool DesktopEnding();

protected:
    bool event(QEvent* event) override;
};

}  // namespace pentazo
