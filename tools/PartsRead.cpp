// Reading the parts' CSV: the header row's columns, each data row as a part, and the lines that
// place a finding on a part at its row and column.
#include "Parts.h"
#include "Parts_p.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

using Quelvo::GSTZ::Tool::Declaration;

namespace Quelvo::GSTZ::Tool {

namespace {

using namespace PartsTable;

// The names a column is read by, besides its element: the labels as the summary and the report
// show them, German and English, and the labels earlier versions wrote.
QStringList namesOf(const Column &c)
{
    return {QLatin1String(c.key), germanLabel(c), englishLabel(c), QString::fromUtf8(c.label)};
}

bool isNumberName(const QString &name)
{
    return name.compare(QLatin1String(columns[0].key), Qt::CaseInsensitive) == 0;
}

// The column a header cell names, by its element or a label, case ignored; -1 if none. The
// German label of the town is the element name of the number, "Gemeinde": it names the town
// only where another column names the number (as parts --labels writes them).
int columnNamed(const QString &name, bool numberElsewhere)
{
    const QString n = name.trimmed();
    if (isNumberName(n))
        return numberElsewhere ? townColumn : 0;
    for (int c = 0; c < columnCount; ++c) {
        for (const QString &known : namesOf(columns[c])) {
            if (n.compare(known, Qt::CaseInsensitive) == 0)
                return c;
        }
    }
    return -1;
}

// "E4101002 (Gemeinde, Town)": an element and its labels, each once.
QString namedWithLabels(const Column &c)
{
    QStringList labels {germanLabel(c)};
    if (!labels.contains(englishLabel(c)))
        labels << englishLabel(c);
    return QStringLiteral("%1 (%2)").arg(QLatin1String(c.key), labels.join(QStringLiteral(", ")));
}

QString knownColumns()
{
    QStringList names;
    for (const Column &c : columns) {
        if (c.kind != Kind::Scale)
            names << namedWithLabels(c);
        else if (qstrcmp(c.key, "Zerl1") == 0)
            names << QStringLiteral("Zerl1 … Zerl5 (%1 … 5)")
                             .arg(namedWithLabels(c).section(QLatin1Char('('), 1).chopped(1))
                             .replace(QStringLiteral(" 1, "), QStringLiteral(" 1 … 5, "));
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
                           .arg(columnCount);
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
                               .arg(QLatin1String(columns[id].key));
        }
        parts->header << cells.at(i);
        parts->keys << (id < 0 ? QString() : QLatin1String(columns[id].key));
        *ids << id;
    }
    if (unknown)
        *errors << QCoreApplication::translate("gstz", "1: the columns read are %1")
                           .arg(knownColumns());
    // Cells pasted into rows that exist need none of the columns a whole file does.
    if (scope == CsvScope::Cells)
        return;
    if (!ids->contains(0))
        *errors << QCoreApplication::translate("gstz",
                                               "1: no column Gemeinde, the number of each part");
    if (!ids->contains(keyColumn))
        *errors << QCoreApplication::translate("gstz",
                                               "1: no column %1, the official municipality key "
                                               "of each part")
                           .arg(namedWithLabels(columns[keyColumn]));
    bool figures = false;
    for (int id : qAsConst(*ids))
        figures = figures || (id >= 0 && columns[id].kind == Kind::Scale);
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

// One data row as a part.
void readPart(const CsvRow &row, const QVector<int> &ids, CsvParts *parts, RowValues *values)
{
    QJsonObject part;
    QJsonArray scales;
    QStringList scaleColumns;
    const int index = int(parts->parts.size());
    values->row = row.number;
    for (int i = 0; i < ids.size(); ++i) {
        const Column &c = columns[ids.at(i)];
        const QString value = cellValue(c, row.cells.at(i));
        if (c.kind == Kind::Scale)
            values->figures << figureOf(value);
        if (ids.at(i) == 0)
            values->number = value;
        else if (ids.at(i) == keyColumn)
            values->key = value;
        else if (ids.at(i) == postalColumn)
            values->postal = value;
        if (value.isEmpty())
            continue;
        const bool figure = c.kind == Kind::Scale || qstrcmp(c.key, "E4101008") == 0;
        if (figure && withCents().match(value).hasMatch())
            parts->hints.insert(
                    figurePath(index, c, int(scales.size())),
                    QCoreApplication::translate("gstz", "; the form takes whole euros"));
        if (c.path) {
            insertLeaf(&part, QLatin1String(c.path), value);
            continue;
        }
        QJsonObject scale;
        insertLeaf(&scale, QStringLiteral("Zerlegungsmassstab"), QLatin1String(c.key));
        insertLeaf(&scale, QStringLiteral("E4101003"), value);
        scales.append(scale);
        scaleColumns << parts->header.at(i);
    }
    if (!scales.isEmpty()) {
        QJsonObject list;
        list.insert(QStringLiteral("Zerl_Array"), scales);
        QJsonObject bs = part.value(QStringLiteral("BS")).toObject();
        bs.insert(QStringLiteral("Zerl_MS"), list);
        part.insert(QStringLiteral("BS"), bs);
    }
    parts->parts.append(part);
    parts->rows << row.number;
    parts->scaleColumns << scaleColumns;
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
    leadingZeros(values, keyColumn, parts, &found);
    if (ids.contains(postalColumn))
        leadingZeros(values, postalColumn, parts, &found);
    namesUnderNumber(values, parts);
    *errors = found.lines();
    return errors->isEmpty();
}

QString csvFindingLine(const CsvParts &parts, const QString &name, const Quelvo::Finding &finding)
{
    static const QRegularExpression at(
            QStringLiteral("^E21\\.GewSt1D_BS_Array\\[([0-9]+)\\](.*)$"));
    const QRegularExpressionMatch m = at.match(finding.path);
    const int i = m.hasMatch() ? m.captured(1).toInt() - 1 : -1;
    if (i < 0 || i >= parts.rows.size())
        return QString();
    const QString rest = m.captured(2);
    QString header;
    static const QRegularExpression scale(
            QStringLiteral("^\\.BS\\.Zerl_MS\\.Zerl_Array\\[([0-9]+)\\](\\.(.*))?$"));
    const QRegularExpressionMatch s = scale.match(rest);
    if (s.hasMatch()) {
        header = parts.scaleColumns.at(i).value(s.captured(1).toInt() - 1);
    } else {
        for (const Column &c : columns) {
            const int k = parts.keys.indexOf(QLatin1String(c.key));
            if (c.path && k >= 0 && rest == QLatin1Char('.') + QLatin1String(c.path))
                header = parts.header.at(k);
        }
    }
    // The column as the file heads it: the clerk finds it by that name.
    const QString place = header.isEmpty()
            ? finding.path
            : QCoreApplication::translate("gstz", "column %1").arg(header);
    return QStringLiteral("%1:%2: %3: %4%5")
            .arg(name)
            .arg(parts.rows.at(i))
            .arg(place, finding.message, parts.hints.value(finding.path));
}

} // namespace Quelvo::GSTZ::Tool