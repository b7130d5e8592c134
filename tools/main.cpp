// gstz: converts a GewSt 1 D declaration from its JSON storage form to ELSTER XML, back to
// JSON, or to a summary or a page for a person to check; checks it, compares two; lists the
// fields of the JSON form.

#include "CommandLine.h"
#include "Commands.h"
#ifdef QUELVO_HAVE_EDIT
#include "EditServer.h"
#endif
#include "Findings.h"
#include "Input.h"
#include "Output.h"
#include "PartsCommands.h"
#include "Terminal.h"

#include "gstz/Translation.h"
#include "gstz/Version.h"
#include "gstz/WarningCollector.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <new>

namespace Tool = Quelvo::GSTZ::Tool;

namespace {

// The user's language where there is a translation (German), else the English of the sources:
// the library's findings, this program's messages, and Qt's own (the command line parser's).
void installTranslations()
{
    Quelvo::GSTZ::installTranslation();
    auto *tool = new QTranslator(QCoreApplication::instance());
    if (tool->load(QLocale(), QStringLiteral("gstz"), QStringLiteral("_"),
                   QStringLiteral(":/gstz/translations")))
        QCoreApplication::installTranslator(tool);
    auto *qt = new QTranslator(QCoreApplication::instance());
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString qtTranslations = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    if (qt->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslations))
        QCoreApplication::installTranslator(qt);
}

} // namespace

int main(int argc, char *argv[])
{
    Tool::holdStandardStreams();
    Tool::noteCallerDescriptors();
    Tool::installSignalHandlers();
    // The system's reasons (strerror) in the user's language, as other programs give them.
    // Nothing written depends on the C locale: numbers are Qt's, not printf's.
    std::setlocale(LC_ALL, "");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gstz"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Quelvo::GSTZ::libraryVersion()));
    // What the library warns about goes to this collector, on this thread, not to Qt's log; it
    // keeps a bounded number, so a flood of warnings costs no memory.
    Quelvo::GSTZ::WarningCollector warnings;
    installTranslations();
    if (const int refused = Tool::checkArgumentEncoding(argc, argv))
        return refused;

    using namespace Tool;
    // Each command: its name, its FILE arguments, the options it takes (each defined once, in
    // CommandLine.cpp), its lines in the help, its function. The usage messages, the option checks
    // and --help are made from this table; its texts are translated where they are shown.
    const CommandTable table {
            QT_TRANSLATE_NOOP("gstz",
                              "Converts a GewSt 1 D declaration (E21, version 2020) from "
                              "its JSON storage form."),
            {
                    {"xml",
                     1,
                     {OutputOption, PrettyOption, LenientOption, FromOption},
                     {{"FILE",
                       QT_TRANSLATE_NOOP(
                               "gstz",
                               "the ELSTER XML document (UTF-8; compact unless --pretty)")}},
                     xmlCommand},
                    {"json",
                     1,
                     {OutputOption, TemplateOption, LenientOption, FromOption},
                     {{"FILE",
                       QT_TRANSLATE_NOOP("gstz", "the JSON storage form as the library keeps it")},
                      {"--template",
                       QT_TRANSLATE_NOOP("gstz", "the full template of an empty declaration")}},
                     jsonCommand},
                    {"summary",
                     1,
                     {OutputOption, JsonOption, FromOption},
                     {{"FILE",
                       QT_TRANSLATE_NOOP("gstz",
                                         "a short account of the declaration for checking it")}},
                     summaryCommand},
                    {"check",
                     1,
                     {OutputOption, JsonOption, FromOption},
                     {{"FILE",
                       QT_TRANSLATE_NOOP(
                               "gstz",
                               "what the declaration loses or breaks, one line PATH: MESSAGE")}},
                     checkCommand},
                    {"report",
                     1,
                     {OutputOption, FromOption},
                     {{"FILE",
                       QT_TRANSLATE_NOOP("gstz",
                                         "an HTML page of the declaration to look at or print")}},
                     reportCommand},
                    {"diff",
                     2,
                     {OutputOption, JsonOption, FromOption},
                     {{"A B",
                       QT_TRANSLATE_NOOP("gstz",
                                         "what changed from A to B, one line PATH: OLD -> NEW")}},
                     diffCommand},
                    {"fields",
                     0,
                     {OutputOption, JsonOption},
                     {{nullptr,
                       QT_TRANSLATE_NOOP(
                               "gstz",
                               "every field of the JSON form with its XML element and facets")}},
                     fieldsCommand},
                    {"parts",
                     1,
                     {OutputOption, LabelsOption, FromOption},
                     {{"FILE",
                       QT_TRANSLATE_NOOP("gstz",
                                         "the municipality parts as CSV, one row per part")}},
                     partsCommand},
                    {"replace-parts",
                     2,
                     {OutputOption, LenientOption, FromOption, EncodingOption, TotalsOption},
                     {{"FILE CSV",
                       QT_TRANSLATE_NOOP("gstz",
                                         "FILE with its parts replaced by the CSV's rows, as "
                                         "JSON")}},
                     replacePartsCommand},
#ifdef QUELVO_HAVE_EDIT
                    {"edit",
                     1,
                     {PortOption, NoBrowserOption},
                     {{"FILE",
                       QT_TRANSLATE_NOOP("gstz",
                                         "a form of FILE in the browser, checked as you type "
                                         "(127.0.0.1 only)")}},
                     editCommand},
#endif
            },
            QT_TRANSLATE_NOOP(
                    "gstz",
                    "xml, json and replace-parts refuse a declaration with findings (printed on "
                    "standard\n"
                    "error) and write nothing, unless --lenient. FILE \"-\" reads standard "
                    "input.\n\n"
                    "Exit codes: 0 done (check: no findings), 1 input or output error, 2 wrong "
                    "usage,\n"
                    "3 findings (diff: the declarations differ, or items beyond a list's limit),\n"
                    "4 written, but the output's folder could not be flushed to the disk.\n\n"
                    "The meanings that fields prints are reference texts: English in every "
                    "language."),
    };
    try {
        return runCommandLine(table, QCoreApplication::arguments(), warnings);
    } catch (const std::bad_alloc &) {
        // The input bound keeps a declaration within a machine's memory; on a machine that
        // holds less, the end is still a message and an exit code, never an abort.
        Tool::printLine(stderr,
                        QStringLiteral("gstz: ")
                                + QCoreApplication::translate(
                                        "gstz", "not enough memory to read the input"));
        return Tool::Failed;
    }
}
