#include "EditPage.h"

#include "Commands.h"
#include "Csv.h"
#include "EnumText.h"
#include "FieldLabels.h"
#include "Findings.h"
#include "Parts.h"

#include "gstz/Catalogue.h"
#include "record/RecordEngine.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QVector>

using namespace Quelvo::GSTZ::Tool::Schema;

namespace Quelvo::GSTZ::Tool::Edit {

namespace {

// The records on the way to a part's figures and to the main form's groups, by what they are.
using PartBody = decltype(MunicipalityPart::BS);
using PartFigures = decltype(PartBody::Zerl_MS);
using MainForm = decltype(Declaration::GewSt1D);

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

/// The page's text of the pattern of @p place from step @p from on: the steps joined by dots,
/// an item of a list written "[]", standing for any: "E21.GewSt1D_BS_Array[].BS.E4101009".
QString patternText(const Quelvo::Path &place, int from = 0)
{
    QStringList steps;
    for (int i = from; i < place.steps().size(); ++i) {
        const Quelvo::Path::Step &step = place.steps().at(i);
        steps << (step.index ? step.name + QStringLiteral("[]") : step.name);
    }
    return steps.join(QLatin1Char('.'));
}

/// @p place from step @p from on as the page reads places: one array per step, [name] for a
/// member, [name, n] for item n of a list (from 1). A pattern's item, standing for any, is
/// written [name, 0] where @p pattern.
QJsonArray stepsJSON(const Quelvo::Path &place, int from = 0, bool pattern = false)
{
    QJsonArray steps;
    for (int i = from; i < place.steps().size(); ++i) {
        const Quelvo::Path::Step &step = place.steps().at(i);
        QJsonArray s {step.name};
        if (step.index)
            s.append(pattern ? 0 : step.index);
        steps.append(s);
    }
    return steps;
}

/// The steps of the pattern of @p place: its lists' items as [name, 0], standing for any.
QJsonArray patternSteps(const Quelvo::Path &place, int from = 0)
{
    return stepsJSON(place, from, true);
}

/// The places of the members of record @p R at @p at, as describeFields() lists them: each
/// member depth first, a list followed by its item (the first, standing for any) and the
/// item's members.
template<class R>
void memberPlaces(const Quelvo::Path &at, QVector<Quelvo::Path> &out)
{
    Quelvo::Record::forEachField<R>([&](const auto &f) {
        using F = Quelvo::Record::FieldOf<decltype(f)>;
        const Quelvo::Path member = at.child(F::repeated ? f.arrayKey() : f.name());
        out << member;
        const Quelvo::Path inner = F::repeated ? member.item(1) : member;
        if constexpr (F::repeated)
            out << inner;
        if constexpr (Quelvo::Record::IsRecord<typename F::Item>::value)
            memberPlaces<typename F::Item>(inner, out);
    });
}

/// The version's place, "E21.Version": the catalogue's second entry, the one leaf of the form
/// that is no member.
Quelvo::Path versionPlace()
{
    return declarationAt().path().child(Schema::catalogue().value(1).element);
}

/// The place of each entry of describeFields(), in its order: the root, its version, the
/// members.
QVector<Quelvo::Path> fieldPlaces()
{
    QVector<Quelvo::Path> places {declarationAt().path(), versionPlace()};
    memberPlaces<Declaration>(declarationAt().path(), places);
    return places;
}

/// The field of the form for @p d at @p place: its pattern, label and kind, the lengths, an
/// enumeration's options.
QJsonObject fieldJSON(const FieldDescription &d, const Quelvo::Path &place)
{
    QJsonObject f {{QStringLiteral("path"), patternText(place)},
                   {QStringLiteral("steps"), patternSteps(place)},
                   {QStringLiteral("label"), fieldLabel(place)}};
    if (d.type == QLatin1String("record") || d.type == QLatin1String("list")
        || place == versionPlace()) {
        f.insert(QStringLiteral("kind"), d.type);
        if (d.maxItems >= 0)
            f.insert(QStringLiteral("maxItems"), d.maxItems);
        return f;
    }
    const QString kind = kindOf(d);
    f.insert(QStringLiteral("kind"), kind);
    insertFacets(&f, d);
    if (kind == QLatin1String("enumeration")) {
        QJsonArray options;
        for (int i = 0; i < d.names.size(); ++i)
            options.append(QJsonObject {
                    {QStringLiteral("name"), d.names.at(i)},
                    {QStringLiteral("code"), d.codes.value(i)},
                    {QStringLiteral("text"), enumShown(d.codes.value(i), d.names.at(i))}});
        f.insert(QStringLiteral("options"), options);
    }
    return f;
}

/// The parts table's columns that leaf @p d at @p place gives, appended to @p columns: the
/// columns of gstz parts, the scale index one column of figures per scale.
void appendPartColumns(const FieldDescription &d, const Quelvo::Path &place, QJsonArray &columns)
{
    const auto part = (declarationAt() / &Declaration::GewSt1D_BS)[0];
    if (place == part.path() || !part.path().contains(place))
        return;
    const auto scales =
            part / &Schema::MunicipalityPart::BS / &PartBody::Zerl_MS / &PartFigures::Zerl;
    if (!scales.path().contains(place)) {
        columns.append(QJsonObject {
                {QStringLiteral("key"), place.last().name},
                {QStringLiteral("path"), patternText(place, part.path().steps().size())},
                {QStringLiteral("steps"), patternSteps(place, part.path().steps().size())},
                {QStringLiteral("label"), fieldLabel(place)},
                {QStringLiteral("field"), patternText(place)}});
        return;
    }
    if (place != (scales[0] / &Schema::PartScale::Zerlegungsmassstab).path())
        return;
    const Quelvo::Path figure = (scales[0] / &Schema::PartScale::E4101003).path();
    for (const QString &name : d.names)
        columns.append(QJsonObject {
                {QStringLiteral("key"), name},
                {QStringLiteral("scale"), name},
                {QStringLiteral("label"), QString(fieldLabel(figure) + QLatin1Char(' ') + name)},
                {QStringLiteral("field"), patternText(figure)}});
}

/// The report's groups, in its order: the header, the three records of the main form, the
/// parts.
QJsonArray sectionsJSON()
{
    const auto mainForm = declarationAt() / &Declaration::GewSt1D;
    QJsonArray sections;
    for (const Quelvo::Path &place :
         {(declarationAt() / &Declaration::Vorsatz).path(), (mainForm / &MainForm::Allg).path(),
          (mainForm / &MainForm::Ang_Zerl).path(), (mainForm / &MainForm::Mitwirk).path(),
          (declarationAt() / &Declaration::GewSt1D_BS).path()})
        sections.append(QJsonObject {{QStringLiteral("path"), patternText(place)},
                                     {QStringLiteral("steps"), patternSteps(place)},
                                     {QStringLiteral("label"), fieldLabel(place)}});
    return sections;
}

/// The members the page's parts table reads and writes by name: the parts' list, a part's
/// number, the way from a part to its scales' list, and a scale item's index and figure.
QJsonObject namesJSON()
{
    const auto parts = declarationAt() / &Declaration::GewSt1D_BS;
    const auto part = parts[0];
    const auto scales =
            part / &Schema::MunicipalityPart::BS / &PartBody::Zerl_MS / &PartFigures::Zerl;
    return QJsonObject {
            {QStringLiteral("parts"), stepsJSON(parts.path())},
            {QStringLiteral("partNumber"),
             (part / &Schema::MunicipalityPart::Gemeinde).path().last().name},
            {QStringLiteral("partScales"), stepsJSON(scales.path(), part.path().steps().size())},
            {QStringLiteral("scaleIndex"),
             (scales[0] / &Schema::PartScale::Zerlegungsmassstab).path().last().name},
            {QStringLiteral("scaleFigure"),
             (scales[0] / &Schema::PartScale::E4101003).path().last().name},
    };
}

/// Where places lie among the parts: the parts' place and the way from a part to its scales,
/// made once for all the findings of an answer.
class PartPlaces
{
public:
    PartPlaces()
    {
        const auto parts = declarationAt() / &Declaration::GewSt1D_BS;
        const Quelvo::Path scales =
                (parts[0] / &Schema::MunicipalityPart::BS / &PartBody::Zerl_MS / &PartFigures::Zerl)
                        .path();
        m_parts = parts.path();
        for (int i = m_parts.steps().size(); i < scales.steps().size(); ++i)
            m_toScales << scales.steps().at(i).name;
    }

