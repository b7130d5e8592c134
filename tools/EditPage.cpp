#include "EditPage.h"

#include "Commands.h"
#include "Csv.h"
#include "EnumText.h"
#include "FieldLabels.h"
#include "Parts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>

using namespace Quelvo::GSTZ::Tool::Schema;

namespace Quelvo::GSTZ::Tool::Edit {

namespace {

// The page's own words; the form's are the catalogue's labels. Keys are the page's names for
// them.
const struct
{
    const char *key;
    const char *text;
} pageTexts[] = {
        {"title", QT_TRANSLATE_NOOP("gstz edit", "GewSt 1 D declaration")},
        {"file", QT_TRANSLATE_NOOP("gstz edit", "File:")},
        {"newFile", QT_TRANSLATE_NOOP("gstz edit", "(new: the file is written when saved)")},
        {"save", QT_TRANSLATE_NOOP("gstz edit", "Save")},
        {"saveDraft", QT_TRANSLATE_NOOP("gstz edit", "Save a JSON draft beside it")},
        {"downloadXml", QT_TRANSLATE_NOOP("gstz edit", "Download the XML")},
        {"reload", QT_TRANSLATE_NOOP("gstz edit", "Reload from the disk")},
        {"report", QT_TRANSLATE_NOOP("gstz edit", "Open the report page")},
        {"findings", QT_TRANSLATE_NOOP("gstz edit", "Findings")},
        {"noFindings", QT_TRANSLATE_NOOP("gstz edit", "No findings: the declaration is clean.")},
        {"checking", QT_TRANSLATE_NOOP("gstz edit", "Checking …")},
        {"oneFinding", QT_TRANSLATE_NOOP("gstz edit", "1 finding")},
        {"someFindings", QT_TRANSLATE_NOOP("gstz edit", "%1 findings")},
        {"notChecked", QT_TRANSLATE_NOOP("gstz edit", "The check failed: %1")},
        {"saved", QT_TRANSLATE_NOOP("gstz edit", "Saved to %1.")},
        {"savedFindings",
         QT_TRANSLATE_NOOP("gstz edit",
                           "Saved to %1 as a draft with %2 findings; a value the declaration "
                           "cannot take is not kept.")},
        {"notDurable",
         QT_TRANSLATE_NOOP("gstz edit",
                           "Saved, but the folder could not be flushed to the disk: a crash of "
                           "the system may still bring back the old file. %1")},
        {"saveFailed", QT_TRANSLATE_NOOP("gstz edit", "Not saved: %1")},
        {"xmlNotClean",
         QT_TRANSLATE_NOOP("gstz edit",
                           "The XML is written only from a declaration without findings; save "
                           "a JSON draft beside it instead.")},
        {"conflict",
         QT_TRANSLATE_NOOP("gstz edit",
                           "Not saved: the file changed on the disk since this page loaded it. "
                           "Nothing was overwritten; reload it to see its content.")},
        {"tooLarge",
         QT_TRANSLATE_NOOP("gstz edit",
                           "The declaration is larger than the 16 MB this page sends; edit its "
                           "parts with gstz parts and gstz replace-parts.")},
        {"unsaved", QT_TRANSLATE_NOOP("gstz edit", "Unsaved changes")},
        {"add", QT_TRANSLATE_NOOP("gstz edit", "Add a row")},
        {"removeRow", QT_TRANSLATE_NOOP("gstz edit", "Remove row %1")},
        {"upRow", QT_TRANSLATE_NOOP("gstz edit", "Move row %1 up")},
        {"downRow", QT_TRANSLATE_NOOP("gstz edit", "Move row %1 down")},
        {"row", QT_TRANSLATE_NOOP("gstz edit", "Row")},
        {"previousRows", QT_TRANSLATE_NOOP("gstz edit", "Previous rows")},
        {"nextRows", QT_TRANSLATE_NOOP("gstz edit", "Next rows")},
        {"rowsShown", QT_TRANSLATE_NOOP("gstz edit", "Rows %1 to %2 of %3")},
        {"actions", QT_TRANSLATE_NOOP("gstz edit", "Actions")},
        {"pasteHint",
         QT_TRANSLATE_NOOP("gstz edit",
                           "Rows copied from a spreadsheet are pasted from the focused cell on.")},
        {"pasteFailed", QT_TRANSLATE_NOOP("gstz edit", "Not pasted: %1")},
        {"pasted", QT_TRANSLATE_NOOP("gstz edit", "%1 rows pasted.")},
        {"totals", QT_TRANSLATE_NOOP("gstz edit", "Totals and the parts' sums")},
        {"scale", QT_TRANSLATE_NOOP("gstz edit", "Scale")},
        {"total", QT_TRANSLATE_NOOP("gstz edit", "Total given")},
        {"sum", QT_TRANSLATE_NOOP("gstz edit", "Sum of the parts")},
        {"difference", QT_TRANSLATE_NOOP("gstz edit", "Difference")},
        {"none", QT_TRANSLATE_NOOP("gstz edit", "(none)")},
        {"dateHint", QT_TRANSLATE_NOOP("gstz edit", "dd.mm.yyyy")},
        {"chars", QT_TRANSLATE_NOOP("gstz edit", "%1 to %2 characters")},
        {"atMost", QT_TRANSLATE_NOOP("gstz edit", "at most %1 characters")},
        {"exactly", QT_TRANSLATE_NOOP("gstz edit", "%1 characters")},
        {"digits", QT_TRANSLATE_NOOP("gstz edit", "at most %1 digits")},
};

QString translated(const char *text)
{
    return QCoreApplication::translate("gstz edit", text);
}

/// What the page makes of a leaf: the input it shows.
QString kindOf(const FieldDescription &d)
{
    if (d.type == QLatin1String("enumeration"))
        return QStringLiteral("enumeration");
    if (d.type == QLatin1String("whole number"))
        return QStringLiteral("figure");
    if (d.type == QLatin1String("positive whole number"))
        return QStringLiteral("number");
    if (d.type.startsWith(QLatin1String("date")))
        return QStringLiteral("date");
    if (d.type.startsWith(QLatin1String("code")) || d.type.startsWith(QLatin1String("identif")))
        return QStringLiteral("code");
    return QStringLiteral("text");
}

/// A catalogue path with its lists' ranges as "[]": "E21.GewSt1D_BS_Array[].BS.E4101009".
QString pattern(QString path)
{
    static const QRegularExpression range(QStringLiteral("\\[1\\.\\.[0-9]+\\]"));
    return path.replace(range, QStringLiteral("[]"));
}

QString lastStep(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
}

} // namespace

QJsonObject formJSON()
{
    QJsonObject texts;
    for (const auto &t : pageTexts)
        texts.insert(QLatin1String(t.key), translated(t.text));
    QJsonArray fields;
    QJsonArray partColumns;
    const QString parts = QStringLiteral("E21.GewSt1D_BS_Array[].");
    const QString partScales = parts + QStringLiteral("BS.Zerl_MS.Zerl_Array");
    for (const FieldDescription &d : describeFields()) {
        const QString path = pattern(d.path);
        QJsonObject f {
                {QStringLiteral("path"), path},
                {QStringLiteral("label"), fieldLabel(lastStep(path).remove(QStringLiteral("[]")))}};
        if (d.type == QLatin1String("record") || d.type == QLatin1String("list")
            || path == QLatin1String("E21.Version")) {
            f.insert(QStringLiteral("kind"), d.type);
            if (d.maxItems >= 0)
                f.insert(QStringLiteral("maxItems"), d.maxItems);
            fields.append(f);
            continue;
        }
        const QString kind = kindOf(d);
        f.insert(QStringLiteral("kind"), kind);
        if (d.minLength >= 0)
            f.insert(QStringLiteral("minLength"), d.minLength);
        if (d.maxLength >= 0)
            f.insert(QStringLiteral("maxLength"), d.maxLength);
        if (d.maxDigits >= 0)
            f.insert(QStringLiteral("maxDigits"), d.maxDigits);
        if (kind == QLatin1String("enumeration")) {
            QJsonArray options;
            for (int i = 0; i < d.names.size(); ++i)
                options.append(QJsonObject {
                        {QStringLiteral("name"), d.names.at(i)},
                        {QStringLiteral("code"), d.codes.value(i)},
                        {QStringLiteral("text"), enumShown(d.codes.value(i), d.names.at(i))}});
            f.insert(QStringLiteral("options"), options);
        }
        fields.append(f);
        // The parts table: the columns of gstz parts, each scale index a column of figures.
        if (!path.startsWith(parts))
            continue;
        const QString inPart = path.mid(parts.size());
        if (path.startsWith(partScales)) {
            if (lastStep(path) != QLatin1String("Zerlegungsmassstab"))
                continue;
            for (const QString &name : d.names)
                partColumns.append(
                        QJsonObject {{QStringLiteral("key"), name},
                                     {QStringLiteral("scale"), name},
                                     {QStringLiteral("label"),
                                      QString(fieldLabel(u"E4101003") + QLatin1Char(' ') + name)},
                                     {QStringLiteral("field"),
                                      QString(partScales + QStringLiteral("[].E4101003"))}});
            continue;
        }
        partColumns.append(QJsonObject {{QStringLiteral("key"), lastStep(path)},
                                        {QStringLiteral("path"), inPart},
                                        {QStringLiteral("label"), f.value(QStringLiteral("label"))},
                                        {QStringLiteral("field"), path}});
    }
    // The report's groups: the header, the three records of the main form, the parts.
    QJsonArray sections;
    for (const char *path : {"E21.Vorsatz", "E21.GewSt1D.Allg", "E21.GewSt1D.Ang_Zerl",
                             "E21.GewSt1D.Mitwirk", "E21.GewSt1D_BS_Array"}) {
        const QString p = QLatin1String(path);
        sections.append(QJsonObject {{QStringLiteral("path"), p},
                                     {QStringLiteral("label"), fieldLabel(lastStep(p))}});
    }
    const QLocale locale;
    const QString lang = locale.name().section(QLatin1Char('_'), 0, 0);
    return QJsonObject {
            {QStringLiteral("lang"), lang == QLatin1String("C") ? QStringLiteral("en") : lang},
            {QStringLiteral("group"), QString(locale.groupSeparator())},
            {QStringLiteral("texts"), texts},
            {QStringLiteral("fields"), fields},
            {QStringLiteral("sections"), sections},
            {QStringLiteral("partColumns"), partColumns},
    };
}

Quelvo::Findings checkText(const QByteArray &text, Declaration *declaration, QJsonObject *document)
{
    Quelvo::Findings findings = Schema::checkJSONText(text);
    for (const Quelvo::Finding &f : findings) {
        if (f.kind == Quelvo::Finding::Kind::NotWellFormed
            || f.kind == Quelvo::Finding::Kind::WrongRoot)
            return findings;
    }
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    const Quelvo::Findings read = Schema::checkJSON(object);
    findings += read;
    for (const Quelvo::Finding &f : read) {
        if (f.kind == Quelvo::Finding::Kind::WrongRoot)
            return findings;
    }
    declaration->readJSON(object);
    findings += Schema::checkTree(*declaration);
    if (document)
        *document = object;
    return findings;
}

QJsonObject checkJSON(const Quelvo::Findings &findings, const Declaration &declaration)
{
    QJsonArray list;
    for (const Quelvo::Finding &f : findings)
        list.append(
                QJsonObject {{QStringLiteral("path"), f.path},
                             {QStringLiteral("kind"), kindName(f.kind)},
                             {QStringLiteral("label"), fieldLabel(Quelvo::Path::fromText(f.path))},
                             {QStringLiteral("message"), f.message}});
    // The page shows the scales' totals and sums; the parts' own figures are in the form.
    const QJsonObject figures = figuresJSON(analyseFigures(declaration));
    return QJsonObject {
            {QStringLiteral("findings"), list},
            {QStringLiteral("figures"),
             QJsonObject {{QStringLiteral("scales"), figures.value(QStringLiteral("scales"))},
                          {QStringLiteral("unscaledSum"),
                           figures.value(QStringLiteral("unscaledSum"))}}}};
}

QJsonObject pastedParts(const QStringList &columns, const QString &text, int firstRow)
{
    const QString tab(QLatin1Char('\t'));
    const QChar semicolon = QLatin1Char(';');
    // The clipboard's rows as a spreadsheet quotes them, read against a header of tabs, then
    // written as a file of gstz parts with the number column it needs.
    CsvReader reader(columns.join(tab) + QLatin1Char('\n') + text);
    CsvRow row;
    QStringList errors;
    const bool numbered = columns.contains(QStringLiteral("Gemeinde"));
    QString csv = (numbered ? QString() : QStringLiteral("Gemeinde;")) + columns.join(semicolon)
            + QLatin1Char('\n');
    reader.next(&row, columns.size());
    int rows = 0;
    while (reader.next(&row, columns.size())) {
        if (row.isBlank())
            continue;
        if (row.moreFilled) {
            errors << QCoreApplication::translate("gstz edit",
                                                  "row %1: %2 cells, the table has %3 columns "
                                                  "from the focused cell on")
                              .arg(row.number - 2 + firstRow)
                              .arg(row.count)
                              .arg(columns.size());
            continue;
        }
        QStringList cells;
        for (int i = 0; i < columns.size(); ++i)
            cells << csvField(row.cells.value(i), semicolon);
        csv += (numbered ? QString() : QStringLiteral(";")) + cells.join(semicolon)
                + QLatin1Char('\n');
        ++rows;
    }
    if (!reader.error().isEmpty())
        errors << reader.error();
    CsvParts parts;
    if (errors.isEmpty() && rows > 0 && !readPartsCsv(csv, &parts, &errors, CsvScope::Cells)
        && errors.isEmpty())
        errors << QCoreApplication::translate("gstz edit", "the rows cannot be read as parts");
    if (!errors.isEmpty())
        return QJsonObject {{QStringLiteral("errors"), QJsonArray::fromStringList(errors)}};
    // A note names the row of the file made here (its header the first); the page's names its
    // own row.
    QStringList notes;
    static const QRegularExpression rowNumber(QStringLiteral("^([0-9]+):"));
    for (const QString &note : parts.notes) {
        const QRegularExpressionMatch m = rowNumber.match(note);
        notes << (m.hasMatch() ? QCoreApplication::translate("gstz edit", "row %1")
                                          .arg(m.captured(1).toInt() - 2 + firstRow)
                                  + note.mid(m.capturedLength(1))
                               : note);
    }
    return QJsonObject {{QStringLiteral("parts"), parts.parts},
                        {QStringLiteral("notes"), QJsonArray::fromStringList(notes)}};
}

QByteArray storageJSON(const Declaration &declaration)
{
    return jsonOf(declaration);
}

QByteArray elsterXML(const Declaration &declaration)
{
    return xmlOf(declaration, false);
}

} // namespace Quelvo::GSTZ::Tool::Edit
