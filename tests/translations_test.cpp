// The window in every shipped language: a whole game's texts are translated, and an English, C or
// unserved locale leaves every text exactly as the English program shows it; the .ts files are
// complete. The desktop's locale is read from the environment by a program started with it, as the
// desktop starts Tovix.
#include "BoxCloser.h"
#include "EMCIDeviceError.h"
#include "TApplication.h"
#include "Translations.h"
#include "Unit1.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Each name is the locale to install, the Language() expected back and the end of a file's name:
// "pt_BR" stands for tovix_pt_BR.ts. English is absent, as Language() is empty for it.
constexpr const char* ShippedLanguages[] = {"de", "es", "fr", "it", "nl", "pt_BR"};

// Every text a whole game shows a child or a parent, in the order it shows them, each with a
// name for the failure message.
using GameTexts = std::vector<std::pair<std::string, QString>>;

void AnswerRightly(TForm1& form) {
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer());
    form.BtnGo->click();
}

// The window is made here, so the Translations to play under must already stand. The callers
// compare the result with English by index, so an entry added, dropped or moved here needs the
// same change at the same place in that table.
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
    // A fixed seed gives the same problems under each language, so that only the words can differ.
    form.Quiz.SeedRandom(1);
    form.BtnBegin->click();
    texts.emplace_back("score line", form.Label2->text());
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
    form.BtnGo->click();
    texts.emplace_back("wrong answer", form.Label2->text());
    form.btnCheat->click();
    texts.emplace_back("cheat", form.Label2->text());
    // The cheat has written the answer into the field, so this GO needs no value set and is right,
    // yet it brings a text of its own: CHEATER in English, not Well done.
    form.BtnGo->click();
    texts.emplace_back("right answer after the cheat", form.Label2->text());
    // One short of 100, so that a single right answer brings the title for a hundred without
    // playing them all.
    form.Quiz.Score = 99;
    form.BtnBegin->click();
    AnswerRightly(form);
    texts.emplace_back("right answer", form.Label2->text());
    texts.emplace_back("title at 100", form.windowTitle());
    form.BtnBegin->click();
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
    form.BtnGo->click();
    texts.emplace_back("title after another answer at 100", form.windowTitle());
    // No Begin is clicked here: the problem just missed is answered rightly, which takes the score
    // from 999 to 1000. The title is then set anew, as the English table has no suffix left in it.
    form.Quiz.Score = 999;
    AnswerRightly(form);
    texts.emplace_back("title at 1000", form.windowTitle());

    const BoxCloser closer;
    TApplication::ShowException(std::make_exception_ptr(0)); // carries no message of its own
    // Where no box was seen an empty text goes in, so the list keeps its length and the comparison
    // names this entry as the one that failed.
    texts.emplace_back("error box without a message",
                       closer.Seen().empty() ? QString() : closer.Seen().back().text);
    return texts;
}

// Must stay above the English table, whose initialiser joins it to the titles: objects of one file
// are made in the order they are defined.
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

// Looks a text up by name, so that a check does not depend on its place in the list. An unknown
// name is a test failure, and the empty text returned lets the other checks run on.
QString Text(const GameTexts& texts, const std::string& name) {
    for (const auto& [textName, text] : texts) {
        if (textName == name) {
            return text;
        }
    }
    ADD_FAILURE() << "no text named " << name;
    return {};
}

