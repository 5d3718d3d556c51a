// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks for the desktop's settings, what it loads for it, and the help page it opens.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "headless/scripted_dice.h"
#include "tests/translations/installed_language.h"
#include "tests/ui/fake_desktop.h"
#include "tests/ui/modal_answerer.h"
#include "ui/desktop/help_file.h"
#include "ui/desktop/translations.h"
#include "ui/game/main_window.h"

namespace pentazo {
namespace {

// The index order here matches LocaleSettings and ChoiceCase::settings: LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG.
constexpr std::array<const char*, 4> kLocaleVariables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the locale variables for as long as it lives (nullopt: unset), and
// puts back what they were.
class LocaleSettings {
public:
    // For each variable, this first saves whether it was set and its bytes, then sets or unsets it
    // as `values` asks.
    explicit LocaleSettings(const std::array<std::optional<const char*>, 4>& values) {
        for (std::size_t n = 0; n < kLocaleVariables.size(); ++n) {
            const char* name = kLocaleVariables[n];
            saved_[n] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
            if (values[n]) {
                qputenv(name, *values[n]);
            } else {
                qunsetenv(name);
            }
        }
    }
    // Puts each variable back as it was, unsetting any that were unset before. Later tests then
    // see the process's own environment.
    ~LocaleSettings() {
        for (std::size_t n = 0; n < kLocaleVariables.size(); ++n) {
            if (saved_[n]) {
                qputenv(kLocaleVariables[n], *saved_[n]);
            } else {
                qunsetenv(kLocaleVariables[n]);
            }
        }
    }

private:
    // nullopt records a variable that was unset. That is not the same as one set to an empty
    // string.
    std::array<std::optional<QByteArray>, 4> saved_;
};

struct ChoiceCase {
    const char* what;
    std::array<std::optional<const char*>, 4> settings;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    const char* spoken;                                  // the language chosen, "" for English
};

TEST(LanguageChoiceTest, FollowsTheDesktopsSettingsAsGettextReadsThem) {
    // `no` marks a variable left unset in the table below.
    constexpr auto no = std::nullopt;
    const ChoiceCase cases[] = {
        {"LANGUAGE first", {"fr", "de_DE.UTF-8", "es_ES", "es_ES"}, "fr"},
        {"LANGUAGE's first language that has a catalogue", {"it:pt_BR:es", no, no, "de_DE"}, "es"},
        {"English early in LANGUAGE", {"en_GB:de", no, no, "de_DE"}, ""},
        {"an empty LANGUAGE counts for nothing", {"", no, no, "de_DE.UTF-8"}, "de"},
        {"LC_ALL before LC_MESSAGES and LANG", {no, "es_MX.UTF-8", "fr_FR", "de_DE"}, "es"},
        {"LC_MESSAGES before LANG", {no, no, "fr_CA.UTF-8", "de_DE"}, "fr"},
        {"LANG with a region, a code set and a modifier", {no, no, no, "de_AT.ISO-8859-15@euro"}, "de"},
        {"the form Windows writes", {no, no, no, "es-ES"}, "es"},
        {"English", {no, no, no, "en_US.UTF-8"}, ""},
        {"C", {no, no, no, "C"}, ""},
        {"C with a code set", {no, "C.UTF-8", no, "de_DE"}, ""},
        {"POSIX", {no, no, "POSIX", "fr_FR"}, ""},
        {"a language without a catalogue", {no, no, no, "it_IT.UTF-8"}, ""},
        {"nothing set", {no, no, no, no}, ""},
    };
    // Each case sets the environment, and DesktopLanguages reads it back. The callback claims
    // catalogues only for de, es and fr. `asked` logs every query for the failure message. For
    // example, "it:pt_BR:es" has it and pt_BR refused before es is taken.
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LocaleSettings settings(c.settings);
        QStringList asked;
        const QString chosen = ChooseLanguage(DesktopLanguages(), [&asked](const QString& language) {
            asked << language;
            return language == "de" || language == "es" || language == "fr";
        });
        EXPECT_EQ(chosen.toStdString(), c.spoken) << "asked for " << asked.join(' ').toStdString();
    }
}

TEST(LanguageChoiceTest, EnglishLooksForNoCatalogue) {
    for (const char* english : {"C", "POSIX", "en", "en_US.UTF-8", "C.UTF-8"}) {
        SCOPED_TRACE(english);
        bool asked = false;
        // The callback would accept any language and set `asked`. The check that it stayed false
        // shows these English names end the choice before any catalogue is looked for, even with
        // "de" after them.
        EXPECT_TRUE(ChooseLanguage({english, "de"}, [&asked](const QString&) { return asked = true; }).isEmpty());
        EXPECT_FALSE(asked);
    }
}

TEST(LanguageChoiceTest, ARegionFallsBackOnItsLanguage) {
    // "pt_BR.UTF-8" loses only its code set and keeps its region. "de_CH" has no catalogue, so its
    // language, de, is taken.
    const auto has = [](const QString& language) { return language == "pt_BR" || language == "de"; };
    EXPECT_EQ(ChooseLanguage({"pt_BR.UTF-8"}, has), "pt_BR");
    EXPECT_EQ(ChooseLanguage({"de_CH"}, has), "de");
    EXPECT_EQ(ChooseLanguage({"pt_PT", "de"}, has), "de") << "pt_PT has no catalogue, nor has pt";
}

class InstallTest : public ::testing::Test {
protected:
    // Removing every translator after each test means the next test starts in English.
    // RemoveTranslators then installs "C", which the next test shows loads nothing.
    void TearDown() override { InstalledLanguage::RemoveTranslators(); }
    // This counts every QTranslator among the application's children, not only the direct ones.
    static int Installed() {
        return static_cast<int>(QCoreApplication::instance()->findChildren<QTranslator*>().size());
    }
};

TEST_F(InstallTest, EnglishAndLanguagesWithoutACatalogueLoadNothing) {
    for (const char* language : {"C", "en_US.UTF-8", "it_IT.UTF-8"}) {
        SCOPED_TRACE(language);
        // Each of these inputs must give an empty spoken language, install no translator and leave
        // the source text untranslated.
        EXPECT_TRUE(InstallTranslations(*qApp, QCoreApplication::applicationDirPath(), {language}).isEmpty());
        EXPECT_EQ(Installed(), 0);
        EXPECT_TRUE(SpokenLanguage().isEmpty());
        EXPECT_EQ(QCoreApplication::translate("Turn", "Roll"), "Roll");
    }
}

TEST_F(InstallTest, ALanguageLoadsTheGamesCatalogueAndQtsOwn) {
    const InstalledLanguage german("de_DE.UTF-8");
    EXPECT_EQ(german.spoken, "de");
    EXPECT_EQ(SpokenLanguage(), "de");
    EXPECT_EQ(QCoreApplication::translate("Turn", "Roll"), "Würfeln");
    // Qt's own &Yes translated to German shows that Qt's catalogue loaded alongside the game's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja") << "Qt's own catalogue";
}

// Both copies are named pentazo_es.qm, but their contents differ. Getting German text back for
// "es" therefore proves that share/halvorn-pentazo/translations was found before
// games/translations, beside the program folder passed in.
TEST_F(InstallTest, CataloguesAreFoundInTheInstallationBeforeBesideTheProgram) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir prefix(root.path());
    ASSERT_TRUE(prefix.mkpath("games/translations"));
    ASSERT_TRUE(prefix.mkpath("share/halvorn-pentazo/translations"));
    const QString built = QDir(QCoreApplication::applicationDirPath()).filePath("translations/");
    // The installed catalogue is the build's German one, the one beside the program its French one.
    ASSERT_TRUE(
        QFile::copy(built + "pentazo_de.qm", prefix.filePath("share/halvorn-pentazo/translations/pentazo_es.qm")));
    ASSERT_TRUE(QFile::copy(built + "pentazo_fr.qm", prefix.filePath("games/translations/pentazo_es.qm")));
    EXPECT_EQ(InstallTranslations(*qApp, prefix.filePath("games"), {"es"}), "es");
    EXPECT_EQ(QCoreApplication::translate("Turn", "Roll"), "Würfeln");
}

