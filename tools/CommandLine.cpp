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

struct OptionSpec
{
    Option bit;
    QStringList names;
    const char *what; ///< lower case; prefixed by the commands it applies to
    const char *valueName; ///< translated; nullptr: a switch
};

const QVector<OptionSpec> &optionSpecs()
{
    static const QVector<OptionSpec> specs {
            {OutputOption,
             {QStringLiteral("o"), QStringLiteral("output")},
             QT_TRANSLATE_NOOP("gstz", "write to <file> instead of standard output."),
             QT_TRANSLATE_NOOP("gstz", "file")},
            {PrettyOption,
             {QStringLiteral("pretty")},
             QT_TRANSLATE_NOOP("gstz", "indent the document."),
             nullptr},
            {TemplateOption,
             {QStringLiteral("template")},
             QT_TRANSLATE_NOOP("gstz", "write the empty template, read nothing."),
             nullptr},
            {LenientOption,
             {QStringLiteral("lenient")},
             QT_TRANSLATE_NOOP("gstz", "convert despite findings, printed as warnings."),
             nullptr},
            {JsonOption,
             {QStringLiteral("json")},
             QT_TRANSLATE_NOOP("gstz", "print JSON."),
             nullptr},
            {FromOption,
             {QStringLiteral("from")},
             QT_TRANSLATE_NOOP("gstz",
                               "read FILE as <form> (json or xml), not as its first non-blank "
                               "character says ('<': xml)."),
             QT_TRANSLATE_NOOP("gstz", "form")},
            {EncodingOption,
             {QStringLiteral("encoding")},
             QT_TRANSLATE_NOOP("gstz",
                               "read the CSV in <name>: utf-8 (the default) or windows-1252."),
             QT_TRANSLATE_NOOP("gstz", "name")},
            {LabelsOption,
             {QStringLiteral("labels")},
             QT_TRANSLATE_NOOP("gstz", "name the columns by their German labels."),
             nullptr},
            {TotalsOption,
             {QStringLiteral("set-totals")},
             QT_TRANSLATE_NOOP("gstz", "set each scale's total to the sum of the parts."),
             nullptr},
#ifdef QUELVO_HAVE_EDIT
            {PortOption,
             {QStringLiteral("port")},
             QT_TRANSLATE_NOOP("gstz", "serve on port <n> of 127.0.0.1, not on a free one."),
             QT_TRANSLATE_NOOP("gstz", "n")},
            {NoBrowserOption,
             {QStringLiteral("no-browser")},
             QT_TRANSLATE_NOOP("gstz", "open no browser, only print the address."),
             nullptr},
#endif
    };
    return specs;
}

/// "a", "a and b", "a, b and c".
QString listed(const QStringList &names, const QString &last)
{
    if (names.size() < 2)
        return names.value(0);
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QLatin1Char(' ')
            + last + QLatin1Char(' ') + names.constLast();
}

QStringList namesOf(const QVector<Command> &commands, unsigned option = 0)
{
    QStringList names;
    for (const Command &c : commands) {
        if (!option || (c.options & option))
            names << QLatin1String(c.name);
    }
    return names;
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
        static const char *const counts[] = {
                "", QT_TRANSLATE_NOOP("gstz", "one"), QT_TRANSLATE_NOOP("gstz", "two"),
                QT_TRANSLATE_NOOP("gstz", "three"), QT_TRANSLATE_NOOP("gstz", "four")};
        return QCoreApplication::translate("gstz", "%1 needs %2 files, %3")
                .arg(QLatin1String(command.name),
                     QCoreApplication::translate("gstz", counts[qMin(command.files, 4)]),
                     listed(QString::fromLatin1(command.forms.value(0).arguments)
                                    .split(QLatin1Char(' ')),
                            QCoreApplication::translate("gstz", "and")));
    }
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

QVector<OptionInfo> commandLineOptions()
{
    QVector<OptionInfo> all;
    for (const OptionSpec &spec : optionSpecs())
        all.append({spec.bit, spec.names, spec.what, spec.valueName});
    return all;
}

