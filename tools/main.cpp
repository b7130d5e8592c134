// gstz: converts a GewSt 1 D declaration from its JSON storage form to ELSTER XML, back to
// JSON, or to a summary for a person to check; checks it; lists the fields of the JSON form.

#include "Commands.h"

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
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gstz"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Quelvo::GSTZ::libraryVersion()));
    qInstallMessageHandler(logToStderr);

    using namespace Tool;
    // name, FILE arguments, options, the lines of the help, the function.
    const QVector<Command> commands {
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
            {"fields",
             0,
             OutputOption | JsonOption,
             {{nullptr, "every field of the JSON form with its XML element and facets"}},
             fieldsCommand},
    };
    return runCommandLine(commands, QCoreApplication::arguments());
}