// Help in a made-up installation: the program in games/, its data in
// share/halvorn-pentazo/, and the player's working folder.
class Installation {
public:
    // Creates the folders, writes each page as an empty file, and moves the current folder to
    // work. Help lookups then see work/ as the player's working folder.
    explicit Installation(const std::vector<const char*>& pages) {
        EXPECT_TRUE(root_.isValid());
        for (const char* folder : {"work", "prefix/games", "prefix/share/halvorn-pentazo"}) {
            EXPECT_TRUE(QDir(root_.path()).mkpath(folder));
        }
        for (const char* page : pages) {
            QFile file(Path(page));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        EXPECT_TRUE(QDir::setCurrent(Path("work")));
    }
    // previous_ is initialised before the constructor body changes folder, so it holds the folder
    // in use when the test began.
    ~Installation() { QDir::setCurrent(previous_); }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // cleanPath makes expected paths compare equal to what FindHelpFile returns.
    QString Path(const QString& relative) const { return QDir::cleanPath(root_.filePath(relative)); }

private:
    QTemporaryDir root_;
    const QString previous_ = QDir::currentPath();
};

struct HelpCase {
    const char* language;
    std::vector<const char*> pages;
    const char* opened;
};

TEST(HelpLanguageTest, OpensThePageInThePlayersLanguageWhereThereIsOne) {
    const HelpCase cases[] = {
        {"de",
         {"prefix/share/halvorn-pentazo/Pentazo.html", "prefix/share/halvorn-pentazo/Pentazo_de.html"},
         "prefix/share/halvorn-pentazo/Pentazo_de.html"},
        {"fr",
         {"prefix/share/halvorn-pentazo/Pentazo.html", "prefix/share/halvorn-pentazo/Pentazo_de.html"},
         "prefix/share/halvorn-pentazo/Pentazo.html"},
        {"",
         {"prefix/share/halvorn-pentazo/Pentazo.html", "prefix/share/halvorn-pentazo/Pentazo_de.html"},
         "prefix/share/halvorn-pentazo/Pentazo.html"},
        // The installation's English page before a German one the working folder happens to hold.
        {"de",
         {"prefix/share/halvorn-pentazo/Pentazo.html", "work/Pentazo_de.html"},
         "prefix/share/halvorn-pentazo/Pentazo.html"},
        {"de", {"prefix/games/Pentazo_de.html", "work/Pentazo.html"}, "prefix/games/Pentazo_de.html"},
        {"es", {"work/Pentazo.html", "work/Pentazo_es.html"}, "work/Pentazo_es.html"},
    };
    // The cases run in turn. The installed page in the player's language comes first. The
    // installed English page comes before a translated page in the working folder. A page beside
    // the program counts as installed. The working folder is used only when nothing is installed
    // there.
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(std::string("'") + c.language + "' opens " + c.opened);
        const Installation installation(c.pages);
        EXPECT_EQ(FindHelpFile("Pentazo.html", installation.Path("prefix/games"), c.language),
                  installation.Path(c.opened));
    }
    // LocalHelpName puts "_" and the language before the extension.
    EXPECT_EQ(LocalHelpName("Pentazo.chm", "es"), "Pentazo_es.chm");
}

// This drives the whole path through the game. The window is made while French is installed, and
// its help action is triggered. No box may open, and the desktop must be asked to open exactly one
// URL: the French page.
TEST(HelpLanguageTest, TheGameOpensTheHelpOfTheLanguageItSpeaks) {
    const Installation installation(
        {"prefix/share/halvorn-pentazo/Pentazo.html", "prefix/share/halvorn-pentazo/Pentazo_fr.html"});
    const InstalledLanguage french("fr_FR.UTF-8");
    TForm1 form(std::make_unique<ScriptedDice>());
    form.SetProgramFolder(installation.Path("prefix/games"));
    const FakeDesktop desktop;
    ModalAnswerer boxes;
    form.PentazoHelp1->trigger();
    EXPECT_TRUE(boxes.Take().empty());
    ASSERT_EQ(desktop.Urls().size(), 1);
    EXPECT_EQ(desktop.Urls()[0],
              QUrl::fromLocalFile(installation.Path("prefix/share/halvorn-pentazo/Pentazo_fr.html")));
}

}  // namespace
}  // namespace pentazo
