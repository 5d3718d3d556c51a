// SPDX-License-Identifier: GPL-3.0-or-later
// Help on a desktop that cannot show a web page: the program's own help window (its readable width, Find and
// links), when it is not needed, and a desktop slow to answer, which never holds up the game.

#include "ui/desktop/help_viewer.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <chrono>
#include <memory>

#include "headless/scripted_dice.h"
#include "tests/ui/fake_desktop.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/text_pixels.h"
#include "ui/desktop/classic_look.h"
#include "ui/game/main_window.h"
#include "ui/game/picture_box.h"

namespace pentazo {
namespace {

// A page with a link within it, one to the web, a picture beside it and a
// paragraph of running text.
constexpr const char* kPage =
    "<html><head><title>Halvorn Pentazo Help</title></head><body>"
    "<p><a href=\"#rules\">The rules</a> and <a href=\"https://www.example.com/\">the home page</a></p>"
    "<p><img src=\"die.svg\" alt=\"a die\"></p>"
    "<h2 id=\"rules\">The rules</h2><p>Three rolls a turn.</p>"
    "<p>Each turn has up to three rolls. Hold the dice you want to keep by clicking them, roll the others "
    "again, and after the last roll choose the category to score. A turn always ends with a score, even a "
    "zero, and the game ends when all thirteen categories are filled.</p></body></html>";
constexpr const char* kPicture =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" height=\"8\"/></svg>";

class OwnHelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (const auto& [name, text] : {std::pair{"Pentazo.html", kPage}, std::pair{"die.svg", kPicture}}) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        // The build's own copy of the page sits beside the test program, and
        // the program's folder is looked in before the working folder.
        form.SetProgramFolder(folder.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }

