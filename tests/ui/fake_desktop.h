// SPDX-License-Identifier: GPL-3.0-or-later
// A made-up freedesktop.org desktop for Help: its xdg-open, its default program for web pages, and what it opened.

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUrl>
#include <QWidget>

namespace pentazo {

// Stands in for the desktop's tools for as long as it lives, through the
// path and the XDG data folders: xdg-mime names the default program for
// "text/html", xdg-open notes the page it was given and ends as told.
class FakeDesktop {
public:
    enum class Pages {
        NoOpener,      // no xdg-open at all
        NoDefault,     // xdg-open, but nothing set to show web pages
        Editor,        // a text editor set to show web pages
        BrowserFails,  // a browser, but xdg-open fails
        Browser,       // a browser, and xdg-open shows the page
        Silent,        // xdg-mime never answers (it waits 30 s)
    };

    explicit FakeDesktop(Pages pages = Pages::Browser)
        : path_(qgetenv("PATH")), dataHome_(qgetenv("XDG_DATA_HOME")), dataDirs_(qgetenv("XDG_DATA_DIRS")) {
        QDir(folder_.path()).mkpath("bin");
        QDir(folder_.path()).mkpath("share/applications");
        Write("share/applications/browser.desktop",
              "[Desktop Entry]\nType=Application\nName=Browser\nExec=browser %u\nCategories=Network;WebBrowser;\n"
              "MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\n");
        Write("share/applications/editor.desktop",
              "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %F\nCategories=Utility;TextEditor;\n"
              "MimeType=text/plain;text/html;\n");
        const char* handler = pages == Pages::Editor      ? "editor.desktop"
                              : pages == Pages::NoDefault ? ""
                                                          : "browser.desktop";
        if (pages == Pages::Silent) {
            // The question's own process waits, so that ending it ends the wait.
            Write("bin/xdg-mime", "#!/bin/sh\nexec /bin/sleep 30\n", true);
        } else if (pages != Pages::NoOpener) {
            Write("bin/xdg-mime", QString("#!/bin/sh\necho %1\n").arg(handler), true);
        }
        if (pages != Pages::NoOpener) {
            Write("bin/xdg-open",
                  QString("#!/bin/sh\necho \"$1\" >> '%1'\nexit %2\n")
                      .arg(Log(), pages == Pages::BrowserFails ? "4" : "0"),
                  true);
        }
        // The fake tools alone: the system's own (xdg-utils may be installed)
        // must not stand in for a tool the made-up desktop lacks. The tools'
        // shell is named by its full path, and they use its built-in commands.
        qputenv("PATH", folder_.filePath("bin").toLocal8Bit());
        qputenv("XDG_DATA_HOME", folder_.filePath("share").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", folder_.filePath("share").toLocal8Bit());
    }
    ~FakeDesktop() {
        qputenv("PATH", path_);
        qputenv("XDG_DATA_HOME", dataHome_);
        qputenv("XDG_DATA_DIRS", dataDirs_);
    }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    // The pages xdg-open was given, once every opener the windows started has ended.
    QList<QUrl> Urls() const {
        const auto running = [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                for (const QProcess* process : window->findChildren<QProcess*>()) {
                    if (process->state() != QProcess::NotRunning) return true;
                }
            }
            return false;
        };
        if (!QTest::qWaitFor([&] { return !running(); }, 20000)) ADD_FAILURE() << "xdg-open is still running";
        QCoreApplication::processEvents();
        QList<QUrl> urls;
        QFile log(Log());
        if (!log.open(QIODevice::ReadOnly | QIODevice::Text)) return urls;
        QTextStream lines(&log);
        while (!lines.atEnd()) urls << QUrl::fromLocalFile(lines.readLine());
        return urls;
    }

private:
    QString Log() const { return folder_.filePath("opened.txt"); }
    void Write(const QString& name, const QString& text, bool program = false) {
        QFile file(folder_.filePath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Text);
        file.write(text.toUtf8());
        if (program) file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }

    QTemporaryDir folder_;
    QByteArray path_, dataHome_, dataDirs_;
};

}  // namespace pentazo