// Swedish has no translation, and Galician of Spain must not get Spanish because of its country.
// Language() is empty when English is shown, and the game's texts are then compared with the
// table, place by place.
TEST(Translations, EnglishCAndUnservedLocalesShowTheEnglishTextsExactly) {
    for (const QLocale& locale :
         {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::English, QLocale::NewZealand), QLocale(QLocale::Swedish),
          QLocale(QLocale::Galician, QLocale::Spain)}) {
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

// A text counts as translated when it differs from the English one at all, so a word that a
// language shares with English fails here even if it is right: a German caption left as "Sound"
// would be refused.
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
        // The numbers, the name and the way the title grows are the same in every language; the
        // score follows a colon, and the name stands between commas.
        EXPECT_TRUE(Text(texts, "score line").endsWith(QStringLiteral(": 0/0"))) << language;
        // Leaving out the first five characters, "Tovix", gives the part that the next answer adds
        // again: "Tovix -- A" must become "Tovix -- A -- A".
        const QString century = Text(texts, "title at 100");
        EXPECT_TRUE(century.startsWith(QStringLiteral("Tovix -- "))) << language;
        EXPECT_TRUE(century.contains(QStringLiteral(", Brinsel, "))) << language;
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

// Division brings a sign outside ASCII, which must come through unchanged. The expected text is
// built from the quiz's own operands with std::to_string, which groups no digits.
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

// One entry of a .ts file as the translators left it.
struct TsEntry {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete", or empty for a finished one
};

// Reads the file as a stream of elements: a name sets the context for the messages after it, a
// message opens an entry, and its source and translation go into the entry opened last. So name C,
// message, source "Begin", translation "Start" gives {C, "Begin", "Start", ""}. A file that cannot
// be opened is a test failure and gives no entries.
std::vector<TsEntry> ReadTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    std::vector<TsEntry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    // atEnd() also turns true at an XML error, so a broken file ends the loop and is reported
    // after it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.push_back({context, {}, {}, {}});
        } else if (xml.name() == u"source" && !entries.empty()) {
            entries.back().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !entries.empty()) {
            // The attributes are read first, since readElementText() moves the reader on to the
            // closing tag, which has none.
            entries.back().type = xml.attributes().value(QStringLiteral("type")).toString();
            entries.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

// The place markers of a text, "%1" to "%9", in order.
QStringList Markers(const QString& text) {
    QStringList markers;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text)) {
        markers.append(match.captured());
    }
    // Sorted, so that a translation may change the order of its markers but not which it has: "%2
    // in %1" matches "%1: %2", while one left out or used once too often does not.
    markers.sort();
    return markers;
}

// Checks the files as written, with no translations installed. TOVIX_TRANSLATIONS_DIR must be a
// string literal, as the file's name is joined to it at compile time.
TEST(Translations, EveryEntryIsFinishedAndKeepsItsSourcesMarkersAndSpaces) {
    std::vector<std::pair<QString, QString>> firstTexts;
    for (const char* language : ShippedLanguages) {
        const QString path = QStringLiteral(TOVIX_TRANSLATIONS_DIR "/tovix_%1.ts")
                                 .arg(QString::fromLatin1(language));
        const std::vector<TsEntry> entries = ReadTs(path);
        EXPECT_FALSE(entries.empty()) << language;
        std::vector<std::pair<QString, QString>> texts;
        for (const TsEntry& entry : entries) {
            const std::string where = std::string(language) + ", " + entry.context.toStdString() +
                                      ": \"" + entry.source.toStdString() + "\"";
            texts.emplace_back(entry.context, entry.source);
            // Entries marked vanished or obsolete fail as unfinished ones do, so a text dropped
            // from the program must leave the files too.
            EXPECT_EQ(entry.type.toStdString(), "") << where;
            EXPECT_FALSE(entry.translation.trimmed().isEmpty()) << where;
            EXPECT_EQ(Markers(entry.translation), Markers(entry.source))
                << where << " -> \"" << entry.translation.toStdString() << "\"";
            // The space that joins a text to what comes before or after it.
            EXPECT_EQ(entry.translation.startsWith(u' '), entry.source.startsWith(u' ')) << where;
            EXPECT_EQ(entry.translation.endsWith(u' '), entry.source.endsWith(u' ')) << where;
        }
        // Every language has the same texts to translate: none forgotten in one of them.
        std::ranges::sort(texts);
        // The first language's texts become the measure for the others. Sorting lets the files
        // keep their entries in different orders, but a text listed twice in one and once in
        // another still differs.
        if (firstTexts.empty()) {
            firstTexts = texts;
        } else {
            EXPECT_EQ(texts, firstTexts) << language;
        }
    }
}

// Portugal, Angola, Mozambique and no country named: the one Portuguese shipped serves them all,
// and Language() gives the name of the translation in use, not of the locale asked for.
TEST(Translations, PortugueseOfEveryCountryReadsBrazilianPortuguese) {
    for (const char* name : {"pt_PT", "pt_AO", "pt_MZ", "pt"}) {
        const Translations translations{QLocale(QString::fromLatin1(name))};
        EXPECT_EQ(translations.Language().toStdString(), "pt_BR") << name;
    }
}

