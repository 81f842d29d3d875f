#include "CommandLine.h"

#include "ParentConsole.h"
#include "TApplication.h"
#include "Translations.h"
#include "Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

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

// The options Qt's application objects take, as their documentation lists them, with whether
// each takes a value: known to the parser, so that they are neither refused nor read as a value
// of their own. The application object takes them from the arguments later.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"display", true},       {"geometry", true},
    {"title", true},         {"icon", true},
    {"name", true},          {"visual", true},
    {"nograb", false},       {"dograb", false},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},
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
    for (const QtOption& option : QtOptions) {
        QCommandLineOption known(QString::fromLatin1(option.name));
        if (option.takesValue) {
            known.setValueName(QString::fromLatin1(option.name));
        }
        known.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(known);
    }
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

QString ProgramName(const QStringList& arguments) {
    return arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).fileName();
}

// Writes the answer to standard output and gives the exit status: a full disk or a closed output
// is reported with the system's reason, as coreutils do, rather than lost in silence.
int Answer(const QString& text, const QStringList& arguments) {
    const QByteArray bytes = text.toLocal8Bit();
    // The reason is read where the first write fails, before anything else can change it.
    errno = 0;
    if (std::fputs(bytes.constData(), stdout) != EOF && std::fflush(stdout) == 0) {
        return 0;
    }
    const int error = errno;
    Print(stderr, ProgramName(arguments) + QStringLiteral(": ") +
                      QString::fromLocal8Bit(std::strerror(error)) + u'\n');
    return WriteFailedStatus;
}

// The complaint about the first argument the parser does not take, or nothing when it takes all.
std::optional<QString> Complaint(QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.parse(arguments)) {
        return parser.errorText();
    }
    if (!parser.positionalArguments().isEmpty()) {
        //: %1 is the argument given.
        return Translated(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
            .arg(parser.positionalArguments().constFirst());
    }
    return std::nullopt;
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

std::optional<int> AnswerCommandLine(int& argc, char** argv) {
    const QStringList arguments = Arguments(argc, argv);
    QCommandLineParser question;
    DeclareOptions(question);
    const bool understood = !Complaint(question, arguments);
    const bool asked = (question.isSet(HelpName) || question.isSet(VersionName)) &&
                       std::none_of(arguments.cbegin(), arguments.cend(), GivesAValue);
    if (understood && !asked) {
        return std::nullopt;
    }

    // The answer, or the complaint, in the desktop's language.
    UseParentConsole();
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(TovixVersion));
    const Translations translations(MessagesLocale());
    QCommandLineParser parser;
    DeclareOptions(parser);
    const std::optional<QString> complaint = Complaint(parser, arguments);
    if (!asked) {
        Print(stderr,
              ProgramName(arguments) + QStringLiteral(": ") + complaint->simplified() + u'\n');
        return BadArgumentsStatus;
    }
    // Both asked: the version, as Qt's own parser answers.
    if (parser.isSet(VersionName)) {
        return Answer(QCoreApplication::applicationName() + u' ' +
                          QCoreApplication::applicationVersion() + u'\n',
                      arguments);
    }
    return Answer(parser.helpText(), arguments);
}
