// The window in every shipped language: a whole game's texts are translated, and an English, C or
// unserved locale leaves every text exactly as the English program shows it. The desktop's locale
// is read from the environment by a program started with it, as the desktop starts Tovix.
#include "BoxCloser.h"
#include "TApplication.h"
#include "Translations.h"
#include "Unit1.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* ShippedLanguages[] = {"de", "es", "fr", "it", "nl", "pt_BR"};

// Every text a whole game shows a child or a parent, in the order it shows them, each with a
// name for the failure message.
using GameTexts = std::vector<std::pair<std::string, QString>>;

void AnswerRightly(TForm1& form) {
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer());
    form.BtnGo->click();
}

GameTexts PlayWholeGame() {
    TForm1 form;
    GameTexts texts{
        {"problem label at start", form.Label1->text()},
        {"score label at start", form.Label2->text()},
        {"limit caption", form.Label3->text()},
        {"Begin", form.BtnBegin->text()},
        {"GO", form.BtnGo->text()},
        {"Exit", form.btnClose->text()},
        {"Cheat", form.btnCheat->text()},
        {"operator box", form.Operator->currentText()},
        {"Sound", form.CheckBox1->text()},
        {"answer field's name", form.SpinEdit2->accessibleName()},
    };
    const std::pair<const char*, QWidget*> hinted[] = {
        {"problem", form.Label1},   {"score", form.Label2},   {"Begin", form.BtnBegin},
        {"GO", form.BtnGo},         {"Exit", form.btnClose},  {"limit", form.SpinEdit1},
        {"answer", form.SpinEdit2}, {"Cheat", form.btnCheat}, {"operator", form.Operator},
    };
    for (const auto& [name, control] : hinted) {
        texts.emplace_back(std::string("hint of ") + name, control->toolTip());
    }
    form.Quiz.SeedRandom(1);
    form.BtnBegin->click();
    texts.emplace_back("score line", form.Label2->text());
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
    form.BtnGo->click();
    texts.emplace_back("wrong answer", form.Label2->text());
    form.btnCheat->click();
    texts.emplace_back("cheat", form.Label2->text());
    form.BtnGo->click();
    texts.emplace_back("right answer after the cheat", form.Label2->text());
    form.Quiz.Score = 99;
    form.BtnBegin->click();
    AnswerRightly(form);
    texts.emplace_back("right answer", form.Label2->text());
    texts.emplace_back("title at 100", form.windowTitle());
    form.BtnBegin->click();
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
    form.BtnGo->click();
    texts.emplace_back("title after another answer at 100", form.windowTitle());
    form.Quiz.Score = 999;
    AnswerRightly(form);
    texts.emplace_back("title at 1000", form.windowTitle());

    const BoxCloser closer;
    TApplication::ShowException(std::make_exception_ptr(0)); // carries no message of its own
    texts.emplace_back("error box without a message",
                       closer.Seen().empty() ? QString() : closer.Seen().back().text);
    return texts;
}

const QString Suffix = QStringLiteral(" -- Well done Brinsel you are very good at Maths");

// The English program's texts, byte for byte.
const GameTexts English{
    {"problem label at start", QStringLiteral("Hello there ")},
    {"score label at start", QStringLiteral("Have Fun")},
    {"limit caption", QStringLiteral("Number Upper Limit")},
    {"Begin", QStringLiteral("Begin")},
    {"GO", QStringLiteral("GO")},
    {"Exit", QStringLiteral("Exit")},
    {"Cheat", QStringLiteral("Cheat")},
    {"operator box", QStringLiteral("Operator")},
    {"Sound", QStringLiteral("Sound")},
    {"answer field's name", QStringLiteral("Answer")},
    {"hint of problem", QStringLiteral("The big problem")},
    {"hint of score", QStringLiteral("The scoreboard")},
    {"hint of Begin", QStringLiteral("Set a Problem")},
    {"hint of GO", QStringLiteral("Test Answer")},
    {"hint of Exit", QStringLiteral("Exit this fun and educational program :(")},
    {"hint of limit", QStringLiteral("Set the upper limit of operands.")},
    {"hint of answer", QStringLiteral("Answers go here")},
    {"hint of Cheat", QStringLiteral("Show me the answer as it is far too hard for me.")},
    {"hint of operator", QStringLiteral("Set the Operator + - x \u00F7")},
    {"score line", QStringLiteral("Score = 0/0")},
    {"wrong answer", QStringLiteral("Try Harder")},
    {"cheat", QStringLiteral("Cheater")},
    {"right answer after the cheat", QStringLiteral("CHEATER")},
    {"right answer", QStringLiteral("Well done")},
    {"title at 100", QStringLiteral("Tovix") + Suffix},
    {"title after another answer at 100", QStringLiteral("Tovix") + Suffix + Suffix},
    {"title at 1000",
     QStringLiteral("Tovix -- WELL DONE LITTLE'UN SOON YOU WILL BE BETTER THAN ME")},
    {"error box without a message", QStringLiteral("An unexpected error occurred.")},
};

