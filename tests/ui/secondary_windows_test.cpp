// SPDX-License-Identifier: GPL-3.0-or-later
// The rolling dialog, the history window, Help and the About box.

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "headless/scripted_dice.h"
#include "tests/ui/fake_desktop.h"
#include "tests/ui/modal_answerer.h"
#include "ui/coach/coach_table.h"
#include "ui/coach/coach_window.h"
#include "ui/desktop/application.h"
#include "ui/game/about_box.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"
#include "ui/game/rolling_dialog.h"

// Takes the addresses the program hands to the desktop instead of opening them.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // A method that does not exist makes the desktop report a failure.
    explicit UrlCatcher(const QStringList& schemes, const char* method = "open") : schemes_(schemes) {
        // setUrlHandler routes every address of each scheme to the slot named by `method` on this
        // object, so Qt calls that slot instead of opening the address; with the default "open"
        // each address lands in `urls`.
        for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, method);
    }
    ~UrlCatcher() override {
        // Each scheme is unregistered here, so no handler is left pointing at this object after it
        // is destroyed and later tests reach the desktop's own handling again.
        for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
    }
    // Every address handed over while this object lived, in the order the program handed them.
    QList<QUrl> urls;

public slots:
    // Qt invokes this by the name given to setUrlHandler, so the name and the single QUrl
    // parameter must match that string.
    void open(const QUrl& url) { urls << url; }

private:
    QStringList schemes_;
};

