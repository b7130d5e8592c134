#include "Parts.h"

#include "FieldLabels.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

using Quelvo::GSTZ::Tool::Declaration;

namespace Quelvo::GSTZ::Tool {

namespace {

enum class Kind { Text, Code, Number, Scale };

// One column of the table: its element (or scale index), where its leaf sits in a part's JSON,
// the German label earlier versions headed it with (still read), what it holds, and whether it
// is written only when a part uses it.
struct Column
{
    const char *key;
    const char *path; ///< dotted, inside the part; nullptr for a scale
    const char *label;
    Kind kind;
    bool optional;
};

const Column columns[] = {
        {"Gemeinde", "Gemeinde", "Nummer", Kind::Number, false},
        {"E4101009", "BS.E4101009", "Postleitzahl", Kind::Code, false},
        {"E4101002", "BS.E4101002", "Gemeinde (Ort)", Kind::Text, false},
        {"E4101102", "BS.E4101102", "Straße und Hausnummer", Kind::Text, false},
        {"E4101103", "BS.E4101103", "Amtlicher Gemeindeschlüssel", Kind::Code, false},
        {"E4101301", "BS.E4101301", "Mehrgemeindliche Betriebsstätte", Kind::Code, false},
        {"E4101010", "BS.E4101010", "Zweites Kennzeichen", Kind::Code, true},
        {"Zerl1", nullptr, "Zerlegungsmaßstab 1", Kind::Scale, true},
        {"Zerl2", nullptr, "Zerlegungsmaßstab 2", Kind::Scale, true},
        {"Zerl3", nullptr, "Zerlegungsmaßstab 3", Kind::Scale, true},
        {"Zerl4", nullptr, "Zerlegungsmaßstab 4", Kind::Scale, true},
        {"Zerl5", nullptr, "Zerlegungsmaßstab 5", Kind::Scale, true},
        {"E4101008", "BS.PersG_EU.E4101008", "Einzelunternehmen und Personengesellschaften",
         Kind::Number, true},
};
const int columnCount = int(sizeof columns / sizeof columns[0]);
const int postalColumn = 1, townColumn = 2, keyColumn = 4;
// Wider headers are refused without keeping their cells.
const int headerLimit = 64;
// The rows of the wrong width each named; past them, only their number.
const int shownRows = 20;
const QChar separator = QLatin1Char(';');

QString partsPath(int i)
{
    return QStringLiteral("E21.GewSt1D_BS_Array[%1]").arg(i + 1);
}

// The path of the figure in column @p c of part @p part, the scale item @p item of the part.
QString figurePath(int part, const Column &c, int item)
{
    return partsPath(part)
            + (c.kind == Kind::Scale
                       ? QStringLiteral(".BS.Zerl_MS.Zerl_Array[%1].E4101003").arg(item + 1)
                       : QLatin1Char('.') + QLatin1String(c.path));
}

// The label of a column in the one table of labels, in English as the sources write it: a
// scale's column is the label of the scale and its number.
QString labelOf(const Column &c, const QTranslator *translator)
{
    const bool scale = c.kind == Kind::Scale;
    const char *source = fieldLabelSource(QString::fromLatin1(scale ? "Zerl" : c.key));
    QString text = translator ? translator->translate("gstz labels", source) : QString();
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    return scale ? text + QLatin1Char(' ') + QLatin1Char(c.key[4]) : text;
}

QString englishLabel(const Column &c)
{
    return labelOf(c, nullptr);
}

// The German label, whatever the user's language: a sheet headed so reads back anywhere.
QString germanLabel(const Column &c)
{
    static const QTranslator *german = [] {
        static QTranslator translator;
        return translator.load(QStringLiteral(":/gstz/translations/gstz_de.qm")) ? &translator
                                                                                 : nullptr;
    }();
    return labelOf(c, german);
}

QJsonObject objectAt(const QJsonObject &part, const QString &dotted)
{
    QJsonObject o = part;
    for (const QString &key : dotted.split(QLatin1Char('.')))
        o = o.value(key).toObject();
    return o;
}

QString valueAt(const QJsonObject &part, const char *dotted)
{
    return objectAt(part, QLatin1String(dotted)).value(QStringLiteral("value")).toString();
}

QJsonArray scalesOf(const QJsonObject &part)
{
    return objectAt(part, QStringLiteral("BS.Zerl_MS"))
            .value(QStringLiteral("Zerl_Array"))
            .toArray();
}

QString indexOf(const QJsonValue &scale)
{
    return valueAt(scale.toObject(), "Zerlegungsmassstab");
}

// The figure of the first scale of @p index in @p part.
QString figureOf(const QJsonObject &part, const QString &index)
{
    for (const QJsonValue &scale : scalesOf(part)) {
        if (indexOf(scale) == index)
            return valueAt(scale.toObject(), "E4101003");
    }
    return QString();
}

// Each part's JSON form, one per item of the tree (an empty part too).
QJsonArray partsOf(const Declaration &declaration)
{
    QJsonArray parts;
    for (const auto &item : declaration.GewSt1D_BS) {
        QJsonObject part;
        item.writeJSON(part, false);
        parts.append(part);
    }
    return parts;
}

// The columns the declaration uses: the fixed ones, the scale indexes its settings or parts
// name, the optional leaves any part fills.
QVector<const Column *> usedColumns(const Declaration &declaration, const QJsonArray &parts)
{
    QSet<QString> used;
    QJsonObject abweichung;
    declaration.GewSt1D.Ang_Zerl.Abweichung.writeJSON(abweichung, false);
    const QJsonArray settings = abweichung.value(QStringLiteral("Zerl_Array")).toArray();
    for (const QJsonValue &scale : settings)
        used << indexOf(scale);
    for (const QJsonValue &part : parts) {
        for (const QJsonValue &scale : scalesOf(part.toObject()))
            used << indexOf(scale);
        for (const Column &c : columns) {
            if (c.path && !valueAt(part.toObject(), c.path).isEmpty())
                used << QLatin1String(c.key);
        }
    }
    QVector<const Column *> chosen;
    for (const Column &c : columns) {
        if (!c.optional || used.contains(QLatin1String(c.key)))
            chosen << &c;
    }
    return chosen;
}

QString rowOf(const QStringList &cells)
{
    QStringList fields;
    for (const QString &cell : cells)
        fields << csvField(cell, separator);
    return fields.join(separator) + QStringLiteral("\r\n");
}

} // namespace

QByteArray partsCsv(const Declaration &declaration, bool labels)
{
    const QJsonArray parts = partsOf(declaration);
    const QVector<const Column *> chosen = usedColumns(declaration, parts);
    QStringList header;
    for (const Column *c : chosen)
        header << (labels ? germanLabel(*c) : QLatin1String(c->key));
    QString text = QChar(0xfeff) + rowOf(header);
    for (int i = 0; i < parts.size(); ++i) {
        const QJsonObject part = parts.at(i).toObject();
        QStringList cells;
        for (const Column *c : chosen) {
            if (qstrcmp(c->key, "E4101009") == 0) // a number of five digits, as the form shows it
                cells << declaration.GewSt1D_BS.at(i).BS.E4101009.toXMLString();
            else if (c->kind == Kind::Text)
                cells << guardedText(valueAt(part, c->path));
            else if (c->path)
                cells << valueAt(part, c->path);
            else
                cells << figureOf(part, QLatin1String(c->key));
        }
        text += rowOf(cells);
    }
    return text.toUtf8();
}

namespace {

// Every alias below @p value, at @p path.
void aliasesIn(const QJsonValue &value, const QString &path, QStringList *lines)
{
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (int i = 0; i < items.size(); ++i)
            aliasesIn(items.at(i), path + QStringLiteral("[%1]").arg(i + 1), lines);
        return;
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == QLatin1String("alias"))
            *lines << path
                            + QCoreApplication::translate("gstz",
                                                          ": its alias \"%1\" has no column")
                                      .arg(it.value().toString());
        else if (it.value().isObject() || it.value().isArray())
            aliasesIn(it.value(), path + QLatin1Char('.') + it.key(), lines);
    }
}

