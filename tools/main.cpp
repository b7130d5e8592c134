// gstz: converts a GewSt 1 D declaration from its JSON storage form to ELSTER XML, back to
// JSON, or to a summary for a person to check.

#include "Input.h"
#include "Output.h"
#include "Summary.h"

#include "gstz/Version.h"
#include "gstz/v2020/E21_CType.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamWriter>

#include <cstdio>
#include <cstdlib>

using Quelvo::EXML::GSTZ::V2020::E21_CType;

namespace {

enum Exit { Ok = 0, Failed = 1, Usage = 2, Findings = 3 };

// The library reports limits and conversions through Qt's log only; pass them on, marked.
void logToStderr(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "warning: %s\n", qUtf8Printable(message));
    if (type == QtFatalMsg)
        std::abort();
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
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gstz"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Quelvo::GSTZ::libraryVersion()));
    qInstallMessageHandler(logToStderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Converts a GewSt 1 D declaration (E21, version 2020) from its JSON storage form.\n\n"
            "Commands:\n"
            "  xml FILE         the ELSTER XML document (UTF-8; compact unless --pretty)\n"
            "  json FILE        the JSON storage form as the library keeps it\n"
            "  json --template  the full template of an empty declaration\n"
            "  summary FILE     a short account of the declaration for checking it\n\n"
            "FILE \"-\" reads standard input."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write to <file> instead of standard output."),
                                    QStringLiteral("file"));
    const QCommandLineOption pretty(QStringLiteral("pretty"),
                                    QStringLiteral("xml: indent the document."));
    const QCommandLineOption templ(QStringLiteral("template"),
                                   QStringLiteral("json: write the empty template, read nothing."));
    const QCommandLineOption from(QStringLiteral("from"),
                                  QStringLiteral("Read FILE as <form> (json or xml), not as its "
                                                 "first non-blank character says ('<': xml)."),
                                  QStringLiteral("form"));
    parser.addOptions({output, pretty, templ, from});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("xml, json or summary"));
    parser.addPositionalArgument(
            QStringLiteral("FILE"),
            QStringLiteral("The declaration in JSON or XML, or - for standard input."));
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText() + QStringLiteral("; see --help"), Usage);
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(Ok);
    if (parser.isSet(version))
        parser.showVersion();

    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    if (command != QLatin1String("xml") && command != QLatin1String("json")
        && command != QLatin1String("summary"))
        return fail(command.isEmpty()
                            ? QStringLiteral("no command given (xml, json or summary); see --help")
                            : QStringLiteral("unknown command \"%1\"; see --help").arg(command),
                    Usage);
    if (parser.isSet(pretty) && command != QLatin1String("xml"))
        return fail(QStringLiteral("--pretty applies to xml only"), Usage);
    const bool makeTemplate = parser.isSet(templ);
    if (makeTemplate && command != QLatin1String("json"))
        return fail(QStringLiteral("--template applies to json only"), Usage);
    const int wanted = makeTemplate ? 1 : 2;
    if (args.size() < wanted)
        return fail(QStringLiteral("no input FILE given (- reads standard input)"), Usage);
    if (args.size() > wanted)
        return fail(QStringLiteral("unexpected argument \"%1\"").arg(args.at(wanted)), Usage);

    Gstz::InputForm form = Gstz::InputForm::Auto;
    if (parser.isSet(from) && !Gstz::parseInputForm(parser.value(from), &form))
        return fail(QStringLiteral("--from takes json or xml"), Usage);

    E21_CType declaration;
    QString error;
    Quelvo::Findings findings;
    if (!makeTemplate && !Gstz::readDeclaration(args.at(1), declaration, &error, form, &findings))
        return fail(error);
    for (const Quelvo::Finding &f : findings)
        fail(Gstz::findingLine(args.at(1), f));
    if (!findings.isEmpty())
        return Findings;

    QByteArray data;
    if (command == QLatin1String("xml"))
        data = xmlOf(declaration, parser.isSet(pretty));
    else if (command == QLatin1String("json"))
        data = jsonOf(declaration, makeTemplate);
    else
        data = Gstz::summaryOf(declaration).toUtf8();

    if (!Gstz::writeOutput(parser.value(output), data, &error))
        return fail(error);
    return Ok;
}