// The error box for a sound that could not be played, in the language installed.
QString SoundErrorBox(const EMCIDeviceError& error) {
    // The closer comes first, so that it sees the box that ShowSoundError() opens. No box at all
    // gives an empty text.
    const BoxCloser closer;
    TApplication::ShowSoundError(error);
    return closer.Seen().empty() ? QString() : closer.Seen().back().text;
}

// The program's own reasons for a sound that cannot be played, with the numbers they carry.
struct OwnReason {
    const char* name;
    // The box's sentence in English, where %1 is the file and %2 the reason; a sentence without %1
    // does not name the file.
    const char* wording;
    // Its text has markers of its own, filled from the numbers given with it: in the row of the
    // unheard-of rate, %1 is 2, %2 is 4000 and %3 is 384000.
    Reason reason;
    std::vector<long long> numbers;
};

// NumbersInTheProgramsOwnReasonsFollowTheLanguage takes the row of the unheard-of rate by its
// index, 3, so a new row belongs after it.
const OwnReason OwnReasons[] = {
    {"no text from the audio layer", "Cannot play %1: %2", Reason::Own("Unknown error code"), {}},
    {"no reason from the loader",
     "Cannot load the sound module: %2",
     Reason::Own("unknown reason"),
     {}},
    {"no folder for the module",
     "Cannot load the sound module: %2",
     Reason::Own("the program's own location is unknown"),
     {}},
    {"unheard-of rate",
     "Cannot play %1: %2",
     Reason::Own("its header declares a sample rate of %1 Hz, outside the %2 to %3 Hz of real "
                 "sounds",
                 {2, 4000, 384000}),
     {2, 4000, 384000}},
    {"impossible rate",
     "Cannot play %1: %2",
     Reason::Own("its header declares an impossible sample rate, outside the %1 to %2 Hz of real "
                 "sounds",
                 {4000, 384000}),
     {4000, 384000}},
};

// The reason is translated apart from the sentence it stands in, so a translated box could still
// hold an English reason: each row looks for that, then for its numbers as the language writes
// them.
TEST(Translations, TheProgramsOwnReasonsSpeakTheBoxsLanguage) {
    for (const char* language : ShippedLanguages) {
        const Translations translations{QLocale(QString::fromLatin1(language))};
        for (const OwnReason& row : OwnReasons) {
            const EMCIDeviceError error(row.wording, "/tmp/right.wav", row.reason);
            const std::string english = error.what();
            const std::string reason =
                row.reason.Text([](const std::string& text) { return text; });
            const std::string text = SoundErrorBox(error).toStdString();
            EXPECT_EQ(text.find(reason), std::string::npos)
                << language << ", " << row.name << ": " << text;
            EXPECT_NE(text + ".", english) << language << ", " << row.name;
            for (const long long number : row.numbers) {
                const QString written = QLocale(QString::fromLatin1(language)).toString(number);
                // Digits on either side are ruled out because "4.000" is also the end of
                // "384.000": without the look-behind the larger number would pass for the smaller.
                // escape() keeps the point from matching any character.
                const QRegularExpression whole(
                    QStringLiteral("(?<!\\d)%1(?!\\d)").arg(QRegularExpression::escape(written)));
                EXPECT_TRUE(QString::fromStdString(text).contains(whole))
                    << language << ", " << row.name << ": " << written.toStdString() << " in "
                    << text;
            }
        }
    }
}

// The box for a sound server that is gone names the server, by its own name, in every language.
TEST(Translations, AGoneSoundServerIsNamedInTheBoxsLanguage) {
    const EMCIDeviceError error("The desktop's sound server (%1) cannot be reached", "PulseAudio",
                                "");
    for (const char* language : ShippedLanguages) {
        const Translations translations{QLocale(QString::fromLatin1(language))};
        const QString text = SoundErrorBox(error);
        EXPECT_TRUE(text.contains(QStringLiteral("(PulseAudio)")))
            << language << ": " << text.toStdString();
        // The box ends in a full stop that what() lacks, so one is added: without it the two would
        // differ even with nothing translated.
        EXPECT_NE(text.toStdString(), std::string(error.what()) + ".") << language;
    }
}

