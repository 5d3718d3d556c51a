// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the help page: in the desktop's viewer when it has one, else in the program's own help window.

#pragma once

#include <QPointer>
#include <QProcess>
#include <QString>
#include <QWidget>
#include <chrono>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTimer;

namespace pentazo {

// The program's own help window, for a desktop with nothing to show a web
// page in: the page with its links and pictures, opened maximised and
// resizable, its text kept to a readable width (about 80 characters) in the
// middle of a wide window, its links in the classic blue on the white page
// whatever the desktop's colours. The keys of a page viewer work: Tab and
// Shift+Tab go through the links, Return follows one, Alt+Left and Alt+Right
// go back and forth, Ctrl+F finds a text (Return and F3 the next, Shift with
// them the one before, Esc back to the page), Esc closes the window; a
// screen reader reads the page as a document.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner = nullptr);

    // Shows `page` (a file), maximised, and brings the window to the front.
    void Show(const QString& page);
    QTextBrowser* Browser() const { return browser_; }
    QLineEdit* FindField() const { return findField_; }
    // What the last search found: empty, or that the text is not in the page.
    QString FindStatus() const;

    // The width, in characters of the page's running text, that its lines
    // keep to in a wider window.
    static constexpr int kReadableCharacters = 80;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepReadableWidth();
    void OpenFind();
    void CloseFind();
    // Selects the next (or, backward, the one before) place of the find
    // field's text, going round the page's end; `from` is where to start.
    void Find(bool backward, bool fromSelectionStart = false);

    QTextBrowser* browser_;
    QWidget* findBar_;
    QLineEdit* findField_;
    QLabel* findStatus_;
};

// Shows the help page: in the desktop's viewer first; where the desktop has
// none for it, or its opener fails, in the program's own help window, made
// once and owned by the window that asks.
//
// On a desktop that follows the freedesktop.org rules, the desktop shows web
// pages when it has xdg-open on the path and, as the default program for
// "text/html", one that also opens web addresses or calls itself a web
// browser: xdg-open hands a page with no such program to a text editor, or
// fails. Which program that is, xdg-mime says; it is asked beside the
// program, never waited for, so that the window goes on painting and playing
// meanwhile; a desktop that does not answer within a limit gets the page in
// the own window. Elsewhere the desktop always has a viewer.
class HelpPresenter : public QObject {
    Q_OBJECT

public:
    explicit HelpPresenter(QWidget* owner);
    ~HelpPresenter() override;

    // Shows `page`, a file that exists, when the desktop has answered: at
    // once where the answer needs no asking. The desktop's opener runs beside
    // the program; when it ends in failure, the page comes up in the own
    // window. A second request while the desktop is still asked shows the
    // page of the last one, once.
    void Open(const QString& page);
    // The program's own window, once it was needed.
    HelpWindow* Window() const { return window_; }
    // Whether the desktop is being asked for its viewer right now.
    bool Asking() const { return question_ != nullptr; }

    // How long the desktop has to answer: 10 s unless set otherwise. For the tests.
    static void SetAnswerLimit(std::chrono::milliseconds limit);

private:
    void AskTheDesktop();
    void Answered(bool showsWebPages);
    void OpenWithDesktop(const QString& page);
    void ShowInOwnWindow(const QString& page);

    QWidget* owner_;
    QPointer<HelpWindow> window_;
    QPointer<QProcess> question_;
    QTimer* answerLimit_;
    QString waitingPage_;
};

}  // namespace pentazo