QString Text(const GameTexts& texts, const std::string& name) {
    for (const auto& [textName, text] : texts) {
        if (textName == name) {
            return text;
        }
    }
    ADD_FAILURE() << "no text named " << name;
    return {};
}

TEST(Translations, EnglishCAndUnservedLocalesShowTheEnglishTextsExactly) {
    for (const QLocale& locale :
         {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::English, QLocale::NewZealand), QLocale(QLocale::Swedish),
          QLocale(QLocale::Portuguese, QLocale::Portugal)}) {
        const Translations translations(locale);
        EXPECT_EQ(translations.Language(), QString()) << locale.name().toStdString();
        const GameTexts texts = PlayWholeGame();
        ASSERT_EQ(texts.size(), English.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].first, English[i].first);
            EXPECT_EQ(texts[i].second.toStdString(), English[i].second.toStdString())
                << locale.name().toStdString() << ": " << texts[i].first;
        }
    }
}

TEST(Translations, AWholeGameIsTranslatedIntoEveryShippedLanguage) {
    for (const char* language : ShippedLanguages) {
        const Translations translations{QLocale(QString::fromLatin1(language))};
        ASSERT_EQ(translations.Language(), QString::fromLatin1(language));
        const GameTexts texts = PlayWholeGame();
        ASSERT_EQ(texts.size(), English.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto& [name, text] = texts[i];
            EXPECT_EQ(name, English[i].first);
            EXPECT_FALSE(text.trimmed().isEmpty()) << language << ": " << name;
            EXPECT_NE(text.toStdString(), English[i].second.toStdString())
                << language << ": " << name;
        }
        // The numbers, the name and the way the title grows are the same in every language.
        EXPECT_TRUE(Text(texts, "score line").endsWith(QStringLiteral(" = 0/0"))) << language;
        const QString century = Text(texts, "title at 100");
        EXPECT_TRUE(century.startsWith(QStringLiteral("Tovix -- "))) << language;
        EXPECT_TRUE(century.contains(QStringLiteral(" Brinsel"))) << language;
        EXPECT_EQ(Text(texts, "title after another answer at 100").toStdString(),
                  (century + century.mid(QStringLiteral("Tovix").size())).toStdString())
            << language;
        EXPECT_TRUE(Text(texts, "title at 1000").startsWith(QStringLiteral("Tovix -- ")))
            << language;
        EXPECT_TRUE(Text(texts, "hint of operator").endsWith(QStringLiteral(" + - x \u00F7")))
            << language;
        EXPECT_TRUE(Text(texts, "error box without a message").endsWith(u'.')) << language;
    }
}

TEST(Translations, TheProblemReadsTheSameInEveryLanguage) {
    for (const char* language : ShippedLanguages) {
        const Translations translations{QLocale(QString::fromLatin1(language))};
        TForm1 form;
        form.Quiz.SeedRandom(3);
        const QString division = QStringLiteral("\u00F7");
        form.Operator->SetText(division);
        emit form.Operator->Change(division);
        form.BtnBegin->click();
        EXPECT_EQ(form.Label1->text().toStdString(), std::to_string(form.Quiz.Number1) +
                                                         " \u00F7 " +
                                                         std::to_string(form.Quiz.Number2) + " = ")
            << language;
    }
}