// The numbers in the program's own words are grouped as the language groups them; English keeps
// them as written.
TEST(Translations, NumbersInTheProgramsOwnReasonsFollowTheLanguage) {
    const OwnReason& rate = OwnReasons[3];
    const EMCIDeviceError error(rate.wording, "/tmp/right.wav", rate.reason);
    // Each range is quoted with words around it that the translators chose, so rewording that
    // translation means changing its row too. English stays at 4000, not 4,000.
    const std::pair<const char*, const char*> rows[] = {
        {"en", "outside the 4000 to 384000 Hz"},
        {"de", "echte Aufnahmen haben 4.000 bis 384.000 Hz"},
        {"nl", "buiten de 4.000 tot 384.000 Hz"},
    };
    for (const auto& [language, range] : rows) {
        const Translations translations{QLocale(QString::fromLatin1(language))};
        const QString text = SoundErrorBox(error);
        EXPECT_TRUE(text.contains(QString::fromUtf8(range)))
            << language << ": " << text.toStdString();
    }
}

// What the probe reports in a language: the Begin caption, the problem label at start, Qt's own
// Cancel button, and how a missing sound's error box begins, before the system's reason.
struct ProbedWords {
    const char* language; // "en" for English
    QString begin;
    QString hello;
    QString cancel;
    QString cannotOpen; // the box's words for a file that cannot be opened, "%1" for the file
};

namespace probed {
const ProbedWords English{"en", "Begin", "Hello there ", "Cancel", "Couldn't open %1: "};
// German puts the file first, so the box's start can be matched only once the path is filled in.
const ProbedWords German{"de", "Start", "Hallo du ", "Abbrechen",
                         "%1 l\u00E4sst sich nicht \u00F6ffnen: "};
const ProbedWords French{"fr", "Jouer", "Coucou ", "Annuler", "Impossible d'ouvrir %1\u00A0: "};
const ProbedWords Spanish{"es", "Jugar", "\u00A1Hola! ", "Cancelar", "No se puede abrir %1: "};
const ProbedWords Italian{"it", "Inizia", "Ciao ", "Annulla", "Impossibile aprire %1: "};
// Dutch and German share "Start" for Begin, and are told apart by the other words.
const ProbedWords Dutch{"nl", "Start", "Hallo ", "Annuleren", "Kan %1 niet openen: "};
const ProbedWords Brazilian{"pt_BR", "Jogar", "Oi ", "Cancelar",
                            "N\u00E3o foi poss\u00EDvel abrir %1: "};
} // namespace probed

// The locale variables a desktop might set, and the words the program must then show.
struct LocaleCase {
    const char* name;
    // Locale variables absent here are unset for the probe, whatever the tests were started with;
    // an empty list means no locale at all.
    std::vector<std::pair<QString, QString>> environment;
    const ProbedWords& words;
};

// The system's reason for a missing file, in English.
const QString NoSuchFile = QStringLiteral("No such file or directory");