// What the scales of one part hold that the figure columns lose or reorder.
void scalesUncarried(const QJsonObject &part, const QString &path, QStringList *lines)
{
    const QJsonArray scales = scalesOf(part);
    QStringList seen;
    bool ordered = true;
    for (int k = 0; k < scales.size(); ++k) {
        const QString at = path + QStringLiteral(".BS.Zerl_MS.Zerl_Array[%1]: ").arg(k + 1);
        const QString index = indexOf(scales.at(k));
        if (index.isEmpty())
            *lines << at
                            + QCoreApplication::translate(
                                    "gstz", "a scale without its index has no column");
        else if (seen.contains(index))
            *lines << at
                            + QCoreApplication::translate("gstz", "a second %1 has no column")
                                      .arg(index);
        else if (valueAt(scales.at(k).toObject(), "E4101003").isEmpty())
            *lines << at
                            + QCoreApplication::translate("gstz",
                                                          "%1 without a figure is an empty cell")
                                      .arg(index);
        if (!index.isEmpty() && !seen.isEmpty() && index < seen.constLast())
            ordered = false;
        if (!index.isEmpty())
            seen << index;
    }
    if (!ordered)
        *lines << path
                        + QCoreApplication::translate(
                                "gstz",
                                ".BS.Zerl_MS: the scales are not in the order of their "
                                "indexes, as the columns are");
}

} // namespace