int fail(const QString &message, int code)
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
    const QVector<Command> &commands = table.commands;
    QCommandLineParser parser;
    parser.setApplicationDescription(description(table));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QVector<QCommandLineOption> options;
    for (const OptionSpec &option : optionSpecs()) {
        const QStringList takers = namesOf(commands, option.bit);
        QString what = QCoreApplication::translate("gstz", option.what);
        if (takers.size() == commands.size())
            what[0] = what.at(0).toUpper();
        else
            what = takers.join(QStringLiteral(", ")) + QStringLiteral(": ") + what;
        const QString value = option.valueName
                ? QCoreApplication::translate("gstz", option.valueName)
                : QString();
        options << (option.valueName ? QCommandLineOption(option.names, what, value)
                                     : QCommandLineOption(option.names, what));
    }
    parser.addOptions(QList<QCommandLineOption>(options.cbegin(), options.cend()));
    const QString commandList =
            listed(namesOf(commands), QCoreApplication::translate("gstz", "or"));
    parser.addPositionalArgument(QCoreApplication::translate("gstz", commandName), commandList);
    parser.addPositionalArgument(
            QCoreApplication::translate("gstz", fileName),
            QCoreApplication::translate(
                    "gstz", "The declaration in JSON or XML, or - for standard input."));
    if (!parser.parse(arguments))
        return fail(parser.errorText() + QCoreApplication::translate("gstz", "; see --help"),
                    Usage);
    // Written as any output is: a full disk or a closed stream is a failure, not exit 0.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return printed(parser.helpText());
    if (parser.isSet(version))
        return printed(QCoreApplication::applicationName() + QLatin1Char(' ')
                       + QCoreApplication::applicationVersion() + QLatin1Char('\n'));

    const QStringList args = parser.positionalArguments();
    const QString name = args.value(0);
    const Command *command = nullptr;
    for (const Command &c : commands) {
        if (name == QLatin1String(c.name))
            command = &c;
    }
    if (!command)
        return fail(
                name.isEmpty()
                        ? QCoreApplication::translate("gstz", "no command given (%1); see --help")
                                  .arg(commandList)
                        : QCoreApplication::translate("gstz", "unknown command \"%1\"; see --help")
                                  .arg(name),
                Usage);

    Invocation call;
    for (int i = 0; i < options.size(); ++i) {
        const OptionSpec &option = optionSpecs().at(i);
        if (!parser.isSet(options.at(i)))
            continue;
        if (!(command->options & option.bit))
            return fail(QCoreApplication::translate("gstz", "--%1 applies to %2 only")
                                .arg(option.names.constLast(),
                                     listed(namesOf(commands, option.bit),
                                            QCoreApplication::translate("gstz", "and"))),
                        Usage);
        call.options |= option.bit;
    }
    const QStringList files = args.mid(1);
    const QString filesWrong = call.has(TemplateOption)
            ? (files.isEmpty() ? QString()
                               : QCoreApplication::translate("gstz", "unexpected argument \"%1\"")
                                         .arg(files.at(0)))
            : filesError(*command, files);
    if (!filesWrong.isEmpty())
        return fail(filesWrong, Usage);
    const auto valuesOf = [&](Option bit) {
        for (int i = 0; i < options.size(); ++i) {
            if (optionSpecs().at(i).bit == bit)
                return parser.values(options.at(i));
        }
        return QStringList();
    };
    const auto valueOf = [&](Option bit) {
        const QStringList values = valuesOf(bit);
        return values.isEmpty() ? QString() : values.constLast();
    };
    call.files = files;
    call.warnings = &warnings;
    call.output = valueOf(OutputOption);
    // The second would win silently over the first, which the caller meant as much.
    if (valuesOf(OutputOption).size() > 1)
        return fail(QCoreApplication::translate("gstz", "--output given more than once"), Usage);
    call.port = valueOf(PortOption);
    // An empty name would mean standard output.
    if (call.has(OutputOption) && call.output.isEmpty())
        return fail(QCoreApplication::translate("gstz", "--output needs a file name"), Usage);
    if (call.has(FromOption) && !parseInputForm(valueOf(FromOption), &call.input.form))
        return fail(QCoreApplication::translate("gstz", "--from takes json or xml"), Usage);
    if (call.has(EncodingOption) && !parseCsvEncoding(valueOf(EncodingOption), &call.encoding))
        return fail(QCoreApplication::translate("gstz", "--encoding takes utf-8 or windows-1252"),
                    Usage);
    const WarningKinds kinds(warnings);
    call.kinds = &kinds;
    return command->run(call);
}

} // namespace Quelvo::GSTZ::Tool