// Each case starts the probe as a process of its own, since the language is taken from the
// environment as a program starts. The locale is LC_ALL, else LC_MESSAGES, else LANG. If it is
// unset, C or POSIX, LANGUAGE is ignored and English shows; under another one, C.UTF-8 included,
// LANGUAGE goes first, and the first language in its list that is served wins. So sv:nl:de gives
// Dutch, and en:de English, because English counts as served.
TEST(Translations, FollowTheDesktopsLocaleAsGettextDoes) {
    const LocaleCase cases[] = {
        {"LANGUAGE under C.UTF-8", {{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}, probed::German},
        {"LANGUAGE under an English locale",
         {{"LANGUAGE", "de"}, {"LANG", "en_US.UTF-8"}},
         probed::German},
        {"LC_ALL", {{"LC_ALL", "fr_FR.UTF-8"}}, probed::French},
        {"LC_MESSAGES", {{"LC_MESSAGES", "es_ES.UTF-8"}}, probed::Spanish},
        {"LANG", {{"LANG", "it_IT.UTF-8"}}, probed::Italian},
        {"Brazilian Portuguese", {{"LANG", "pt_BR.UTF-8"}}, probed::Brazilian},
        {"Portuguese of Portugal", {{"LANG", "pt_PT.UTF-8"}}, probed::Brazilian},
        {"Portuguese in LANGUAGE",
         {{"LANGUAGE", "pt_PT:en"}, {"LANG", "C.UTF-8"}},
         probed::Brazilian},
        {"a country served by its language", {{"LANG", "de_AT.UTF-8"}}, probed::German},
        {"first served language in the list",
         {{"LANGUAGE", "sv:nl:de"}, {"LANG", "C.UTF-8"}},
         probed::Dutch},
        {"LANGUAGE before LANG", {{"LANGUAGE", "nl"}, {"LANG", "de_DE.UTF-8"}}, probed::Dutch},
        {"English before a served language",
         {{"LANGUAGE", "en:de"}, {"LANG", "C.UTF-8"}},
         probed::English},
        {"English", {{"LANG", "en_GB.UTF-8"}}, probed::English},
        {"C", {{"LANG", "C"}}, probed::English},
        {"C.UTF-8", {{"LC_ALL", "C.UTF-8"}}, probed::English},
        {"LANGUAGE under C", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, probed::English},
        {"LANGUAGE under POSIX", {{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, probed::English},
        {"LANGUAGE under LC_ALL=C over LANG",
         {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}},
         probed::English},
        {"LANGUAGE with no locale", {{"LANGUAGE", "de"}}, probed::English},
        {"unserved language", {{"LANG", "sv_SE.UTF-8"}}, probed::English},
        {"unserved language in LANGUAGE",
         {{"LANGUAGE", "sv"}, {"LC_ALL", "C.UTF-8"}},
         probed::English},
        {"no locale at all", {}, probed::English},
    };
    // Stays empty, so that wrong.wav is missing and the probe's wrong answer brings the error box.
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QString file = QDir(empty.path()).filePath(QStringLiteral("wrong.wav"));
    // The system's reason, which each language's rows must agree on.
    std::map<std::string, QString> reasons{{"en", NoSuchFile}};
    for (const LocaleCase& c : cases) {
        // The rest of the environment is kept, for what the probe needs to start and run; the four
        // locale variables are cleared, so that the tester's own locale cannot decide a case.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            environment.remove(QString::fromLatin1(variable));
        }
        for (const auto& [variable, value] : c.environment) {
            environment.insert(variable, value);
        }
        // Qt's offscreen platform lets the probe make its window and boxes without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(TOVIX_TRANSLATION_PROBE), {empty.path()});
        ASSERT_TRUE(probe.waitForFinished(60000)) << c.name;
        ASSERT_EQ(probe.exitCode(), 0) << c.name << ": " << probe.readAllStandardError().data();
        const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
        // The probe ends each of its four lines with a line break, so splitting leaves a fifth,
        // empty piece. A break within a text would shift the lines, and stops the test here.
        ASSERT_EQ(lines.size(), 5) << c.name;
        EXPECT_EQ(lines[0].toStdString(), c.words.begin.toStdString()) << c.name;
        EXPECT_EQ(lines[1].toStdString(), c.words.hello.toStdString()) << c.name;
        EXPECT_EQ(lines[2].toStdString(), c.words.cancel.toStdString()) << c.name;

        // The whole box in one language: the program's words, and the system's reason in the
        // same language as they, never in English beside a translation.
        const QString box = lines[3];
        const QString start = QString(c.words.cannotOpen).replace(QStringLiteral("%1"), file);
        ASSERT_TRUE(box.startsWith(start)) << c.name << ": " << box.toStdString();
        ASSERT_TRUE(box.endsWith(u'.')) << c.name << ": " << box.toStdString();
        // What is left between the program's words and the full stop: a box ending "wrong.wav: No
        // such file or directory." gives "No such file or directory". The two checks before it
        // make sure that both ends are there to cut.
        const QString reason = box.mid(start.size()).chopped(1);
        EXPECT_FALSE(reason.isEmpty()) << c.name;
        if (std::string(c.words.language) != "en") {
            EXPECT_NE(reason.toStdString(), NoSuchFile.toStdString()) << c.name;
        }
        // emplace() adds a reason only for a language not yet in the map and otherwise gives back
        // the one stored, so the first German row sets what later German rows must match. English
        // is in the map from the start, so its rows are held to NoSuchFile.
        const auto [known, added] = reasons.emplace(c.words.language, reason);
        EXPECT_EQ(reason.toStdString(), known->second.toStdString())
            << c.name << ": the reason differs from another " << c.words.language << " row's";
    }
}

} // namespace