QStringList uncarriedByCsv(const Declaration &declaration)
{
    const QJsonArray parts = partsOf(declaration);
    QStringList lines;
    for (int i = 0; i < parts.size(); ++i) {
        aliasesIn(parts.at(i), partsPath(i), &lines);
        scalesUncarried(parts.at(i).toObject(), partsPath(i), &lines);
    }
    return lines;
}

namespace {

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

// A cell as its leaf takes it: figures without German thousands separators, codes trimmed,
// a text without the apostrophe that kept a spreadsheet from evaluating it.
QString cellValue(const Column &c, const QString &cell)
{
    if (c.kind == Kind::Text)
        return unguardedText(cell);
    QString value = cell.trimmed();
    if (c.kind != Kind::Code && groupedDigits().match(value).hasMatch())
        value.remove(QLatin1Char('.'));
    return value;
}

void insertLeaf(QJsonObject *part, const QString &dotted, const QString &value)
{
    const QStringList keys = dotted.split(QLatin1Char('.'));
    QJsonObject leaf;
    leaf.insert(QStringLiteral("value"), value);
    QJsonValue inner = leaf;
    for (int depth = keys.size() - 1; depth > 0; --depth) {
        QJsonObject o = objectAt(*part, QStringList(keys.mid(0, depth)).join(QLatin1Char('.')));
        o.insert(keys.at(depth), inner);
        inner = o;
    }
    part->insert(keys.at(0), inner);
}

// What the checks across rows need of one part: its number, key, postal code as read, and its
// figures by scale column (figureOf()).
struct RowValues
{
    int row = 0;
    QString number, key, postal;
    QVector<qint64> figures;
};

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

QString headerOf(const CsvParts &parts, int column)
{
    return parts.header.at(parts.keys.indexOf(QLatin1String(columns[column].key)));
}

// Sets @p leaf of part @p i to @p value.
void setLeaf(CsvParts *parts, int i, const char *dotted, const QString &value)
{
    QJsonObject part = parts->parts.at(i).toObject();
    insertLeaf(&part, QLatin1String(dotted), value);
    parts->parts[i] = part;
}

// A column stored as numbers loses the leading zero of every code that had one; a column
// stored as text keeps them all. So a code one digit short is given its zero back only where no
// code of the column begins with one; beside codes that keep theirs, it is a typo.
void leadingZeros(const QVector<RowValues> &values, int column, CsvParts *parts, RowLines *errors)
{
    const bool key = column == keyColumn;
    const int digits = key ? 8 : 5;
    const QRegularExpression shorter(QStringLiteral("^[0-9]{%1}$").arg(digits - 1));
    bool zeroKept = false;
    QVector<int> short_;
    for (int i = 0; i < values.size(); ++i) {
        const QString &v = key ? values.at(i).key : values.at(i).postal;
        zeroKept = zeroKept || (v.size() == digits && v.startsWith(QLatin1Char('0')));
        if (shorter.match(v).hasMatch())
            short_ << i;
    }
    if (short_.isEmpty())
        return;
    const QString header = headerOf(*parts, column);
    if (zeroKept) {
        for (int i : qAsConst(short_)) {
            const QString &v = key ? values.at(i).key : values.at(i).postal;
            errors->add(QStringLiteral("short ") + header, QString::number(values.at(i).row),
                        QCoreApplication::translate("gstz", "column %1").arg(header),
                        values.at(i).row,
                        (key ? QCoreApplication::translate(
                                 "gstz",
                                 "%1: column %2: %3 has 7 digits, where the column's other "
                                 "keys keep their leading zero: a municipality key has 8")
                             : QCoreApplication::translate(
                                     "gstz",
                                     "%1: column %2: %3 has 4 digits, where the column's other "
                                     "postal codes keep their leading zero: a postal code has "
                                     "5"))
                                .arg(values.at(i).row)
                                .arg(header, v));
        }
        return;
    }
    // A postal code is a number: its zero comes back as it is written, nothing to say.
    if (!key)
        return;
    for (int i : qAsConst(short_))
        setLeaf(parts, i, columns[keyColumn].path, QLatin1Char('0') + values.at(i).key);
    QVector<int> rows;
    for (int i : qAsConst(short_))
        rows << values.at(i).row;
    const RowValues &first = values.at(short_.at(0));
    parts->notes << (rows.size() == 1
                             ? QCoreApplication::translate("gstz",
                                                           "%1: column %2: %3 read as 0%3, with "
                                                           "the leading zero a spreadsheet drops")
                                       .arg(first.row)
                                       .arg(header, first.key)
                             : QCoreApplication::translate(
                                       "gstz",
                                       "%1: column %2: %3 read as 0%3, with the leading zero a "
                                       "spreadsheet drops; so are all %4 keys of 7 digits of the "
                                       "column, rows %5")
                                       .arg(first.row)
                                       .arg(header, first.key)
                                       .arg(rows.size())
                                       .arg(rowRanges(rows)));
}

// Every part names its municipality, by its number or its key. A row with neither whose figures
// are the sums of the rows above is the total a sheet adds below its parts.
void namedParts(const QVector<RowValues> &values, CsvParts *parts, RowLines *errors)
{
    QVector<qint64> sums;
    bool summable = true;
    for (const RowValues &v : values) {
        if (v.number.isEmpty() && v.key.isEmpty()) {
            bool total = summable && !v.figures.isEmpty();
            bool any = false;
            for (int k = 0; total && k < v.figures.size(); ++k) {
                const qint64 f = v.figures.at(k);
                any = any || f >= 0;
                total = f == -1 || (f >= 0 && f == sums.value(k));
            }
            QString line = QCoreApplication::translate("gstz",
                                                       "%1: neither a number (column %2) nor a "
                                                       "municipality key (column %3): every part "
                                                       "names its municipality")
                                   .arg(v.row)
                                   .arg(headerOf(*parts, 0), headerOf(*parts, keyColumn));
            if (total && any)
                line += QCoreApplication::translate("gstz",
                                                    "; its figures are the sums of the rows "
                                                    "above: it looks like a total row, which "
                                                    "the declaration does not hold");
            errors->add(QStringLiteral("unnamed"), QString::number(v.row),
                        QCoreApplication::translate("gstz", "columns %1 and %2")
                                .arg(headerOf(*parts, 0), headerOf(*parts, keyColumn)),
                        v.row, line);
        }
        sums.resize(v.figures.size());
        for (int k = 0; k < v.figures.size(); ++k) {
            if (v.figures.at(k) >= 0)
                sums[k] += v.figures.at(k);
            else if (v.figures.at(k) == -2)
                summable = false;
        }
    }
}

// A header "Gemeinde" over towns' names: the clerk meant the town, the file says the number.
void namesUnderNumber(const QVector<RowValues> &values, CsvParts *parts)
{
    const QString header = headerOf(*parts, 0);
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    for (const RowValues &v : values) {
        if (!v.number.contains(letter))
            continue;
        parts->notes << QCoreApplication::translate(
                                "gstz",
                                "%1: column %2 holds names, but \"Gemeinde\" is the part's "
                                "number; the town's column is headed E4101002, \"%3\" or "
                                "\"Gemeinde (Ort)\"")
                                .arg(v.row)
                                .arg(header,
                                     germanLabel(columns[townColumn]) == header
                                             ? englishLabel(columns[townColumn])
                                             : germanLabel(columns[townColumn]));
        return;
    }
}

} // namespace

