// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the desktop's languages, finding a catalogue for one, and installing the translators.

#include "ui/desktop/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/desktop/data_files.h"

namespace pentazo {
namespace {

// The catalogues' folder, in the data places of the program: installed, beside
// the program in the build tree, the working folder last.
constexpr const char* kCatalogueFolder = "translations";
constexpr const char* kGamePrefix = "pentazo_";
// Qt's own catalogue of the standard buttons and dialogs.
constexpr const char* kQtPrefix = "qtbase_";

QString spokenLanguage;

// "de_DE.UTF-8@euro" and "de-DE" as "de_DE"; "C.UTF-8" as "C".
QString LanguageTag(QString language) {
    language = language.section('@', 0, 0).section('.', 0, 0).trimmed();
    language.replace('-', '_');
    const QString base = language.section('_', 0, 0).toLower();
    const QString region = language.section('_', 1, 1);
    return region.isEmpty() ? base : base + '_' + region.toUpper();
}

bool IsEnglish(const QString& tag) { return tag == "c" || tag == "posix" || tag == "en" || tag.startsWith("en_"); }

QString CatalogueIn(const QStringList& folders, const QString& file) {
    for (const QString& folder : folders) {
        const QFileInfo catalogue(QDir(folder).filePath(file));
        if (catalogue.isFile()) return catalogue.absoluteFilePath();
    }
    return {};
}

// Loads `file` from the first folder that holds it and installs it.
bool Install(QCoreApplication& app, const QStringList& folders, const QString& file) {
    const QString path = CatalogueIn(folders, file);
    if (path.isEmpty()) return false;
    auto* translator = new QTranslator(&app);
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace

QStringList DesktopLanguages() {
#ifdef Q_OS_WIN
    return QLocale::system().uiLanguages();
#else
    const QString list = qEnvironmentVariable("LANGUAGE");
    if (!list.isEmpty()) return list.split(':', Qt::SkipEmptyParts);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString language = qEnvironmentVariable(variable);
        if (!language.isEmpty()) return {language};
    }
    return {};
#endif
}

QString ChooseLanguage(const QStringList& languages, const std::function<bool(const QString&)>& hasCatalogue) {
    for (const QString& language : languages) {
        const QString tag = LanguageTag(language);
        if (tag.isEmpty()) continue;
        if (IsEnglish(tag)) return {};
        if (hasCatalogue(tag)) return tag;
        const QString base = tag.section('_', 0, 0);
        if (base != tag && hasCatalogue(base)) return base;
    }
    return {};
}

QStringList CatalogueFolders(const QString& programFolder) {
    QStringList folders = DataFileCandidates(kCatalogueFolder, programFolder);
    for (QString& folder : folders) folder = QDir::cleanPath(folder);
    return folders;
}

QString InstallTranslations(QCoreApplication& app, const QString& programFolder, const QStringList& languages) {
    const QStringList folders = CatalogueFolders(programFolder);
    const QString language = ChooseLanguage(languages, [&folders](const QString& tag) {
        return !CatalogueIn(folders, kGamePrefix + tag + ".qm").isEmpty();
    });
    spokenLanguage.clear();
    if (language.isEmpty() || !Install(app, folders, kGamePrefix + language + ".qm")) return {};
    // Qt's catalogue: beside the game's where a package brings its own (on
    // Windows), else Qt's. Without it the standard buttons stay English.
    Install(app, folders + QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
            kQtPrefix + language + ".qm");
    spokenLanguage = language;
    return language;
}

QString SpokenLanguage() { return spokenLanguage; }

}  // namespace pentazo
