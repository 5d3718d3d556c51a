// SPDX-License-Identifier: GPL-3.0-or-later
// Help on a desktop that cannot show a web page: the program's own help window, and when it is not needed.

#include "ui/desktop/help_viewer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <memory>

#include "headless/scripted_dice.h"
#include "tests/ui/fake_desktop.h"
#include "tests/ui/modal_answerer.h"
#include "ui/game/main_window.h"

namespace pentazo {
namespace {

// A page with a link within it, one to the web and a picture beside it.
constexpr const char* kPage =
    "<html><head><title>Halvorn Pentazo Help</title></head><body>"
    "<p><a href=\"#rules\">The rules</a> and <a href=\"https://www.example.com/\">the home page</a></p>"
    "<p><img src=\"die.svg\" alt=\"a die\"></p>"
    "<h2 id=\"rules\">The rules</h2><p>Three rolls a turn.</p></body></html>";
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
