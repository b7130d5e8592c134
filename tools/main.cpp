// gstz: converts a GewSt 1 D declaration from its JSON storage form to ELSTER XML, back to
// JSON, or to a summary for a person to check; checks it; lists the fields of the JSON form.

#include "Diff.h"
#include "Findings.h"
#include "Input.h"
#include "Output.h"
#include "Report.h"
#include "Summary.h"

#include "gstz/Check.h"
#include "gstz/Translation.h"
#include "gstz/Version.h"
#include "gstz/WarningCollector.h"
#include "gstz/v2020/E21_CType.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QXmlStreamWriter>

#include <cstdio>

namespace Tool = Quelvo::GSTZ::Tool;
using Quelvo::EXML::GSTZ::V2020::E21_CType;

namespace {

enum Exit { Ok = 0, Failed = 1, Usage = 2, Found = 3 };

// The library's own warnings gathered, printed as "warning: <message>"; past the ones kept,
// their number.
void printWarnings(const Quelvo::GSTZ::WarningCollector &warnings)
{
    for (const QString &w : warnings.messages())
        std::fprintf(stderr, "%s\n", qUtf8Printable(Tool::warningLine(w)));
    if (warnings.dropped() > 0)
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(Tool::warningLine(
                             QCoreApplication::translate(
                                     "gstz", "%1 more warnings of the library not shown")
                                     .arg(warnings.dropped()))));
}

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

int fail(const QString &message, int code = Failed)
{
    std::fprintf(stderr, "gstz: %s\n", qUtf8Printable(message));
    return code;
}

QByteArray xmlOf(const E21_CType &declaration, bool pretty)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(pretty);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    declaration.writeXML(writer);
    writer.writeEndDocument();
    if (!out.endsWith('\n'))
        out += '\n';
    return out;
}

QByteArray jsonOf(const E21_CType &declaration, bool writeEmpty)
{
    QJsonObject json;
    declaration.writeJSON(json, writeEmpty);
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

} // namespace

