/*
 * Runs bytes through the CSV functions of the tool and returns the first property that does not
 * hold. The decoded text goes to checkRows, which writes the rows again and reads them back, and
 * only when that finds nothing to checkParts, which turns the text into parts and checks their
 * JSON against the schema. Input that is refused counts as a pass; where decoding or the parts
 * reader refuses, it must also give a reason.
 */
#include "csvcheck.h"

#include "schema.h"
#include "tools/Csv.h"
#include "tools/Parts.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Quelvo::GSTZ::Tool;

namespace Quelvo::GSTZ::Fuzz {

namespace {

// What one pass of the reader gave. The separator is kept because written() has to join and quote
// the cells with the same one.
struct Table
{
    QList<QStringList> rows;
    QChar separator;
    QString error;
};

// Kept cells are bounded, so that a row of many cells is no cost here either.
Table tableOf(const QString &text)
{
    Table table;
    CsvReader reader(text);
    CsvRow row;
    while (reader.next(&row, 1000)) {
        // A row that counts 1001 cells ends the pass and is not stored, so the table holds just
        // the rows before it, each complete.
        if (row.count > 1000)
            break;
        table.rows << row.cells;
    }
    table.separator = reader.separator();
    table.error = reader.error();
    return table;
}

QString written(const Table &table)
{
    QString text;
    for (const QStringList &row : table.rows) {
        QStringList fields;
        for (const QString &cell : row)
            fields << csvField(cell, table.separator);
        // The last row gets its line end too, so the text read back always ends in CR LF.
        text += fields.join(table.separator) + QStringLiteral("\r\n");
    }
    return text;
}

// The rows, written again, read back the same (where the first row shows the separator, or
// no row needs one).
QString checkRows(const QString &text)
{
    const Table table = tableOf(text);
    // A second byte order mark stays in the first cell, and writing it again puts it first.
    if (!table.error.isEmpty() || table.rows.isEmpty()
        || table.rows.at(0).value(0).startsWith(QChar(0xfeff)))
        return QString();
    bool shown = table.rows.at(0).size() > 1;
    for (const QStringList &row : table.rows)
        shown = shown || row.size() < 2;
    bool single = true;
    for (const QStringList &row : table.rows)
        single = single && row.size() < 2;
    if (!shown && !single)
        return QString();
    // A text written behind its apostrophe reads back as it was.
    for (const QStringList &row : table.rows) {
        for (const QString &cell : row) {
            if (unguardedText(guardedText(cell)) != cell)
                return QStringLiteral("CSV text guarded against formulas reads back otherwise");
        }
    }
    // Only the rows and the error are compared, not the separator the second pass settled on.
    const Table again = tableOf(written(table));
    if (again.rows != table.rows || !again.error.isEmpty())
        return QStringLiteral("CSV rows written again read back otherwise");
    return QString();
}

QString checkParts(const QString &text)
{
    CsvParts parts;
    QStringList errors;
    if (!readPartsCsv(text, &parts, &errors))
        return errors.isEmpty() ? QStringLiteral("CSV refused without a reason") : QString();
    const QJsonArray array = partsJson(parts);
    // Rows, scale columns and JSON items must be equal in number: two rows with three items would
    // be a breach.
    if (parts.rows.size() != array.size() || parts.scaleColumns.size() != array.size())
        return QStringLiteral("CSV parts and their rows differ in number");
    // The parts are wrapped in a document with nothing else but the version, and each finding on
    // it must lead back to a CSV line, whatever its path.
    const QJsonObject document {{QStringLiteral("E21"),
                                 QJsonObject {{QStringLiteral("Version"), 2020},
                                              {QStringLiteral("GewSt1D_BS_Array"), array}}}};
    for (const Quelvo::Finding &f : Schema::checkJSON(document)) {
        if (csvFindingLine(parts, QStringLiteral("p.csv"), f).isEmpty())
            return QStringLiteral("CSV finding names no row: ") + f.path;
    }
    return QString();
}

} // namespace

QString checkCsv(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // This comes before the UTF-8 decoding, so bytes that decoding refuses are still tried as
    // Windows-1252.
    if (fromWindows1252(bytes).size() != bytes.size())
        return QStringLiteral("Windows-1252 is not one character per byte");
    QString text, error;
    if (!decodeCsv(bytes, QStringLiteral("p.csv"), CsvEncoding::Utf8, &text, &error)) {
        if (error.isEmpty())
            return QStringLiteral("CSV decoding refused without a reason");
        return QString();
    }
    const QString rows = checkRows(text);
    return rows.isEmpty() ? checkParts(text) : rows;
}

} // namespace Quelvo::GSTZ::Fuzz
