// The program at a terminal: --help and --version answered on standard output, in the desktop's
// language and with no window system to be had; anything Qt does not take refused with one line
// and status 2. Every case starts the real program with an environment of its own.
#include "NamedRow.h"
#include "Version.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Environment = std::vector<std::pair<QString, QString>>;

struct Outcome {
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

// Runs the program with `arguments`, none of the desktop's display or locale variables but those
// in `environment`, and a generous time to answer: a program that opened its window instead
// would not end by itself. Its runtime folder is a private one, so that Qt has no warning to add.
// With `output`, standard output goes to that file instead.
Outcome Start(const QStringList& arguments, const Environment& environment,
              const QString& output = {}) {
    const QTemporaryDir runtime;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                             "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        variables.remove(QString::fromLatin1(name));
    }
    for (const auto& [name, value] : environment) {
        variables.insert(name, value);
    }
    QProcess program;
    program.setProcessEnvironment(variables);
    if (!output.isEmpty()) {
        program.setStandardOutputFile(output);
    }
    program.start(QStringLiteral(TOVIX_PROGRAM), arguments);
    Outcome run;
    run.finished = program.waitForFinished(60'000);
    if (!run.finished) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

const QString VersionLine = QStringLiteral("Tovix ") + QString::fromLatin1(TovixVersion) + u'\n';

const QString EnglishHelp = QStringLiteral("Usage: " TOVIX_PROGRAM " [options]\n"
                                           "Tovix, an arithmetic drill game for young children.\n"
                                           "Started without options, it opens its window; the "
                                           "game is set there.\n"
                                           "\n"
                                           "Options:\n"
                                           "  -h, --help     Displays this help.\n"
                                           "  -v, --version  Displays version information.\n");

enum class Answer { Help, Version };

struct AnswerCase : NamedRow {
    QStringList arguments;
    Answer answer;
};

class Answers : public testing::TestWithParam<AnswerCase> {};

// No display and no platform named: a program that reached for the window system would fail.
TEST_P(Answers, OnStandardOutputWithoutAWindowSystem) {
    const Outcome run = Start(GetParam().arguments, {});
    ASSERT_TRUE(run.finished) << "the program did not end";
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err.toStdString(), "");
    EXPECT_EQ(run.out.toStdString(),
              (GetParam().answer == Answer::Help ? EnglishHelp : VersionLine).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Answers,
    testing::Values(AnswerCase{{"help"}, {"--help"}, Answer::Help},
                    AnswerCase{{"short_help"}, {"-h"}, Answer::Help},
                    AnswerCase{{"version"}, {"--version"}, Answer::Version},
                    AnswerCase{{"short_version"}, {"-v"}, Answer::Version},
                    AnswerCase{{"help_after_qts_own_options"},
                               {"-platform", "xcb", "-stylesheet", "sheet.qss", "--help"},
                               Answer::Help},
                    AnswerCase{
                        {"version_when_both_are_asked"}, {"--help", "--version"}, Answer::Version}),
    RowName);

// A full disk: the answer is lost, so the program says why on standard error and fails, as
// coreutils do, instead of claiming success.
TEST_P(Answers, FailWhenTheyCannotBeWritten) {
    const Outcome run = Start(GetParam().arguments, {}, QStringLiteral("/dev/full"));
    ASSERT_TRUE(run.finished) << "the program did not end";
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("tovix: "))) << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
}

struct RefusalCase : NamedRow {
    QStringList arguments;
    QString named; // what the complaint must name
};

class Refuses : public testing::TestWithParam<RefusalCase> {};