namespace pentazo {
namespace {

// Application::Run gives back the callable's own status when it returns, and 1 with a critical
// report when it throws; a run that returns shows no box at all.
TEST(StartUpTest, AFailureToStartIsReportedAndGivesStatusOne) {
    ModalAnswerer boxes;
    EXPECT_EQ(Application::Run([] { return 0; }), 0);
    EXPECT_TRUE(boxes.Take().empty());

    // A std::exception's what() becomes the report's text, while the int thrown next has no
    // message, so its report's text is empty.
    EXPECT_EQ(Application::Run([]() -> int { throw std::runtime_error("no screen to show the window on"); }), 1);
    EXPECT_EQ(Application::Run([]() -> int { throw 42; }), 1);
    const auto reports = boxes.Take();
    // Both failures are reported, in the order they were thrown.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].title, "Halvorn Pentazo");
    EXPECT_EQ(reports[0].icon, QMessageBox::Critical);
    EXPECT_EQ(reports[0].text, "no screen to show the window on");
    EXPECT_TRUE(reports[1].text.isEmpty()) << "a value that is no exception has no message";
}

TEST(StartUpTest, NothingOfTheCoachExistsUntilItIsOpened) {
    TForm1 form(std::make_unique<ScriptedDice>());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // findChild searches every descendant, so a coach window parented anywhere under the form
    // would be found.
    EXPECT_EQ(form.findChild<TForm5*>(), nullptr);
    EXPECT_EQ(SharedCoachTable(), nullptr) << "no table, no advisor";
}

TEST(RollingDialogTest, ClosesOnTheFourthTickNotTheThird) {
    TForm3 dialog;
    // With the timer stopped the test gives each tick itself through Timer1Timer, so the bar
    // values and the count below are exact.
    dialog.Timer1->stop();  // the ticks are given by hand
    dialog.show();
    EXPECT_EQ(dialog.Timer1->interval(), 50);
    EXPECT_EQ(dialog.windowTitle(), "Rolling...");
    // The dialog offers no close button and no system menu, and it stays above other windows.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);

    // Half, full, then past the maximum: the bar starts over.
    for (int expected : {50, 100, 0}) {
        // Tick by tick: the first sets 50, the second 100, the third passes the maximum and the
        // bar starts over at 0; the dialog stays shown through all three.
        dialog.Timer1Timer();
        EXPECT_EQ(dialog.ProgressBar1->value(), expected);
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(dialog.TickCount(), 3);
    // The fourth tick is the one that hides the dialog.
    dialog.Timer1Timer();
    EXPECT_FALSE(dialog.isVisible());

    // Nothing but the timer closes it.
    TForm3 other;
    other.show();
    // Neither close() nor the Escape below hides it: only the fourth tick does.
    other.close();
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_TRUE(other.isVisible());
}

// Left alone, the dialog ends itself on its fourth tick of its own timer, with
// the bar at its last half step and the timer stopped.
TEST(RollingDialogTest, ClosesItselfOnItsOwnTimer) {
    TForm3 dialog;
    int ticks = 0;
    // This counts the timer's real timeouts, apart from the dialog's own TickCount.
    QObject::connect(dialog.Timer1, &QTimer::timeout, [&ticks] { ++ticks; });
    // A dialog that never ends is failed, not waited for.
    bool stuck = false;
    // The guard is parented to the dialog; if it fires, `stuck` turns true and exec returns
    // Rejected, so a dialog that never closes fails two expectations instead of hanging the suite.
    QTimer::singleShot(std::chrono::seconds(20), &dialog, [&] {
        stuck = true;
        dialog.done(QDialog::Rejected);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(stuck) << "the dialog did not close itself";
    EXPECT_EQ(ticks, 4);
    // Four ticks run the bar 50, 100, 0 and back to 50.
    EXPECT_EQ(dialog.ProgressBar1->value(), 50);
    // The timer is stopped, so no tick arrives after the dialog has closed.
    EXPECT_FALSE(dialog.Timer1->isActive());
}

TEST(RollingDialogTest, EachRollShowsAFreshModalDialogOverTheMainWindow) {
    auto dice = std::make_unique<ScriptedDice>();
    // One queued draw is enough for the single roll the click below makes.
    dice->Queue({0, 1, 2, 3, 4});
    TForm1 form(std::move(dice));
    form.show();
    // Settled where the desktop put it, as when a player first clicks it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Pending move and resize events land first, so form.geometry() is final before the centres
    // are compared.
    QCoreApplication::processEvents();
    ModalAnswerer watcher;
    QList<QPoint> centres;
    int shown = 0;
    // This runs while the rolling dialog is up, so it looks at the live dialog, not one already
    // closed.
    watcher.onOtherModal = [&](QWidget* modal) {
        auto* dialog = qobject_cast<TForm3*>(modal);
        ASSERT_NE(dialog, nullptr);
        ++shown;
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(dialog->Timer1->interval(), 50) << "the program's pause keeps its ticks";
        centres << dialog->geometry().center();
        // A dialog that never ends is failed, not waited for.
        QTimer::singleShot(std::chrono::seconds(20), dialog, [dialog] {
            ADD_FAILURE() << "the rolling dialog did not close itself";
            dialog->done(QDialog::Rejected);
        });
    };
    // The modal dialog's exec runs inside this click, so by the next line the dialog has been
    // shown and has closed.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(centres.size(), 1);
    // A Manhattan distance of at most 2 pixels allows for rounding when the sizes are odd.
    EXPECT_LE((centres[0] - form.geometry().center()).manhattanLength(), 2);
    EXPECT_TRUE(form.findChildren<TForm3*>().isEmpty()) << "the dialog is destroyed after its roll";
    // After one roll the label names the second roll.
    EXPECT_EQ(form.Label1->text(), "Roll #2 of 3");
}

class SecondaryWindowTest : public ::testing::Test {
protected:
    // The form is not shown here; each test shows it only if it needs to.
    TForm1 form{std::make_unique<ScriptedDice>()};
    ModalAnswerer boxes;
};

TEST_F(SecondaryWindowTest, HistoryWindowStartsWithItsHeadersAndOnlyHidesWhenClosed) {
    TForm4& history = form.History();
    EXPECT_TRUE(history.isHidden());
    EXPECT_EQ(history.windowTitle(), "Pentazo Game History");
    // Eight columns by 18 rows: the second index of Cell runs down the rows, from " Game Number"
    // in row 0 to " Game Total" in row 17.
    EXPECT_EQ(history.ColCount(), 8);
    EXPECT_EQ(history.StringGrid1->rowCount(), 18);
    EXPECT_EQ(history.Cell(0, 0), " Game Number");
    EXPECT_EQ(history.Cell(0, 12), " Small Straight");
    EXPECT_EQ(history.Cell(0, 17), " Game Total");
    EXPECT_EQ(history.StringGrid1->verticalHeader()->width(), 100);
    EXPECT_EQ(history.StringGrid1->columnWidth(0), 50);
    EXPECT_EQ(history.StringGrid1->rowHeight(5), 25);
    EXPECT_EQ(history.StringGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The history window has neither a minimize nor a maximize button.
    EXPECT_FALSE(history.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    form.show();
    form.History1->trigger();
    EXPECT_TRUE(history.isVisible());
    // Within 8 pixels of the main window's centre, both measured with their frames.
    EXPECT_LE((history.frameGeometry().center() - form.frameGeometry().center()).manhattanLength(), 8);
    // close() reports success yet only hides the window; the same window comes back below with its
    // headers intact.
    EXPECT_TRUE(history.close());
    EXPECT_TRUE(history.isHidden());
    form.History1->trigger();
    EXPECT_TRUE(history.isVisible());
    EXPECT_EQ(history.Cell(0, 17), " Game Total");
}

// Help in a made-up installation: the player's working folder, and a prefix
// with the program in bin/ or games/ and its data in share/halvorn-pentazo/.
const char* const kHelpFolders[] = {"work", "prefix/bin", "prefix/games", "prefix/share/halvorn-pentazo"};

class HelpTest : public SecondaryWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        for (const char* folder : kHelpFolders) ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        // The working folder is global to the whole test program, so TearDown puts it back.
        ASSERT_TRUE(QDir::setCurrent(Path("work")));
        // Not the test program's own folder, which holds the build's copy of the page.
        form.SetProgramFolder(Path("prefix/bin"));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    // An absolute path under the temporary root, normalised by cleanPath.
    QString Path(const QString& relative) const { return QDir::cleanPath(root.filePath(relative)); }
    QString Page(const QString& folder) const { return Path(folder + "/Pentazo.html"); }
    // Opening the file for writing creates it empty; only the page's presence matters, and the
    // file closes when `page` goes out of scope.
    void Put(const QString& folder) {
        QFile page(Page(folder));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }

    // The exact text the missing-page box must show.
    static constexpr const char* kProblem = "There was a problem opening Pentazo Help! The file may be missing.";
    // The temporary tree and every page in it are removed when this is destroyed.
    QTemporaryDir root;
    // Captured when the fixture is built, before SetUp changes the working folder.
    const QString previous = QDir::currentPath();
};

struct HelpCase {
    const char* what;
    const char* program;             // the program's folder
    std::vector<const char*> pages;  // the folders holding a page
    // Checked against the single address the desktop received.
    const char* opened;              // the folder of the page opened
};

TEST_F(HelpTest, OpensTheInstalledPageFirstAndTheWorkingFoldersLast) {
    // The search order these cases pin: share/halvorn-pentazo beside the program's prefix, then
    // the program's own folder, then the working folder.
    const HelpCase cases[] = {
        // A page dropped into the working folder must not stand in for the program's own.
        {"installed before the working folder",
         "prefix/games",
         {"work", "prefix/share/halvorn-pentazo", "prefix/games"},
         "prefix/share/halvorn-pentazo"},
        {"installed, program in games",
         "prefix/games",
         {"prefix/share/halvorn-pentazo", "prefix/games"},
         "prefix/share/halvorn-pentazo"},
        {"installed, program in bin", "prefix/bin", {"prefix/share/halvorn-pentazo"}, "prefix/share/halvorn-pentazo"},
        {"beside the program before the working folder", "prefix/bin", {"work", "prefix/bin"}, "prefix/bin"},
        {"the working folder when the installation has none", "prefix/bin", {"work"}, "work"},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every page from the previous case is removed first, so only this case's pages exist.
        for (const char* folder : kHelpFolders) QFile::remove(Page(folder));
        for (const char* folder : c.pages) Put(folder);
        form.SetProgramFolder(Path(c.program));
        // Built inside the loop, one desktop per case.
        const FakeDesktop desktop;
        form.PentazoHelp1->trigger();
        EXPECT_TRUE(boxes.Take().empty());
        const QList<QUrl> urls = desktop.Urls();
        // Exactly one address is opened, and no error box is shown.
        ASSERT_EQ(urls.size(), 1);
        EXPECT_EQ(urls[0], QUrl::fromLocalFile(Page(c.opened)));
    }
}

TEST_F(HelpTest, ReportsAMissingPageAtEveryRequestAndFindsOneAddedLater) {
    // With the program in games and no page anywhere, every candidate folder is empty.
    form.SetProgramFolder(Path("prefix/games"));
    const FakeDesktop desktop;
    form.PentazoHelp1->trigger();
    const auto missing = boxes.Take();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].title, "Error");
    EXPECT_EQ(missing[0].icon, QMessageBox::Critical);
    EXPECT_EQ(missing[0].text, kProblem);
    EXPECT_EQ(missing[0].buttons, QStringList{"OK"});
    EXPECT_EQ(missing[0].defaultButton, "OK");
    EXPECT_TRUE(desktop.Urls().isEmpty());

    // A page added after a failure is found by the next request; the first failure is not
    // remembered.
    Put("prefix/share/halvorn-pentazo");
    form.PentazoHelp1->trigger();
    EXPECT_TRUE(boxes.Take().empty());
    EXPECT_EQ(desktop.Urls().size(), 1);
}

TEST_F(SecondaryWindowTest, AboutBoxShowsTheProgramAndItsLinkKeepsItOpen) {
    // Catches the home-page link's https address instead of opening a browser.
    UrlCatcher desktop({"https"});
    QList<TForm2*> shown;
    // This runs while the About box is modal, so every click inside it happens before trigger()
    // returns.
    boxes.onOtherModal = [&](QWidget* modal) {
        auto* about = qobject_cast<TForm2*>(modal);
        ASSERT_NE(about, nullptr);
        shown << about;
        EXPECT_EQ(about->windowTitle(), "About");
        EXPECT_EQ(about->ProductName->text(), "Halvorn Pentazo");
        EXPECT_EQ(about->Version->text(), "Version 3.0 - 2018");
        EXPECT_EQ(about->Label1->text(), "Home Page");
        EXPECT_EQ(about->Label1->toolTip(), "Go to Pentazo home page");
        EXPECT_EQ(about->Label1->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(about->ProgramIcon->Picture(), ":/icons/pentazo.svg");
        EXPECT_TRUE(about->OKButton->isDefault());

        // Clicking the link hands its address to the desktop, and Escape is ignored.
        QTest::mouseClick(about->Label1, Qt::LeftButton);
        QTest::keyClick(about, Qt::Key_Escape);
        EXPECT_TRUE(about->isVisible()) << "neither the link nor Esc closes the box";
        // OK is the click that ends the box's modal loop.
        QTest::mouseClick(about->OKButton, Qt::LeftButton);
    };
    form.AboutPentazo1->trigger();
    ASSERT_EQ(shown.size(), 1);
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_EQ(desktop.urls[0].toString(), "https://www.example.com/Software.html");
    // The box is destroyed, not merely hidden.
    EXPECT_TRUE(form.findChildren<TForm2*>().isEmpty()) << "the box is destroyed when it closes";

    form.AboutPentazo1->trigger();
    // A second request shows a new box, not the first one again.
    EXPECT_EQ(shown.size(), 2) << "each request shows a fresh box";
}

}  // namespace
}  // namespace pentazo

#include "secondary_windows_test.moc"
