// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the pictures of the program for the README and the help page, drawn by
// the program itself without a display: the main window in the middle of a
// turn; with --coach, the game with its coach beside it, under a dark palette
// with --dark; with --help-pictures, the help page's pictures into a folder.
// The program speaks the desktop's language (LANGUAGE=de...), and the help
// page's pictures in a language are named for it: Pentazo-window_de.png.
// Usage: pentazo-screenshot [--coach [--dark]] OUTPUT.png
//        pentazo-screenshot --help-pictures FOLDER
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "advisor/player.h"
#include "advisor/position.h"
#include "engine/game_engine.h"
#include "headless/headless_window.h"
#include "headless/scripted_dice.h"
#include "tools/labelled_picture.h"
#include "ui/coach/coach_window.h"
#include "ui/desktop/application.h"
#include "ui/desktop/help_file.h"
#include "ui/desktop/translations.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"

namespace pentazo {
namespace {

// A dark desktop palette, as a dark theme gives the coach, which follows the desktop.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(0x2d, 0x2d, 0x30), base(0x1e, 0x1e, 0x1e), text(0xe8, 0xe8, 0xe8);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2e));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x6e, 0xb4));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Link, QColor(0x7c, 0xb8, 0xff));
    return dark;
}

// The first roll of every picture: a five, a three, a five, a one and a six.
std::unique_ptr<ScriptedDice> PictureDice() {
    auto dice = std::make_unique<ScriptedDice>();
    dice->Queue({4, 2, 4, 0, 5});
    dice->Queue({4, 4, 4, 3, 4});
    return dice;
}

// Two rolls with the fives held, and a few categories already scored.
void PlayToThirdRoll(TForm1& window) {
    window.Button1Click();
    for (int die : {1, 3}) window.ImageClick(die);
    window.Button1Click();
    for (const auto& [cell, text] : {std::pair{3, "9"}, {5, "15"}, {9, "25"}, {13, "22"}})
        window.SetCellText(cell, text);
    // The layouts settle on the events the clicks left.
    QCoreApplication::processEvents();
}

// The coach's odds, worked out beside the game, come a moment after the
// advice: the pictures show them.
void WaitForTheOdds(TForm1& window) {
    const auto* advice = window.findChild<TForm5*>();
    QElapsedTimer waited;
    waited.start();
    while (!advice->ShownOdds() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QCoreApplication::processEvents();
}

QRect AreaOf(const QWidget& window, const QWidget* from, const QWidget* to = nullptr) {
    const QRect first(from->mapTo(&window, QPoint(0, 0)), from->size());
    if (!to) return first;
    return first.united(QRect(to->mapTo(&window, QPoint(0, 0)), to->size()));
}

// The main window in mid-turn with the names the help page gives its parts.
QImage WindowParts() {
    TForm1 window(PictureDice());
    window.show();
    PlayToThirdRoll(window);
    using Side = PicturePart::Side;
    using Mark = PicturePart::Mark;
    // The names in the language the program speaks, from the group "HelpPictures" of its catalogues.
    const auto name = [](const char* text) { return QCoreApplication::translate("HelpPictures", text); };
    const QRect menus = AreaOf(window, window.menuBar()).adjusted(3, 0, 0, 0);
    const std::vector<PicturePart> parts = {
        {name(QT_TRANSLATE_NOOP("HelpPictures", "Menus")), QRect(menus.topLeft(), QSize(40, menus.height())),
         Side::Left},
        {name(QT_TRANSLATE_NOOP("HelpPictures", "Dice")), AreaOf(window, window.Image1), Side::Left},
        {name(QT_TRANSLATE_NOOP("HelpPictures", "Hold boxes")), AreaOf(window, window.CheckBox1), Side::Left},
        {name(QT_TRANSLATE_NOOP("HelpPictures", "Prompt")), AreaOf(window, window.Label1), Side::Left},
        {name(QT_TRANSLATE_NOOP("HelpPictures", "Upper section:\nAce to Six")),
         AreaOf(window, window.RadioButton1, window.StaticText6), Side::Left, Mark::Bracket},
        {name(QT_TRANSLATE_NOOP("HelpPictures", "Upper Total\nand Bonus")),
         AreaOf(window, window.Label2, window.StaticText15), Side::Left, Mark::Bracket},
        {name(QT_TRANSLATE_NOOP("HelpPictures", "Roll/Score button")), AreaOf(window, window.Button1), Side::Right},
        {name(QT_TRANSLATE_NOOP("HelpPictures", "Score boxes")), AreaOf(window, window.StaticText7), Side::Right},
        {name(QT_TRANSLATE_NOOP("HelpPictures", "Lower section:\n3 of a Kind to Chance")),
         AreaOf(window, window.RadioButton7, window.StaticText13), Side::Right, Mark::Bracket},
        {name(QT_TRANSLATE_NOOP("HelpPictures", "Bonus Pentazo")), AreaOf(window, window.StaticText17), Side::Right},
        {name(QT_TRANSLATE_NOOP("HelpPictures", "Game Total")), AreaOf(window, window.StaticText16), Side::Right},
    };
    return LabelledPicture(window.grab().toImage(), parts);
}

// The coach before the second roll, the two fives held: every hold ranked,
// the player's own among them.
QImage CoachAlone() {
    TForm1 window(PictureDice());
    window.show();
    window.Coach1->trigger();
    window.Button1Click();
    for (int die : {1, 3}) window.ImageClick(die);
    QCoreApplication::processEvents();
    WaitForTheOdds(window);
    return window.findChild<TForm5*>()->grab().toImage();
}

// Games played through the engine by a player who takes the best score of
// the turn in hand, written into the window's history as the game writes it.
void PlayGamesInto(TForm1& window, int games, std::uint64_t seed) {
    HeadlessWindow played;
    played.recordBoxes = false;
    RandomDiceSource dice(seed);
    GameEngine engine(played, dice);
    AdvisedPlayer player(NoFuture());
    for (int turn = 0; turn < games * kCategoryCount; ++turn) {
        engine.Button1Click();
        for (int hold = 0; hold < 2; ++hold) {
            const HoldSet wanted = player.Holds(ReadPosition(engine.State(), played));
            for (int die = 1; die <= kDiceCount; ++die) {
                if (played.HoldChecked(die) != wanted[static_cast<std::size_t>(die - 1)]) engine.ImageClick(die);
            }
            engine.Button1Click();
        }
        played.PickSelector(static_cast<int>(player.Choose(ReadPosition(engine.State(), played))));
        engine.Button1Click();
    }
    window.SetHistoryColCount(played.historyColCount);
    for (const auto& [column, rows] : played.history) {
        if (column == 0) continue;
        for (int row = 0; row < kHistoryRowCount; ++row) window.SetHistoryCell(column, row, rows[row]);
    }
}

QImage HistoryWithGames() {
    TForm1 window(std::make_unique<ScriptedDice>());
    PlayGamesInto(window, 3, 20261216);
    window.History1Click();
    QCoreApplication::processEvents();
    return window.History().grab().toImage();
}

bool Save(const QImage& picture, const QString& path) {
    if (picture.save(path)) return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
}

// The game in mid-turn, alone or with its coach beside it.
QImage GameInMidTurn(bool coach) {
    TForm1 window(PictureDice());
    window.show();
    if (coach) window.Coach1->trigger();
    PlayToThirdRoll(window);
    if (coach) WaitForTheOdds(window);
    QPixmap picture = window.grab();
    if (coach) {
        // The two windows side by side, as they open on a desktop.
        const QPixmap advice = window.findChild<TForm5*>()->grab();
        constexpr int kGap = 8;
        QPixmap both(picture.width() + kGap + advice.width(), std::max(picture.height(), advice.height()));
        both.fill(Qt::transparent);
        QPainter painter(&both);
        painter.drawPixmap(0, 0, picture);
        painter.drawPixmap(picture.width() + kGap, 0, advice);
        painter.end();
        picture = both;
    }
    return picture.toImage();
}

}  // namespace
}  // namespace pentazo

