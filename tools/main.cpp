// gstz: converts a GewSt 1 D declaration from its JSON storage form to ELSTER XML, back to
// JSON, or to a summary or a page for a person to check; checks it, compares two; lists the
// fields of the JSON form.

#include "Commands.h"
#include "Input.h"

#include "gstz/Version.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace Tool = Quelvo::GSTZ::Tool;

namespace {

// The library reports limits and conversions through Qt's log only; pass them on, marked.
void logToStderr(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "warning: %s\n", qUtf8Printable(message));
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

int main(int argc, char *argv[])
{
    Tool::holdStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gstz"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Quelvo::GSTZ::libraryVersion()));
    qInstallMessageHandler(logToStderr);

    using namespace Tool;
    // Each command: its name, its FILE arguments, its options, its lines in the help, its
    // function. The usage messages, the option checks and --help are made from this table.
    const CommandTable table {
            "Converts a GewSt 1 D declaration (E21, version 2020) from its JSON storage form.",
            {
                    {"xml",
                     1,
                     OutputOption | PrettyOption | LenientOption | FromOption,
                     {{"FILE", "the ELSTER XML document (UTF-8; compact unless --pretty)"}},
                     xmlCommand},
                    {"json",
                     1,
                     OutputOption | TemplateOption | LenientOption | FromOption,
                     {{"FILE", "the JSON storage form as the library keeps it"},
                      {"--template", "the full template of an empty declaration"}},
                     jsonCommand},
                    {"summary",
                     1,
                     OutputOption | FromOption,
                     {{"FILE", "a short account of the declaration for checking it"}},
                     summaryCommand},
                    {"check",
                     1,
                     OutputOption | JsonOption | FromOption,
                     {{"FILE", "what the declaration loses or breaks, one line PATH: MESSAGE"}},
                     checkCommand},
                    {"report",
                     1,
                     OutputOption | FromOption,
                     {{"FILE", "an HTML page of the declaration to look at or print"}},
                     reportCommand},
                    {"diff",
                     2,
                     OutputOption | JsonOption | FromOption,
                     {{"A B", "what changed from A to B, one line PATH: OLD -> NEW"}},
                     diffCommand},
                    {"fields",
                     0,
                     OutputOption | JsonOption,
                     {{nullptr, "every field of the JSON form with its XML element and facets"}},
                     fieldsCommand},
            },
            "xml and json refuse a declaration with findings (printed on standard error) and\n"
            "write nothing, unless --lenient. FILE \"-\" reads standard input.\n\n"
            "Exit codes: 0 done (check: no findings), 1 input or output error, 2 wrong usage,\n"
            "3 findings (diff: the declarations differ).",
    };
    return runCommandLine(table, QCoreApplication::arguments());
}
