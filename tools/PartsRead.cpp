// Reading the parts' CSV: the header row's columns, each data row as a part, and the lines that
// place a finding on a part at its row and column.
#include "Parts.h"
#include "Parts_p.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

using Quelvo::GSTZ::Tool::Declaration;

namespace Quelvo::GSTZ::Tool {

namespace {

using namespace PartsTable;

// The names a column is read by, besides its element: the labels as the summary and the report
// show them, German and English, and the heading earlier versions wrote.
QStringList namesOf(const Column &c)
{
    QStringList names {c.key, germanLabel(c), englishLabel(c)};
    if (!c.former.isEmpty())
        names << c.former;
    return names;
}

bool isNumberName(const QString &name)
{
    return name.compare(columns().at(columnOf(Use::Number)).key, Qt::CaseInsensitive) == 0;
}

// The column a header cell names, by its element or a label, case ignored; -1 if none. The
// German label of the town is the element name of the number, "Gemeinde": it names the town
// only where another column names the number (as parts --labels writes them).
int columnNamed(const QString &name, bool numberElsewhere)
{
    const QString n = name.trimmed();
    if (isNumberName(n))
        return numberElsewhere ? columnOf(Use::Town) : columnOf(Use::Number);
    for (int c = 0; c < columns().size(); ++c) {
        for (const QString &known : namesOf(columns().at(c))) {
            if (n.compare(known, Qt::CaseInsensitive) == 0)
                return c;
        }
    }
    return -1;
}

// The labels of a column, German and English, each once.
QStringList labelsOf(const Column &c)
{
    QStringList labels {germanLabel(c)};
    if (!labels.contains(englishLabel(c)))
        labels << englishLabel(c);
    return labels;
}

// "E4101002 (Gemeinde, Town)": an element and its labels, each once.
QString namedWithLabels(const Column &c)
{
    return QStringLiteral("%1 (%2)").arg(c.key, labelsOf(c).join(QStringLiteral(", ")));
}

QString knownColumns()
{
    QStringList names;
    QVector<const Column *> scales;
    int scalesAt = 0;
    for (const Column &c : columns()) {
        if (c.kind != Kind::Scale) {
            names << namedWithLabels(c);
            continue;
        }
        if (scales.isEmpty())
            scalesAt = int(names.size());
        scales << &c;
    }
    if (!scales.isEmpty()) {
        // "Zerl1 … Zerl5 (GERMAN 1 … 5, Scale 1 … 5)": the scales' columns as one.
        const Column &first = *scales.constFirst(), &last = *scales.constLast();
        QStringList labels = labelsOf(first);
        for (QString &label : labels)
            label += QStringLiteral(" … ") + QString::number(last.scale);
        names.insert(scalesAt,
                     QStringLiteral("%1 … %2 (%3)")
                             .arg(first.key, last.key, labels.join(QStringLiteral(", "))));
    }
    return names.join(QStringLiteral(", "));
}

// The header row's columns into @p parts; what is wrong with it into @p errors.
void readHeader(const CsvRow &row, CsvParts *parts, QVector<int> *ids, QStringList *errors,
                CsvScope scope)
{
    QStringList cells = row.cells;
    while (!cells.isEmpty() && cells.constLast().trimmed().isEmpty())
        cells.removeLast();
    if (row.moreFilled) {
        *errors << QCoreApplication::translate("gstz", "1: %1 columns; the parts have at most %2")
                           .arg(row.count)
                           .arg(columns().size());
        return;
    }
    bool numberElsewhere = false;
    for (const QString &cell : cells) {
        const int id = isNumberName(cell.trimmed()) ? -1 : columnNamed(cell, false);
        numberElsewhere = numberElsewhere || id == 0;
    }
    bool unknown = false;
    for (int i = 0; i < cells.size(); ++i) {
        const int id = columnNamed(cells.at(i), numberElsewhere);
        if (id < 0) {
            *errors << QCoreApplication::translate("gstz", "1: unknown column \"%1\"")
                               .arg(cells.at(i));
            unknown = true;
        } else if (ids->contains(id)) {
            *errors << QCoreApplication::translate("gstz", "1: column %1 given twice")
                               .arg(columns().at(id).key);
        }
        parts->header << cells.at(i);
        parts->keys << (id < 0 ? QString() : columns().at(id).key);
        *ids << id;
    }
    if (unknown)
        *errors << QCoreApplication::translate("gstz", "1: the columns read are %1")
                           .arg(knownColumns());
    // Cells pasted into rows that exist need none of the columns a whole file does.
    if (scope == CsvScope::Cells)
        return;
    if (!ids->contains(columnOf(Use::Number)))
        *errors << QCoreApplication::translate("gstz",
                                               "1: no column Gemeinde, the number of each part");
    if (!ids->contains(columnOf(Use::Key)))
        *errors << QCoreApplication::translate("gstz",
                                               "1: no column %1, the official municipality key "
                                               "of each part")
                           .arg(namedWithLabels(columns().at(columnOf(Use::Key))));
    bool figures = false;
    for (int id : qAsConst(*ids))
        figures = figures || (id >= 0 && columns().at(id).kind == Kind::Scale);
    if (!figures)
        *errors << QCoreApplication::translate("gstz",
                                               "1: no figure column: Zerl1 … Zerl5, one per "
                                               "scale, each part's figure of it");
}

const QRegularExpression &groupedDigits()
{
    static const QRegularExpression grouped(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{3})+$"));
    return grouped;
}

const QRegularExpression &withCents()
{
    static const QRegularExpression cents(
            QStringLiteral("^[0-9]{1,3}(\\.[0-9]{3})*,[0-9]+$|^[0-9]+,[0-9]+$"));
    return cents;
}

// A cell as its leaf takes it: without the apostrophe that kept a spreadsheet from evaluating
// it (parts writes one before any cell that needs it), figures without German thousands
// separators, codes trimmed.
QString cellValue(const Column &c, const QString &cell)
{
    if (c.kind == Kind::Text)
        return unguardedText(cell);
    QString value = unguardedText(cell.trimmed());
    if (c.kind != Kind::Code && groupedDigits().match(value).hasMatch())
        value.remove(QLatin1Char('.'));
    return value;
}

// -1 for an empty cell, -2 for one that is no figure.
qint64 figureOf(const QString &value)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
    return value.isEmpty() ? -1 : digits.match(value).hasMatch() ? value.toLongLong() : -2;
}

// One data row as a part: its cells as their leaves take them.
void readPart(const CsvRow &row, const QVector<int> &ids, CsvParts *parts, RowValues *values)
{
    const int index = int(parts->rows.size());
    QStringList cells;
    for (int c = 0; c < columns().size(); ++c)
        cells << QString();
    QVector<int> scales;
    QStringList scaleColumns;
    values->row = row.number;
    for (int i = 0; i < ids.size(); ++i) {
        const int id = ids.at(i);
        const Column &c = columns().at(id);
        const QString value = cellValue(c, row.cells.at(i));
        if (c.kind == Kind::Scale)
            values->figures << figureOf(value);
        if (id == columnOf(Use::Number))
            values->number = value;
        else if (id == columnOf(Use::Key))
            values->key = value;
        else if (id == columnOf(Use::Postal))
            values->postal = value;
        if (value.isEmpty())
            continue;
        cells[id] = value;
        if ((c.kind == Kind::Scale || c.kind == Kind::Figure)
            && withCents().match(value).hasMatch())
            parts->hints.insert(
                    c.place ? c.place(index) : figurePlace(index, int(scales.size())),
                    QCoreApplication::translate("gstz", "; the form takes whole euros"));
        if (c.kind == Kind::Scale) {
            scales << id;
            scaleColumns << parts->header.at(i);
        }
    }
    parts->cells << cells;
    parts->scales << scales;
    parts->rows << row.number;
    parts->scaleColumns << scaleColumns;
}

// Sets the JSON object at @p steps (from @p at on) below @p object to @p value.
void insertAt(QJsonObject *object, const QVector<Quelvo::Path::Step> &steps, int at,
              const QJsonValue &value)
{
    const QString &name = steps.at(at).name;
    if (at + 1 == steps.size()) {
        object->insert(name, value);
        return;
    }
    QJsonObject inner = object->value(name).toObject();
    insertAt(&inner, steps, at + 1, value);
    object->insert(name, inner);
}

// A leaf's JSON form holding @p text.
QJsonObject leafJson(const QString &text)
{
    return QJsonObject {{QStringLiteral("value"), text}};
}

// Whether a data row fits the header; why not into @p errors, for the first rows that do not.
bool fits(const CsvRow &row, int columns, int *wrong, QStringList *errors)
{
    const bool fewer = row.count < columns;
    if (!fewer && !row.moreFilled)
        return true;
    if ((*wrong)++ < shownRows)
        *errors << (fewer ? QCoreApplication::translate("gstz",
                                                        "%1: %2 cells; the header has %3 columns")
                          : QCoreApplication::translate(
                                  "gstz",
                                  "%1: %2 cells, a filled one past the header's %3 columns"))
                           .arg(row.number)
                           .arg(row.count)
                           .arg(columns);
    return false;
}

} // namespace