int main(int argc, char *argv[])
{
    Tool::holdStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gstz"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Quelvo::GSTZ::libraryVersion()));
    // What the library warns about goes to this collector, on this thread, not to Qt's log; it
    // keeps a bounded number, so a flood of warnings costs no memory.
    Quelvo::GSTZ::WarningCollector warnings;
    installTranslations();

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
            "gstz",
            "Converts a GewSt 1 D declaration (E21, version 2020) from its JSON storage form.\n\n"
            "Commands:\n"
            "  xml FILE         the ELSTER XML document (UTF-8; compact unless --pretty)\n"
            "  json FILE        the JSON storage form as the library keeps it\n"
            "  json --template  the full template of an empty declaration\n"
            "  summary FILE     a short account of the declaration for checking it\n"
            "  check FILE       what the declaration loses or breaks, one line PATH: MESSAGE\n"
            "  report FILE      an HTML page of the declaration to look at or print\n"
            "  diff A B         what changed from A to B, one line PATH: OLD -> NEW\n"
            "  fields           every field of the JSON form with its XML element and facets\n\n"
            "xml and json refuse a declaration with findings (printed on standard error) and\n"
            "write nothing, unless --lenient. FILE \"-\" reads standard input.\n\n"
            "Exit codes: 0 done (check: no findings), 1 input or output error, 2 wrong usage,\n"
            "3 findings (diff: the declarations differ)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption output(
            {QStringLiteral("o"), QStringLiteral("output")},
            QCoreApplication::translate("gstz", "Write to <file> instead of standard output."),
            QStringLiteral("file"));
    const QCommandLineOption pretty(
            QStringLiteral("pretty"),
            QCoreApplication::translate("gstz", "xml: indent the document."));
    const QCommandLineOption templ(
            QStringLiteral("template"),
            QCoreApplication::translate("gstz", "json: write the empty template, read nothing."));
    const QCommandLineOption lenient(
            QStringLiteral("lenient"),
            QCoreApplication::translate(
                    "gstz", "xml, json: convert despite findings, printed as warnings."));
    const QCommandLineOption asJson(
            QStringLiteral("json"),
            QCoreApplication::translate("gstz", "check, fields, diff: print JSON."));
    const QCommandLineOption from(
            QStringLiteral("from"),
            QCoreApplication::translate("gstz",
                                        "Read FILE as <form> (json or xml), not as its "
                                        "first non-blank character says ('<': xml)."),
            QStringLiteral("form"));
    parser.addOptions({output, pretty, templ, lenient, asJson, from});
    parser.addPositionalArgument(
            QStringLiteral("command"),
            QCoreApplication::translate("gstz",
                                        "xml, json, summary, check, report, diff or fields"));
    parser.addPositionalArgument(
            QStringLiteral("FILE"),
            QCoreApplication::translate(
                    "gstz", "The declaration in JSON or XML, or - for standard input."));
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText() + QCoreApplication::translate("gstz", "; see --help"),
                    Usage);
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(Ok);
    if (parser.isSet(version))
        parser.showVersion();

    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    const bool check = command == QLatin1String("check");
    const bool fields = command == QLatin1String("fields");
    const bool report = command == QLatin1String("report");
    const bool diff = command == QLatin1String("diff");
    if (command != QLatin1String("xml") && command != QLatin1String("json")
        && command != QLatin1String("summary") && !check && !fields && !report && !diff)
        return fail(command.isEmpty() ? QCoreApplication::translate(
                            "gstz", "no command given (xml, json or summary); see --help")
                                      : QCoreApplication::translate(
                                                "gstz", "unknown command \"%1\"; see --help")
                                                .arg(command),
                    Usage);
    if (parser.isSet(pretty) && command != QLatin1String("xml"))
        return fail(QCoreApplication::translate("gstz", "--pretty applies to xml only"), Usage);
    const bool makeTemplate = parser.isSet(templ);
    if (makeTemplate && command != QLatin1String("json"))
        return fail(QCoreApplication::translate("gstz", "--template applies to json only"), Usage);
    const bool converts = command == QLatin1String("xml") || command == QLatin1String("json");
    if (parser.isSet(lenient) && !converts)
        return fail(QCoreApplication::translate("gstz", "--lenient applies to xml and json only"),
                    Usage);
    if (parser.isSet(asJson) && !check && !fields && !diff)
        return fail(QCoreApplication::translate("gstz",
                                                "--json applies to check, fields and diff only"),
                    Usage);
    const int wanted = makeTemplate || fields ? 1 : diff ? 3 : 2;
    if (diff && args.size() == 2)
        return fail(QCoreApplication::translate("gstz", "diff needs two files, A and B"), Usage);
    if (args.size() < wanted)
        return fail(
                QCoreApplication::translate("gstz", "no input FILE given (- reads standard input)"),
                Usage);
    if (diff && args.at(1) == QLatin1String("-") && args.value(2) == QLatin1String("-"))
        return fail(
                QCoreApplication::translate("gstz", "diff reads standard input for one file only"),
                Usage);
    if (args.size() > wanted)
        return fail(QCoreApplication::translate("gstz", "unexpected argument \"%1\"")
                            .arg(args.at(wanted)),
                    Usage);
    // An empty name would mean standard output below.
    if (parser.isSet(output) && parser.value(output).isEmpty())
        return fail(QCoreApplication::translate("gstz", "--output needs a file name"), Usage);

    Tool::XmlSource xml;
    if (parser.isSet(from) && !Tool::parseInputForm(parser.value(from), &xml.form))
        return fail(QCoreApplication::translate("gstz", "--from takes json or xml"), Usage);

    QString error;
    QByteArray data;
    if (fields) {
        data = parser.isSet(asJson) ? Tool::fieldsJSON() : Tool::fieldsText();
    } else if (check) {
        // What reading would warn about is a finding already.
        QJsonDocument document;
        bool unreadable = false;
        bool parsed = Tool::readDocument(args.at(1), &document, &error, &xml, &unreadable);
        Quelvo::Findings findings;
        if (parsed && !xml.isXml)
            findings = Quelvo::EXML::GSTZ::V2020::checkJSONText(xml.data)
                    + Tool::checkDocument(document);
        else if (parsed)
            parsed = Tool::checkXml(xml, &findings, &error);
        if (!parsed) {
            // Machines get the same shape for every outcome; the exit code tells this one.
            QString ignored;
            if (parser.isSet(asJson))
                Tool::writeOutput(parser.value(output), Tool::failureJSON(error, unreadable, xml),
                                  &ignored);
            return fail(error);
        }
        data = parser.isSet(asJson) ? Tool::findingsJSON(findings) : Tool::findingLines(findings);
        if (!Tool::writeOutput(parser.value(output), data, &error))
            return fail(error);
        return findings.isEmpty() ? Ok : Found;
    } else if (diff) {
        E21_CType a, b;
        Tool::XmlSource xmlB = xml;
        if (!Tool::readDeclaration(args.at(1), a, &error, nullptr, &xml)
            || !Tool::readDeclaration(args.at(2), b, &error, nullptr, &xmlB))
            return fail(error);
        // What reading the two lost is said as it was, before the changes.
        printWarnings(warnings);
        QStringList notes;
        const QVector<Tool::Change> changes = Tool::diffOf(a, b, &notes);
        if (parser.isSet(asJson)) {
            data = Tool::changesJSON(changes, notes);
        } else {
            data = Tool::changeLines(changes);
            for (const QString &note : notes)
                std::fprintf(
                        stderr, "%s\n",
                        qUtf8Printable(QCoreApplication::translate("gstz", "note: %1").arg(note)));
        }
        if (!Tool::writeOutput(parser.value(output), data, &error))
            return fail(error);
        return changes.isEmpty() ? Ok : Found;
    } else if (makeTemplate) {
        // In the form's order, for a person to fill in.
        data = Quelvo::EXML::GSTZ::V2020::formOrderJSON(
                Quelvo::EXML::GSTZ::V2020::fillInTemplate());
    } else {
        // Each thing lost is reported once: by its finding, or, if no finding covers it, by
        // the library's own warning.
        E21_CType declaration;
        QJsonObject document;
        if (!Tool::readDeclaration(args.at(1), declaration, &error, &document, &xml))
            return fail(error);
        Quelvo::Findings findings;
        if (command == QLatin1String("summary"))
            Tool::hintFindings(args.at(1), declaration, document, xml);
        if (converts || report)
            findings = (xml.isXml ? xml.findings
                                  : Quelvo::EXML::GSTZ::V2020::checkJSONText(xml.data)
                                        + Quelvo::EXML::GSTZ::V2020::checkJSON(document))
                    + Quelvo::EXML::GSTZ::V2020::checkTree(declaration);
        if (converts) {
            if (!findings.isEmpty() && !parser.isSet(lenient)) {
                std::fputs(Tool::findingLines(findings).constData(), stderr);
                return Found;
            }
            std::fputs(Tool::findingLines(findings, true).constData(), stderr);
        }
        if (command == QLatin1String("xml"))
            data = xmlOf(declaration, parser.isSet(pretty));
        else if (command == QLatin1String("json"))
            data = jsonOf(declaration, false);
        else if (report)
            data = Tool::reportOf(declaration, findings);
        else
            data = Tool::summaryOf(declaration).toUtf8();
        if (findings.isEmpty())
            printWarnings(warnings);
    }

    if (!Tool::writeOutput(parser.value(output), data, &error))
        return fail(error);
    return Ok;
}
