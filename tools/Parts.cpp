/*
 * Turns the parts of a declaration into a semicolon-separated table with one row per part, and
 * reads such a table back. Both ways go through JSON objects, and one column table says which cell
 * belongs to which leaf. Writing first collects the columns in use, then fills the rows; reading
 * settles the header first, as the rows are understood only through the column ids it yields.
 * Reading also records row numbers and header cells, from which a later finding about a part is
 * traced back to its row and column. A separate pass lists what the table would lose or reorder.
 */
#include "Parts.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

using Quelvo::GSTZ::Tool::Declaration;

namespace Quelvo::GSTZ::Tool {

namespace {

// Steers cellValue when a table is read: Text stays as typed, Code is trimmed, Number and Scale
// are trimmed and lose their thousands dots.
enum class Kind { Text, Code, Number, Scale };

// One column of the table: its element (or scale index), where its leaf sits in a part's JSON,
// its German label, what it holds, and whether it is written only when a part uses it.
struct Column
{
    const char *key;
    const char *path; ///< dotted, inside the part; nullptr for a scale
    const char *label;
    Kind kind;
    bool optional;
};

// The order here is the order of the written columns. The first entry must stay Gemeinde, as
// readHeader looks for id 0 to tell whether the part number is there. For a scale the key doubles
// as the index value stored in the part.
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
// Wider headers are refused without keeping their cells.
const int headerLimit = 64;
// The rows of the wrong width each named; past them, only their number.
const int shownRows = 20;
const QChar separator = QLatin1Char(';');

// Counts from one: i = 0 gives "E21.GewSt1D_BS_Array[1]", the form csvFindingLine takes apart
// again.
QString partsPath(int i)
{
    return QStringLiteral("E21.GewSt1D_BS_Array[%1]").arg(i + 1);
}

// A step that is missing or is no object yields an empty object, and so does what follows it, so
// callers need not check that a path exists.
QJsonObject objectAt(const QJsonObject &part, const QString &dotted)
{
    QJsonObject o = part;
    for (const QString &key : dotted.split(QLatin1Char('.')))
        o = o.value(key).toObject();
    return o;
}

// An absent leaf, an empty one and one whose value is no string all come back as an empty string.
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
    // The first match wins; scalesUncarried reports a second scale of the same index, which has no
    // cell to go to.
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
    // An empty part must keep its place: partsCsv uses one index for this array and for GewSt1D_BS
    // itself.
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
    // Holds scale indexes and element names together. That works because a scale column's key is
    // its index, so one lookup by key decides for both sorts.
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
    // The pointers lead into the static table, so they outlive this call, and walking the table
    // keeps its order whatever order the parts used.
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

// The labels flag changes the header row alone, and columnNamed reads either form back. With no
// parts the result is still a header, holding the fixed columns and the scales the settings name.
QByteArray partsCsv(const Declaration &declaration, bool labels)
{
    const QJsonArray parts = partsOf(declaration);
    const QVector<const Column *> chosen = usedColumns(declaration, parts);
    QStringList header;
    for (const Column *c : chosen)
        header << (labels ? QString::fromUtf8(c->label) : QLatin1String(c->key));
    // The byte order mark becomes the bytes EF BB BF in UTF-8, by which spreadsheets recognise the
    // encoding; without it umlauts in the labels may be misread.
    QString text = QChar(0xfeff) + rowOf(header);
    for (int i = 0; i < parts.size(); ++i) {
        const QJsonObject part = parts.at(i).toObject();
        QStringList cells;
        for (const Column *c : chosen) {
            if (qstrcmp(c->key, "E4101009") == 0) // a number of five digits, as the form shows it
                cells << declaration.GewSt1D_BS.at(i).BS.E4101009.toXMLString();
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
    // Items count from one, as in partsPath. A plain value is neither array nor object: toObject()
    // makes it empty, and the recursion ends there.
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
    // Each scale gets at most one message of its own, the first that applies; the order is judged
    // for the whole list and reported once at the end.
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
        // Compares with the last index seen, as text: Zerl2 followed by Zerl1 is out of order,
        // Zerl1 twice is not. Scales without an index are passed over, so they cannot upset the
        // comparison.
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

// The column a header cell names, by its element or its label, case ignored; -1 if none.
int columnNamed(const QString &name)
{
    // The whole cell must match: "gemeinde" and "Nummer" both name the first column, while
    // "Gemeinde (Ort)" is the label of E4101002.
    const QString n = name.trimmed();
    for (int c = 0; c < columnCount; ++c) {
        if (n.compare(QLatin1String(columns[c].key), Qt::CaseInsensitive) == 0
            || n.compare(QString::fromUtf8(columns[c].label), Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QString knownColumns()
{
    QStringList keys;
    for (const Column &c : columns)
        keys << QLatin1String(c.key);
    return keys.join(QStringLiteral(", "));
}

// The header row's columns into @p parts; what is wrong with it into @p errors.
void readHeader(const CsvRow &row, CsvParts *parts, QVector<int> *ids, QStringList *errors)
{
    // Blank cells at the end of the header are dropped, so stray separators there add no columns.
    // A blank cell between others stays and is refused below as an unknown column.
    QStringList cells = row.cells;
    while (!cells.isEmpty() && cells.constLast().trimmed().isEmpty())
        cells.removeLast();
    if (row.moreFilled) {
        *errors << QCoreApplication::translate("gstz", "1: %1 columns; the parts have at most %2")
                           .arg(row.count)
                           .arg(columnCount);
        return;
    }
    // The header, keys and ids lists grow together, one entry per cell, so one position serves all
    // three. An id of -1 comes with an error, and readPartsCsv then stops before a data row could
    // use it to index the table.
    for (int i = 0; i < cells.size(); ++i) {
        const int id = columnNamed(cells.at(i));
        if (id < 0)
            *errors << QCoreApplication::translate("gstz",
                                                   "1: unknown column \"%1\"; the columns are %2")
                               .arg(cells.at(i), knownColumns());
        else if (ids->contains(id))
            *errors << QCoreApplication::translate("gstz", "1: column %1 given twice")
                               .arg(QLatin1String(columns[id].key));
        parts->header << cells.at(i);
        parts->keys << (id < 0 ? QString() : QLatin1String(columns[id].key));
        *ids << id;
    }
    if (!ids->contains(0))
        *errors << QCoreApplication::translate("gstz",
                                               "1: no column Gemeinde, the number of each part");
}

// Matches "1.234" and "1.234.567" but not "12.5" or "1234.567". Those keep their dots and go on as
// typed, so a decimal point is not swallowed to make a larger figure.
const QRegularExpression &groupedDigits()
{
    static const QRegularExpression grouped(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{3})+$"));
    return grouped;
}

// A cell as its leaf takes it: figures without German thousands separators, codes trimmed,
// a municipality key given back the leading zero spreadsheets drop.
QString cellValue(const Column &c, const QString &cell, int row, QStringList *notes)
{
    if (c.kind == Kind::Text)
        return cell;
    QString value = cell.trimmed();
    if (c.kind != Kind::Code) {
        if (groupedDigits().match(value).hasMatch())
            value.remove(QLatin1Char('.'));
        return value;
    }
    // The key is text: 9162000 is not 09162000. (The postal code is a number; its zeros do not
    // count.)
    static const QRegularExpression digits(QStringLiteral("^[0-9]{7}$"));
    if (qstrcmp(c.key, "E4101103") == 0 && digits.match(value).hasMatch()) {
        *notes << QCoreApplication::translate("gstz",
                                              "%1: column %2: %3 read as 0%3, with the leading "
                                              "zero a spreadsheet drops")
                          .arg(row)
                          .arg(QLatin1String(c.key), value);
        // Comes after the note, which quotes the cell as it was read: 9162000 is noted as read as
        // 09162000. Done earlier, the note would show one zero too many.
        value.prepend(QLatin1Char('0'));
    }
    return value;
}

// Builds from the leaf outwards, because a nested QJsonObject is handed out as a copy and must be
// put back at each level. For "BS.PersG_EU.E4101008" the leaf goes into the present PersG_EU, that
// into the present BS, and BS into the part. Reading each level before writing it keeps the leaves
// set earlier. A path of one key, such as "Gemeinde", skips the loop.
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

// One data row as a part.
void readPart(const CsvRow &row, const QVector<int> &ids, CsvParts *parts)
{
    QJsonObject part;
    QJsonArray scales;
    QStringList scaleColumns;
    // Needs a row that fits() accepted, with a cell for each id, and ids that are all valid.
    for (int i = 0; i < ids.size(); ++i) {
        const Column &c = columns[ids.at(i)];
        const QString value = cellValue(c, row.cells.at(i), row.number, &parts->notes);
        // An empty cell leaves its leaf out instead of storing an empty value; an empty scale
        // column thus adds no scale to the part.
        if (value.isEmpty())
            continue;
        if (c.path) {
            insertLeaf(&part, QLatin1String(c.path), value);
            continue;
        }
        QJsonObject scale;
        insertLeaf(&scale, QStringLiteral("Zerlegungsmassstab"), QLatin1String(c.key));
        insertLeaf(&scale, QStringLiteral("E4101003"), value);
        scales.append(scale);
        // Kept in step with the scales, not with the columns. With Zerl1 empty and Zerl3 filled,
        // the part's first scale comes from the Zerl3 column, and csvFindingLine needs that header
        // for "Zerl_Array[1]".
        scaleColumns << parts->header.at(i);
    }
    if (!scales.isEmpty()) {
        QJsonObject list;
        list.insert(QStringLiteral("Zerl_Array"), scales);
        // Takes the BS object filled by the loop above and adds to it; a fresh object here would
        // drop the address and the other leaves.
        QJsonObject bs = part.value(QStringLiteral("BS")).toObject();
        bs.insert(QStringLiteral("Zerl_MS"), list);
        part.insert(QStringLiteral("BS"), bs);
    }
    // These three lists gain one entry per accepted row, so the index of a part also finds its row
    // number and its scale headers.
    parts->parts.append(part);
    parts->rows << row.number;
    parts->scaleColumns << scaleColumns;
}

// Whether a data row fits the header; why not into @p errors, for the first rows that do not.
bool fits(const CsvRow &row, int columns, int *wrong, QStringList *errors)
{
    // Surplus cells matter only when one is filled: under a header of three columns, a row of five
    // whose last two are blank passes.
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

// An error in the header stops the reading at once, since no row could be placed without it. Rows
// of the wrong width are skipped and collected instead, so that one run names several. Whatever
// lands in the errors makes the result false, and the parts may then hold only some of the rows;
// notes do not count as errors.
bool readPartsCsv(const QString &text, CsvParts *parts, QStringList *errors)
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
    readHeader(row, parts, &ids, errors);
    if (!errors->isEmpty())
        return false;
    const int limit = int(Declaration::GewSt1D_BS_maxIndex);
    int rows = 0, wrong = 0;
    // Cells past the header's are only counted, so a hostile row costs no memory.
    while (reader.next(&row, ids.size())) {
        if (row.isBlank())
            continue;
        // The count is compared before it grows: with a limit of 3, rows one to three see 0, 1 and
        // 2, and the fourth sees 3 and ends the reading. Blank rows do not count, rows of the
        // wrong width do.
        if (rows++ == limit) {
            *errors << QCoreApplication::translate(
                               "gstz", "%1: more than %2 parts; a declaration holds at most %2")
                               .arg(row.number)
                               .arg(limit);
            return false;
        }
        if (fits(row, ids.size(), &wrong, errors))
            readPart(row, ids, parts);
    }
    // With 23 misfits, 20 have been named by fits() and this line speaks of the other 3.
    if (wrong > shownRows)
        *errors << QCoreApplication::translate("gstz",
                                               "%1 more rows with too many or too few cells")
                           .arg(wrong - shownRows);
    // The loop ends alike at the end of the text and at a fault in it; only the reader's error
    // tells them apart.
    if (!reader.error().isEmpty())
        *errors << reader.error();
    return errors->isEmpty();
}

// Rewords a finding about a part as a line with the table's name, row and column. Returns an empty
// string when the finding lies outside the parts or its number has no row in the table.
QString csvFindingLine(const CsvParts &parts, const QString &name, const Quelvo::Finding &finding)
{
    static const QRegularExpression at(
            QStringLiteral("^E21\\.GewSt1D_BS_Array\\[([0-9]+)\\](.*)$"));
    const QRegularExpressionMatch m = at.match(finding.path);
    // "E21.GewSt1D_BS_Array[2].BS.E4101009" gives i = 1 and the rest ".BS.E4101009". An index of
    // 0, or one too large for an int, ends up as -1 and is turned away below.
    const int i = m.hasMatch() ? m.captured(1).toInt() - 1 : -1;
    if (i < 0 || i >= parts.rows.size())
        return QString();
    const QString rest = m.captured(2);
    QString element = rest.mid(rest.lastIndexOf(QLatin1Char('.')) + 1);
    QString header;
    static const QRegularExpression scale(
            QStringLiteral("^\\.BS\\.Zerl_MS\\.Zerl_Array\\[([0-9]+)\\](\\.(.*))?$"));
    const QRegularExpressionMatch s = scale.match(rest);
    if (s.hasMatch()) {
        // value() answers an empty string for a scale past those read, and the message then falls
        // back to the full path.
        header = parts.scaleColumns.at(i).value(s.captured(1).toInt() - 1);
        // A finding on the scale as a whole names no leaf, so the general word stands in for it.
        element = s.captured(3).isEmpty() ? QStringLiteral("Zerl") : s.captured(3);
    } else {
        for (const Column &c : columns) {
            const int k = parts.keys.indexOf(QLatin1String(c.key));
            // The path must match in full: a finding on a group such as ".BS" belongs to no single
            // column and keeps its path.
            if (c.path && k >= 0 && rest == QLatin1Char('.') + QLatin1String(c.path))
                header = parts.header.at(k);
        }
    }
    // The header is shown as it stood in the table: a column headed Postleitzahl gives "column
    // E4101009 (Postleitzahl)", one headed E4101009 just "column E4101009".
    QString place = header.isEmpty()
            ? finding.path
            : (header == element ? QCoreApplication::translate("gstz", "column %1").arg(element)
                                 : QCoreApplication::translate("gstz", "column %1 (%2)")
                                           .arg(element, header));
    return QStringLiteral("%1:%2: %3: %4")
            .arg(name)
            .arg(parts.rows.at(i))
            .arg(place, finding.message);
}

} // namespace Quelvo::GSTZ::Tool
