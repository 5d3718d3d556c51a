// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --seed, --help, --version and what is refused; a seed repeats a run's dice.

#include "ui/desktop/command_line.h"

#include <gtest/gtest.h>

#include <QTest>

#include "pentazo_version.h"
#include "ui/game/main_window.h"
#include "ui/game/picture_box.h"

namespace pentazo {
namespace {

struct Case {
    const char* name;
    QStringList arguments;  // after the program's name
    std::optional<std::uint64_t> seed;
    bool help;
    bool version;
    const char* error;  // the start of the message, or nothing
};

TEST(CommandLineTest, ReadsTheSeedAndRefusesWhatItDoesNotKnow) {
    const Case cases[] = {
        {"nothing", {}, std::nullopt, false, false, nullptr},
        {"a seed", {"--seed", "42"}, 42, false, false, nullptr},
        {"a seed with =", {"--seed=7"}, 7, false, false, nullptr},
        {"one dash", {"-seed", "0"}, 0, false, false, nullptr},
        {"the largest seed", {"--seed", "18446744073709551615"}, 18446744073709551615ull, false, false, nullptr},
        {"help", {"--help"}, std::nullopt, true, false, nullptr},
        {"help, short", {"-h"}, std::nullopt, true, false, nullptr},
        {"version", {"--version"}, std::nullopt, false, true, nullptr},
        {"version, short", {"-v"}, std::nullopt, false, true, nullptr},
        {"help among unknown options", {"-platform", "offscreen", "--help"}, std::nullopt, true, false, "Unknown"},
        {"a seed too large", {"--seed", "18446744073709551616"}, std::nullopt, false, false, "The seed must be"},
        {"a negative seed", {"--seed", "-1"}, std::nullopt, false, false, "The seed must be"},
        {"a seed with a sign", {"--seed", "+1"}, std::nullopt, false, false, "The seed must be"},
        {"a seed that is no number", {"--seed", "abc"}, std::nullopt, false, false, "The seed must be"},
        {"a seed without its number", {"--seed"}, std::nullopt, false, false, "Missing value"},
        {"an unknown option", {"--sed", "1"}, std::nullopt, false, false, "Unknown option"},
        {"no bundling of letters", {"-hv"}, std::nullopt, false, false, "Unknown option"},
        {"an argument", {"game.txt"}, std::nullopt, false, false, "Unexpected argument 'game.txt'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine read = ReadCommandLine(QStringList{"halvorn-pentazo"} + c.arguments);
        EXPECT_EQ(read.seed, c.seed);
        EXPECT_EQ(read.help, c.help);
        EXPECT_EQ(read.version, c.version);
        if (c.error) {
            EXPECT_TRUE(read.error.startsWith(c.error)) << read.error.toStdString();
        } else {
            EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        }
    }
}

// Before the application object exists, the command line is read without the
// options it will take for itself, as it leaves them.
TEST(CommandLineTest, LeavesQtsOwnOptionsToTheApplicationObject) {
    const struct {
        QStringList arguments;
        QStringList left;
    } cases[] = {
        {{"-platform", "offscreen", "--seed", "4"}, {"--seed", "4"}},
        {{"--platform", "xcb", "-display", ":1", "-name", "dice"}, {}},
        {{"-style", "Fusion", "-style=Windows", "--stylesheet=a.qss", "-reverse", "-qmljsdebugger=port:1"}, {}},
        {{"-qwindowtitle", "Dice", "-qwindowgeometry", "100x100", "-geometry", "1x1", "-platformtheme", "qt6ct"}, {}},
        {{"--seed=4", "-widgetcount", "--help"}, {"--seed=4", "--help"}},
        {{"--seed", "-platform"}, {"--seed"}},  // an option's value that looks like Qt's is still Qt's
        {{"-platform"}, {}},
        {{"--bogus-option", "-styles", "game.txt"}, {"--bogus-option", "-styles", "game.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(WithoutQtOptions(QStringList{"halvorn-pentazo"} + c.arguments),
                  QStringList{"halvorn-pentazo"} + c.left);
    }
}

TEST(CommandLineTest, HelpNamesEveryOptionAndVersionTheProgram) {
    const QString help = HelpText();
    for (const char* option : {"-h, --help", "-v, --version", "--seed <N>"}) {
        EXPECT_TRUE(help.contains(option)) << option;
    }
    EXPECT_TRUE(VersionText().startsWith(QString("halvorn-pentazo (Halvorn Pentazo) %1\n").arg(kVersion)));
}

// A roll on a fresh main window with the dice the command line gives.
QStringList FirstRoll(const QStringList& arguments) {
    TForm1 form(MakeDice(ReadCommandLine(QStringList{"halvorn-pentazo"} + arguments)));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QStringList faces;
    for (int die = 1; die <= kDiceCount; ++die)
        faces << form.findChild<PictureBox*>(QString("Image%1").arg(die))->Picture();
    return faces;
}

TEST(CommandLineTest, ASeedMakesTwoRunsRollTheSameDice) {
    const QStringList first = FirstRoll({"--seed", "2026"});
    EXPECT_FALSE(first.contains(QString()));
    EXPECT_EQ(FirstRoll({"--seed", "2026"}), first);

    // Without a seed the dice are fresh: twelve rolls of five that all came
    // out the same would happen once in 6^55 runs.
    auto seeded = MakeDice(ReadCommandLine({"halvorn-pentazo", "--seed", "2026"}));
    auto again = MakeDice(ReadCommandLine({"halvorn-pentazo", "--seed", "2026"}));
    auto fresh = MakeDice(ReadCommandLine({"halvorn-pentazo"}));
    auto other = MakeDice(ReadCommandLine({"halvorn-pentazo"}));
    bool freshDiffer = false;
    for (int roll = 0; roll < 12; ++roll) {
        EXPECT_EQ(seeded->Draw(), again->Draw());
        if (fresh->Draw() != other->Draw()) freshDiffer = true;
    }
    EXPECT_TRUE(freshDiffer);
}

}  // namespace
}  // namespace pentazo
