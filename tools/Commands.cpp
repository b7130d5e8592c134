#include "Commands.h"

#include "Findings.h"
#include "Input.h"
#include "Output.h"
#include "Summary.h"

#include "gstz/Check.h"
#include "gstz/v2020/E21_CType.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamWriter>

#include <cstdio>

using Quelvo::EXML::GSTZ::V2020::E21_CType;

namespace Quelvo::GSTZ::Tool {

namespace {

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

QByteArray jsonOf(const E21_CType &declaration)
{
    QJsonObject json;
    declaration.writeJSON(json, false);
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

int written(const Invocation &call, const QByteArray &data, int code = Ok)
{
    QString error;
    if (!writeOutput(call.output, data, &error))
        return fail(error);
    return code;
}

/// Reads the declaration of @p call; with @p strict, checks it first and refuses it on findings
/// unless --lenient. Each thing lost is reported once: by its finding, or, if no finding covers
/// it, by the library's own warning, printed after @p make has made the output.
int converted(const Invocation &call, bool strict, QByteArray (*make)(const E21_CType &, bool),
              QByteArray *data)
{
    if (strict)
        WarningLog::install();
    XmlSource xml = call.input;
    QString error;
    E21_CType declaration;
    QJsonObject document;
    if (!readDeclaration(call.files.at(0), declaration, &error, &document, &xml))
        return fail(error);
    Quelvo::Findings findings;
    if (strict) {
        findings = (xml.isXml ? xml.findings : Quelvo::EXML::GSTZ::V2020::checkJSON(document))
                + Quelvo::EXML::GSTZ::V2020::checkTree(declaration);
        if (!findings.isEmpty() && !call.has(LenientOption)) {
            std::fputs(findingLines(findings).constData(), stderr);
            return Found;
        }
        std::fputs(findingLines(findings, "warning: ").constData(), stderr);
    }
    *data = make(declaration, call.has(PrettyOption));
    const QStringList warnings = WarningLog::take();
    if (findings.isEmpty()) {
        for (const QString &w : warnings)
            std::fprintf(stderr, "warning: %s\n", qUtf8Printable(w));
    }
    return Ok;
}

int convertedAndWritten(const Invocation &call, bool strict,
                        QByteArray (*make)(const E21_CType &, bool))
{
    QByteArray data;
    const int code = converted(call, strict, make, &data);
    return code == Ok ? written(call, data) : code;
}

} // namespace

int xmlCommand(const Invocation &call)
{
    return convertedAndWritten(call, true, xmlOf);
}

int jsonCommand(const Invocation &call)
{
    if (call.has(TemplateOption))
        return written(call,
                       QJsonDocument(Quelvo::EXML::GSTZ::V2020::fillInTemplate())
                               .toJson(QJsonDocument::Indented));
    return convertedAndWritten(call, true, [](const E21_CType &d, bool) { return jsonOf(d); });
}

int summaryCommand(const Invocation &call)
{
    return convertedAndWritten(call, false,
                               [](const E21_CType &d, bool) { return summaryOf(d).toUtf8(); });
}

int checkCommand(const Invocation &call)
{
    // What reading would warn about is a finding already.
    WarningLog::install();
    XmlSource xml = call.input;
    QString error;
    QJsonDocument document;
    if (!readDocument(call.files.at(0), &document, &error, &xml))
        return fail(error);
    Quelvo::Findings findings;
    if (!xml.isXml)
        findings = checkDocument(document);
    else if (!checkXml(xml, &findings, &error))
        return fail(error);
    return written(call, call.has(JsonOption) ? findingsJSON(findings) : findingLines(findings),
                   findings.isEmpty() ? Ok : Found);
}

int fieldsCommand(const Invocation &call)
{
    return written(call, call.has(JsonOption) ? fieldsJSON() : fieldsText());
}

} // namespace Quelvo::GSTZ::Tool
