#include "Translations.h"

#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <filesystem>

namespace {

constexpr char OwnPrefix[] = "tovix_";
constexpr char QtPrefix[] = "qtbase_";
constexpr char Suffix[] = ".qm";

// The language of the translations installed now; empty while the texts are English.
QString shownLanguage;

// The folder beside the running program that holds its translations, in the build tree as when
// installed; empty when the program's location cannot be read.
QString ProgramTranslationsFolder() {
    const auto data = ProgramDataFolder();
    return data.empty() ? QString() : QString::fromStdString((data / "translations").string());
}

bool IsEnglish(const QString& language) {
    const QLocale locale(language);
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

QString TranslationFile(const QString& folder, const char* prefix, const QString& language) {
    return QDir(folder).filePath(QString::fromLatin1(prefix) + language +
                                 QString::fromLatin1(Suffix));
}

// The shipped language that serves `language` ("pt-BR", "de-AT"): the whole name first, then
// without its country or script, then the language as one of its countries speaks it, as
// Brazilian Portuguese serves Portugal, whose child reads it and cannot read English; empty when
// none does.
QString ShippedLanguage(const QString& folder, const QString& language) {
    QString name = language;
    name.replace(u'-', u'_');
    const QString bare = name.section(u'_', 0, 0);
    while (!name.isEmpty()) {
        if (QFileInfo::exists(TranslationFile(folder, OwnPrefix, name))) {
            return name;
        }
        const qsizetype cut = name.lastIndexOf(u'_');
        name.truncate(cut < 0 ? 0 : cut);
    }
    const QString countryFiles =
        QString::fromLatin1(OwnPrefix) + bare + QStringLiteral("_*") + QString::fromLatin1(Suffix);
    const QStringList countries =
        bare.isEmpty() ? QStringList() : QDir(folder).entryList({countryFiles}, QDir::Files);
    if (countries.isEmpty()) {
        return {};
    }
    return countries.front()
        .mid(QLatin1String(OwnPrefix).size())
        .chopped(QLatin1String(Suffix).size());
}

} // namespace

std::string TranslatedQuizText(std::string_view english) {
    const std::string source(english);
    return QCoreApplication::translate("TQuiz", source.c_str()).toStdString();
}

QLocale TextsLocale() {
    return shownLanguage.isEmpty() ? QLocale::c() : QLocale(shownLanguage);
}

Translations::Translations(const QLocale& locale) {
    Install(locale);
    systemMessages_.emplace(language_);
    shownLanguage = language_;
}

Translations::~Translations() {
    shownLanguage.clear();
}

void Translations::Install(const QLocale& locale) {
    const QString folder = ProgramTranslationsFolder();
    if (folder.isEmpty()) {
        return;
    }
    // The languages in the desktop's order of preference: an English one before any shipped
    // language means English, exactly as the program's own texts read.
    for (const QString& language : locale.uiLanguages()) {
        if (IsEnglish(language)) {
            return;
        }
        language_ = ShippedLanguage(folder, language);
        if (!language_.isEmpty()) {
            break;
        }
    }
    if (language_.isEmpty() || !own_.load(TranslationFile(folder, OwnPrefix, language_))) {
        language_.clear();
        return;
    }
    QCoreApplication::installTranslator(&own_);
    // Qt's own texts come from Debian's Qt translations where it ships them for this language.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qt_.load(TranslationFile(qtFolder, QtPrefix, language_))) {
        QCoreApplication::installTranslator(&qt_);
    }
}
