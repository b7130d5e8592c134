#include "Commands.h"

#include "Diff.h"
#include "Findings.h"
#include "Input.h"
#include "Output.h"
#include "Report.h"
#include "Summary.h"

#include "gstz/Check.h"
#include "gstz/v2020/E21_CType.h"

#include <QCoreApplication>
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

// The library's own warnings gathered, printed as "warning: <message>"; past the ones kept,
// their number.
void printWarnings(const Invocation &call)
{
    const Quelvo::GSTZ::WarningCollector &warnings = *call.warnings;
    for (const QString &w : warnings.messages())
        std::fprintf(stderr, "%s\n", qUtf8Printable(warningLine(w)));
    if (warnings.dropped() > 0)
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(warningLine(
                             QCoreApplication::translate(
                                     "gstz", "%1 more warnings of the library not shown")
                                     .arg(warnings.dropped()))));
}

int written(const Invocation &call, const QByteArray &data, int code = Ok)
{
    QString error;
    if (!writeOutput(call.output, data, &error))
        return fail(error);
    return code;
}

/// How a command that reads one declaration treats its findings.
enum class FindingsAre {
    Counted, ///< only counted, in a hint on standard error; the library's warnings are printed
             ///< as they come
    Shown, ///< looked for and handed to the output
    Refusing, ///< looked for, and the declaration refused on any unless --lenient
};

using Make = QByteArray (*)(const E21_CType &, const Invocation &, const Quelvo::Findings &);

/// Reads the declaration of @p call and writes what @p make makes of it. Each thing lost is
/// reported once: by its finding, or, if no finding covers it, by the library's own warning.
int converted(const Invocation &call, FindingsAre mode, Make make)
{
    XmlSource xml = call.input;
    QString error;
    E21_CType declaration;
    QJsonObject document;
    if (!readDeclaration(call.files.at(0), declaration, &error, &document, &xml))
        return fail(error);
    Quelvo::Findings findings;
    if (mode == FindingsAre::Counted)
        hintFindings(call.files.at(0), declaration, document, xml);
    else
        findings = (xml.isXml ? xml.findings
                              : Quelvo::EXML::GSTZ::V2020::checkJSONText(xml.data)
                                    + Quelvo::EXML::GSTZ::V2020::checkJSON(document))
                + Quelvo::EXML::GSTZ::V2020::checkTree(declaration);
    if (mode == FindingsAre::Refusing) {
        if (!findings.isEmpty() && !call.has(LenientOption)) {
            std::fputs(findingLines(findings).constData(), stderr);
            return Found;
        }
        std::fputs(findingLines(findings, true).constData(), stderr);
    }
    const QByteArray data = make(declaration, call, findings);
    if (findings.isEmpty())
        printWarnings(call);
    return written(call, data);
}

} // namespace

int xmlCommand(const Invocation &call)
{
    return converted(call, FindingsAre::Refusing,
                     [](const E21_CType &d, const Invocation &c, const Quelvo::Findings &) {
                         return xmlOf(d, c.has(PrettyOption));
                     });
}

int jsonCommand(const Invocation &call)
{
    if (call.has(TemplateOption))
        // In the form's order, for a person to fill in.
        return written(call,
                       Quelvo::EXML::GSTZ::V2020::formOrderJSON(
                               Quelvo::EXML::GSTZ::V2020::fillInTemplate()));
    return converted(call, FindingsAre::Refusing,
                     [](const E21_CType &d, const Invocation &, const Quelvo::Findings &) {
                         return jsonOf(d);
                     });
}

int summaryCommand(const Invocation &call)
{
    return converted(call, FindingsAre::Counted,
                     [](const E21_CType &d, const Invocation &c, const Quelvo::Findings &) {
                         return c.has(JsonOption) ? summaryJSON(d) : summaryOf(d).toUtf8();
                     });
}

int reportCommand(const Invocation &call)
{
    return converted(call, FindingsAre::Shown,
                     [](const E21_CType &d, const Invocation &, const Quelvo::Findings &f) {
                         return reportOf(d, f);
                     });
}

int diffCommand(const Invocation &call)
{
    QString error;
    E21_CType a, b;
    XmlSource xmlA = call.input;
    XmlSource xmlB = call.input;
    if (!readDeclaration(call.files.at(0), a, &error, nullptr, &xmlA)
        || !readDeclaration(call.files.at(1), b, &error, nullptr, &xmlB))
        return fail(error);
    // What reading the two lost is said as it was, before the changes.
    printWarnings(call);
    QStringList notes;
    const QVector<Change> changes = diffOf(a, b, &notes);
    QByteArray data;
    if (call.has(JsonOption)) {
        data = changesJSON(changes, notes);
    } else {
        data = changeLines(changes);
        for (const QString &note : notes)
            std::fprintf(stderr, "%s\n",
                         qUtf8Printable(QCoreApplication::translate("gstz", "note: %1").arg(note)));
    }
    return written(call, data, changes.isEmpty() ? Ok : Found);
}

int checkCommand(const Invocation &call)
{
    // What reading would warn about is a finding already.
    XmlSource xml = call.input;
    QString error;
    QJsonDocument document;
    bool unreadable = false;
    bool parsed = readDocument(call.files.at(0), &document, &error, &xml, &unreadable);
    Quelvo::Findings findings;
    if (parsed && !xml.isXml)
        findings = Quelvo::EXML::GSTZ::V2020::checkJSONText(xml.data) + checkDocument(document);
    else if (parsed)
        parsed = checkXml(xml, &findings, &error);
    if (!parsed) {
        // Machines get the same shape for every outcome; the exit code tells this one.
        QString ignored;
        if (call.has(JsonOption))
            writeOutput(call.output, failureJSON(error, unreadable, xml), &ignored);
        return fail(error);
    }
    return written(call, call.has(JsonOption) ? findingsJSON(findings) : findingLines(findings),
                   findings.isEmpty() ? Ok : Found);
}

int fieldsCommand(const Invocation &call)
{
    return written(call, call.has(JsonOption) ? fieldsJSON() : fieldsText());
}

} // namespace Quelvo::GSTZ::Tool