    HelpWindow* Shown() const {
        HelpWindow* window = form.findChild<HelpWindow*>();
        return window && window->isVisible() ? window : nullptr;
    }

    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    TForm1 form{std::make_unique<ScriptedDice>()};
    ModalAnswerer boxes;
};

TEST_F(OwnHelpWindowTest, ShowsThePageWhereTheDesktopCannot) {
    struct Case {
        const char* what;
        FakeDesktop::Pages pages;
        bool ownWindow;
        int openerRuns;
    };
    const Case cases[] = {
        {"no xdg-open", FakeDesktop::Pages::NoOpener, true, 0},
        {"nothing set to show web pages", FakeDesktop::Pages::NoDefault, true, 0},
        {"a text editor set to show web pages", FakeDesktop::Pages::Editor, true, 0},
        {"a browser, but the opener fails", FakeDesktop::Pages::BrowserFails, true, 1},
        {"a browser that shows it", FakeDesktop::Pages::Browser, false, 1},
    };
    const QString page = QDir::cleanPath(folder.filePath("Pentazo.html"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete form.findChild<HelpWindow*>();
        const FakeDesktop desktop(c.pages);
        form.PentazoHelp1->trigger();
        const QList<QUrl> opened = desktop.Urls();  // waits for the opener
        EXPECT_EQ(opened.size(), c.openerRuns);
        if (!opened.isEmpty()) {
            EXPECT_EQ(opened[0], QUrl::fromLocalFile(page));
        }
        EXPECT_TRUE(boxes.Take().empty()) << "no error box for a page that is there";
        HelpWindow* window = Shown();
        ASSERT_EQ(window != nullptr, c.ownWindow);
        if (!window) continue;
        EXPECT_EQ(window->windowTitle(), "Pentazo Help");
        EXPECT_TRUE(window->isMaximized());
        EXPECT_EQ(window->Browser()->source(), QUrl::fromLocalFile(page));
        EXPECT_EQ(window->Browser()->documentTitle(), "Halvorn Pentazo Help");
    }
}

TEST_F(OwnHelpWindowTest, IsAPageViewerForKeysAndScreenReaders) {
    const FakeDesktop desktop(FakeDesktop::Pages::NoOpener);
    form.PentazoHelp1->trigger();
    HelpWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    QTextBrowser* browser = window->Browser();
    EXPECT_NE(window->minimumSize(), window->maximumSize()) << "the window can be resized";
    EXPECT_EQ(browser->accessibleName(), "Pentazo Help");
    EXPECT_TRUE(browser->isReadOnly());
    EXPECT_TRUE(browser->openExternalLinks()) << "web links go to the desktop";
    EXPECT_FALSE(browser->loadResource(QTextDocument::ImageResource, QUrl("die.svg")).isNull())
        << "pictures beside the page are found";
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget(), browser);

    // Tab reaches the first link, Return follows it, Alt+Left comes back.
    QTest::keyClick(browser, Qt::Key_Tab);
    EXPECT_EQ(browser->textCursor().charFormat().anchorHref(), "#rules");
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_EQ(browser->source().fragment(), "rules");
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(browser->source().fragment().isEmpty());

    // Esc closes it; Help brings the same window back.
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    form.PentazoHelp1->trigger();
    EXPECT_EQ(Shown(), window);
    EXPECT_EQ(form.findChildren<HelpWindow*>().size(), 1);
}

TEST_F(OwnHelpWindowTest, KeepsItsLinesReadableInAWideWindowAndUsesTheWholeOfANarrowOne) {
    const FakeDesktop desktop(FakeDesktop::Pages::NoOpener);
    form.PentazoHelp1->trigger();
    HelpWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    QTextBrowser* browser = window->Browser();
    QTextDocument* document = browser->document();
    // The paragraph of running text.
    QTextBlock running = document->begin();
    while (running.isValid() && !running.text().startsWith("Each turn")) running = running.next();
    ASSERT_TRUE(running.isValid());

    struct Case {
        int windowWidth;
        bool wide;
    };
    for (const Case c : {Case{1800, true}, Case{2600, true}, Case{420, false}}) {
        SCOPED_TRACE(c.windowWidth);
        window->showNormal();
        window->resize(c.windowWidth, 700);
        ASSERT_TRUE(QTest::qWaitFor([&] { return browser->viewport()->width() > c.windowWidth - 60; }, 20000));
        QCoreApplication::processEvents();
        const QRectF line = document->documentLayout()->blockBoundingRect(running);
        const qreal left = line.left();
        const qreal right = document->textWidth() - line.right();
        if (c.wide) {
            // Lines break at words: the first line is a little short of the width.
            EXPECT_NEAR(running.layout()->lineAt(0).textLength(), HelpWindow::kReadableCharacters, 12)
                << "about 80 characters a line";
            EXPECT_NEAR(left, right, 2) << "in the middle of the window";
        } else {
            EXPECT_GT(line.width(), document->textWidth() - 2 * document->documentMargin() - 2)
                << "a narrow window's whole width";
        }
    }
}

// A picture wider than the page's lines of text, centred as the labelled
// picture of the window is: in a wide window the lines widen to it, so that the page
// stays whole in the window with no scroll bar to the side, still centred.
TEST_F(OwnHelpWindowTest, APictureWiderThanTheLinesStaysInAWideWindow) {
    for (const auto& [name, text] :
         {std::pair{"Pentazo.html",
                    QByteArray(kPage).replace("<p><img src=\"die.svg\"", "<p align=\"center\"><img src=\"wide.svg\"")},
          std::pair{"wide.svg", QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"40\">"
                                           "<rect width=\"900\" height=\"40\"/></svg>")}}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const FakeDesktop desktop(FakeDesktop::Pages::NoOpener);
    form.PentazoHelp1->trigger();
    HelpWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    QTextBrowser* browser = window->Browser();
    QTextDocument* document = browser->document();
    window->showNormal();
    // Two widths a pixel apart: the room beside the picture is even in one,
    // odd in the other.
    for (const int width : {1800, 1801}) {
        SCOPED_TRACE(width);
        window->resize(width, 700);
        ASSERT_TRUE(QTest::qWaitFor([&] { return browser->viewport()->width() > width - 60; }, 20000));
        // The page laid out again at the window's new width.
        ASSERT_TRUE(QTest::qWaitFor([&] { return document->textWidth() == browser->viewport()->width(); }, 20000));

        EXPECT_LE(document->documentLayout()->documentSize().width(), browser->viewport()->width())
            << "the page is no wider than the window";
        EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0);
        const QTextFrameFormat frame = document->rootFrame()->frameFormat();
        EXPECT_GT(frame.leftMargin(), 300) << "the lines are still in the middle of a wide window";
        EXPECT_NEAR(frame.leftMargin(), frame.rightMargin(), 1);
    }
}

