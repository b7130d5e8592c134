/*
 * Builds two texts from one command table, a manual page in roff and a bash completion script, and
 * writes the one asked for to a file. writeGenerated() recognises the call, takes the program's
 * name from the first argument and passes it with the table to manPage() or bashCompletion(). Both
 * also walk commandLineOptions(), so a command or option changed there changes in both texts. The
 * page's words are translated and then escaped for roff, while the script takes command names,
 * option names and values as they stand.
 */
#include "ManPage.h"

#include "gstz/Version.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace Quelvo::GSTZ::Tool {

namespace {

// The page's section titles, translated with the rest of the converter's texts.
const char *const nameTitle = QT_TRANSLATE_NOOP("gstz", "NAME");
const char *const synopsisTitle = QT_TRANSLATE_NOOP("gstz", "SYNOPSIS");
const char *const descriptionTitle = QT_TRANSLATE_NOOP("gstz", "DESCRIPTION");
const char *const commandsTitle = QT_TRANSLATE_NOOP("gstz", "COMMANDS");
const char *const optionsTitle = QT_TRANSLATE_NOOP("gstz", "OPTIONS");
const char *const notesTitle = QT_TRANSLATE_NOOP("gstz", "NOTES");

// Looks @p text up at the time of the call. The titles above are only marked for translation and
// hold the English source, so they must pass through here before they are printed.
QString translated(const char *text)
{
    return QCoreApplication::translate("gstz", text);
}

/// @p text as roff prints it: backslashes and hyphens escaped, no line read as a request.
QString roff(const QString &text)
{
    QString out = text;
    // Backslashes go first: the hyphen's escape brings a backslash of its own, which a later pass
    // would escape again. So "a\b-c" becomes "a\eb\-c".
    out.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    out.replace(QLatin1Char('-'), QLatin1String("\\-"));
    QStringList lines = out.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // roff takes a line that begins with a dot or an apostrophe as a request. The zero-width
        // \& before it makes it text: ".x" becomes "\&.x". This follows the escaping above, so
        // that its own backslash is kept.
        if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\'')))
            line.prepend(QLatin1String("\\&"));
    }
    return lines.join(QLatin1Char('\n'));
}

/// A form's arguments: FILE in the user's language, each word in italics or, for an option, bold.
QString roffArguments(const char *arguments)
{
    QStringList words;
    for (const QString &word : QString::fromLatin1(arguments).split(QLatin1Char(' '))) {
        if (word.startsWith(QLatin1Char('-')))
            words << QStringLiteral("\\fB%1\\fR").arg(roff(word));
        else
            words << QStringLiteral("\\fI%1\\fR")
                             .arg(roff(word == QLatin1String("FILE") ? translated("FILE") : word));
    }
    return words.join(QLatin1Char(' '));
}

/// The notes' paragraphs, each one roff paragraph: the help breaks its lines where a terminal
/// would, the page where the reader's is.
QString roffParagraphs(const QString &text)
{
    QStringList paragraphs;
    // Line breaks become blanks before roff() runs, so only a paragraph's first character can
    // still need the guard against requests. "a\nb\n\nc" gives ".PP", "a b", ".PP", "c", each on
    // its own line.
    for (const QString &paragraph : text.split(QStringLiteral("\n\n")))
        paragraphs << QStringLiteral(".PP\n")
                        + roff(QString(paragraph).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return paragraphs.join(QLatin1Char('\n'));
}

// The option's names in bold, separated by commas, then @p separator and the translated value name
// in italics if the option takes a value. A name of one letter gets one hyphen, a longer one two:
// "o" and "output" print as -o, --output.
QString optionCall(const OptionInfo &option, const QString &separator)
{
    QStringList calls;
    for (const QString &name : option.names)
        calls << (name.size() == 1 ? QStringLiteral("\\fB\\-%1\\fR")
                                   : QStringLiteral("\\fB\\-\\-%1\\fR"))
                         .arg(roff(name));
    QString call = calls.join(QStringLiteral(", "));
    if (option.valueName)
        call += separator + QStringLiteral("\\fI%1\\fR").arg(roff(translated(option.valueName)));
    return call;
}

// Joins without quoting. The result lands between double quotes in the script and is split at
// blanks there, so a word must hold no blank, quote or dollar sign.
QString shellWords(const QStringList &words)
{
    return words.join(QLatin1Char(' '));
}

} // namespace

