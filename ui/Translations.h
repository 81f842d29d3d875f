#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The program's texts, and Qt's own such as the dialog buttons, in the first of the locale's
// languages that Tovix speaks. An English or C locale, or one with no translation, leaves every
// text in English. The translations stay installed in the application while this object lives.
class Translations {
public:
    explicit Translations(const QLocale& locale);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language of the installed translations, as in their file names ("de", "pt_BR");
    // empty for English.
    const QString& Language() const { return language_; }

private:
    QTranslator own_;
    QTranslator qt_;
    QString language_;
};