    /// Where @p place lies: in the part at position @p part (from 1), and in it in its scale
    /// item @p scaleItem (from 1); each left 0 where it lies in none.
    void find(const Quelvo::Path &place, int *part, int *scaleItem) const
    {
        if (!m_parts.contains(place))
            return;
        *part = place.steps().at(m_parts.steps().size() - 1).index;
        if (*part == 0)
            return;
        Quelvo::Path scales = m_parts.item(*part);
        for (const QString &name : m_toScales)
            scales = scales.child(name);
        if (scales.contains(place))
            *scaleItem = place.steps().at(scales.steps().size() - 1).index;
    }

private:
    Quelvo::Path m_parts;
    QStringList m_toScales;
};

} // namespace

QJsonObject formJSON()
{
    QJsonObject texts;
    for (const auto &t : pageTexts)
        texts.insert(QLatin1String(t.key), translated(t.text));
    QJsonArray fields;
    QJsonArray partColumns;
    const QVector<FieldDescription> described = describeFields();
    const QVector<Quelvo::Path> places = fieldPlaces();
    Q_ASSERT(places.size() == described.size());
    for (int i = 0; i < described.size(); ++i) {
        const FieldDescription &d = described.at(i);
        fields.append(fieldJSON(d, places.value(i)));
        if (d.type != QLatin1String("record") && d.type != QLatin1String("list"))
            appendPartColumns(d, places.value(i), partColumns);
    }
    const QLocale locale;
    const QString lang = locale.name().section(QLatin1Char('_'), 0, 0);
    return QJsonObject {
            {QStringLiteral("lang"), lang == QLatin1String("C") ? QStringLiteral("en") : lang},
            {QStringLiteral("group"), QString(locale.groupSeparator())},
            {QStringLiteral("texts"), texts},
            {QStringLiteral("fields"), fields},
            {QStringLiteral("sections"), sectionsJSON()},
            {QStringLiteral("partColumns"), partColumns},
            {QStringLiteral("names"), namesJSON()},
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
    const PartPlaces parts;
    for (const Quelvo::Finding &f : findings) {
        const Quelvo::Path place = Quelvo::Path::fromText(f.path);
        QJsonObject finding {{QStringLiteral("path"), f.path},
                             {QStringLiteral("steps"), stepsJSON(place)},
                             {QStringLiteral("kind"), kindName(f.kind)},
                             {QStringLiteral("label"), fieldLabel(place)},
                             {QStringLiteral("message"), f.message}};
        int part = 0;
        int scaleItem = 0;
        parts.find(place, &part, &scaleItem);
        if (part)
            finding.insert(QStringLiteral("part"), part);
        if (scaleItem)
            finding.insert(QStringLiteral("scaleItem"), scaleItem);
        list.append(finding);
    }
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
    // The column of a part's number is named by its element.
    const QString number = Quelvo::Record::memberName(&MunicipalityPart::Gemeinde);
    const bool numbered = columns.contains(number);
    QString csv = (numbered ? QString() : number + semicolon) + columns.join(semicolon)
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
    return QJsonObject {{QStringLiteral("parts"), partsJson(parts)},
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
