#include "SystemMessages.h"

#include <QByteArray>
#include <QLocale>
#include <QtGlobal>
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <optional>
#include <string>

// The environment is changed under Qt's lock, which Qt's own readers of it take too.
struct SystemMessages::Previous {
    std::string locale;                    // the messages locale
    std::optional<std::string> language;   // LANGUAGE, if it was set
    std::optional<std::string> characters; // LC_CTYPE, if it was changed
};

namespace {

// gettext ignores LANGUAGE in this locale and answers in English.
constexpr char EnglishLocale[] = "C";
// A locale which Debian's C library always has, whatever locales are installed, and in which older
// ones read LANGUAGE.
constexpr char AnyLanguageLocale[] = "C.UTF-8";

bool IsEnglishLocale(const char* name) {
    return std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

// Newer C libraries ignore LANGUAGE in C.UTF-8 as in C.
bool IgnoresLanguage(const char* name) {
    return IsEnglishLocale(name) || std::strncmp(name, "C.", 2) == 0;
}

// The messages locale in which gettext reads LANGUAGE: the desktop's own where it does, else the
// language's own where it is installed, else the one every C library has.
std::string LanguageReadingLocale(const std::string& desktops, const QString& language) {
    if (!IgnoresLanguage(desktops.c_str())) {
        return desktops;
    }
    const std::string languages = QLocale(language).name().toStdString() + ".UTF-8";
    if (std::setlocale(LC_MESSAGES, languages.c_str()) != nullptr) {
        return languages;
    }
    return AnyLanguageLocale;
}

} // namespace

SystemMessages::SystemMessages(const QString& language) : previous_(std::make_unique<Previous>()) {
    const char* current = std::setlocale(LC_MESSAGES, nullptr);
    previous_->locale = current != nullptr ? current : EnglishLocale;
    if (qEnvironmentVariableIsSet("LANGUAGE")) {
        previous_->language = qgetenv("LANGUAGE").toStdString();
    }
    if (language.isEmpty()) {
        std::setlocale(LC_MESSAGES, EnglishLocale);
        return;
    }
    // gettext reads LANGUAGE first, outside the C locale: the program's language alone there, and
    // a messages locale other than C, which the desktop's may be when it is not installed. Setting
    // the locale after LANGUAGE also drops the C library's remembered translations.
    qputenv("LANGUAGE", language.toUtf8());
    std::setlocale(LC_MESSAGES, LanguageReadingLocale(previous_->locale, language).c_str());
    // The messages come in the characters of LC_CTYPE, which the program reads as UTF-8; in plain
    // ASCII, as where the desktop's locale is not installed, every accent would be a "?".
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        previous_->characters = std::setlocale(LC_CTYPE, nullptr);
        std::setlocale(LC_CTYPE, AnyLanguageLocale);
    }
}

SystemMessages::~SystemMessages() {
    if (previous_->language) {
        qputenv("LANGUAGE", QByteArray::fromStdString(*previous_->language));
    } else {
        qunsetenv("LANGUAGE");
    }
    std::setlocale(LC_MESSAGES, previous_->locale.c_str());
    if (previous_->characters) {
        std::setlocale(LC_CTYPE, previous_->characters->c_str());
    }
}
