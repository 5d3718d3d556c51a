// SPDX-License-Identifier: GPL-3.0-or-later
// The help page in the desktop's viewer, or in the program's own help window when the desktop has none.

#include "ui/desktop/help_viewer.h"

#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/desktop/classic_look.h"

namespace pentazo {
namespace {

constexpr QSize kNormalSize{800, 600};  // when the window is no longer maximised

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
constexpr int kQueryMilliseconds = 10000;

// The trimmed standard output of `program`, or nothing when it fails.
QString OutputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(kQueryMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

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

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), browser_(new QTextBrowser(this)) {
    setWindowTitle(tr("Pentazo Help"));
    setObjectName("HelpWindow");
    // The page is drawn for a white page, as a browser shows it.
    UseClassicPalette(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setObjectName("HelpPage");
    browser_->setAccessibleName(tr("Pentazo Help"));
    // Web addresses go to the desktop; the page's own links stay here.
    browser_->setOpenExternalLinks(true);
    resize(kNormalSize);
}

void HelpWindow::Show(const QString& page) {
    const QUrl source = QUrl::fromLocalFile(page);
    if (browser_->source() != source) {
        browser_->setSource(source);
    } else {
        browser_->reload();
    }
    showMaximized();
    raise();
    activateWindow();
    browser_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool DesktopShowsWebPages() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    const QString mime = QStandardPaths::findExecutable("xdg-mime");
    if (QStandardPaths::findExecutable("xdg-open").isEmpty() || mime.isEmpty()) return false;
    const QString handler = OutputOf(mime, {"query", "default", "text/html"});
    return !handler.isEmpty() && ShowsWebPages(handler);
#endif
}

HelpPresenter::HelpPresenter(QWidget* owner) : QObject(owner), owner_(owner) {}

HelpPresenter::~HelpPresenter() {
    // An opener still running (xdg-open waits for the browser it started
    // without a desktop session) is let go of without a word.
    for (QProcess* opener : findChildren<QProcess*>()) {
        opener->disconnect(this);
        opener->kill();
        opener->waitForFinished();
    }
}

void HelpPresenter::Open(const QString& page) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // The shell says at once whether it has a program for the page.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) ShowInOwnWindow(page);
#else
    // Qt's own call starts xdg-open and reports success whether or not it
    // then finds a program; so the program asks the desktop first, and
    // starts the opener itself to see how it ends.
    if (!DesktopShowsWebPages()) {
        ShowInOwnWindow(page);
        return;
    }
    auto* opener = new QProcess(this);
    // No pipes: the browser it starts may outlive the program.
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    connect(opener, &QProcess::finished, this, [this, opener, page](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) ShowInOwnWindow(page);
        opener->deleteLater();
    });
    connect(opener, &QProcess::errorOccurred, this, [this, opener, page](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        ShowInOwnWindow(page);
        opener->deleteLater();
    });
    opener->start(QStandardPaths::findExecutable("xdg-open"), {page});
#endif
}

void HelpPresenter::ShowInOwnWindow(const QString& page) {
    if (!window_) window_ = new HelpWindow(owner_);
    window_->Show(page);
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_help_viewer.cpp"
