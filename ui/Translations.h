#pragma once

#include "SystemMessages.h"

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <optional>
#include <string>
#include <string_view>

// The desktop's locale for the program's texts. On Linux, in the C locale, which is also that of
// a desktop that names none, LANGUAGE is ignored, as gettext and so the system's own messages
// ignore it, and every text is English; C.UTF-8 keeps LANGUAGE. On Windows, the user's display
// language.
QLocale MessagesLocale();

// The locale in whose language the program's texts are shown, for the numbers inside them: that of
// the installed translations, or the C locale while they are English, whose numbers stay as written
// ("384000").
QLocale TextsLocale();

// The text hook the window gives its quiz: one of the rules' English texts, as marked where the
// rules hold it, in the installed language.
std::string TranslatedQuizText(std::string_view english);

// The program's texts, and Qt's own such as the dialog buttons, in the first of the locale's
// languages that Tovix speaks. An English or C locale, or one with no translation, leaves every
// text in English. The translations stay installed in the application, and the system's messages
// in the same language, while this object lives.
class Translations {
public:
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language of the installed translations, as in their file names ("de", "pt_BR");
    // empty for English.
    const QString& Language() const { return language_; }

private:
    void Install(const QLocale& locale);

    QTranslator own_;
    QTranslator qt_;
    QString language_;
    std::optional<SystemMessages> systemMessages_;
};