QJsonArray partsJson(const CsvParts &parts)
{
    const int depth = int(partAt(0).path().steps().size());
    const QVector<Quelvo::Path::Step> scaleList = figurePlace(0, 0).parent().steps().mid(depth);
    const QString index = Record::memberName(&Schema::PartScale::Zerlegungsmassstab);
    const QString figure = Record::memberName(&Schema::PartScale::E4101003);
    QJsonArray out;
    for (int i = 0; i < parts.cells.size(); ++i) {
        const QStringList &cells = parts.cells.at(i);
        QJsonObject part;
        for (int c = 0; c < cells.size(); ++c) {
            if (columns().at(c).place && !cells.at(c).isEmpty())
                insertAt(&part, columns().at(c).place(i).steps().mid(depth), 0,
                         leafJson(cells.at(c)));
        }
        QJsonArray scales;
        for (int s : parts.scales.at(i))
            scales.append(QJsonObject {{index, leafJson(columns().at(s).key)},
                                       {figure, leafJson(cells.at(s))}});
        if (!scales.isEmpty())
            insertAt(&part, scaleList, 0, scales);
        out.append(part);
    }
    return out;
}

bool readPartsCsv(const QString &text, CsvParts *parts, QStringList *errors, CsvScope scope)
{
    *parts = CsvParts();
    errors->clear();
    CsvReader reader(text);
    CsvRow row;
    QVector<int> ids;
    if (!reader.next(&row, headerLimit)) {
        *errors << (reader.error().isEmpty()
                            ? QCoreApplication::translate("gstz", "1: no header row")
                            : reader.error());
        return false;
    }
    readHeader(row, parts, &ids, errors, scope);
    if (!errors->isEmpty())
        return false;
    const int limit = int(Declaration::GewSt1D_BS_maxIndex);
    int rows = 0, wrong = 0;
    QVector<RowValues> values;
    // Cells past the header's are only counted, so a hostile row costs no memory.
    while (reader.next(&row, ids.size())) {
        if (row.isBlank())
            continue;
        if (rows++ == limit) {
            *errors << QCoreApplication::translate(
                               "gstz", "%1: more than %2 parts; a declaration holds at most %2")
                               .arg(row.number)
                               .arg(limit);
            return false;
        }
        if (fits(row, ids.size(), &wrong, errors)) {
            values.append(RowValues());
            readPart(row, ids, parts, &values.last());
        }
    }
    if (wrong > shownRows)
        *errors << QCoreApplication::translate("gstz",
                                               "%1 more rows with too many or too few cells")
                           .arg(wrong - shownRows);
    if (!reader.error().isEmpty())
        *errors << reader.error();
    if (!errors->isEmpty())
        return false;
    RowLines found;
    if (scope == CsvScope::File)
        namedParts(values, parts, &found);
    leadingZeros(values, columnOf(Use::Key), parts, &found);
    if (ids.contains(columnOf(Use::Postal)))
        leadingZeros(values, columnOf(Use::Postal), parts, &found);
    namesUnderNumber(values, parts);
    *errors = found.lines();
    return errors->isEmpty();
}