// Puts the page together section by section. Each piece appended must end with a line break,
// because the next one begins with a request, which roff sees only at the start of a line.
QString manPage(const CommandTable &table, const QString &program)
{
    QString page = QStringLiteral(".TH %1 1 \"\" \"%2 %3\"\n")
                           .arg(roff(program.toUpper()), roff(program),
                                QLatin1String(QUELVO_GSTZ_VERSION_STRING));
    // The NAME line takes the description as a phrase after the program's name: "Converts files."
    // becomes "converts files". The check for an empty text comes after the full stop is cut,
    // since a text of a lone full stop is empty by then and has no first character.
    QString about = translated(table.about);
    if (about.endsWith(QLatin1Char('.')))
        about.chop(1);
    if (!about.isEmpty())
        about[0] = about.at(0).toLower();
    page += QStringLiteral(".SH %1\n%2 \\- %3\n")
                    .arg(translated(nameTitle), roff(program), roff(about));

    // One line for each form of each command. Without .br roff would fill the forms into one
    // running paragraph.
    page += QStringLiteral(".SH %1\n").arg(translated(synopsisTitle));
    for (const Command &c : table.commands) {
        for (const Form &form : c.forms) {
            page += QStringLiteral(".br\n\\fB%1 %2\\fR")
                            .arg(roff(program), roff(QLatin1String(c.name)));
            if (form.arguments)
                page += QLatin1Char(' ') + roffArguments(form.arguments);
            page += QLatin1Char('\n');
        }
    }
    page += QStringLiteral(".br\n\\fB%1 \\-\\-help\\fR | \\fB\\-\\-version\\fR\n")
                    .arg(roff(program));

    page += QStringLiteral(".SH %1\n%2\n")
                    .arg(translated(descriptionTitle), roff(translated(table.about)));

    // .TP takes the next line as the tag and what follows as its indented text, so the command and
    // its arguments must stay on one line. A command with two forms gets two entries.
    page += QStringLiteral(".SH %1\n").arg(translated(commandsTitle));
    for (const Command &c : table.commands) {
        for (const Form &form : c.forms) {
            page += QStringLiteral(".TP\n\\fB%1\\fR").arg(roff(QLatin1String(c.name)));
            if (form.arguments)
                page += QLatin1Char(' ') + roffArguments(form.arguments);
            page += QLatin1Char('\n') + roff(translated(form.what)) + QLatin1Char('\n');
        }
    }

    page += QStringLiteral(".SH %1\n").arg(translated(optionsTitle));
    for (const OptionInfo &option : commandLineOptions()) {
        page += QStringLiteral(".TP\n%1\n%2\n")
                        .arg(optionCall(option, QStringLiteral(" ")),
                             roff(optionHelp(table, option)));
    }
    // The help and version options are written out here, beside those of the loop above. Their
    // texts are looked up in the context of QCommandLineParser, where the source text is the key:
    // a changed word would lose Qt's translation and print in English.
    page += QStringLiteral(".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\n%1\n")
                    .arg(roff(QCoreApplication::translate(
                            "QCommandLineParser", "Displays help on commandline options.")));
    page += QStringLiteral(".TP\n\\fB\\-\\-help\\-all\\fR\n%1\n")
                    .arg(roff(QCoreApplication::translate(
                            "QCommandLineParser", "Displays help including Qt specific options.")));
    page += QStringLiteral(".TP\n\\fB\\-v\\fR, \\fB\\-\\-version\\fR\n%1\n")
                    .arg(roff(QCoreApplication::translate("QCommandLineParser",
                                                          "Displays version information.")));

    page += QStringLiteral(".SH %1\n%2\n")
                    .arg(translated(notesTitle), roffParagraphs(translated(table.notes)));
    return page;
}

namespace {

// The words that call @p option: "-o", "--output".
QStringList callsOf(const OptionInfo &option)
{
    QStringList calls;
    for (const QString &name : option.names)
        calls << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    return calls;
}

// The completion's cases for the word after an option that takes a value: its values, or a
// file; the calls of those options in @p valued.
QString valueCases(const QVector<OptionInfo> &options, QStringList *valued)
{
    // Each case returns from the completion function, so the word after such an option is
    // completed as its value and never reaches the search for the command. An option without a
    // list of values is offered file names.
    QString cases;
    for (const OptionInfo &option : options) {
        if (!option.valueName)
            continue;
        const QStringList calls = callsOf(option);
        *valued << calls;
        const QStringList &values = option.valueNames;
        cases += QStringLiteral("        %1)\n").arg(calls.join(QLatin1Char('|')));
        if (values.isEmpty())
            cases += QStringLiteral("            COMPREPLY=($(compgen -f -- \"$cur\"))\n");
        else
            cases += QStringLiteral("            COMPREPLY=($(compgen -W \"%1\" -- \"$cur\"))\n")
                             .arg(shellWords(values));
        cases += QStringLiteral("            return\n            ;;\n");
    }
    return cases;
}

// The completion's case of each command: the options it takes and how many files.
QString commandCases(const CommandTable &table, const QVector<OptionInfo> &options)
{
    // Each case only sets the shell variables options and files; the end of the script reads them.
    // There files is only compared with 0: any other count offers file names.
    QString cases;
    for (const Command &c : table.commands) {
        QStringList calls;
        for (const OptionInfo &option : options) {
            if (c.takes(option.id))
                calls << callsOf(option);
        }
        cases +=
                QStringLiteral("        %1)\n            options=\"%2\"\n            files=%3\n    "
                               "        ;;\n")
                        .arg(QLatin1String(c.name), shellWords(calls), QString::number(c.files));
    }
    return cases;
}

} // namespace

