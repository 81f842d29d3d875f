#include "CommandLine.h"

#include "TApplication.h"
#include "Translations.h"
#include "Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace {

constexpr char Context[] = "CommandLine";
const QString HelpName = QStringLiteral("help");
const QString VersionName = QStringLiteral("version");

// Qt's own words in the help and in the complaint, translated among the program's texts as well,
// so that they follow the desktop's language where Debian's Qt translations are not installed.
[[maybe_unused]] constexpr const char* QtParserWords[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// Tovix's two options, described in the language of the installed translations. A word after a
// single dash is one option, as Qt's own are (-platform, -stylesheet), never a cluster of
// one-letter options that could spell -h or -v.
void DeclareOptions(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Translated(QT_TRANSLATE_NOOP("CommandLine", "Tovix, an arithmetic drill game for young "
                                                    "children.\nStarted without options, it "
                                                    "opens its window; the game is set there.")));
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), HelpName},
                           Translated(QT_TRANSLATE_NOOP("CommandLine", "Displays this help."))));
    parser.addOption(QCommandLineOption(
        {QStringLiteral("v"), VersionName},
        Translated(QT_TRANSLATE_NOOP("CommandLine", "Displays version information."))));
}

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Whether an argument gives a value to one of Tovix's options, as "--version=2" does: a mistake
// the parser would overlook in answering, left for the refusal.
bool GivesAValue(const QString& argument) {
    if (!argument.startsWith(u'-') || !argument.contains(u'=')) {
        return false;
    }
    QString name = argument.section(u'=', 0, 0);
    while (name.startsWith(u'-')) {
        name.remove(0, 1);
    }
    return name == HelpName || name == VersionName || name == u'h' || name == u'v';
}

} // namespace

std::optional<int> AnswerHelpOrVersion(int& argc, char** argv) {
    const QStringList arguments = Arguments(argc, argv);
    // Qt's own options are unknown to this parser and fail the parse; whether they are taken is
    // for the application object to say later. Only the question matters here.
    QCommandLineParser question;
    DeclareOptions(question);
    question.parse(arguments);
    if ((!question.isSet(HelpName) && !question.isSet(VersionName)) ||
        std::any_of(arguments.cbegin(), arguments.cend(), GivesAValue)) {
        return std::nullopt;
    }

    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(TovixVersion));
    const Translations translations(MessagesLocale());
    QCommandLineParser parser;
    DeclareOptions(parser);
    parser.parse(arguments);
    // Both asked: the version, as Qt's own parser answers.
    if (parser.isSet(VersionName)) {
        Print(stdout, QCoreApplication::applicationName() + u' ' +
                          QCoreApplication::applicationVersion() + u'\n');
    } else {
        Print(stdout, parser.helpText());
    }
    return 0;
}

std::optional<int> RefuseLeftOverArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    DeclareOptions(parser);
    QString complaint;
    if (!parser.parse(arguments)) {
        complaint = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        //: %1 is the argument given.
        complaint = Translated(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                        .arg(parser.positionalArguments().constFirst());
    } else {
        return std::nullopt;
    }
    const QString program =
        arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).fileName();
    Print(stderr, program + QStringLiteral(": ") + complaint.simplified() + u'\n');
    return BadArgumentsStatus;
}