TEST_F(OwnHelpWindowTest, FindsATextWithCtrlF) {
    const FakeDesktop desktop(FakeDesktop::Pages::NoOpener);
    form.PentazoHelp1->trigger();
    HelpWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTextBrowser* browser = window->Browser();
    QLineEdit* field = window->FindField();
    EXPECT_FALSE(field->isVisible());

    QTest::keyClick(browser, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(field->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_FALSE(field->accessibleName().isEmpty());
    // Found as it is typed; Return goes on to the next one, Shift+Return back.
    QTest::keyClicks(field, "turn");
    const QTextCursor first = browser->textCursor();
    EXPECT_EQ(first.selectedText(), "turn");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(browser->textCursor().selectedText(), "turn");
    EXPECT_GT(browser->textCursor().selectionStart(), first.selectionStart());
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(browser->textCursor().selectionStart(), first.selectionStart());
    // Past the last one, round to the first.
    for (int n = 0; n < 10; ++n) QTest::keyClick(field, Qt::Key_F3);
    EXPECT_EQ(browser->textCursor().selectedText(), "turn");
    EXPECT_TRUE(window->FindStatus().isEmpty());

    // A text the page does not have is said, and the place stays.
    const int before = browser->textCursor().selectionStart();
    field->clear();
    QTest::keyClicks(field, "xylophone");
    EXPECT_EQ(window->FindStatus(), "Not found in the page");
    EXPECT_EQ(browser->textCursor().selectionStart(), before);

    // Esc leaves the find bar for the page; Esc there closes the window.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), browser);
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(OwnHelpWindowTest, LinksKeepTheClassicBlueOnADarkDesktop) {
    // A dark desktop's palette gives links a light blue, made for dark pages.
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Link, QColor(0x09, 0x86, 0xd3));
    QApplication::setPalette(dark);
    const FakeDesktop desktop(FakeDesktop::Pages::NoOpener);
    form.PentazoHelp1->trigger();
    HelpWindow* window = Shown();
    QApplication::setPalette(saved);
    ASSERT_NE(window, nullptr);

    const QColor classic = ClassicPalette().color(QPalette::Link);
    const QColor page = window->Browser()->palette().color(QPalette::Base);
    int links = 0;
    for (QTextBlock block = window->Browser()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
            ++links;
            const QColor link = format.foreground().color();
            EXPECT_EQ(link, classic) << fragment.fragment().text().toStdString();
            EXPECT_GE(Contrast(link.rgb(), page.rgb()), 4.5) << "a link reads on the page";
        }
    }
    EXPECT_EQ(links, 2);
}

// A desktop that takes its time to say which program shows web pages.
class SlowDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QFile page(folder.filePath("Pentazo.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(kPage);
        page.close();
        form.SetProgramFolder(folder.path());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override { HelpPresenter::SetAnswerLimit(std::chrono::seconds(10)); }

    HelpPresenter* Presenter() const { return form.findChild<HelpPresenter*>(); }

    QTemporaryDir folder;
    ScriptedDice* dice = new ScriptedDice;
    TForm1 form{std::unique_ptr<ScriptedDice>(dice)};
    ModalAnswerer boxes;
    const FakeDesktop desktop{FakeDesktop::Pages::Silent};
};

// Counts the paint events of a control.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* control) { control->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(SlowDesktopTest, TheWindowPaintsAndRollsWhileTheDesktopIsAsked) {
    form.PentazoHelp1->trigger();
    // Help has answered the click: the desktop is still being asked.
    ASSERT_TRUE(Presenter()->Asking());
    EXPECT_EQ(Presenter()->Window(), nullptr);

    PaintCounter paints(form.Image1);
    dice->Queue({0, 1, 2, 3, 4});
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(form.Engine().State().RollStep, 2) << "a roll still works";
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.paints > 0; }, 20000)) << "the window paints the roll";
    EXPECT_TRUE(Presenter()->Asking()) << "and all that while the desktop had not answered";
    EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(SlowDesktopTest, ADesktopThatDoesNotAnswerGetsThePageInTheOwnWindowOnce) {
    HelpPresenter::SetAnswerLimit(std::chrono::milliseconds(300));
    form.PentazoHelp1->trigger();
    form.PentazoHelp1->trigger();
    EXPECT_EQ(form.findChildren<QProcess*>().size(), 1) << "one question for both clicks";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Presenter()->Window() && Presenter()->Window()->isVisible(); }, 20000));
    EXPECT_FALSE(Presenter()->Asking());
    EXPECT_EQ(Presenter()->Window()->Browser()->source(),
              QUrl::fromLocalFile(QDir::cleanPath(folder.filePath("Pentazo.html"))));
    EXPECT_EQ(form.findChildren<HelpWindow*>().size(), 1);
    EXPECT_TRUE(boxes.Take().empty());
}

// The game's own page, which the build puts beside the programs as beside the
// game: every picture it shows is found relative to the page and is a picture.
TEST(HelpPageTest, ShowsEveryPictureOfTheGamesPage) {
    const QString page = QDir(QCoreApplication::applicationDirPath()).filePath("Pentazo.html");
    ASSERT_TRUE(QFile::exists(page)) << "the build puts the help page beside the programs";
    HelpWindow window;
    window.Show(page);
    QTextBrowser* browser = window.Browser();
    QStringList pictures;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) pictures << format.toImageFormat().name();
        }
    }
    EXPECT_FALSE(pictures.isEmpty()) << "the page shows the program";
    for (const QString& picture : pictures) {
        SCOPED_TRACE(picture.toStdString());
        const QVariant data = browser->loadResource(QTextDocument::ImageResource, QUrl(picture));
        EXPECT_FALSE(QImage::fromData(data.toByteArray()).isNull()) << "found beside the page, and a picture";
    }
}

}  // namespace
}  // namespace pentazo
