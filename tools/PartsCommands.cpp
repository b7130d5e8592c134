#include "PartsCommands.h"

#include "Findings.h"
#include "Input.h"
#include "Output.h"
#include "Parts.h"

#include "gstz/Check.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using Quelvo::EXML::GSTZ::V2020::E21_CType;

namespace Quelvo::GSTZ::Tool {

namespace {

void printLine(const QString &line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

// The library's own warnings gathered, as the other commands print them.
void printWarnings(const Invocation &call)
{
    for (const QString &w : call.warnings->messages())
        printLine(warningLine(w));
    if (call.warnings->dropped() > 0)
        printLine(warningLine(
                QCoreApplication::translate("gstz", "%1 more warnings of the library not shown")
                        .arg(call.warnings->dropped())));
}

int written(const Invocation &call, const QByteArray &data)
{
    QString error;
    return writeOutput(call.output, data, &error) ? int(Ok) : fail(error);
}

bool readDeclarationOf(const Invocation &call, E21_CType *declaration, QJsonObject *document,
                       XmlSource *xml, QString *error)
{
    *xml = call.input;
    return readDeclaration(call.files.at(0), *declaration, error, document, xml);
}

// The CSV file @p path ("-": standard input) decoded as the call asks.
bool readCsvText(const Invocation &call, const QString &path, QString *text, QString *error)
{
    QFile file;
    const bool input = path == QLatin1String("-");
    const QString name = input ? QStringLiteral("<stdin>") : path;
    if (input)
        file.open(stdin, QIODevice::ReadOnly);
    else
        file.setFileName(path), file.open(QIODevice::ReadOnly);
    const QByteArray data = file.isOpen() ? file.readAll() : QByteArray();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        *error = QCoreApplication::translate("gstz", "cannot read %1: %2")
                         .arg(name, file.errorString());
        return false;
    }
    return decodeCsv(data, name, call.encoding, text, error);
}

} // namespace

int partsCommand(const Invocation &call)
{
    E21_CType declaration;
    QJsonObject document;
    XmlSource xml;
    QString error;
    if (!readDeclarationOf(call, &declaration, &document, &xml, &error))
        return fail(error);
    hintFindings(call.files.at(0), declaration, document, xml);
    printWarnings(call);
    for (const QString &line : uncarriedByCsv(declaration))
        printLine(warningLine(QCoreApplication::translate("gstz", "not in the CSV: %1").arg(line)));
    return written(call, partsCsv(declaration, call.has(LabelsOption)));
}

namespace {

// What reading FILE found outside its parts, which the CSV replaces.
Quelvo::Findings kept(const Quelvo::Findings &findings)
{
    Quelvo::Findings outside;
    const QString parts = QStringLiteral("E21.GewSt1D_BS_Array");
    for (const Quelvo::Finding &f : findings) {
        if (f.path != parts && !f.path.startsWith(parts + QLatin1Char('[')))
            outside << f;
    }
    return outside;
}

Quelvo::Findings readFindings(const XmlSource &xml, const QJsonObject &document)
{
    return xml.isXml ? xml.findings
                     : Quelvo::EXML::GSTZ::V2020::checkJSONText(xml.data)
                    + Quelvo::EXML::GSTZ::V2020::checkJSON(document);
}

// The findings as lines, those on a part by its row and column in the CSV @p name.
QStringList findingLinesOf(const Quelvo::Findings &findings, const CsvParts &parts,
                           const QString &name)
{
    QStringList lines;
    for (const Quelvo::Finding &f : findings) {
        const QString line = csvFindingLine(parts, name, f);
        lines << (line.isEmpty() ? f.path + QStringLiteral(": ") + f.message : line);
    }
    return lines;
}

// Reads the parts of the CSV into @p declaration; its findings into @p findings.
bool replaceParts(const Invocation &call, E21_CType *declaration, CsvParts *parts,
                  Quelvo::Findings *findings)
{
    const QString path = call.files.at(1);
    const QString name = path == QLatin1String("-") ? QStringLiteral("<stdin>") : path;
    QString text, error;
    QStringList errors;
    if (!readCsvText(call, path, &text, &error)) {
        fail(error);
        return false;
    }
    if (!readPartsCsv(text, parts, &errors)) {
        for (const QString &e : errors)
            fail(QStringLiteral("%1:%2").arg(name, e));
        return false;
    }
    QJsonObject root {{QStringLiteral("Version"), int(E21_CType::Version)},
                      {QStringLiteral("GewSt1D_BS_Array"), parts->parts}};
    const QJsonObject document {{QStringLiteral("E21"), root}};
    *findings += Quelvo::EXML::GSTZ::V2020::checkJSON(document);
    declaration->readJSON(document);
    for (const QString &note : parts->notes)
        printLine(QCoreApplication::translate("gstz", "note: %1")
                          .arg(name + QLatin1Char(':') + note));
    return true;
}

} // namespace

int replacePartsCommand(const Invocation &call)
{
    E21_CType declaration;
    QJsonObject document;
    XmlSource xml;
    QString error;
    if (!readDeclarationOf(call, &declaration, &document, &xml, &error))
        return fail(error);
    const QStringList replaced = uncarriedByCsv(declaration);
    Quelvo::Findings findings = kept(readFindings(xml, document));
    CsvParts parts;
    if (!replaceParts(call, &declaration, &parts, &findings))
        return Failed;
    for (const QString &line : replaced)
        printLine(warningLine(
                QCoreApplication::translate("gstz", "replaced, not in the CSV: %1").arg(line)));
    findings += Quelvo::EXML::GSTZ::V2020::checkTree(declaration);
    const QString name =
            call.files.at(1) == QLatin1String("-") ? QStringLiteral("<stdin>") : call.files.at(1);
    const QStringList lines = findingLinesOf(findings, parts, name);
    const bool refused = !lines.isEmpty() && !call.has(LenientOption);
    for (const QString &line : lines)
        printLine(refused ? line : warningLine(line));
    if (refused)
        return Found;
    if (findings.isEmpty())
        printWarnings(call);
    QJsonObject json;
    declaration.writeJSON(json, false);
    return written(call, QJsonDocument(json).toJson(QJsonDocument::Indented));
}

} // namespace Quelvo::GSTZ::Tool