// The error box when a cue's file cannot be found, the Sound box ticked.
QString MissingSoundError(const std::filesystem::path& emptyFolder) {
    TForm1 form({emptyFolder});
    form.CheckBox1->setChecked(true);
    form.BtnBegin->click();
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
    const BoxCloser closer;
    form.BtnGo->click();
    return closer.Seen().empty() ? QString() : closer.Seen().back().text;
}

TEST(Translations, SoundErrorsKeepTheFileAndTheSystemsReason) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const std::filesystem::path folder = empty.path().toStdString();
    const std::string file = (folder / "wrong.wav").string();
    const std::string reason = "No such file or directory.";
    const std::string english = MissingSoundError(folder).toStdString();
    EXPECT_EQ(english, "Couldn't open " + file + ": " + reason);
    for (const char* language : ShippedLanguages) {
        const Translations translations{QLocale(QString::fromLatin1(language))};
        const std::string text = MissingSoundError(folder).toStdString();
        EXPECT_NE(text, english) << language;
        EXPECT_NE(text.find(file), std::string::npos) << language << ": " << text;
        EXPECT_TRUE(text.ends_with(reason)) << language << ": " << text;
    }
}

// What the probe reports under a locale: the Begin caption, the problem label at start and
// Qt's own Cancel button.
struct LocaleCase {
    const char* name;
    std::vector<std::pair<QString, QString>> environment;
    QString begin;
    QString hello;
    QString cancel;
};

TEST(Translations, FollowTheDesktopsLocale) {
    const auto english = [](const char* name, std::vector<std::pair<QString, QString>> env) {
        return LocaleCase{name, std::move(env), "Begin", "Hello there ", "Cancel"};
    };
    const LocaleCase cases[] = {
        {"LANGUAGE", {{"LANGUAGE", "de"}}, "Start", "Hallo du ", "Abbrechen"},
        {"LC_ALL", {{"LC_ALL", "fr_FR.UTF-8"}}, "Jouer", "Coucou ", "Annuler"},
        {"LC_MESSAGES", {{"LC_MESSAGES", "es_ES.UTF-8"}}, "Jugar", "\u00A1Hola! ", "Cancelar"},
        {"LANG", {{"LANG", "it_IT.UTF-8"}}, "Inizia", "Ciao ", "Annulla"},
        {"Brazilian Portuguese", {{"LANG", "pt_BR.UTF-8"}}, "Jogar", "Ol\u00E1 ", "Cancelar"},
        {"a country served by its language",
         {{"LANG", "de_AT.UTF-8"}},
         "Start",
         "Hallo du ",
         "Abbrechen"},
        {"first served language in the list",
         {{"LANGUAGE", "sv:nl:de"}},
         "Start",
         "Hallo ",
         "Annuleren"},
        {"LANGUAGE before LANG",
         {{"LANGUAGE", "nl"}, {"LANG", "de_DE.UTF-8"}},
         "Start",
         "Hallo ",
         "Annuleren"},
        english("English before a served language", {{"LANGUAGE", "en:de"}}),
        english("English", {{"LANG", "en_GB.UTF-8"}}),
        english("C", {{"LANG", "C"}}),
        english("C.UTF-8", {{"LC_ALL", "C.UTF-8"}}),
        english("unserved language", {{"LANG", "sv_SE.UTF-8"}}),
        english("no locale at all", {}),
    };
    for (const LocaleCase& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            environment.remove(QString::fromLatin1(variable));
        }
        for (const auto& [variable, value] : c.environment) {
            environment.insert(variable, value);
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(TOVIX_TRANSLATION_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(60000)) << c.name;
        ASSERT_EQ(probe.exitCode(), 0) << c.name << ": " << probe.readAllStandardError().data();
        EXPECT_EQ(probe.readAllStandardOutput().toStdString(),
                  QStringList({c.begin, c.hello, c.cancel, QString()}).join(u'\n').toStdString())
            << c.name;
    }
}

} // namespace