// The same line with a window system and without one, where the application object could not
// be made.
TEST_P(Refuses, WithOneLineAndStatusTwoWithOrWithoutADisplay) {
    const Outcome run = Start(GetParam().arguments, {{"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_TRUE(run.finished) << "the program did not end";
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), "");
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("tovix: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(u'\n')) << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().named)) << run.err.toStdString();
    // Qt's own options were taken by the application object, not complained about.
    for (const char* taken : {"platform", "offscreen", "style", "fusion"}) {
        EXPECT_FALSE(run.err.contains(QString::fromLatin1(taken))) << run.err.toStdString();
    }

    const Outcome headless = Start(GetParam().arguments, {});
    ASSERT_TRUE(headless.finished) << "the program did not end without a display";
    EXPECT_EQ(headless.status, 2) << headless.err.toStdString();
    EXPECT_EQ(headless.out.toStdString(), "");
    EXPECT_EQ(headless.err.toStdString(), run.err.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Refuses,
    testing::Values(RefusalCase{{"unknown_option"}, {"--sums"}, "sums"},
                    RefusalCase{{"unknown_short_option"}, {"-x"}, "x"},
                    RefusalCase{{"argument"}, {"sums.txt"}, "sums.txt"},
                    RefusalCase{{"two_unknown_options"}, {"--sums", "--limit"}, "limit"},
                    RefusalCase{{"unknown_option_after_qts_own"},
                                {"-platform", "offscreen", "-style", "fusion", "--sums"},
                                "sums"}),
    RowName);

// The lines of a text that are not empty.
QStringList Lines(const QString& text) {
    return text.split(u'\n', Qt::SkipEmptyParts);
}

struct LanguageCase : NamedRow {
    Environment environment;
};

class FollowsTheDesktopsLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(FollowsTheDesktopsLanguage, InTheHelpAndTheComplaints) {
    const Environment& locale = GetParam().environment;
    const Outcome help = Start({QStringLiteral("--help")}, locale);
    ASSERT_TRUE(help.finished);
    EXPECT_EQ(help.status, 0);
    const QStringList english = Lines(EnglishHelp);
    const QStringList translated = Lines(help.out);
    EXPECT_EQ(translated.size(), english.size()) << help.out.toStdString();
    for (const QString& line : translated) {
        EXPECT_FALSE(english.contains(line)) << "untranslated: " << line.toStdString();
    }
    for (const char* option : {"-h, --help ", "-v, --version "}) {
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << help.out.toStdString();
    }

    const Outcome version = Start({QStringLiteral("--version")}, locale);
    EXPECT_EQ(version.out.toStdString(), VersionLine.toStdString());

    Environment offscreen = locale;
    offscreen.emplace_back("QT_QPA_PLATFORM", "offscreen");
    for (const QString& argument : {QStringLiteral("--sums"), QStringLiteral("sums.txt")}) {
        const Outcome ours = Start({argument}, offscreen);
        const Outcome inEnglish = Start({argument}, {{"QT_QPA_PLATFORM", "offscreen"}});
        EXPECT_EQ(ours.status, 2);
        EXPECT_EQ(ours.err.count(u'\n'), 1) << ours.err.toStdString();
        EXPECT_TRUE(ours.err.contains(argument.mid(argument.startsWith(u'-') ? 2 : 0)))
            << ours.err.toStdString();
        EXPECT_NE(ours.err.toStdString(), inEnglish.err.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, FollowsTheDesktopsLanguage,
    testing::Values(LanguageCase{{"LANGUAGE"}, {{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}},
                    LanguageCase{{"LC_ALL"}, {{"LC_ALL", "fr_FR.UTF-8"}}},
                    LanguageCase{{"LC_MESSAGES"}, {{"LC_MESSAGES", "es_ES.UTF-8"}}},
                    LanguageCase{{"LANG"}, {{"LANG", "it_IT.UTF-8"}}},
                    LanguageCase{{"Dutch"}, {{"LANG", "nl_NL.UTF-8"}}},
                    LanguageCase{{"Brazilian_Portuguese"}, {{"LANG", "pt_BR.UTF-8"}}}),
    RowName);

} // namespace

int main(int argc, char* argv[]) {
    // QProcess reports through the event dispatcher of a core application.
    const QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
