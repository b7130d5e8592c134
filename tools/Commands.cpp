#include "Commands.h"

#include "Diff.h"
#include "Findings.h"
#include "Input.h"
#include "Output.h"
#include "Report.h"
#include "Summary.h"
#include "Terminal.h"

#include "Schema.h"
#include "gstz/Check.h"
#include "gstz/Fields.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamWriter>

#include <cstdio>

namespace Quelvo::GSTZ::Tool {

QByteArray xmlOf(const Declaration &declaration, bool pretty)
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

QByteArray jsonOf(const Declaration &declaration)
{
    QJsonObject json;
    declaration.writeJSON(json, false);
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

namespace {

/// Prints "gstz: MESSAGE" on standard error, made visible, and returns @p code.
int failed(const QString &message, int code = Failed)
{
    printLine(stderr, QStringLiteral("gstz: ") + message);
    return code;
}

// The library's own warnings gathered, printed as "warning: <message>"; past the ones kept,
// their number. A list's limit warning, which says neither where nor how many, is left out:
// every command that reads a document reports the items dropped as its finding instead.
void printWarnings(const Invocation &call)
{
    constexpr int limit = int(Quelvo::Finding::Kind::OverLimit);
    const Quelvo::GSTZ::WarningCollector &warnings = *call.warnings;
    const QStringList &messages = warnings.messages();
    for (int i = 0; i < messages.size(); ++i) {
        if (!call.kinds || call.kinds->kinds().value(i) != limit)
            printLine(stderr, warningLine(messages.at(i)));
    }
    const int dropped = call.kinds ? call.kinds->droppedBesides(limit) : warnings.dropped();
    if (dropped > 0)
        printLine(stderr,
                  warningLine(QCoreApplication::translate("gstz",
                                                          "%1 more warnings of the library not "
                                                          "shown")
                                      .arg(dropped)));
}

/// Writes @p data, the output of @p call, and returns @p code; a text for a person is shown
/// with visibleText() first.
int written(const Invocation &call, const QByteArray &data, int code = Ok, bool forPerson = false)
{
    QString error;
    bool inPlace = false;
    if (!writeOutput(call.output, forPerson ? visibleText(data) : data, &error, &inPlace))
        return failed(error, inPlace ? Unflushed : Failed);
    return code;
}

/// How a command that reads one declaration treats its findings.
enum class FindingsAre {
    Counted, ///< only counted, in a hint on standard error, beside the items dropped; the
             ///< library's warnings are printed as they come; the output is for a person
    Shown, ///< looked for and handed to the output
    Refusing, ///< looked for, and the declaration refused on any unless --lenient
};

using Make = QByteArray (*)(const Declaration &, const Invocation &, const Quelvo::Findings &);

/// Reads the declaration of @p call and writes what @p make makes of it. Each thing lost is
/// reported once: by its finding, or, if no finding covers it, by the library's own warning.
int converted(const Invocation &call, FindingsAre mode, Make make)
{
    XmlSource xml = call.input;
    QString error;
    Declaration declaration;
    QJsonObject document;
    if (!readDeclaration(call.files.at(0), declaration, &error, &document, &xml))
        return failed(error);
    Quelvo::Findings findings;
    if (mode == FindingsAre::Counted)
        hintFindings(call.files.at(0), declaration, document, xml);
    else
        findings = (xml.isXml ? xml.findings
                              : Schema::checkJSONText(xml.data) + Schema::checkJSON(document))
                + Schema::checkTree(declaration);
    if (mode == FindingsAre::Refusing) {
        if (!findings.isEmpty() && !call.has(LenientOption)) {
            printText(stderr, findingLines(findings));
            return Found;
        }
        printText(stderr, findingLines(findings, true));
    }
    const QByteArray data = make(declaration, call, findings);
    if (findings.isEmpty())
        printWarnings(call);
    return written(call, data, Ok, mode == FindingsAre::Counted);
}

} // namespace

int xmlCommand(const Invocation &call)
{
    return converted(call, FindingsAre::Refusing,
                     [](const Declaration &d, const Invocation &c, const Quelvo::Findings &) {
                         return xmlOf(d, c.has(PrettyOption));
                     });
}

int jsonCommand(const Invocation &call)
{
    if (call.has(TemplateOption))
        // In the form's order, for a person to fill in.
        return written(call, Schema::formOrderJSON(Schema::fillInTemplate()));
    return converted(call, FindingsAre::Refusing,
                     [](const Declaration &d, const Invocation &, const Quelvo::Findings &) {
                         return jsonOf(d);
                     });
}

int summaryCommand(const Invocation &call)
{
    return converted(call, FindingsAre::Counted,
                     [](const Declaration &d, const Invocation &c, const Quelvo::Findings &) {
                         return c.has(JsonOption) ? summaryJSON(d)
                                                  : summaryOf(d, textColumns(c.output)).toUtf8();
                     });
}

int reportCommand(const Invocation &call)
{
    return converted(call, FindingsAre::Shown,
                     [](const Declaration &d, const Invocation &, const Quelvo::Findings &f) {
                         return reportOf(d, f);
                     });
}

int diffCommand(const Invocation &call)
{
    QString error;
    Declaration a, b;
    XmlSource xmlA = call.input;
    XmlSource xmlB = call.input;
    QJsonObject documentA, documentB;
    if (!readDeclaration(call.files.at(0), a, &error, &documentA, &xmlA)
        || !readDeclaration(call.files.at(1), b, &error, &documentB, &xmlB))
        return failed(error);
    // What reading the two lost is said as it was, before the changes: items dropped beyond a
    // list's limit may differ unseen, so the two are never reported equal then.
    printWarnings(call);
    QStringList dropped;
    for (const Quelvo::Finding &f : droppedItems(documentA, xmlA))
        dropped.append(findingLine(call.files.at(0), f));
    for (const Quelvo::Finding &f : droppedItems(documentB, xmlB))
        dropped.append(findingLine(call.files.at(1), f));
    QStringList notes;
    const QVector<Change> changes = diffOf(a, b, &notes);
    QByteArray data;
    if (call.has(JsonOption)) {
        data = changesJSON(changes, dropped + notes);
    } else {
        data = changeLines(changes);
        for (const QString &line : dropped)
            printLine(stderr, warningLine(line));
        for (const QString &note : notes)
            printLine(stderr, QCoreApplication::translate("gstz", "note: %1").arg(note));
    }
    return written(call, data, changes.isEmpty() && dropped.isEmpty() ? Ok : Found,
                   !call.has(JsonOption));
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
        findings = Schema::checkJSONText(xml.data) + checkDocument(document);
    else if (parsed)
        parsed = checkXml(xml, &findings, &error);
    if (!parsed) {
        // Machines get the same shape for every outcome; the exit code tells this one.
        QString ignored;
        if (call.has(JsonOption))
            writeOutput(call.output, failureJSON(error, unreadable, xml), &ignored);
        return failed(error);
    }
    return written(call, call.has(JsonOption) ? findingsJSON(findings) : findingLines(findings),
                   findings.isEmpty() ? Ok : Found, !call.has(JsonOption));
}

int fieldsCommand(const Invocation &call)
{
    return written(call, call.has(JsonOption) ? fieldsJSON() : fieldsText());
}

} // namespace Quelvo::GSTZ::Tool
