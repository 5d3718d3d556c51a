// SPDX-License-Identifier: GPL-3.0-or-later
// The help page in the desktop's viewer, or in the program's own help window when the desktop has none.

#include "ui/desktop/help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFile>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/desktop/classic_look.h"
#include "ui/desktop/handler_guard.h"

namespace pentazo {
namespace {

constexpr QSize kNormalSize{800, 600};  // when the window is no longer maximised

// A block of running text, as opposed to a heading or a list entry, is
// recognised by its length; its font is the page's reading font.
constexpr int kRunningTextLength = 80;

std::chrono::milliseconds answerLimit{10000};

// The width of a character of the page's running text, on average: that of
// its first paragraph of running text in its font, or the document font's
// own average where it has none.
qreal ReadingCharacterWidth(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.size() < kRunningTextLength || block.begin().atEnd()) continue;
        const QFontMetricsF metrics(block.begin().fragment().charFormat().font());
        return metrics.horizontalAdvance(text) / text.size();
    }
    return QFontMetricsF(document.defaultFont()).averageCharWidth();
}

// The width of the widest picture on the page, as the page's layout draws
// it: a picture is never made smaller to fit the lines.
qreal WidestPicture(QTextDocument& document) {
    QTextObjectInterface* pictures = document.documentLayout()->handlerForObject(QTextFormat::ImageObject);
    if (!pictures) return 0;
    qreal widest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            widest = std::max(widest,
                              pictures->intrinsicSize(&document, fragment.position(), fragment.charFormat()).width());
        }
    }
    return widest;
}

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
// Whether the desktop entry `name` (as "firefox-esr.desktop") is a program
// that shows web pages: one that calls itself a web browser or opens web
// addresses. Editors that take "text/html" as text do neither.
bool ShowsWebPages(const QString& name) {
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
    QFile entry(path);
    if (path.isEmpty() || !entry.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    bool main = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith('[')) {
            main = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!main) continue;
        const QStringList values = line.section('=', 1).split(';', Qt::SkipEmptyParts);
        if (line.startsWith(QLatin1String("Categories=")) && values.contains(QLatin1String("WebBrowser"))) return true;
        if (line.startsWith(QLatin1String("MimeType=")) && (values.contains(QLatin1String("x-scheme-handler/http")) ||
                                                            values.contains(QLatin1String("x-scheme-handler/https")))) {
            return true;
        }
    }
    return false;
}
#endif

}  // namespace

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      browser_(new QTextBrowser(this)),
      findBar_(new QWidget(this)),
      findField_(new QLineEdit(findBar_)),
      findStatus_(new QLabel(findBar_)) {
    setWindowTitle(tr("Pentazo Help"));
    setObjectName("HelpWindow");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(browser_);
    layout->addWidget(findBar_);
    browser_->setObjectName("HelpPage");
    browser_->setAccessibleName(tr("Pentazo Help"));
    // Web addresses go to the desktop; the page's own links stay here.
    browser_->setOpenExternalLinks(true);
    // The document takes its links' colour from the application's palette,
    // which a dark desktop gives a light blue: on the white page they keep
    // the classic blue of the window's own palette instead. The page's own
    // style, if it ever gives links a colour, still comes first.
    browser_->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }").arg(ClassicPalette().color(QPalette::Link).name()));
    browser_->viewport()->installEventFilter(this);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { RunGuarded([this] { KeepReadableWidth(); }); });

    // The find bar under the page, hidden until asked for.
    auto* findLayout = new QHBoxLayout(findBar_);
    auto* findLabel = new QLabel(tr("&Find:"), findBar_);
    findLabel->setBuddy(findField_);
    findField_->setObjectName("HelpFind");
    findField_->setAccessibleName(tr("Find in the page"));
    findField_->setClearButtonEnabled(true);
    findField_->installEventFilter(this);
    auto* next = new QPushButton(tr("&Next"), findBar_);
    auto* previous = new QPushButton(tr("&Previous"), findBar_);
    findStatus_->setObjectName("HelpFindStatus");
    findLayout->addWidget(findLabel);
    findLayout->addWidget(findField_, 1);
    findLayout->addWidget(next);
    findLayout->addWidget(previous);
    findLayout->addWidget(findStatus_, 1);
    findBar_->hide();
    connect(findField_, &QLineEdit::textEdited, this, [this] { RunGuarded([this] { Find(false, true); }); });
    connect(next, &QPushButton::clicked, this, [this] { RunGuarded([this] { Find(false); }); });
    connect(previous, &QPushButton::clicked, this, [this] { RunGuarded([this] { Find(true); }); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    auto* findNext = new QShortcut(QKeySequence::FindNext, this);
    auto* findPrevious = new QShortcut(QKeySequence::FindPrevious, this);
    connect(find, &QShortcut::activated, this, [this] { RunGuarded([this] { OpenFind(); }); });
    connect(findNext, &QShortcut::activated, this, [this] { RunGuarded([this] { Find(false); }); });
    connect(findPrevious, &QShortcut::activated, this, [this] { RunGuarded([this] { Find(true); }); });

    // The page is drawn for a white page, as a browser shows it.
    UseClassicPalette(this);
    resize(kNormalSize);
}

void HelpWindow::Show(const QString& page) {
    const QUrl source = QUrl::fromLocalFile(page);
    if (browser_->source() != source) {
        browser_->setSource(source);
    } else {
        browser_->reload();
    }
    KeepReadableWidth();
    showMaximized();
    raise();
    activateWindow();
    browser_->setFocus(Qt::OtherFocusReason);
}

QString HelpWindow::FindStatus() const { return findStatus_->text(); }

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        RunGuarded([this] { close(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == browser_->viewport() && event->type() == QEvent::Resize) {
        RunGuarded([this] { KeepReadableWidth(); });
    } else if (watched == findField_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
            RunGuarded([this] { CloseFind(); });
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
            RunGuarded([this, modifiers] { Find(modifiers == Qt::ShiftModifier); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::KeepReadableWidth() {
    // Lines as long as a wide window make a page hard to read: the text keeps
    // to about kReadableCharacters of its reading font, in the middle of the
    // window, the room on either side being the page's own margin. A
    // picture wider than those lines widens them to its own width: in the
    // margin it would run off the window's side, behind a scroll bar.
    QTextDocument* document = browser_->document();
    // The margins are whole pixels: the layout rounds a half up on each side,
    // one pixel more than the window has.
    const qreal readable = std::max(kReadableCharacters * ReadingCharacterWidth(*document), WidestPicture(*document));
    const qreal side = std::max(document->documentMargin(), std::floor((browser_->viewport()->width() - readable) / 2));
    QTextFrame* root = document->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    if (qFuzzyCompare(format.leftMargin(), side) && qFuzzyCompare(format.rightMargin(), side)) return;
    format.setLeftMargin(side);
    format.setRightMargin(side);
    root->setFrameFormat(format);
}

void HelpWindow::OpenFind() {
    findBar_->show();
    findField_->setFocus(Qt::ShortcutFocusReason);
    findField_->selectAll();
}

void HelpWindow::CloseFind() {
    findBar_->hide();
    findStatus_->clear();
    browser_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::Find(bool backward, bool fromSelectionStart) {
    const QString text = findField_->text();
    findStatus_->clear();
    if (text.isEmpty()) return;
    if (!findBar_->isVisible()) OpenFind();
    QTextCursor cursor = browser_->textCursor();
    // While the text is typed, the match grows where it stands.
    if (fromSelectionStart) cursor.setPosition(cursor.selectionStart());
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextCursor found = browser_->document()->find(text, cursor, flags);
    if (found.isNull()) {
        // Round the end of the page, to its other end.
        QTextCursor end(browser_->document());
        end.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        found = browser_->document()->find(text, end, flags);
    }
    if (found.isNull()) {
        findStatus_->setText(tr("Not found in the page"));
        return;
    }
    browser_->setTextCursor(found);
    browser_->ensureCursorVisible();
}

HelpPresenter::HelpPresenter(QWidget* owner) : QObject(owner), owner_(owner), answerLimit_(new QTimer(this)) {
    answerLimit_->setSingleShot(true);
    // A desktop that takes this long has no answer that helps: the page
    // comes up in the program's own window.
    connect(answerLimit_, &QTimer::timeout, this, [this] { RunGuarded([this] { Answered(false); }); });
}

HelpPresenter::~HelpPresenter() {
    // An opener still running (xdg-open waits for the browser it started
    // without a desktop session), or a question the desktop has not
    // answered, is let go of without a word.
    for (QProcess* process : findChildren<QProcess*>()) {
        process->disconnect(this);
        process->kill();
        process->waitForFinished();
    }
}

void HelpPresenter::SetAnswerLimit(std::chrono::milliseconds limit) { answerLimit = limit; }

void HelpPresenter::Open(const QString& page) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // The shell says at once whether it has a program for the page.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) ShowInOwnWindow(page);
#else
    // Qt's own call starts xdg-open and reports success whether or not it
    // then finds a program; so the program asks the desktop first, and
    // starts the opener itself to see how it ends.
    waitingPage_ = page;
    if (!question_) AskTheDesktop();
#endif
}

void HelpPresenter::AskTheDesktop() {
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    const QString mime = QStandardPaths::findExecutable("xdg-mime");
    if (QStandardPaths::findExecutable("xdg-open").isEmpty() || mime.isEmpty()) {
        Answered(false);
        return;
    }
    auto* question = new QProcess(this);
    question_ = question;
    question->setStandardErrorFile(QProcess::nullDevice());
    connect(question, &QProcess::finished, this, [this, question](int code, QProcess::ExitStatus status) {
        RunGuarded([&] {
            QString handler;
            if (status == QProcess::NormalExit && code == 0) {
                handler = QString::fromLocal8Bit(question->readAllStandardOutput()).trimmed();
            }
            Answered(!handler.isEmpty() && ShowsWebPages(handler));
        });
    });
    connect(question, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) RunGuarded([this] { Answered(false); });
    });
    answerLimit_->start(answerLimit);
    question->start(mime, {"query", "default", "text/html"});
#endif
}

void HelpPresenter::Answered(bool showsWebPages) {
    answerLimit_->stop();
    if (QProcess* question = question_) {
        question_ = nullptr;
        question->disconnect(this);
        if (question->state() != QProcess::NotRunning) {
            question->kill();
            question->waitForFinished();
        }
        question->deleteLater();
    }
    const QString page = std::exchange(waitingPage_, QString());
    if (page.isEmpty()) return;
    if (showsWebPages) {
        OpenWithDesktop(page);
    } else {
        ShowInOwnWindow(page);
    }
}

void HelpPresenter::OpenWithDesktop(const QString& page) {
    auto* opener = new QProcess(this);
    // No pipes: the browser it starts may outlive the program.
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    connect(opener, &QProcess::finished, this, [this, opener, page](int code, QProcess::ExitStatus status) {
        RunGuarded([&] {
            if (status != QProcess::NormalExit || code != 0) ShowInOwnWindow(page);
            opener->deleteLater();
        });
    });
    connect(opener, &QProcess::errorOccurred, this, [this, opener, page](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        RunGuarded([&] {
            ShowInOwnWindow(page);
            opener->deleteLater();
        });
    });
    opener->start(QStandardPaths::findExecutable("xdg-open"), {page});
}

void HelpPresenter::ShowInOwnWindow(const QString& page) {
    if (!window_) window_ = new HelpWindow(owner_);
    window_->Show(page);
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_help_viewer.cpp"
