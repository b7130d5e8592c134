// The checks across the rows of a parts' CSV (every part named, leading zeros a spreadsheet
// dropped, names under the number's column) and the lines that count a problem's rows.
#include "Parts.h"
#include "Parts_p.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Quelvo::GSTZ::Tool {

namespace PartsTable {

QString headerOf(const CsvParts &parts, int column)
{
    return parts.header.at(parts.keys.indexOf(columns().at(column).key));
}

namespace {

// Each code one digit short, beside codes of the column that keep their zero: a typo.
void shortBesideKept(const QVector<RowValues> &values, const QVector<int> &short_, bool key,
                     const QString &header, RowLines *errors)
{
    for (int i : qAsConst(short_)) {
        const QString &v = key ? values.at(i).key : values.at(i).postal;
        errors->add(QStringLiteral("short ") + header, QString::number(values.at(i).row),
                    QCoreApplication::translate("gstz", "column %1").arg(header), values.at(i).row,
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
}

// The keys one digit short, given their zero back, and one note naming their rows.
void zerosRestored(const QVector<RowValues> &values, const QVector<int> &short_,
                   const QString &header, CsvParts *parts)
{
    for (int i : qAsConst(short_))
        parts->cells[i][columnOf(Use::Key)] = QLatin1Char('0') + values.at(i).key;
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

} // namespace

// A column stored as numbers loses the leading zero of every code that had one; a column
// stored as text keeps them all. So a code one digit short is given its zero back only where no
// code of the column begins with one; beside codes that keep theirs, it is a typo.
void leadingZeros(const QVector<RowValues> &values, int column, CsvParts *parts, RowLines *errors)
{
    const bool key = column == columnOf(Use::Key);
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
        shortBesideKept(values, short_, key, header, errors);
        return;
    }
    // A postal code is a number: its zero comes back as it is written, nothing to say.
    if (key)
        zerosRestored(values, short_, header, parts);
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
                                   .arg(headerOf(*parts, columnOf(Use::Number)),
                                        headerOf(*parts, columnOf(Use::Key)));
            if (total && any)
                line += QCoreApplication::translate("gstz",
                                                    "; its figures are the sums of the rows "
                                                    "above: it looks like a total row, which "
                                                    "the declaration does not hold");
            errors->add(QStringLiteral("unnamed"), QString::number(v.row),
                        QCoreApplication::translate("gstz", "columns %1 and %2")
                                .arg(headerOf(*parts, columnOf(Use::Number)),
                                     headerOf(*parts, columnOf(Use::Key))),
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
    const Column &town = columns().at(columnOf(Use::Town));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    for (const RowValues &v : values) {
        if (!v.number.contains(letter))
            continue;
        // Asked only here: pasted cells may have no number's column.
        const QString header = headerOf(*parts, columnOf(Use::Number));
        parts->notes << QCoreApplication::translate(
                                "gstz",
                                "%1: column %2 holds names, but \"Gemeinde\" is the part's "
                                "number; the town's column is headed E4101002, \"%3\" or "
                                "\"Gemeinde (Ort)\"")
                                .arg(v.row)
                                .arg(header,
                                     germanLabel(town) == header ? englishLabel(town)
                                                                 : germanLabel(town));
        return;
    }
}

} // namespace PartsTable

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
} // namespace Quelvo::GSTZ::Tool