bool csvFindingPlace(const CsvParts &parts, const QString &name, const Quelvo::Finding &finding,
                     CsvFindingPlace *out)
{
    const Quelvo::Path at = Quelvo::Path::fromText(finding.path);
    const Quelvo::Path list = (declarationAt() / &Declaration::GewSt1D_BS).path();
    const int depth = int(list.steps().size());
    const int i = list.contains(at) ? at.steps().at(depth - 1).index - 1 : -1;
    if (i < 0 || i >= parts.rows.size())
        return false;
    QString header;
    const Quelvo::Path scales = figurePlace(i, 0).parent().parent();
    const int scalesDepth = int(scales.steps().size());
    if (scales.contains(at) && at.steps().at(scalesDepth - 1).index > 0) {
        header = parts.scaleColumns.at(i).value(at.steps().at(scalesDepth - 1).index - 1);
    } else {
        for (const Column &c : columns()) {
            const int k = int(parts.keys.indexOf(c.key));
            if (c.place && k >= 0 && c.place(i) == at)
                header = parts.header.at(k);
        }
    }
    // The column as the file heads it: the clerk finds it by that name.
    const QString place = header.isEmpty()
            ? finding.path
            : QCoreApplication::translate("gstz", "column %1").arg(header);
    out->row = parts.rows.at(i);
    out->at = name + QLatin1Char(':') + QString::number(out->row);
    out->place = place;
    out->line = QStringLiteral("%1: %2: %3%4")
                        .arg(out->at, place, finding.message, parts.hints.value(at));
    return true;
}

QString csvFindingLine(const CsvParts &parts, const QString &name, const Quelvo::Finding &finding)
{
    CsvFindingPlace found;
    return csvFindingPlace(parts, name, finding, &found) ? found.line : QString();
}

} // namespace Quelvo::GSTZ::Tool