int main(int argc, char** argv) {
    bool coach = false;
    bool dark = false;
    bool helpPictures = false;
    const char* output = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--coach") == 0) {
            coach = true;
        } else if (std::strcmp(argv[i], "--dark") == 0) {
            dark = true;
        } else if (std::strcmp(argv[i], "--help-pictures") == 0) {
            helpPictures = true;
        } else if (!output) {
            output = argv[i];
        } else {
            output = nullptr;
            break;
        }
    }
    if (!output || (dark && !coach) || (helpPictures && coach)) {
        std::fprintf(stderr, "usage: %s [--coach [--dark]] OUTPUT.png\n       %s --help-pictures FOLDER\n", argv[0],
                     argv[0]);
        return 2;
    }
    pentazo::Application app(argc, argv);
    // The windows in the desktop's language, as the game starts them.
    const QString language = pentazo::InstallTranslations(app, QCoreApplication::applicationDirPath());
    if (helpPictures) {
        const QDir folder(QString::fromLocal8Bit(output));
        // Named as the help page in the language names them.
        const auto path = [&](const char* name) { return folder.filePath(pentazo::LocalHelpName(name, language)); };
        const bool saved = pentazo::Save(pentazo::WindowParts(), path("Pentazo-window.png")) &&
                           pentazo::Save(pentazo::CoachAlone(), path("Pentazo-coach.png")) &&
                           pentazo::Save(pentazo::HistoryWithGames(), path("Pentazo-history.png"));
        return saved ? 0 : 1;
    }
    if (dark) QApplication::setPalette(pentazo::DarkPalette());
    return pentazo::Save(pentazo::GameInMidTurn(coach), QString::fromLocal8Bit(output)) ? 0 : 1;
}