QString bashCompletion(const CommandTable &table, const QString &program)
{
    QStringList commands;
    for (const Command &c : table.commands)
        commands << QLatin1String(c.name);
    const QVector<OptionInfo> &options = commandLineOptions();
    QStringList valued; // the options whose next word is their value
    // Must run before the script is put together, as it also fills valued, which the script's
    // search for the command needs.
    const QString optionValueCases = valueCases(options, &valued);
    // A program's name may hold characters that do not suit a function name: "my-tool" gives
    // "_my_tool". The last line of the script ties this function to the unchanged name.
    QString function = QStringLiteral("_") + program;
    function.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    // The six values go in with one call of arg(), so a percent sign inside one is not taken for a
    // placeholder. In the script's loop, an option with a value steps i once more: in "-o out
    // convert", -o is word 1, the inner step and the loop's own lead to word 3, and convert is the
    // command. The loop stops before the word being typed, so a half-written command still counts
    // as none and the command names are offered.
    return QStringLiteral(
                   "# bash completion for %1, made from its command table by the build.\n"
                   "%2()\n"
                   "{\n"
                   "    local cur=${COMP_WORDS[COMP_CWORD]}\n"
                   "    local prev=${COMP_WORDS[COMP_CWORD-1]}\n"
                   "    case $prev in\n"
                   "%3"
                   "    esac\n"
                   "    # The command is the first word that is neither an option nor its value.\n"
                   "    local i command=\n"
                   "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
                   "        case ${COMP_WORDS[i]} in\n"
                   "            %4) ((i++)) ;;\n"
                   "            -*) ;;\n"
                   "            *) command=${COMP_WORDS[i]}; break ;;\n"
                   "        esac\n"
                   "    done\n"
                   "    local options= files=0\n"
                   "    case $command in\n"
                   "        '')\n"
                   "            if [[ $cur == -* ]]; then\n"
                   "                COMPREPLY=($(compgen -W \"--help --help-all --version\" -- "
                   "\"$cur\"))\n"
                   "            else\n"
                   "                COMPREPLY=($(compgen -W \"%5\" -- \"$cur\"))\n"
                   "            fi\n"
                   "            return\n"
                   "            ;;\n"
                   "%6"
                   "        *) return ;;\n"
                   "    esac\n"
                   "    if [[ $cur == -* || $files -eq 0 ]]; then\n"
                   "        COMPREPLY=($(compgen -W \"$options --help\" -- \"$cur\"))\n"
                   "    else\n"
                   "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
                   "    fi\n"
                   "}\n"
                   "complete -o filenames -F %2 %1\n")
            .arg(program, function, optionValueCases, valued.join(QLatin1Char('|')),
                 shellWords(commands), commandCases(table, options));
}

// Expects the program, one of the two switches and the output path. Returns -1 when @p arguments
// are anything else, having written nothing, Ok once the file is in place, and otherwise what
// fail() returns.
int writeGenerated(const CommandTable &table, const QStringList &arguments)
{
    // value() gives an empty string when there is no second argument, so this may stand before the
    // count is checked.
    const QString what = arguments.value(1);
    if (arguments.size() != 3
        || (what != QLatin1String("--generate-man-page")
            && what != QLatin1String("--generate-bash-completion")))
        return -1;
    const QString program = QFileInfo(arguments.at(0)).fileName();
    const QString text = what == QLatin1String("--generate-man-page")
            ? manPage(table, program)
            : bashCompletion(table, program);
    // QSaveFile writes to a temporary file and puts it in place of the target only in commit(). If
    // a step before that fails, a file already at the path keeps its content.
    QSaveFile file(arguments.at(2));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return fail(QCoreApplication::translate("gstz", "cannot write %1: %2")
                            .arg(arguments.at(2), file.errorString()));
    return Ok;
}

} // namespace Quelvo::GSTZ::Tool
