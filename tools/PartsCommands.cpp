#include "PartsCommands.h"

#include "Findings.h"
#include "Input.h"
#include "Output.h"
#include "Parts.h"
#include "Terminal.h"

#include "gstz/Check.h"
#include "gstz/Figures.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace Quelvo::GSTZ::Tool::Schema;

namespace Quelvo::GSTZ::Tool {

namespace {

// Every line these commands print can quote a cell of the CSV or a text of the declaration:
// each goes out made visible (printLine of Terminal.h), so that none can steer the terminal.

/// Prints "gstz: MESSAGE" on standard error, made visible, and returns @p code.
int failed(const QString &message, int code = Failed)
{
    printLine(stderr, QStringLiteral("gstz: ") + message);
    return code;
}

// The library's own warnings gathered, as the other commands print them. An item dropped
// beyond a list's limit is not among them: its finding says where, and how many.
void printWarnings(const Invocation &call)
{
    for (const Quelvo::Finding &f : call.warnings->findings()) {
        if (f.kind != Quelvo::Finding::Kind::OverLimit && !f.message.isEmpty())
            printLine(stderr, warningLine(f.message));
    }
    if (call.warnings->dropped() > 0)
        printLine(stderr,
                  warningLine(QCoreApplication::translate(
                                      "gstz", "%1 more warnings of the library not shown")
                                      .arg(call.warnings->dropped())));
}

int written(const Invocation &call, const QByteArray &data)
{
    QString error;
    bool inPlace = false;
    if (!writeOutput(call.output, data, &error, &inPlace))
        return failed(error, inPlace ? Unflushed : Failed);
    return Ok;
}

bool readDeclarationOf(const Invocation &call, Declaration *declaration, QJsonObject *document,
                       XmlSource *xml, QString *error)
{
    *xml = call.input;
    return readDeclaration(call.files.at(0), *declaration, error, document, xml);
}

// The CSV file @p path ("-": standard input) decoded as the call asks.
bool readCsvText(const Invocation &call, const QString &path, QString *text, QString *error)
{
    QByteArray data;
    if (!readCsvFile(path, &data, error))
        return false;
    const QString name = path == QLatin1String("-") ? QStringLiteral("<stdin>") : path;
    return decodeCsv(data, name, call.encoding, text, error);
}

Quelvo::Findings readFindings(const XmlSource &xml, const QJsonObject &document)
{
    return xml.isXml ? xml.findings : Schema::checkJSONText(xml.data) + Schema::checkJSON(document);
}

// The parts of a declaration with findings are written all the same; says how to see them,
// and where a list lost items, as the summary does.
void hintAtFindings(const QString &path, const Quelvo::Findings &findings)
{
    for (const Quelvo::Finding &f : findings) {
        if (f.kind == Quelvo::Finding::Kind::OverLimit)
            printLine(stderr, warningLine(f.path + QStringLiteral(": ") + f.message));
    }
    if (findings.isEmpty())
        return;
    const QString name = path == QLatin1String("-") ? QStringLiteral("<stdin>") : path;
    failed(QCoreApplication::translate("gstz", "%1 has findings (%2); see them with: gstz check %3")
                   .arg(name)
                   .arg(findings.size())
                   .arg(path));
}

} // namespace

int partsCommand(const Invocation &call)
{
    Declaration declaration;
    QJsonObject document;
    XmlSource xml;
    QString error;
    if (!readDeclarationOf(call, &declaration, &document, &xml, &error))
        return failed(error);
    const Quelvo::Findings findings = readFindings(xml, document) + Schema::checkTree(declaration);
    hintAtFindings(call.files.at(0), findings);
    // Each thing lost is said once: by its finding where there is one.
    if (findings.isEmpty())
        printWarnings(call);
    for (const QString &line : uncarriedByCsv(declaration))
        printLine(stderr,
                  warningLine(QCoreApplication::translate("gstz", "not in the CSV: %1").arg(line)));
    return written(call, partsCsv(declaration, call.has(LabelsOption)));
}

namespace {

// What reading FILE found outside its parts, which the CSV replaces.
Quelvo::Findings kept(const Quelvo::Findings &findings)
{
    Quelvo::Findings outside;
    const Quelvo::Path parts = (declarationAt() / &Declaration::GewSt1D_BS).path();
    for (const Quelvo::Finding &f : findings) {
        if (!parts.contains(Quelvo::Path::fromText(f.path)))
            outside << f;
    }
    return outside;
}

// The findings as lines, those on a part by its row and column in the CSV @p name; of one
// kind in one column, the first rows, then their count.
QStringList findingLinesOf(const Quelvo::Findings &findings, const CsvParts &parts,
                           const QString &name)
{
    RowLines lines;
    for (const Quelvo::Finding &f : findings) {
        CsvFindingPlace found;
        if (!csvFindingPlace(parts, name, f, &found)) {
            lines.add(QString(), QString(), QString(), 0,
                      f.path + QStringLiteral(": ") + f.message);
            continue;
        }
        // The place groups a finding with its like.
        lines.add(QString::number(int(f.kind)) + QLatin1Char(' ') + found.place, found.at,
                  found.place, found.row, found.line);
    }
    return lines.lines();
}

// Reads the parts of the CSV into @p declaration; its findings into @p findings.
bool replaceParts(const Invocation &call, Declaration *declaration, CsvParts *parts,
                  Quelvo::Findings *findings, QStringList *notes)
{
    const QString path = call.files.at(1);
    const QString name = path == QLatin1String("-") ? QStringLiteral("<stdin>") : path;
    QString text, error;
    QStringList errors;
    if (!readCsvText(call, path, &text, &error)) {
        failed(error);
        return false;
    }
    const bool read = readPartsCsv(text, parts, &errors);
    for (const QString &e : errors)
        failed(QStringLiteral("%1:%2").arg(name, e));
    if (!read)
        return false;
    *findings += cellFindings(*parts);
    replacePartsOf(declaration, *parts);
    for (const QString &note : parts->notes)
        *notes << QCoreApplication::translate("gstz", "note: %1")
                          .arg(name + QLatin1Char(':') + note);
    return true;
}

QString totalPath(int item)
{
    using Form = decltype(Declaration::GewSt1D);
    using Apportionment = decltype(Form::Ang_Zerl);
    using Settings = decltype(Apportionment::Abweichung);
    const auto totals = declarationAt() / &Declaration::GewSt1D / &Form::Ang_Zerl
            / &Apportionment::Abweichung / &Settings::Zerl;
    return (totals[item] / &ScaleTotal::E4100911).text();
}

// The settings item that takes the total of @p scale: the one giving it, else the first naming
// its index, else a new one; -1 where the list is full.
int totalItemOf(Declaration *declaration, const FigureAnalysis &analysis, const ScaleFigures &scale)
{
    if (scale.totalGiven())
        return scale.totalItem;
    for (const ScaleItem &item : analysis.settings.items) {
        if (item.index == scale.index)
            return item.item;
    }
    auto &list = declaration->GewSt1D.Ang_Zerl.Abweichung.Zerl;
    if (list.size() >= int(Abweichung_1183934400_CType::Zerl_maxIndex))
        return -1;
    Zerl_m1497392813_CType item;
    item.Zerlegungsmassstab.setValue(scale.code);
    list.append(item);
    return list.size() - 1;
}

// Sets the total of @p scale to its parts' sum, saying so; says why where it cannot.
void setTotal(Declaration *declaration, const FigureAnalysis &analysis, const ScaleFigures &scale,
              QStringList *notes)
{
    const int item = totalItemOf(declaration, analysis, scale);
    if (item < 0 || !scale.sum.fitsInt64()) {
        *notes << (QCoreApplication::translate("gstz",
                                               "note: the total of %1 cannot be set to the "
                                               "parts' sum %2")
                           .arg(scale.code, scale.sum.toString()));
        return;
    }
    auto &total = declaration->GewSt1D.Ang_Zerl.Abweichung.Zerl[item].E4100911;
    const qint64 sum = scale.sum.toInt64();
    total.setValue(sum, total.getAlias(), sum == 0);
    *notes << (QCoreApplication::translate("gstz",
                                           "note: %1: the total of %2 set to the parts' "
                                           "sum %3 (it was %4)")
                       .arg(totalPath(item), scale.code, scale.sum.toString(),
                            scale.totalGiven() ? scale.total.toString()
                                               : QCoreApplication::translate("gstz", "not given")));
}

// Says where a scale's total is not its parts' sum; with @p set, sets each to the sum.
void compareTotals(Declaration *declaration, bool set, QStringList *notes)
{
    const FigureAnalysis analysis = analyseFigures(*declaration);
    for (const ScaleFigures &scale : analysis.scales) {
        if (scale.totalGiven() ? scale.difference().isZero() : scale.parts.isEmpty())
            continue;
        if (set) {
            setTotal(declaration, analysis, scale, notes);
        } else if (scale.totalGiven()) {
            *notes << (QCoreApplication::translate(
                               "gstz",
                               "note: %1: the total of %2 is %3, the parts' sum %4; "
                               "--set-totals sets it to the sum")
                               .arg(totalPath(scale.totalItem), scale.code, scale.total.toString(),
                                    scale.sum.toString()));
        }
    }
}

} // namespace

int replacePartsCommand(const Invocation &call)
{
    Declaration declaration;
    QJsonObject document;
    XmlSource xml;
    QString error;
    if (!readDeclarationOf(call, &declaration, &document, &xml, &error))
        return failed(error);
    const QStringList replaced = uncarriedByCsv(declaration);
    Quelvo::Findings findings = kept(readFindings(xml, document));
    CsvParts parts;
    QStringList notes;
    if (!replaceParts(call, &declaration, &parts, &findings, &notes))
        return Failed;
    for (const QString &line : replaced)
        notes << warningLine(
                QCoreApplication::translate("gstz", "replaced, not in the CSV: %1").arg(line));
    // The totals as they stand; with --set-totals, what setting them does. A refused run sets
    // nothing, and says only the first.
    QStringList compared, set;
    compareTotals(&declaration, false, &compared);
    if (call.has(TotalsOption))
        compareTotals(&declaration, true, &set);
    findings += Schema::checkTree(declaration);
    const QString name =
            call.files.at(1) == QLatin1String("-") ? QStringLiteral("<stdin>") : call.files.at(1);
    const QStringList lines = findingLinesOf(findings, parts, name);
    const bool refused = !lines.isEmpty() && !call.has(LenientOption);
    for (const QString &line : lines)
        printLine(stderr, refused ? line : warningLine(line));
    for (const QString &note : notes + (refused || !call.has(TotalsOption) ? compared : set))
        printLine(stderr, note);
    if (refused)
        return Found;
    if (findings.isEmpty())
        printWarnings(call);
    QJsonObject json;
    declaration.writeJSON(json, false);
    return written(call, QJsonDocument(json).toJson(QJsonDocument::Indented));
}

} // namespace Quelvo::GSTZ::Tool
