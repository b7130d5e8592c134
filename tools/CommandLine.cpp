#include "CommandLine.h"
#include "ManPage.h"
#include "Output.h"
#include "Terminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cwchar>

namespace Quelvo::GSTZ::Tool {

namespace {

// How each option's value is checked and kept.
bool takeOutput(const QString &value, Invocation *call)
{
    call->output = value;
    return !value.isEmpty(); // an empty name would mean standard output
}

bool takeForm(const QString &value, Invocation *call)
{
    return parseInputForm(value, &call->input.form);
}

bool takeEncoding(const QString &value, Invocation *call)
{
    return parseCsvEncoding(value, &call->encoding);
}

[[maybe_unused]] bool takePort(const QString &value, Invocation *call)
{
    call->port = value; // edit checks the number, where it says what it serves on
    return true;
}

/// "a", "a and b", "a, b and c".
QString listed(const QStringList &names, const QString &last)
{
    // One name stands alone without the joining word; an empty list gives an empty string, as
    // value(0) does not fail on it.
    if (names.size() < 2)
        return names.value(0);
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QLatin1Char(' ')
            + last + QLatin1Char(' ') + names.constLast();
}

QStringList namesOf(const QVector<Command> &commands)
{
    QStringList names;
    for (const Command &c : commands)
        names << QLatin1String(c.name);
    return names;
}

/// The commands, listed as "a, b or c".
QString commandList(const CommandTable &table)
{
    return listed(namesOf(table.commands), QCoreApplication::translate("gstz", "or"));
}

/// The values @p option takes, listed as "a or b"; in the help, the default one says so.
QString valuesListed(const OptionInfo &option, bool forHelp)
{
    QStringList values;
    for (const QString &value : option.valueNames) {
        values << value;
        if (forHelp && option.defaultValue && value == QLatin1String(option.defaultValue))
            values.last() +=
                    QLatin1Char(' ') + QCoreApplication::translate("gstz", "(the default)");
    }
    return listed(values, QCoreApplication::translate("gstz", "or"));
}

// The help's words for what the usage line names, so that it reads in one language.
const char *const fileName = QT_TRANSLATE_NOOP("gstz", "FILE");
const char *const commandName = QT_TRANSLATE_NOOP("gstz", "command");

// The texts Qt's command line parser prints, in case Qt's own translation is not installed: the
// usage line and the help read in the user's language either way.
[[maybe_unused]] const char *const parserTexts[] = {
        QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
        QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

/// A form's arguments as the help shows them: FILE in the user's language, options as they are.
QString argumentsText(const char *arguments)
{
    QStringList words = QString::fromLatin1(arguments).split(QLatin1Char(' '));
    for (QString &word : words) {
        if (word == QLatin1String(fileName))
            word = QCoreApplication::translate("gstz", fileName);
    }
    return words.join(QLatin1Char(' '));
}

QString description(const CommandTable &table)
{
    QString text = QCoreApplication::translate("gstz", table.about)
            + QCoreApplication::translate("gstz", "\n\nCommands:\n");
    for (const Command &c : table.commands) {
        for (const Form &form : c.forms) {
            QString call = QLatin1String(c.name);
            if (form.arguments)
                call += QLatin1Char(' ') + argumentsText(form.arguments);
            // A long call stands on a line of its own, its text below at the column of the others.
            if (call.size() > 16)
                call += QLatin1Char('\n') + QString(18, QLatin1Char(' '));
            // The texts start after 19 characters either way: 2 spaces, 16 for the call and 1
            // more. A call of 12 characters is padded with 4 spaces; one of 20 already has its
            // line break and 18 spaces, and leftJustified() leaves it alone because it is longer
            // than 16.
            text += QStringLiteral("  ") + call.leftJustified(16) + QLatin1Char(' ')
                    + QCoreApplication::translate("gstz", form.what) + QLatin1Char('\n');
        }
    }
    return text + QLatin1Char('\n') + QCoreApplication::translate("gstz", table.notes);
}

/// The usage errors of a command's files: too few, too many, standard input twice.
QString filesError(const Command &command, const QStringList &files)
{
    if (files.size() < command.files) {
        if (files.isEmpty() || command.files < 2)
            return QCoreApplication::translate("gstz",
                                               "no input FILE given (- reads standard input)");
        // Indexed by the number of files itself, so the entries must keep their places; 0 and 1
        // are not reached here, since fewer than two files returned above.
        static const char *const counts[] = {
                "", QT_TRANSLATE_NOOP("gstz", "one"), QT_TRANSLATE_NOOP("gstz", "two"),
                QT_TRANSLATE_NOOP("gstz", "three"), QT_TRANSLATE_NOOP("gstz", "four")};
        // The files are named after the command's first form, which must therefore list just them:
        // a form "A B" gives "two files, A and B".
        return QCoreApplication::translate("gstz", "%1 needs %2 files, %3")
                .arg(QLatin1String(command.name),
                     QCoreApplication::translate("gstz", counts[qMin(command.files, 4)]),
                     listed(QString::fromLatin1(command.forms.value(0).arguments)
                                    .split(QLatin1Char(' ')),
                            QCoreApplication::translate("gstz", "and")));
    }
    // Tested before the surplus, so that two - given to a command of one file get this message and
    // not the one about an unexpected argument.
    if (files.count(QStringLiteral("-")) > 1)
        return QCoreApplication::translate("gstz", "%1 reads standard input for one file only")
                .arg(QLatin1String(command.name));
    if (files.size() > command.files)
        return QCoreApplication::translate("gstz", "unexpected argument \"%1\"")
                .arg(files.at(command.files));
    return QString();
}

/// Writes @p text, made visible (the program's name in it is what the caller typed), to standard
/// output: Ok, or Failed with a message when it cannot be written.
int printed(const QString &text)
{
    QString error;
    if (!writeOutput(QString(), visibleText(text).toUtf8(), &error))
        return fail(error);
    return Ok;
}

#ifdef Q_OS_UNIX
/// @p raw as the locale decodes it, each byte that begins no character of it written \xHH.
QString withBytesShown(const QByteArray &raw)
{
    QByteArray shown;
    std::mbstate_t state {};
    for (int i = 0; i < raw.size();) {
        wchar_t c;
        const size_t size = std::mbrtowc(&c, raw.constData() + i, size_t(raw.size() - i), &state);
        if (size == size_t(-1) || size == size_t(-2) || size == 0) {
            shown += "\\x"
                    + QByteArray::number(uchar(raw.at(i)), 16).rightJustified(2, '0').toUpper();
            state = std::mbstate_t {};
            ++i;
        } else {
            shown += raw.mid(i, int(size));
            i += int(size);
        }
    }
    return QFile::decodeName(shown);
}

#endif

/// Gives @p parser the options of the table, its help and its arguments; returns the options,
/// in the order of commandLineOptions().
QVector<QCommandLineOption> setUp(QCommandLineParser &parser, const CommandTable &table)
{
    parser.setApplicationDescription(description(table));
    parser.addHelpOption();
    parser.addVersionOption();
    QVector<QCommandLineOption> options;
    for (const OptionInfo &option : commandLineOptions()) {
        const QString what = optionHelp(table, option);
        options << (option.valueName ? QCommandLineOption(
                            option.names, what,
                            QCoreApplication::translate("gstz", option.valueName))
                                     : QCommandLineOption(option.names, what));
    }
    parser.addOptions(QList<QCommandLineOption>(options.cbegin(), options.cend()));
    parser.addPositionalArgument(QCoreApplication::translate("gstz", commandName),
                                 commandList(table));
    parser.addPositionalArgument(
            QCoreApplication::translate("gstz", fileName),
            QCoreApplication::translate(
                    "gstz", "The declaration in JSON or XML, or - for standard input."));
    return options;
}

const Command *commandNamed(const CommandTable &table, const QString &name)
{
    for (const Command &c : table.commands) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

QString commandError(const CommandTable &table, const QString &name)
{
    return name.isEmpty()
            ? QCoreApplication::translate("gstz", "no command given (%1); see --help")
                      .arg(commandList(table))
            : QCoreApplication::translate("gstz", "unknown command \"%1\"; see --help").arg(name);
}

/// Fills @p call with what @p parser found for @p command and its @p files: the usage error, or
/// an empty text. An option the command does not take comes first, then the files, then each
/// option's value in the order of the table.
QString invocation(const CommandTable &table, const Command &command,
                   const QCommandLineParser &parser, const QVector<QCommandLineOption> &options,
                   const QStringList &files, Invocation *call)
{
    const QVector<OptionInfo> &infos = commandLineOptions();
    bool readsNothing = false;
    for (int i = 0; i < infos.size(); ++i) {
        const OptionInfo &option = infos.at(i);
        if (!parser.isSet(options.at(i)))
            continue;
        if (!command.takes(option.id))
            return QCoreApplication::translate("gstz", "--%1 applies to %2 only")
                    .arg(option.names.constLast(),
                         listed(takersOf(table, option.id),
                                QCoreApplication::translate("gstz", "and")));
        call->options |= 1u << option.id;
        readsNothing = readsNothing || option.readsNothing;
    }
    if (readsNothing && !files.isEmpty())
        return QCoreApplication::translate("gstz", "unexpected argument \"%1\"").arg(files.at(0));
    if (const QString wrong = readsNothing ? QString() : filesError(command, files);
        !wrong.isEmpty())
        return wrong;
    call->files = files;
    for (int i = 0; i < infos.size(); ++i) {
        const OptionInfo &option = infos.at(i);
        const QStringList values = parser.values(options.at(i));
        if (!option.take || values.isEmpty())
            continue;
        if (option.repeated && values.size() > 1)
            return QCoreApplication::translate("gstz", option.repeated);
        if (!option.take(values.constLast(), call)) {
            const QString wrong = QCoreApplication::translate("gstz", option.wrongValue);
            return option.valueNames.isEmpty() ? wrong : wrong.arg(valuesListed(option, false));
        }
    }
    return QString();
}

} // namespace

WarningKinds::WarningKinds(const Quelvo::GSTZ::WarningCollector &collector)
    : m_collector(collector), m_next(Quelvo::threadWarningReceiver())
{
    Quelvo::threadWarningReceiver() = this;
}

WarningKinds::~WarningKinds()
{
    Quelvo::threadWarningReceiver() = m_next;
}

void WarningKinds::receive(int kind, const QString &where, const QString &message,
                           const QString &detail)
{
    if (!m_next)
        return;
    const int kept = int(m_collector.findings().size());
    const int messages = int(m_collector.messages().size());
    m_next->receive(kind, where, message, detail);
    if (int(m_collector.messages().size()) > messages)
        m_kinds.append(kind);
    if (int(m_collector.findings().size()) == kept) {
        ++m_dropped;
        ++m_droppedOf[kind];
    }
}

int checkArgumentEncoding(int argc, char *argv[])
{
#ifdef Q_OS_UNIX
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        if (QFile::encodeName(QFile::decodeName(raw)) != raw)
            return fail(QCoreApplication::translate(
                                "gstz",
                                "the argument \"%1\" is not valid in the locale's encoding: a "
                                "file of that name can be neither read nor written; rename it "
                                "or run under a locale that has it")
                                .arg(withBytesShown(raw)),
                        Usage);
    }
#else
    // Qt takes the arguments as the system's UTF-16 there, not from these bytes.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    return Ok;
}

OptionInfo::OptionInfo(Option id, QStringList names, const char *what)
    : id(id), names(std::move(names)), what(what)
{ }

OptionInfo &OptionInfo::takes(const char *valueName, bool (*take)(const QString &, Invocation *),
                              const char *wrong)
{
    this->valueName = valueName;
    this->take = take;
    wrongValue = wrong;
    return *this;
}

OptionInfo &OptionInfo::values(QStringList names, const char *byDefault)
{
    valueNames = std::move(names);
    defaultValue = byDefault;
    return *this;
}

OptionInfo &OptionInfo::once(const char *message)
{
    repeated = message;
    return *this;
}

OptionInfo &OptionInfo::readingNothing()
{
    readsNothing = true;
    return *this;
}

const QVector<OptionInfo> &commandLineOptions()
{
    static const QVector<OptionInfo> options {
            OptionInfo(OutputOption, {QStringLiteral("o"), QStringLiteral("output")},
                       QT_TRANSLATE_NOOP("gstz", "write to <file> instead of standard output."))
                    .takes(QT_TRANSLATE_NOOP("gstz", "file"), takeOutput,
                           QT_TRANSLATE_NOOP("gstz", "--output needs a file name"))
                    // The second would win silently over the first, which the caller meant as
                    // much.
                    .once(QT_TRANSLATE_NOOP("gstz", "--output given more than once")),
            OptionInfo(PrettyOption, {QStringLiteral("pretty")},
                       QT_TRANSLATE_NOOP("gstz", "indent the document.")),
            OptionInfo(TemplateOption, {QStringLiteral("template")},
                       QT_TRANSLATE_NOOP("gstz", "write the empty template, read nothing."))
                    .readingNothing(),
            OptionInfo(LenientOption, {QStringLiteral("lenient")},
                       QT_TRANSLATE_NOOP("gstz", "convert despite findings, printed as warnings.")),
            OptionInfo(JsonOption, {QStringLiteral("json")},
                       QT_TRANSLATE_NOOP("gstz", "print JSON.")),
            OptionInfo(FromOption, {QStringLiteral("from")},
                       QT_TRANSLATE_NOOP("gstz",
                                         "read FILE as <form> (%1), not as its first non-blank "
                                         "character says ('<': xml)."))
                    .takes(QT_TRANSLATE_NOOP("gstz", "form"), takeForm,
                           QT_TRANSLATE_NOOP("gstz", "--from takes %1"))
                    .values({QStringLiteral("json"), QStringLiteral("xml")}),
            OptionInfo(EncodingOption, {QStringLiteral("encoding")},
                       QT_TRANSLATE_NOOP("gstz", "read the CSV in <name>: %1."))
                    .takes(QT_TRANSLATE_NOOP("gstz", "name"), takeEncoding,
                           QT_TRANSLATE_NOOP("gstz", "--encoding takes %1"))
                    .values({QStringLiteral("utf-8"), QStringLiteral("windows-1252")}, "utf-8"),
            OptionInfo(LabelsOption, {QStringLiteral("labels")},
                       QT_TRANSLATE_NOOP("gstz", "name the columns by their German labels.")),
            OptionInfo(
                    TotalsOption, {QStringLiteral("set-totals")},
                    QT_TRANSLATE_NOOP("gstz", "set each scale's total to the sum of the parts.")),
#ifdef QUELVO_HAVE_EDIT
            OptionInfo(
                    PortOption, {QStringLiteral("port")},
                    QT_TRANSLATE_NOOP("gstz", "serve on port <n> of 127.0.0.1, not on a free one."))
                    .takes(QT_TRANSLATE_NOOP("gstz", "n"), takePort, nullptr),
            OptionInfo(NoBrowserOption, {QStringLiteral("no-browser")},
                       QT_TRANSLATE_NOOP("gstz", "open no browser, only print the address.")),
#endif
    };
    return options;
}

QStringList takersOf(const CommandTable &table, Option option)
{
    QStringList names;
    for (const Command &c : table.commands) {
        if (c.takes(option))
            names << QLatin1String(c.name);
    }
    return names;
}

QString optionHelp(const CommandTable &table, const OptionInfo &option)
{
    const QStringList takers = takersOf(table, option.id);
    QString what = QCoreApplication::translate("gstz", option.what);
    if (!option.valueNames.isEmpty())
        what = what.arg(valuesListed(option, true));
    if (takers.size() == table.commands.size() && !what.isEmpty())
        what[0] = what.at(0).toUpper();
    else
        what = takers.join(QStringLiteral(", ")) + QStringLiteral(": ") + what;
    return what;
}

int fail(const QString &message, Exit code)
{
    // A message may quote what was typed or read: shown as the other lines for a person are.
    printLine(stderr, QStringLiteral("gstz: ") + message);
    return code;
}

int runCommandLine(const CommandTable &table, const QStringList &arguments,
                   const Quelvo::GSTZ::WarningCollector &warnings)
{
    if (const int generated = writeGenerated(table, arguments); generated >= 0)
        return generated; // the build's man page and completion
    QCommandLineParser parser;
    const QVector<QCommandLineOption> options = setUp(parser, table);
    if (!parser.parse(arguments))
        return fail(parser.errorText() + QCoreApplication::translate("gstz", "; see --help"),
                    Usage);
    // Written as any output is: a full disk or a closed stream is a failure, not exit 0.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        return printed(parser.helpText());
    if (parser.isSet(QStringLiteral("version")))
        return printed(QCoreApplication::applicationName() + QLatin1Char(' ')
                       + QCoreApplication::applicationVersion() + QLatin1Char('\n'));

    const QStringList args = parser.positionalArguments();
    const Command *command = commandNamed(table, args.value(0));
    if (!command)
        return fail(commandError(table, args.value(0)), Usage);
    Invocation call;
    const QString wrong = invocation(table, *command, parser, options, args.mid(1), &call);
    if (!wrong.isEmpty())
        return fail(wrong, Usage);
    call.warnings = &warnings;
    const WarningKinds kinds(warnings);
    call.kinds = &kinds;
    return command->run(call);
}

} // namespace Quelvo::GSTZ::Tool