QString rowRanges(const QVector<int> &rows)
{
    constexpr int shownRanges = 8;
    QStringList ranges;
    for (int i = 0; i < rows.size();) {
        int j = i;
        while (j + 1 < rows.size() && rows.at(j + 1) == rows.at(j) + 1)
            ++j;
        if (ranges.size() == shownRanges) {
            ranges << QStringLiteral("…");
            break;
        }
        ranges << (i == j ? QString::number(rows.at(i))
                          : QStringLiteral("%1–%2").arg(rows.at(i)).arg(rows.at(j)));
        i = j + 1;
    }
    return ranges.join(QStringLiteral(", "));
}

void RowLines::add(const QString &group, const QString &at, const QString &place, int row,
                   const QString &line)
{
    if (group.isEmpty()) {
        m_lines << line;
        return;
    }
    auto it = m_groups.find(group);
    if (it == m_groups.end())
        it = m_groups.insert(group, int(m_counted.size())), m_counted.append(Counted());
    Counted &c = m_counted[it.value()];
    if (c.shown < m_shown) {
        ++c.shown;
        m_lines << line;
        return;
    }
    if (c.rows.isEmpty()) {
        c.at = at;
        c.place = place;
    }
    c.rows << row;
}

QStringList RowLines::lines() const
{
    QStringList out = m_lines;
    for (const Counted &c : m_counted) {
        if (c.rows.isEmpty())
            continue;
        out << (c.rows.size() == 1
                        ? QCoreApplication::translate("gstz", "%1: %2: the same in one more row")
                                  .arg(c.at, c.place)
                        : QCoreApplication::translate("gstz",
                                                      "%1: %2: the same in %3 more rows: rows %4")
                                  .arg(c.at, c.place)
                                  .arg(c.rows.size())
                                  .arg(rowRanges(c.rows)));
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
