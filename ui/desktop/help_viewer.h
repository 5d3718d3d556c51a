// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the help page: in the desktop's viewer when it has one, else in the program's own help window.

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace pentazo {

// The program's own help window, for a desktop with nothing to show a web
// page in: the page with its links and pictures, opened maximised and
// resizable. The keys of a page viewer work: Tab and Shift+Tab go through
// the links, Return follows one, Alt+Left and Alt+Right go back and forth,
// Esc closes the window; a screen reader reads the page as a document.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner = nullptr);

    // Shows `page` (a file), maximised, and brings the window to the front.
    void Show(const QString& page);
    QTextBrowser* Browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
};

// Whether the desktop has a program that shows a web page as a page. On a
// desktop that follows the freedesktop.org rules, that is xdg-open on the
// path and, as the default program for "text/html", one that also opens web
// addresses or calls itself a web browser: xdg-open hands a page with no such
// program to a text editor, or fails. Elsewhere the desktop always has one.
bool DesktopShowsWebPages();

// Shows the help page: in the desktop's viewer first; where the desktop has
// none for it, or its opener fails, in the program's own help window, made
// once and owned by the window that asks.
class HelpPresenter : public QObject {
    Q_OBJECT

public:
    explicit HelpPresenter(QWidget* owner);
    ~HelpPresenter() override;

    // Shows `page`, a file that exists. The desktop's opener runs beside the
    // program; when it ends in failure, the page comes up in the own window.
    void Open(const QString& page);
    // The program's own window, once it was needed.
    HelpWindow* Window() const { return window_; }

private:
    void ShowInOwnWindow(const QString& page);

    QWidget* owner_;
    QPointer<HelpWindow> window_;
};

}  // namespace pentazo
